#pragma once
// The shell's outbound links: the developer page (`more_btn`), the privacy page and the walkthrough
// videos of the three levels. An address no browser takes is shown to the player in `linkNotice`; play
// that the walkthrough paused goes on then.
#include <string>

#include "stage/stage.h"

namespace shell {

class Ads;

class WebLinks {
 public:
  explicit WebLinks(Ads& ads);

  std::string my_VIDEO_ID1 = VORN_WALKTHROUGH1_URL;
  std::string my_VIDEO_ID2 = VORN_WALKTHROUGH2_URL;
  std::string my_VIDEO_ID3 = VORN_WALKTHROUGH3_URL;

  void morebtn_fun();
  void PrivacyFun();
  void walk_fun();  // the walkthrough of the level held; play pauses while the video is on its way
  void wireMoreButton(stage::DisplayObject& button);  // more_btn of the shell or of the game

  // Hands an address to the browser; when none takes it, the player is shown the address instead.
  bool openLink(const std::string& url);
  void linkFailed(const std::string& url);

  // Play resumed or was left: the walkthrough's pause is over.
  void walkthroughOver() { walkthroughPaused_ = false; }

 private:
  const std::string& videoId(int level) const;
  void showLinkNotice(const std::string& url);
  void hideLinkNotice();
  void resumeAfterWalkthrough();

  Ads& ads_;
  stage::TimerId noticeTimer_ = 0;  // hides the link notice
  bool walkthroughPaused_ = false;  // the walkthrough paused play and nothing has resumed it yet
};

}  // namespace shell

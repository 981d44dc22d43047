#pragma once
// The network pause: with no active interface on the level select or in a game, the no-network
// overlay covers the screen and play pauses (10 ms after the loss); with the network back, play
// resumes where that pause took it away.
#include "stage/stage.h"

namespace shell {

class Ads;

class NetworkPause {
 public:
  explicit NetworkPause(Ads& ads);

  bool hasWifi = false;         // an interface is active
  bool gameInterPause = false;  // the loss holds the shell's ticks and the banner

  void watch();  // from the shell's first frame: nothing known yet, change notices followed
  void onNetwork_ChangeHandler() { isConnectionOn(); }
  void isConnectionOn();
  void okBtnFun();  // the overlay's OK: quits, saving the run under way first

 private:
  Ads& ads_;
  stage::TimerId offlineDelay_ = 0;  // the loss's pause, due kOfflineDelay after the loss
  bool networkPaused_ = false;       // that pause has taken effect and the network is not back yet
};

}  // namespace shell

#pragma once
// The root clip `Ads` — the app shell — with its shell flags `MyVar` and the overlay clip classes
// of its timeline. The shell drives a running game only through shell::RunningGame.
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "shell/running_game.h"
#include "stage/stage.h"

namespace shell {

// Shell flags: static, start values at app start, never reset as a whole by the shell.
struct MyVar {
  static inline int ntmc = 0;          // level of the last accepted level tap, 1 to 3
  static inline bool monopen = false;  // play was started in the running game and it was not left
  static inline bool monVal = false;   // the network pause holds
};

class Ads : public stage::Clip, public ShellHost {
 public:
  Ads(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services);
  ~Ads() override;

  // ShellHost
  void ListenerFun() override;
  void AdEndFun() override;
  RunningGame* runningGame() override;  // currentSWF, or null

  platform::Services& services() const { return svc_; }

  // Input gate of the shell: the root clip and everything below it, the running game included.
  void DisabledFunc();
  void EnabledFunc();
  void DisFunc() { DisabledFunc(); }
  void EnFunc() { EnabledFunc(); }
  void playSound(const std::string& name);

  // Level select and unlock dialog.
  void startFun(int first, int last);
  void m_load(stage::Event& e);
  void Ad_Show_Func();
  void Yes_Tween();
  void No_Tween();
  void SourceMovie();

  // Running-game host and the handlers of the game's buttons.
  void LoadCompleteFun();
  void play_fun();
  void loadbtn_fun();
  void nxtpage();
  void morebtn_fun();
  void rtnpage() {}
  void nc_Fun();
  void walk_fun();
  void NextLev_fun();
  void playNow();
  void hmeyes_Fun();
  void hmeno_Fun();
  void PrivacyFun();
  // Hands an address to the browser; when none takes it, the player is shown the address instead.
  bool openLink(const std::string& url);
  void linkFailed(const std::string& url);

  // Play ticks, pause and resume, network watch.
  void stopPlayTicks();
  void startPlayTicks();
  void initAds();
  void timerFun();
  void gametimer(stage::TimerId self);
  void handleDeactivate();
  void onResume();
  void handleActivate();
  void onNetwork_ChangeHandler() { isConnectionOn(); }
  void isConnectionOn();
  void okBtnFun();

  // Sound panel (the panel's own handlers are in SoundPanelClip).
  void muteFun();
  void mutTween();
  void resetSoundToggles();  // both toggles on frame 1 (sound on)

  // Exit dialog and hardware keys.
  void handleKeys(platform::KeyEvent& e);
  void ExitAdFun() { ETween1(); }
  void ETween1();
  void ETween2();
  void ETween3();

  // Advertising client.
  void AdMobExample();
  void initialisedHandler();
  void banner_new() { createAdView(); }
  void createAdView();
  void destroyAd();
  void preloadRewardAd() { rewardedVideo_load(); }
  void rewardedVideo_load();

  // Helpers the overlay clips share.
  bool showsMain() const;                  // frame 4, "main"
  bool completionRunning() const;          // nMc on "a2" and its animation past frame 1
  stage::Clip* completionAnimation() const;  // nMc/ins, or null
  stage::TimerId keptScoreTick() const { return keptScoreTick_; }

  // Fields the Parts name.
  std::vector<std::string> nArr;  // controller classes by level; entry 0 empty
  bool LevelAdShow2 = false;
  bool LevelAdShow3 = false;
  bool gametimeStart = false;
  bool gameInterPause = false;
  bool hasWifi = false;
  bool FinalAdShow = false;
  std::string my_VIDEO_ID1, my_VIDEO_ID2, my_VIDEO_ID3;
  bool _setupComplete = false;
  bool _adView = false;           // a banner is held
  bool _rewardedVideoAd = false;  // the rewarded-video object was made
  std::string _adUnitId;
  std::string _rewardedVideoUnitId;

 private:
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void wireTitleButtons();
  void removeGame();
  stage::TimerId startCountdown(RunningGame& g);
  stage::TimerId startScoreTick(RunningGame& g);
  void restartCountdown(RunningGame& g);
  void keepScoreTick(stage::TimerId id);
  void clearTimer(stage::TimerId& id);
  void showCountdown(double seconds);
  void showLinkNotice(const std::string& url);
  void hideLinkNotice();
  void resumeAfterWalkthrough();
  const std::string& videoId(int level) const;
  bool alive(const std::weak_ptr<bool>& token) const { return !token.expired() && !disposed(); }

  platform::Services& svc_;
  std::shared_ptr<bool> lifeToken_ = std::make_shared<bool>(true);  // platform callbacks check it
  std::weak_ptr<stage::Clip> currentSWF_;
  std::weak_ptr<stage::DisplayObject> tmc_;
  stage::TimerId keptScoreTick_ = 0;
  stage::TimerId offlineDelay_ = 0;  // the network loss's pause, due 10 ms after the loss
  bool networkPaused_ = false;       // that pause has taken effect and the network is not back yet
  int lastChannel_ = 0;
  stage::TimerId noticeTimer_ = 0;   // hides the link notice
  bool walkthroughPaused_ = false;   // the walkthrough paused play and nothing has resumed it yet
  bool musicBeforeExitDialog_ = false;  // the game's music played when the exit dialog opened
};

// Reaches the root clip from any clip of the shell.
Ads* adsOf(const stage::DisplayObject& obj);

// `mainloadmc`: 176 frames; frame 1 waits a second, 2 to 175 animate, 176 hands over to the title page.
class StartupLoaderClip : public stage::Clip {
 public:
  StartupLoaderClip(stage::Stage& stage, const stage::SymbolDef* symbol);
};

// `lmc`: wires its level buttons through the shell and pages on with `n1`.
class LevelSelectClip : public stage::Clip {
 public:
  LevelSelectClip(stage::Stage& stage, const stage::SymbolDef* symbol);
  void n1_Fun();
};

// `HomeMc`: the leave-game dialog.
class HomeDialogClip : public stage::Clip {
 public:
  HomeDialogClip(stage::Stage& stage, const stage::SymbolDef* symbol);
};

// `mute_bg`: music and effects toggles of the running game.
class SoundPanelClip : public stage::Clip {
 public:
  SoundPanelClip(stage::Stage& stage, const stage::SymbolDef* symbol);
  void cls_fun();
  void bg_fun();
  void e_fun();
};

// `nMc`: the completion overlay; frame 3 hands the running game over to its final frame.
class CompletionOverlayClip : public stage::Clip {
 public:
  CompletionOverlayClip(stage::Stage& stage, const stage::SymbolDef* symbol);
};

// `ins`: the completion animation inside frame 2 of `nMc`.
class CompletionAnimationClip : public stage::Clip {
 public:
  CompletionAnimationClip(stage::Stage& stage, const stage::SymbolDef* symbol);
};

// `popUp`: covers the screen while no network interface is active.
class NoNetworkOverlayClip : public stage::Clip {
 public:
  NoNetworkOverlayClip(stage::Stage& stage, const stage::SymbolDef* symbol);
};

// The privacy link.
class PrivacyLinkButton : public stage::Clip {
 public:
  PrivacyLinkButton(stage::Stage& stage, const stage::SymbolDef* symbol);
};

}  // namespace shell

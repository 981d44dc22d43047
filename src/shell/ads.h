#pragma once
// The root clip `Ads` — the app shell — with its shell flags `MyVar` and the overlay clip classes
// of its timeline. The shell drives a running game only through shell::RunningGame. Ads hosts the
// running game and owns its parts, one file each: play ticks, network pause, ad client, exit dialog,
// level select and web links.
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "shell/ad_client.h"
#include "shell/exit_dialog.h"
#include "shell/level_select.h"
#include "shell/network_pause.h"
#include "shell/play_ticks.h"
#include "shell/running_game.h"
#include "shell/web_links.h"
#include "stage/stage.h"

namespace shell {

// The shell flags, one set per run (held by the root clip): start values at app start, never reset
// as a whole by the shell.
struct MyVar {
  int ntmc = 0;          // level of the last accepted level tap, 1 to 3
  bool monopen = false;  // play was started in the running game and it was not left
  bool monVal = false;   // the network pause holds
};

class Ads : public stage::Clip, public ShellHost {
 public:
  static constexpr double kDialogShownY = 0, kDialogHiddenY = -800;

  Ads(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services);
  ~Ads() override;

  // ShellHost
  void ListenerFun() override;
  void AdEndFun() override;
  RunningGame* runningGame() override;  // currentSWF, or null

  platform::Services& services() const { return svc_; }

  // The shell's parts.
  PlayTicks& ticks() { return ticks_; }
  NetworkPause& network() { return network_; }
  AdClient& adClient() { return adClient_; }
  ExitDialog& exitDialog() { return exitDialog_; }
  LevelSelect& levelSelect() { return levelSelect_; }
  WebLinks& links() { return links_; }

  // Input gate of the shell: the root clip and everything below it, the running game included.
  void DisabledFunc();
  void EnabledFunc();
  void DisFunc() { DisabledFunc(); }
  void EnFunc() { EnabledFunc(); }
  void playSound(const std::string& name);
  // A dialog's line `saveNote`: `saved` while progress can be saved, else why it cannot.
  void showSaveNote(stage::Clip& dialog, const char* saved);

  // Running-game host and the handlers of the game's buttons.
  void LoadCompleteFun();  // the game of the level held, on its title frame
  void play_fun();
  void loadbtn_fun();
  void nxtpage();
  void rtnpage() {}
  void nc_Fun();
  void NextLev_fun();
  void playNow();
  void hmeyes_Fun();
  void hmeno_Fun();

  // The play ticks again, as after a pause (the walkthrough's pause is over too), and stopped.
  void startPlayTicks();
  void stopPlayTicks() { ticks_.stopPlayTicks(); }

  // Pause and resume.
  void handleDeactivate();
  void onResume();
  void handleActivate();

  // Sound panel (the panel's own handlers are in SoundPanelClip).
  void muteFun();
  void mutTween();
  void resetSoundToggles();  // both toggles on frame 1 (sound on)

  void initialisedHandler() { adClient_.initialisedHandler(); }

  // Helpers the parts and the overlay clips share.
  static bool shows(const stage::Clip& c, const char* label);  // c shows the frame labelled so
  bool showsMain() const;                    // frame 4, "main"
  bool showsFinal(RunningGame& g) const;     // the game shows "finalpages"
  bool completionRunning() const;            // nMc on "a2" and its animation past frame 1
  stage::Clip* completionAnimation() const;  // nMc/ins, or null
  stage::TimerId keptScoreTick() const { return ticks_.keptScoreTick(); }
  void clearTimer(stage::TimerId& id);       // clears the timer and forgets its id
  // Platform notices can outlive this clip (a relaunch in the same process): each checks this token.
  std::weak_ptr<bool> lifeToken() const { return lifeToken_; }
  bool alive(const std::weak_ptr<bool>& token) const { return !token.expired() && !disposed(); }

  MyVar myVar;  // the shell flags, read by the inspector as MyVar.F

  // Fields the Parts name here (the parts expose theirs on this clip too).
  std::vector<std::string> nArr;  // controller classes by level; entry 0 empty
  bool FinalAdShow = false;

 private:
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void wireTitleButtons();
  void removeGame();

  platform::Services& svc_;
  std::shared_ptr<bool> lifeToken_ = std::make_shared<bool>(true);
  std::weak_ptr<stage::Clip> currentSWF_;
  int lastChannel_ = 0;
  PlayTicks ticks_{*this};
  NetworkPause network_{*this};
  AdClient adClient_{*this};
  ExitDialog exitDialog_{*this};
  LevelSelect levelSelect_{*this};
  WebLinks links_{*this};

 public:
  const bool& _setupComplete = adClient_._setupComplete;  // the ad client's, under the name the Parts give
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

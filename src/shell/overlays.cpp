// The clip classes of the shell's timeline: loading animation, level select, dialogs, sound panel,
// completion overlay, no-network overlay and the privacy link.
#include "shell/ads.h"

namespace shell {

using stage::Event;
using stage::PointerEvent;

namespace {
constexpr stage::Ms kLoaderWait = 1000;
constexpr double kPanelClosedY = -650;
constexpr double kSlideSeconds = 0.02;
}  // namespace

// Holds frame 1 for one second, then plays through to the last frame, whose script moves the shell
// on to its frame 2.
StartupLoaderClip::StartupLoaderClip(stage::Stage& stage, const stage::SymbolDef* symbol) : Clip(stage, symbol) {
  addFrameScript(1, [this] {
    stop();
    // The constructor's parameter hides the accessor of the same name, hence the explicit this.
    this->stage().setTimeout(kLoaderWait, [this] { gotoAndPlay(2); }, this);
  });
  addFrameScript(totalFrames(), [this] {
    stop();
    if (Ads* ads = adsOf(*this)) ads->gotoAndStop(2);
  });
}

// Frame 1 has the shell wire the level buttons each time it is entered; on() ignores a key it
// already has, so no tap is handled twice.
LevelSelectClip::LevelSelectClip(stage::Stage& stage, const stage::SymbolDef* symbol) : Clip(stage, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (Ads* ads = adsOf(*this)) ads->levelSelect().startFun(1, 3);
    if (auto* n1 = child("n1")) n1->on(PointerEvent::Tap, "shell.n1_Fun", [this](Event&) { n1_Fun(); });
  });
}

void LevelSelectClip::n1_Fun() {
  if (Ads* ads = adsOf(*this)) ads->playSound("button");
  // nextFrame also stops the clip, and on the last frame it stays where it is.
  nextFrame();
}

// The dialog decides nothing itself: both answers look up the shell at the time of the tap and
// hand over to it.
HomeDialogClip::HomeDialogClip(stage::Stage& stage, const stage::SymbolDef* symbol) : Clip(stage, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (auto* y = child("hmeyes_Btn"))
      y->on(PointerEvent::Tap, "shell.hmeyes_Fun", [this](Event&) { if (Ads* a = adsOf(*this)) a->hmeyes_Fun(); });
    if (auto* n = child("hmeno_Btn"))
      n->on(PointerEvent::Tap, "shell.hmeno_Fun", [this](Event&) { if (Ads* a = adsOf(*this)) a->hmeno_Fun(); });
  });
}

// Besides wiring its buttons, frame 1 sets the two switches from the running game's mute flags,
// frame 2 for muted and frame 1 for on, so the panel agrees with a game that was muted earlier.
SoundPanelClip::SoundPanelClip(stage::Stage& stage, const stage::SymbolDef* symbol) : Clip(stage, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (auto* c = child("cls")) c->on(PointerEvent::Tap, "shell.cls_fun", [this](Event&) { cls_fun(); });
    if (auto* b = child("bg_snd")) b->on(PointerEvent::Tap, "shell.bg_fun", [this](Event&) { bg_fun(); });
    if (auto* e = child("e_snd")) e->on(PointerEvent::Tap, "shell.e_fun", [this](Event&) { e_fun(); });
    if (auto* r = child("rateBtn")) r->on(PointerEvent::Press, "shell.rate", [](Event&) {});
    Ads* ads = adsOf(*this);
    if (RunningGame* g = ads ? ads->runningGame() : nullptr) {
      if (auto* b = clip("bg_snd")) b->gotoAndStop(g->bg_mut ? 2 : 1);
      if (auto* e = clip("e_snd")) e->gotoAndStop(g->ef_mut ? 2 : 1);
    }
  });
}

// Ends the pause the panel stood for: the ticks start anew and the game's pause flags are cleared
// before the panel slides away. Without a running game the panel stays as it is.
void SoundPanelClip::cls_fun() {
  Ads* ads = adsOf(*this);
  RunningGame* g = ads ? ads->runningGame() : nullptr;
  if (!g) return;
  ads->startPlayTicks();
  if (auto* c = clip("cls")) c->gotoAndStop(2);
  g->mutStart = false;
  g->gametimePause = false;
  ads->DisFunc();
  // mutTween is the tween's completion callback, so it runs after the slide to kPanelClosedY and
  // not beside it.
  stage().tween(*this, kSlideSeconds, stage::TweenTo{}.moveTo(0, kPanelClosedY), stage::Ease::QuadOut,
                [ads] { ads->mutTween(); });
}

void SoundPanelClip::bg_fun() {
  Ads* ads = adsOf(*this);
  RunningGame* g = ads ? ads->runningGame() : nullptr;
  if (!g) return;
  auto* b = clip("bg_snd");
  if (!g->bg_mut) {
    g->bg_mut = true;
    // This ends every sound, effects under way included, although only the music flag changes.
    ads->services().sound.stopAll();
    if (b) b->gotoAndStop(2);
  } else {
    g->bg_mut = false;
    if (b) b->gotoAndStop(1);
    g->BgonFun();
  }
}

void SoundPanelClip::e_fun() {
  Ads* ads = adsOf(*this);
  RunningGame* g = ads ? ads->runningGame() : nullptr;
  if (!g) return;
  // Only the flag flips here; an effect already sounding is not cut off.
  g->ef_mut = !g->ef_mut;
  if (auto* e = clip("e_snd")) e->gotoAndStop(g->ef_mut ? 2 : 1);
}

CompletionOverlayClip::CompletionOverlayClip(stage::Stage& stage, const stage::SymbolDef* symbol)
    : Clip(stage, symbol) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(3, [this] {
    stop();
    if (Ads* ads = adsOf(*this)) {
      if (ads->runningGame()) ads->ListenerFun();
      ads->AdEndFun();
    }
    // Back to frame 1, because a goto to the frame a clip is already on runs no script; left on
    // frame 3, the overlay would not report the next completion.
    gotoAndStop(1);
  });
}

// Drives the end of the completion: frame 37 raises FinalAdShow, and frame 48 sends the parent
// overlay to frame 3.
CompletionAnimationClip::CompletionAnimationClip(stage::Stage& stage, const stage::SymbolDef* symbol)
    : Clip(stage, symbol) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(37, [this] {
    if (Ads* ads = adsOf(*this)) ads->FinalAdShow = true;
  });
  addFrameScript(48, [this] {
    stop();
    // The parent's frame 3 script runs inside this call, so the shell has been told and the
    // overlay is back on frame 1 when it returns.
    if (auto* overlay = parent()) overlay->gotoAndStop(3);
  });
}

NoNetworkOverlayClip::NoNetworkOverlayClip(stage::Stage& stage, const stage::SymbolDef* symbol)
    : Clip(stage, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (auto* ok = child("okBtn"))
      ok->on(PointerEvent::Tap, "shell.okBtnFun", [this](Event&) { if (Ads* a = adsOf(*this)) a->network().okBtnFun(); });
  });
}

// The clip is its own button: it listens on itself, and on the press rather than the tap.
PrivacyLinkButton::PrivacyLinkButton(stage::Stage& stage, const stage::SymbolDef* symbol) : Clip(stage, symbol) {
  addFrameScript(1, [this] {
    stop();
    on(PointerEvent::Press, "shell.PrivacyFun", [this](Event&) { if (Ads* a = adsOf(*this)) a->links().PrivacyFun(); });
  });
}

}  // namespace shell

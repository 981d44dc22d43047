#include "shell/exit_dialog.h"

#include <utility>

#include "shell/ads.h"

namespace shell {

using stage::Event;
using stage::PointerEvent;

void ExitDialog::handleKeys(platform::KeyEvent& e) {
  if (ads_.currentFrame() == 1) {
    ads_.services().lifecycle.quit();
    return;
  }
  using platform::Key;
  if (e.key == Key::Back || e.key == Key::Menu || e.key == Key::Search) {
    e.preventDefault();
    ads_.adClient().destroyAd();
    ExitAdFun();
  }
}

void ExitDialog::ETween1() {
  RunningGame* g = ads_.runningGame();
  if (g && ads_.completionRunning()) ads_.completionAnimation()->stop();
  if (g && g->musicPlaying()) musicBeforeExitDialog_ = true;  // a second Back keeps what the first saw
  ads_.services().sound.stopAll();
  auto* d = ads_.clip("ext_level");
  if (!d) return;
  ads_.showSaveNote(*d, "Any room you are playing is saved.");
  d->setPosition(0, Ads::kDialogShownY);
  if (auto* y = d->child("exYes")) y->on(PointerEvent::Tap, "shell.ETween2", [this](Event&) { ETween2(); });
  if (auto* n = d->child("exNo")) n->on(PointerEvent::Tap, "shell.ETween3", [this](Event&) { ETween3(); });
}

void ExitDialog::ETween2() {
  if (auto* d = ads_.clip("ext_level")) {
    if (auto* y = d->child("exYes")) y->off(PointerEvent::Tap, "shell.ETween2");
    d->setPosition(0, Ads::kDialogHiddenY);
  }
  if (ads_.showsMain())
    if (RunningGame* g = ads_.runningGame()) g->saveFun();
  ads_.services().lifecycle.quit();
}

void ExitDialog::ETween3() {
  if (ads_.showsMain()) ads_.adClient().banner_new();
  if (ads_.runningGame() && ads_.completionRunning()) ads_.completionAnimation()->play();
  if (auto* d = ads_.clip("ext_level")) {
    if (auto* n = d->child("exNo")) n->off(PointerEvent::Tap, "shell.ETween3");
    d->setPosition(0, Ads::kDialogHiddenY);
  }
  // The music the dialog silenced comes back (one loop), unless it was switched off, a network pause
  // holds, the app is in the background, or something has started it again already.
  const bool musicBefore = std::exchange(musicBeforeExitDialog_, false);
  RunningGame* g = ads_.runningGame();
  if (musicBefore && g && g->gametimeStart && !g->bg_mut && !ads_.myVar.monVal && !g->timedeactive && !g->musicPlaying())
    g->BgonFun();
}

}  // namespace shell

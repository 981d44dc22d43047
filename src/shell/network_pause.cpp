/*
 * Turns network change notices into a pause and a resume of play. Each notice leads to
 * isConnectionOn, which reads the interfaces afresh. A loss sets the flags at once but leaves the
 * overlay, the silence and the stopped ticks to a short timer; a return cancels that timer and
 * restarts play only if it had fired.
 */
#include "shell/network_pause.h"

#include <algorithm>

#include "shell/ads.h"

namespace shell {

using stage::Value;

namespace {
constexpr stage::Ms kOfflineDelay = 10;
}  // namespace

NetworkPause::NetworkPause(Ads& ads) : ads_(ads) {
  ads.expose("hasWifi", [this] { return Value(hasWifi); });
  ads.expose("gameInterPause", [this] { return Value(gameInterPause); });
}

void NetworkPause::watch() {
  hasWifi = false;
  gameInterPause = false;
  if (auto* p = ads_.child("popUp")) p->setVisible(false);
  // The handler tests the shell's life token before it touches this object, so a notice that comes
  // after the shell's end does nothing.
  std::weak_ptr<bool> token = ads_.lifeToken();
  ads_.services().network.onChange([this, token] { if (ads_.alive(token)) onNetwork_ChangeHandler(); });
}

void NetworkPause::isConnectionOn() {
  auto& svc = ads_.services();
  // A missing or empty list leaves hasWifi as it was, so a failed reading does not count as a
  // change.
  if (auto list = svc.network.interfaces(); list && !list->empty())
    hasWifi = std::any_of(list->begin(), list->end(), [](const platform::NetworkInterface& i) { return i.active; });

  if (hasWifi) {
    if (auto* p = ads_.child("popUp")) p->setVisible(false);
    if (gameInterPause) {
      gameInterPause = false;
      if (ads_.ticks().gametimeStart) ads_.adClient().banner_new();
    }
    // Back before the loss took effect: nothing was paused, so nothing resumes (no second music loop).
    // A further loss notice during the pause re-arms the delay; the pause itself has happened.
    const bool pausedYet = networkPaused_;
    networkPaused_ = false;
    ads_.clearTimer(offlineDelay_);
    if (ads_.myVar.monVal) {
      ads_.myVar.monVal = false;
      RunningGame* g = ads_.runningGame();
      if (pausedYet && g && (g->once || ads_.myVar.monopen) && !g->gameStatus && !g->timedeactive && !ads_.showsFinal(*g)) {
        if (!g->bg_mut) g->BgonFun();
        if (!g->gametimePause) ads_.startPlayTicks();
      }
    }
  } else if (ads_.showsMain()) {
    ads_.myVar.monVal = true;
    gameInterPause = true;
    // The flags are already set here; a repeated notice within the delay neither postpones the
    // pause nor adds a second one.
    if (ads_.stage().timerRunning(offlineDelay_)) return;  // a loss already on its way
    offlineDelay_ = ads_.stage().setTimeout(kOfflineDelay, [this] {
      offlineDelay_ = 0;
      networkPaused_ = true;
      if (auto* p = ads_.child("popUp")) p->setVisible(true);
      ads_.services().sound.stopAll();
      if (ads_.runningGame()) ads_.stopPlayTicks();
    }, &ads_);
  }
}

void NetworkPause::okBtnFun() {
  if (RunningGame* g = ads_.runningGame(); g && g->once) g->saveFun();
  ads_.services().lifecycle.quit();
}

}  // namespace shell

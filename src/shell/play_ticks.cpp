/*
 * Runs the one-second intervals of a run and does the work of each second. The countdown wraps
 * round at zero, while the score tick hands its own timer id to playSecond, which moves the clock
 * only for the id in gid. Both count only while the shell's and the game's gametimeStart are set
 * and no network loss holds play. startPlayTicks stops all ticks before it starts new ones, so
 * none is doubled.
 */
#include "shell/play_ticks.h"

#include <cmath>
#include <memory>
#include <string>

#include "shell/ads.h"

namespace shell {

using stage::TimerId;
using stage::Value;

namespace {
constexpr stage::Ms kTick = 1000;
}  // namespace

PlayTicks::PlayTicks(Ads& ads) : ads_(ads) {
  ads.expose("gametimeStart", [this] { return Value(gametimeStart); });
  ads.expose("keptScoreTick", [this] { return Value(static_cast<int>(keptScoreTick_)); });
}

// initAds works on the shell's running game and not on g, so g must already be that game for its
// countdown to start here.
TimerId PlayTicks::beginRun(RunningGame& g) {
  g.timeCnt = kCountdownStart;
  g.gametimeStart = true;
  initAds();
  return scoreIntoGid(g);
}

TimerId PlayTicks::scoreIntoGid(RunningGame& g) {
  ads_.clearTimer(g.gid);
  g.gid = startScoreTick(g);
  return g.gid;
}

TimerId PlayTicks::startCountdown(RunningGame& g) {
  return ads_.stage().setInterval(kTick, [this] { timerFun(); }, &g.gameClip());
}

TimerId PlayTicks::startScoreTick(RunningGame& g) {
  // The id is known only once setInterval has returned, so the callback reads it through a shared
  // cell that is filled afterwards.
  auto self = std::make_shared<TimerId>(0);
  *self = ads_.stage().setInterval(kTick, [this, self] { gametimer(*self); }, &g.gameClip());
  return *self;
}

void PlayTicks::restartCountdown(RunningGame& g) {
  ads_.clearTimer(g.tInt);
  g.tInt = startCountdown(g);
}

// A score tick that the first scene's clock displaced from `gid` runs on as the kept score tick;
// there is never more than one.
void PlayTicks::keepScoreTick(TimerId id) {
  // Nothing is kept when the tick still sits in gid or has already ended. An older kept tick is
  // stopped first, or each second would score twice.
  RunningGame* g = ads_.runningGame();
  if (!g || g->gid == id || !ads_.stage().timerRunning(id)) return;
  if (keptScoreTick_ != id) ads_.clearTimer(keptScoreTick_);
  keptScoreTick_ = id;
}

void PlayTicks::dropKeptScoreTick() { ads_.clearTimer(keptScoreTick_); }

void PlayTicks::stopPlayTicks() {
  if (RunningGame* g = ads_.runningGame()) {
    ads_.clearTimer(g->tInt);
    ads_.clearTimer(g->gid);
  }
  ads_.clearTimer(keptScoreTick_);
}

void PlayTicks::startPlayTicks() {
  stopPlayTicks();
  RunningGame* g = ads_.runningGame();
  if (!g) return;
  g->tInt = startCountdown(*g);
  g->gid = startScoreTick(*g);
}

void PlayTicks::initAds() {
  RunningGame* g = ads_.runningGame();
  if (!g) return;
  if (!g->gameStatus) {
    g->timeCnt = kCountdownStart;
    restartCountdown(*g);
  } else {
    ads_.clearTimer(g->tInt);
  }
}

void PlayTicks::showCountdown(double seconds) {
  // Rounded to a whole number first, since to_string on a double would show 479 as 479.000000.
  if (auto* t = ads_.text("SampTxt")) t->setText(std::to_string(static_cast<long long>(std::lround(seconds))));
}

void PlayTicks::timerFun() {
  RunningGame* g = ads_.runningGame();
  if (!g) return;
  if (ads_.showsFinal(*g)) ads_.clearTimer(g->tInt);
  if (g->gametimeStart && gametimeStart && !ads_.network().gameInterPause && !g->gameStatus) {
    g->timeCnt -= 1;
    showCountdown(g->timeCnt);
    // Reaching zero ends nothing: from 1 the next second shows 0, and the count starts again at
    // 480 on a fresh interval.
    if (g->timeCnt <= 0) {
      g->timeCnt = kCountdownStart;
      restartCountdown(*g);
    }
  }
}

void PlayTicks::gametimer(TimerId self) {
  ads_.ListenerFun();
  RunningGame* g = ads_.runningGame();
  if (!g) return;
  // Clearing the timers stops later seconds; the one in hand still goes on to the scoring test
  // below.
  if (ads_.showsFinal(*g)) {
    if (auto* b = g->gameClip().child("more_btn")) ads_.links().wireMoreButton(*b);
    ads_.clearTimer(g->gid);
    ads_.clearTimer(keptScoreTick_);
  }
  // No points while the completion overlay shows its "adv" frame.
  auto* nMc = ads_.clip("nMc");
  const bool onAdv = nMc && Ads::shows(*nMc, "adv");
  // A kept tick adds its 7 points but leaves the clock alone, because its id is not the one in
  // gid.
  if (gametimeStart && g->gametimeStart && !ads_.network().gameInterPause) g->playSecond(self, !onAdv);
}

}  // namespace shell

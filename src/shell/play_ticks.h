#pragma once
// The shell's play ticks of the running game: the countdown (`tInt`, `timeCnt`, shown in SampTxt) and
// the score tick (in `gid`, or kept beside the game's own clock). Both are one-second intervals owned
// by the game's clip, so they go with it.
#include "shell/running_game.h"
#include "stage/stage.h"

namespace shell {

class Ads;

class PlayTicks {
 public:
  static constexpr double kCountdownStart = 480;

  explicit PlayTicks(Ads& ads);

  bool gametimeStart = false;  // the shell's half of "play is on": set by Play and Continue
  stage::TimerId keptScoreTick() const { return keptScoreTick_; }

  // A run from its start: the countdown from kCountdownStart and a fresh score tick in `gid`, whose id
  // is returned (the first scene's clock may displace it; keepScoreTick then keeps it running).
  stage::TimerId beginRun(RunningGame& g);
  // A fresh score tick in `gid`, in place of whatever tick was there.
  stage::TimerId scoreIntoGid(RunningGame& g);
  void keepScoreTick(stage::TimerId id);
  void dropKeptScoreTick();
  void restartCountdown(RunningGame& g);
  void initAds();  // the countdown from the start, unless the run has ended

  void startPlayTicks();  // both ticks anew, as after a pause
  void stopPlayTicks();   // every tick of play, the kept score tick included

  void timerFun();                     // one second of the countdown
  void gametimer(stage::TimerId self);  // one second of the score tick `self`

 private:
  stage::TimerId startCountdown(RunningGame& g);
  stage::TimerId startScoreTick(RunningGame& g);
  void showCountdown(double seconds);

  Ads& ads_;
  stage::TimerId keptScoreTick_ = 0;
};

}  // namespace shell

#pragma once
// What the shell and a running game know of each other. The controllers implement RunningGame; the
// root clip implements ShellHost. Header only, so the controller layer needs nothing else of the shell.
#include "stage/stage.h"

namespace shell {

// The play-state fields the shell reads and writes, and the life-cycle operations it calls.
class RunningGame {
 public:
  virtual ~RunningGame() = default;

  stage::TimerId gid = 0;   // the one-second tick cleared on every pause
  stage::TimerId tInt = 0;  // the shell's countdown
  double timeCnt = 0;       // the countdown in seconds
  int score = 0;
  bool once = false;
  bool gameStatus = false;
  bool gametimeStart = false;
  bool gametimePause = false;
  bool timedeactive = false;
  bool timeback = false;
  bool mutStart = false;
  bool bg_mut = false;
  bool ef_mut = false;

  virtual void startFun() = 0;
  virtual void loadFun() = 0;
  virtual void GoFun() = 0;
  virtual void saveFun() = 0;
  virtual void BgonFun() = 0;
  // One second of the time played: the clock text moves on, the score does not. The shell's score
  // tick runs it while that tick, not the game's own clock, is the one in `gid`.
  virtual void advanceClock() = 0;
  virtual bool musicPlaying() const = 0;  // the game's music loop plays now

  // The points one second of play scores.
  static constexpr int kScorePerSecond = 7;

  // One second of play counted by the one-second tick `tick`: it scores when `scores`, and the tick
  // in `gid` is the clock, so it also moves the clock text on. The game's own clock is always the one
  // in `gid`; a shell score tick moves the clock only once it has taken that place.
  void playSecond(stage::TimerId tick, bool scores) {
    if (scores) score += kScorePerSecond;
    if (tick == gid) advanceClock();
  }

  // The controller's own clip (frames, labels, named buttons).
  virtual stage::Clip& gameClip() = 0;

 protected:
  // Lets the inspector read the play-state fields by name on `clip` (the game's own clip).
  void exposePlayState(stage::DisplayObject& clip) {
    using stage::Value;
    clip.expose("gid", [this] { return Value(static_cast<int>(gid)); });
    clip.expose("tInt", [this] { return Value(static_cast<int>(tInt)); });
    clip.expose("timeCnt", [this] { return Value(timeCnt); });
    clip.expose("score", [this] { return Value(score); });
    clip.expose("once", [this] { return Value(once); });
    clip.expose("gameStatus", [this] { return Value(gameStatus); });
    clip.expose("gametimeStart", [this] { return Value(gametimeStart); });
    clip.expose("gametimePause", [this] { return Value(gametimePause); });
    clip.expose("timedeactive", [this] { return Value(timedeactive); });
    clip.expose("timeback", [this] { return Value(timeback); });
    clip.expose("mutStart", [this] { return Value(mutStart); });
    clip.expose("bg_mut", [this] { return Value(bg_mut); });
    clip.expose("ef_mut", [this] { return Value(ef_mut); });
  }
};

// What a controller calls in the shell.
class ShellHost {
 public:
  virtual ~ShellHost() = default;
  virtual void ListenerFun() = 0;
  virtual void AdEndFun() = 0;
  virtual RunningGame* runningGame() = 0;  // currentSWF
};

}  // namespace shell

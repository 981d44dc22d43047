#pragma once
// The controller's play clock: the seconds played (`timerunss`), shown as mm:ss in `timer_txt`. Its
// one-second tick starts once per run and stands in the running game's `gid`; once a pause has put the
// shell's score tick there instead, that tick moves the clock on (RunningGame::playSecond).
#include <string>

#include "shell/running_game.h"
#include "stage/stage.h"

namespace controller {

class PlayClock {
 public:
  int timerunss = 0;
  std::string min, sec;

  // Starts the clock's tick, owned by the game's clip, and returns its id for `gid`.
  static stage::TimerId start(shell::RunningGame& game);
  // One second of the clock: it scores and, as the tick in `gid`, moves the clock text on.
  static void second(shell::RunningGame& game) { game.playSecond(game.gid, true); }

  void reset() { timerunss = 0; }
  void advance(stage::TextField* shown);  // one second on: the count, min, sec and the text
  void exposeTo(stage::DisplayObject& clip);  // timerunss, min and sec for the inspector
};

}  // namespace controller

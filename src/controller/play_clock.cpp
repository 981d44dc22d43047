/*
 * Counts the seconds of play and formats them for the clock text, while a one-second interval
 * owned by the game's clip drives the scoring.
 */
#include "controller/play_clock.h"

namespace controller {

using stage::Value;

namespace {
constexpr stage::Ms kSecond = 1000;

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}
}  // namespace

stage::TimerId PlayClock::start(shell::RunningGame& game) {
  stage::Clip& clip = game.gameClip();
  return clip.stage().setInterval(kSecond, [&game] { second(game); }, &clip);
}

void PlayClock::advance(stage::TextField* shown) {
  ++timerunss;
  // 75 seconds give "01" and "15"; minutes never roll over into hours, so 6000 shows "100:00".
  min = twoDigits(timerunss / 60);
  sec = twoDigits(timerunss % 60);
  if (shown) shown->setText(min + ":" + sec);
}

void PlayClock::exposeTo(stage::DisplayObject& clip) {
  clip.expose("timerunss", [this] { return Value(timerunss); });
  clip.expose("min", [this] { return Value(min); });
  clip.expose("sec", [this] { return Value(sec); });
}

}  // namespace controller

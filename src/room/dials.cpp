/*
 * Finds dials by name on each call and keeps no state of its own: a dial's current frame is the
 * face it shows. `arm` and `disarm` share one handler name, which is how the taps are removed
 * again.
 */
#include "room/dials.h"

#include <string>

#include "controller/game_controller.h"

namespace room {

using stage::PointerEvent;

namespace {
constexpr const char* kDialTap = "FunCall";
std::string dialName(std::size_t i) { return "d" + std::to_string(i); }
}  // namespace

void DialSet::arm(GameClip& owner, stage::Clip& on, int n, std::function<void(int dial)> check, bool click) {
  stage::Clip* host = &on;
  GameClip* o = &owner;
  for (int i = 1; i <= n; ++i) {
    auto* dial = on.clip(dialName(i));
    if (!dial) continue;
    dial->on(PointerEvent::Tap, kDialTap, [host, o, i, check, click](stage::Event&) {
      if (click)
        if (auto* g = o->game()) g->playSound("click");
      if (auto* dl = host->clip(dialName(i))) dl->nextFrame();
      check(i);
    });
  }
}

void DialSet::disarm(stage::Clip& on, int n) {
  for (int i = 1; i <= n; ++i)
    if (auto* dial = on.clip(dialName(i))) dial->off(PointerEvent::Tap, kDialTap);
}

// A missing dial is a mismatch, and an empty solution matches at once. For {3, 1}, d1 must stand
// on frame 3 and d2 on frame 1.
bool DialSet::matches(const stage::Clip& on, const std::vector<int>& solution) {
  for (std::size_t i = 0; i < solution.size(); ++i) {
    auto* dial = on.clip(dialName(i + 1));
    if (!dial || dial->currentFrame() != solution[i]) return false;
  }
  return true;
}

}  // namespace room

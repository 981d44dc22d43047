#pragma once
// The dials of a lock, which every game's dial locks turn: d1..dN on a clip's current frame, each a
// clip whose frames are its faces.
#include <functional>
#include <vector>

#include "room/kinds.h"
#include "stage/display.h"

namespace room {

class DialSet {
 public:
  // A tap on dial i plays "click" (when `click`), steps the dial one face on (no wrap: the last face
  // stays) and then runs `check(i)`.
  static void arm(GameClip& owner, stage::Clip& on, int n, std::function<void(int dial)> check, bool click = true);
  static void disarm(stage::Clip& on, int n);
  // Dial i + 1 shows face solution[i], for every i.
  static bool matches(const stage::Clip& on, const std::vector<int>& solution);
};

}  // namespace room

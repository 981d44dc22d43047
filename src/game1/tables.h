#pragma once
// Game 1's instances of the clip kinds: one row per authored clip, keyed by its class name.
#include <string>
#include <vector>

#include "room/kinds.h"
#include "room/scene.h"

namespace game1 {

// Game 1 is built of the room kit's kinds.
using namespace room;

template <class Row>
struct Named {
  std::string cls;
  Row row;
};

struct TargetRow {
  StepRow steps;
  Reward reward;
};

struct PanelRow {
  StepRow steps;
  Reward reward;
};

struct Game1Tables {
  std::vector<Named<TargetRow>> targets;
  std::vector<Named<OpenerRow>> openers;
  std::vector<Named<SceneAnimationRow>> animations;
  std::vector<Named<DialRow>> dials;
  std::vector<Named<RotationRow>> rotations;
  std::vector<Named<SwapRow>> swaps;
  std::vector<Named<PanelRow>> pages;
  std::vector<Named<std::pair<PanelRow, WheelRow>>> wheelPages;
  std::vector<Named<std::pair<PanelRow, SlotRow>>> slotPages;
  std::vector<Named<ExitRow>> exits;
};

// The tables of one run: the rows refer to the members of that run's record `v`.
Game1Tables game1Tables(controller::MyVar1& v);

}  // namespace game1

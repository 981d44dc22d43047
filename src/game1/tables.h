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
  std::vector<Named<OpenerRow>> openers;
  std::vector<Named<RotationRow>> rotations;
  std::vector<Named<SwapRow>> swaps;
  std::vector<Named<std::pair<PanelRow, WheelRow>>> wheelPages;
  std::vector<Named<std::pair<PanelRow, SlotRow>>> slotPages;
  std::vector<Named<ExitRow>> exits;
};

// An opener configured by its params: `item` on `mc` sets `done` and shows frame 2, where `mc1` sets
// `open` and plays from 3 (input off there), with `effect` besides; without `open` the use itself
// plays from 2 (input off there; `shared`, `needs` and `effect` as for a step). Input back on `on`; at
// the end hotspot `retire` retires and `child` (flag `childOpen`) plays.
OpenerRow openerRow(controller::Records& records, const stage::SymbolDef& d);
std::vector<stage::ParamDecl> openerParams();
std::vector<stage::NeededChild> openerNeeds(const stage::SymbolDef& d);

// A dial lock configured by its params (`form`: its entry, or an item stage before the dials on
// frame `dials`; `solution`, the faces of d1…dN; `effect`, what solving does besides), and the
// children those params call for.
DialRow lockRow(controller::Records& records, const stage::SymbolDef& d);
std::vector<stage::ParamDecl> lockParams();
std::vector<stage::NeededChild> lockNeeds(const stage::SymbolDef& d);

// A target of two uses configured by its params: `item1` on `mc` (on `mc1` when `swap`) sets `done1` and
// goes to frame 2 (playing when `play1`), skipping to `stage` once done; there the other hotspot takes
// `item2` (or a press) setting `done2` and goes to the next frame, skipping to `end`; `off`/`on` switch
// the input; `clue` is set on `clueFrame`; the reward pt1 on `end` retires hotspot `retire`.
TargetRow twoStepRow(controller::Records& records, const stage::SymbolDef& d);
std::vector<stage::ParamDecl> twoStepParams();
std::vector<stage::NeededChild> twoStepNeeds(const stage::SymbolDef& d);

// The tables of one run: the rows refer to the members of that run's record `v`.
Game1Tables game1Tables(controller::MyVar1& v);

}  // namespace game1

#pragma once
// Game 1's own kinds of clip built from their params: the dial locks and the targets of two uses.
#include <string>
#include <vector>

#include "room/kinds.h"
#include "room/scene.h"

namespace game1 {

// Game 1 is built of the room kit's kinds.
using namespace room;

struct TargetRow {
  StepRow steps;
  Reward reward;
};

// A dial lock configured by its params (`form`: its entry, or an item stage before the dials on
// frame `dials`; `solution`, the faces of d1…dN; `retireIn` or `spend`, what solving does besides), and
// the children those params call for.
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

}  // namespace game1

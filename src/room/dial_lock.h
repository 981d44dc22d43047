#pragma once
// The dial lock of games 2 and 3 (kind `DialLock`): `rc` on frame 1 opens the dials d1..dN on frame 2
// with the lock's own `Down_btn`; solving sets its flag, switches input off, does what its params say
// besides and, 200 ms later, plays the opening from frame 3; frame `on` gives input back and `last`
// holds the reward `pt2`.
#include <functional>
#include <vector>

#include "controller/records.h"
#include "room/dials.h"
#include "room/list_kinds.h"
#include "stage/stage.h"

namespace room::list {

struct LockRow {
  Flag solved;                 // the lock's PuzzleArr entry
  std::vector<int> solution;   // faces of d1..dN
  Cond prereq;
  Effect effect;
  int on = 0;
  int last = 0;
  Reward reward;
};
class DialPuzzleClip : public ListClip {
 public:
  DialPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, LockRow row, const Lists& rec);

  // The row from the symbol's params: the flag "solved", the "solution" (faces of d1..dN), the flag
  // "needs" that must hold as well, the frames "on" and "last", the reward on `last` ("reward" or
  // "piece", and "retire"), and what solving does besides: "spend" (an item leaves the inventory) or
  // "retireIn" ([scene, hotspot]: a hotspot of another scene's view retires; `hotspots` gives that
  // scene's list of the record).
  static LockRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d,
                       std::function<controller::IntList&(int scene)> hotspots);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 private:
  void check();
  LockRow row_;
  bool solved_ = false;
};

}  // namespace room::list

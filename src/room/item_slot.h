#pragma once
// The item slot puzzle of the list games (2 and 3): items fill their own slots in any order, each
// slot's picture fading in as its item is used; once every slot is filled the puzzle opens on its
// last frame. Its form says where the slots stand and how the opening is shown.
#include <string>
#include <vector>

#include "room/list_kinds.h"

namespace room::list {

enum class SlotForm {
  Plain,    // no inner close-up: mc1 and the slots on frame 1; the last fade plays on from frame 2
  Reward,   // behind an inner close-up: the last fade shows the last frame at once
  Animate,  // behind an inner close-up: the last fade plays the opening from frame 3, input off
};

struct SlotRow {
  SlotForm form = SlotForm::Plain;
  std::string prefix = "s";  // the slot children: prefix + 1..N
  std::vector<int> items;    // slot i takes items[i-1]
  int on = 0;                // Plain and Animate: the frame that gives input back
  int last = 0;
  Reward reward;
};

class ItemSlotClip : public ListClip {
 public:
  ItemSlotClip(stage::Stage& s, const stage::SymbolDef* d, SlotRow row, const Lists& rec);

  // The row from the symbol's params: "form" (Plain, Reward, Animate), "prefix" (d or s), the "items" in
  // slot order, the frames "on" (not read by Reward) and "last", and the reward on `last` ("reward",
  // with the hotspot it "retire"s).
  static SlotRow rowOf(const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game, const stage::SymbolDef& d);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 private:
  bool used(int item) const { return rec_.HitArr.at(item) == 0; }
  bool complete() const;
  void showSlots();
  void fill();
  void fadeEnd();
  SlotRow row_;
};

}  // namespace room::list

#pragma once
// Game 1's panel pages: a page of the inspect panel that an item is used on (`PanelItemClip`), the page
// with number wheels, the page with slots for the counted item, and the slot those pages hold. Each is
// configured by its instance's params.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game1/steps.h"

namespace game1 {

// ---------------------------------------------------------------------------------------------------
// Panel pages

class PanelItemClip : public StepClip {
 public:
  PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward, std::vector<int> hooks = {});
  // A page configured by its params: `item` on its `mc` sets `done` and shows (or, with `play`, plays
  // from) frame 2, or goes to `skipTo` once done; input off on `off`, on on `on`; on `end` the
  // reward `reward` (flag `rewardTaken`) that replaces the inspected item `replaces`.
  PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void endFrame() override;

 private:
  Reward reward_;
};

struct WheelRow {
  int stage = 0;       // the wheel stage frame ("s1")
  int wheels = 3;
  int target = 7;      // every wheel on this frame solves it
  Flag solved;
  std::function<void(controller::GameController&)> effect;  // at success, after the strip is laid out
  std::string playFrom = "ss";
};

class WheelPuzzleClip : public PanelItemClip {
 public:
  WheelPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward, WheelRow wheels);

  // From the symbol's params: the page's use as PanelItemClip's (with `off` and `on` lists); `stage`,
  // the frame of the knobs d1..dN and wheels m1..mN; `wheels`, N; `target`, the face that solves every
  // wheel; `solved`; `retireIn` (successEffectOf); `playFrom`, the label it plays from once solved.
  WheelPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void frameHook(int frame) override;

 private:
  void turn(int n);
  WheelRow wheels_;
};

struct SlotRow {
  int stage = 0;                 // the slot stage frame ("d1")
  std::vector<Flag> filled;      // slot i filled (s1..sN)
  Flag all;
  int* count = nullptr;
  int item = 0;                  // the counted item
  int playFrom = 3;
};

class PieceSlotPuzzleClip : public PanelItemClip {
 public:
  PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward, SlotRow slots);

  // From the symbol's params: the page's use as PanelItemClip's (with `off` and `on` lists); `slots`,
  // the frame of `mc2` and the slots s1..sN; `filled`, each slot's own flag (one per slot); `all`, the
  // flag once all are; `piece`, the counted item placed (the record's count); `playFrom`, the frame it
  // plays from once full.
  PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);
  void checks();

 protected:
  void frameHook(int frame) override;

 private:
  void place();
  SlotRow slots_;
};

class PieceSlotClip : public GameClip {
 public:
  PieceSlotClip(stage::Stage& s, const stage::SymbolDef* d);
};

}  // namespace game1

#pragma once
// Game 1's scene kinds on its named flags: pickups (plain and counted), item targets (of one use or
// two), openers, scene animations and the exit door. Each is configured by the row its instance's
// params give.

#include <string>
#include <vector>

#include "game1/steps.h"

namespace game1 {

// ---------------------------------------------------------------------------------------------------
// Pickups

class PickupClip : public GameClip {
 public:
  PickupClip(stage::Stage& s, const stage::SymbolDef* d, Reward row);

  // From the symbol's params: "item", "taken" (a flag of game `game`'s record) and, optionally,
  // "retire" (the hotspot of the scene view that taking it retires).
  PickupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game);
  static std::vector<stage::ParamDecl> params(int game);
};

struct CountedRow {
  Flag taken;      // the piece's own flag
  int* count;      // the record's count of held pieces
  int item;        // the counted item
};

class CountedPickupClip : public GameClip {
 public:
  CountedPickupClip(stage::Stage& s, const stage::SymbolDef* d, CountedRow row);

  // From the symbol's params: the counted "item" and the piece's own flag "taken"; the count is the
  // record's count of the game's counted item.
  static CountedRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);

 private:
  void take();
  CountedRow row_;
};

// ---------------------------------------------------------------------------------------------------
// Item targets, openers, scene animations, the exit door

class ItemTargetClip : public StepClip {
 public:
  ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward);

  // From the symbol's params: its staged "uses" (usesParam), the frames "off" and "on" (lists) that
  // switch input off and back, optionally "end" (the last frame), "shared" (the flag of the first
  // use's item's other use), a "clue" flag set on "clueFrame", and the reward pt1 on `end`: "reward",
  // its flag "rewardTaken" and the hotspot it "retire"s.
  ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void endFrame() override;

 private:
  Reward reward_;
};

struct OpenerRow {
  StepRow steps;
  int retire = 0;            // its own hotspot
  std::string child;          // scene child played from frame 2 at the end (empty: none)
  Flag childOpen;            // that child's flag
};

class OpenerClip : public StepClip {
 public:
  OpenerClip(stage::Stage& s, const stage::SymbolDef* d, OpenerRow row);

  // From the symbol's params: its `uses` (usesParam), the last playing from the frame that switches
  // input off (`off`, by default the frame it plays from); for a one-use opener optionally `shared` (the
  // item's other use) and `needs` (a flag that must hold); `activates` (a hotspot of its own scene view
  // the last use activates) and `addsTo` ([scene, hotspots...] that it lists); the frames `on` (input
  // back) and `end`; `retire`, its own hotspot; optionally `child`, the scene child it plays at the
  // end (one of `children`, the scene children an opener may play), with its flag `childOpen`.
  static OpenerRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game, std::vector<std::string> children);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void frameHook(int frame) override;
  void endFrame() override;

 private:
  void finish();
  OpenerRow row_;
};

struct SceneAnimationRow {
  Flag open;                  // set on frame 2
  int on = 0, end = 0;
  bool goesToF2 = false;      // the door: `mc` on "end" sends the game to "f2"
  Reward reward;              // or a reward on "end"
};

class SceneAnimationClip : public StepClip {
 public:
  SceneAnimationClip(stage::Stage& s, const stage::SymbolDef* d, SceneAnimationRow row);
  // The row its params give: `open`, the frames `on` and `end`, `goesToF2`, the reward `reward` with
  // its flag `rewardTaken`.
  static SceneAnimationRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void frameHook(int frame) override;
  void endFrame() override;

 private:
  SceneAnimationRow row_;
};

struct ExitRow {
  StepRow steps;
  int hideBackFrame = 0;   // escape starts: holder's back button hidden
  int overlayFrame = 0;    // stops and starts the completion overlay
};

class ExitDoorClip : public StepClip {
 public:
  ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, ExitRow row);

  // From the symbol's params: `mc` on frame 1 shows the first use's frame (and skips to the second's
  // once the first is done); then its `uses` (usesParam); the frames `off` and `on` (lists), `end`,
  // `hideBack` (the escape starts: the holder's back button hidden) and `overlay` (the completion
  // overlay starts).
  static ExitRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void frameHook(int frame) override;
  void endFrame() override;

 private:
  ExitRow row_;
};

}  // namespace game1

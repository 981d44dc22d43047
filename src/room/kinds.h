#pragma once
// The room kit's clip kinds, each one behaviour class configured by a row of constants: pickups,
// mirrors, clues, targets, openers, scene animations, locks, the pipe and tile puzzles, panel pages,
// the wood slots and the exit door. A row is built from the instance's params (rowOf, or a params
// constructor; game 1's locks and two-use targets in its tables.cpp); flags are `Flag`s, so list
// entries work as well as named Booleans.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "room/flag.h"
#include "room/params.h"
#include "room/reward.h"
#include "stage/stage.h"

namespace controller { class GameController; }

namespace room {

class SceneViewClip;
class SceneHolderClip;

// Arms `pt` of host for a press by the pickup rule, or hides it once the reward is taken.
void armPickup(stage::Clip& host, const Reward& reward, const std::string& child = "pt1");

// Hands over to the completion overlay: the root's `nMc` shows frame 2 and plays its `ins` from 2.
void startCompletionOverlay(stage::Clip& from);

// Ends a game: input back on, its timers and strip presses removed, the final pages shown.
void showFinalPages(controller::GameController& g);

// A clip that the kinds below build on: it reaches its game, view and holder.
class GameClip : public stage::Clip {
 public:
  using Clip::Clip;
  controller::GameController* game();
  SceneViewClip* view();
  SceneHolderClip* holder();
  stage::Clip* icon(int item);  // item's strip icon
  bool selected(int item);      // item is the strip's selection
};

// ---------------------------------------------------------------------------------------------------
// Pickups, mirrors, clues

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

struct MirrorRow {
  Flag done;            // frame 1 shows doneFrame once set
  int doneFrame = 0;    // the done look (0: the symbol's last frame)
  Flag later;           // doneFrame shows laterFrame once set (0: no later look)
  int laterFrame = 0;
  Flag hidesPt;         // the reward child on doneFrame hidden once set (a picture of the reward)
  Reward pickup;        // or: the reward child on doneFrame is a real pickup
  const char* child = "pt1";  // the reward child (games 2 and 3: "pt2")
};

class SceneMirrorClip : public GameClip {
 public:
  SceneMirrorClip(stage::Stage& s, const stage::SymbolDef* d, MirrorRow row);

  // From the symbol's params: the flag "done" and optionally its frame "doneFrame" (else the last), a
  // "later" flag with its "laterFrame", the flag "hidesPt" that hides the picture pt1, or the item
  // "pickup" that pt1 offers with its flag "pickupTaken".
  // `child` names the picture or pickup (games 2 and 3: pt2), which must stand on the done frame.
  static MirrorRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d, const char* child = "pt1");
  static std::vector<stage::ParamDecl> params(int game);
  static std::function<std::vector<stage::NeededChild>(const stage::SymbolDef&)> needsOf(std::string child = "pt1");

 private:
  MirrorRow row_;
};

struct ClueRow {
  Flag seen;
  int frame = 1;  // the frame that sets it (2 for a close-up clue)
};

class ClueClip : public GameClip {
 public:
  ClueClip(stage::Stage& s, const stage::SymbolDef* d, ClueRow row);

  // From the symbol's params: the flag "seen" and the "frame" that sets it (default 1).
  static ClueRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
};

// ---------------------------------------------------------------------------------------------------
// Staged item use: the base of targets, openers, the exit door, panel pages and the locks' item stages.

class StepClip;

// One waiting frame: a tap on `area`, with `item` selected (0: a plain tap).
struct Step {
  int frame = 1;
  std::string area = "mc";
  int item = 0;
  Flag done;          // set by the use
  Flag skip;          // when set as the frame shows, go to skipTo at once (default: `done`)
  int skipTo = 0;
  int go = 0;         // after the use: show this frame, or play from it
  bool play = false;
  Flag shared;        // a shared item's other use: the item is consumed once both are set
  Flag needs;         // the item is accepted only while this is set
  std::function<void(StepClip&)> effect;  // immediate change (after consuming, before deselecting)
};

struct StepRow {
  std::vector<Step> steps;
  std::vector<int> off, on;                  // frames that switch the game's input off / on
  std::vector<std::pair<int, Flag>> sets;    // frames that set a flag when shown
  int end = 0;                               // the last frame ("end"); 0 for none
};

class StepClip : public GameClip {
 public:
  StepClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, std::vector<int> hookFrames = {});

  const StepRow& steps() const { return row_; }

 protected:
  virtual void frameHook(int frame) {}  // runs after input on/off, before the frame's steps
  virtual void endFrame() {}            // on the "end" frame, after stop
  int sharedItem() const;

 private:
  void runFrame(int frame);
  void arm(const Step& st);
  void use(const Step& st);
  StepRow row_;
};

// A one-stage item use: `item` on `mc` sets `done` and plays from frame 2 (input off there), frame
// `on` gives input back, `end` is the last frame; `shared`: the flag of the item's other use.
StepRow oneUse(int item, Flag done, int on, int end, Flag shared = {});

// The entry of a puzzle with its own back control: `mc` on frame 1 hides the holder's back button and
// shows frame 2, or shows `end` once `solved`.
Step ownBackEntry(Flag solved, int end);

// Entry and item slot of a puzzle behind an item: `mc` on frame 1 shows frame 2, where `item` on `mc1`
// sets `used` and shows the puzzle on `stageFrame` (both skip there once `used` holds).
std::vector<Step> itemStage(int item, Flag used, int stageFrame);

// Staged uses written as params: a list of texts, each "item N on AREA at F sets FLAG shows G" (or
// "plays G"), or "tap on AREA at F sets FLAG shows G" for a press without an item. Once its flag holds, a
// use skips to the next use's frame (the last use: to `end`). The check refuses any other form.
stage::ParamDecl usesParam(int game, std::string name = "uses");
std::vector<Step> usesOf(controller::Records& records, int game, const stage::SymbolDef& d, int end,
                         const std::string& name = "uses");
std::vector<stage::NeededChild> usesNeeds(const stage::SymbolDef& d, const std::string& name = "uses");

// Hotspot lists written as params: [scene, hotspot, ...], hotspots of one of the game's scene views
// (`one`: exactly one hotspot); and the record's list of that scene.
stage::ParamDecl sceneHotspotsParam(int game, std::string name, bool one);
controller::IntList& sceneList(controller::Records& records, int game, int scene);

// What solving does besides, from the params "retireIn" ([scene, hotspot]: that scene's list retires
// the hotspot) or "spend" (the item leaves the inventory; the caller lays the strip out next); none
// when both are absent.
std::function<void(controller::GameController&)> successEffectOf(controller::Records& records, int game,
                                                                 const stage::SymbolDef& d);
std::vector<stage::ParamDecl> successEffectParams(int game);

class ItemTargetClip : public StepClip {
 public:
  ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward);

  // A one-stage use (oneUse) from the symbol's params: "item", "done", the frames "on" and "end",
  // optionally "shared", and the reward pt1 on `end`: "reward", its flag "rewardTaken" and the hotspot
  // it "retire"s.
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

// ---------------------------------------------------------------------------------------------------
// Locks and puzzles

enum class DialForm { Template, InputOffAtOnce, ItemStage };

struct DialRow {
  StepRow steps;               // entry and item stages, input frames, "end"
  DialForm form = DialForm::Template;
  int dialsFrame = 2;
  std::vector<int> solution;   // index 0 unused
  Flag prerequisite;
  Flag solved;
  bool click = false;
  std::function<void(controller::GameController&)> effect;  // on success
  int openFrom = 3;
  int showBackFrame = 0;       // the holder's back button comes back
  Reward reward;
};

class DialPuzzleClip : public StepClip {
 public:
  DialPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, DialRow row);

 protected:
  void frameHook(int frame) override;
  void endFrame() override;

 private:
  void DiscountFun();            // arm the dials
  void FunCall(int i);           // a dial tapped: the click, then DiscountFunDone
  void DiscountFunDone(int i);   // step the tapped dial and run the check
  bool solvedNow();
  void success();
  DialRow row_;
  int dclip_ = 0;  // the dial tapped last (Dclip)
};

// A segment shown when every listed piece stands at its angle.
struct FlowRule {
  int segment;
  std::vector<std::pair<int, int>> pieces;  // (piece number, angle)
};

struct RotationRow {
  StepRow steps;
  std::vector<std::pair<int, int>> start;   // turnable pieces and their start angles
  std::vector<int> fixed;                   // pieces never turned (part of the solved test)
  int step = 90;
  double seconds = 0.3;
  int segments = 0;                         // f1..fN; f2..fN take no input
  std::vector<FlowRule> flow;
  std::vector<int> solvedShown, solvedHidden;
  Flag solved;
  int openFrom = 3, showBackFrame = 3;
  Reward reward;
};

class RotationPuzzleClip : public StepClip {
 public:
  RotationPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, RotationRow row);

  // From the symbol's params: `mc` on frame 1 (the holder's back button hidden) leads to the pieces on
  // frame 2, or to `end` once `solved`; `start`, the turnable pieces at their start angles ("m2=180");
  // `fixed`, the pieces never turned; `segments`, the water f1..fN; `flow`, when each segment shows
  // ("f5: m2=0 m4=180"); `solvedShown` and `solvedHidden`, the segments once solved; the frames `on`,
  // `end`, `openFrom` and `showBack`; the reward `reward`, `rewardTaken`, `retire` (pt1 on `end`).
  static RotationRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void frameHook(int frame) override;
  void endFrame() override;

 private:
  void rotates();
  void on_rotates(int piece);
  void enable();  // the end of a turn
  void checks();
  int angle(int piece);
  RotationRow row_;
  int mclip_ = 0;  // the piece whose turn runs, or ran last
};

struct SwapRow {
  StepRow steps;
  int tilesFrame = 3;
  std::vector<int> start;                 // start faces, index 0 unused
  std::vector<std::vector<int>> next;     // neighbours, index 0 unused
  Flag solved;
  int openFrom = 4;
  double seconds = 0.4;
  Reward reward;
};

class SwapPuzzleClip : public StepClip {
 public:
  SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, SwapRow row);

  // From the symbol's params: `item` on `mc1` at frame 2 (after `mc` on frame 1) sets `used` and shows
  // the tiles m1..mN on frame `tiles`; `start`, their faces (each face once); `columns`, the grid's
  // width (a tile swaps with its neighbours left, right, above and below); `solved`; the frames `off`,
  // `on`, `end` and `openFrom`; the reward `reward`, `rewardTaken`, `retire` (pt1 on `end`).
  static SwapRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void frameHook(int frame) override;
  void endFrame() override;

 private:
  struct Tile {
    double dx = 0, dy = 0;
    bool select = false;
    int fm = 0;
  };
  void lovefun();
  void funs(int i);
  void endFun();  // the end of one slide (not the view's endFun)
  void checkFun();
  stage::Clip* tile(int i) const { return clip("m" + std::to_string(i)); }
  SwapRow row_;
  std::vector<Tile> tiles_;
  int temp_ = 0, secondclip_ = 0, correctCount_ = 0;
};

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

}  // namespace room

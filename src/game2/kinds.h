#pragma once
// Game 2's own clip kinds, on the room kit's ListClip: the three-stage target, the staged close-up, the
// staged targets, the ring, the click-order puzzles, the piece slot puzzle, the clue reveal and the
// exit. Each kind is one class; what differs between its instances (item ids, flags, solutions, frame
// numbers, rewards) is a row read from the instance's params. They read and write their run's MyVar2
// (ListClip::v2()). Pickups, item targets, item slots, dial locks and switches are the kit's list kinds;
// most close-ups and the clue pages its kinds. All reach the running controller, their scene view and
// their holder through their parents.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/flag.h"
#include "room/kinds.h"
#include "room/list_kinds.h"
#include "room/scene.h"
#include "room/swaps.h"
#include "stage/stage.h"

namespace game2 {

// Game 2 is built of the room kit's list kinds.
using namespace room::list;

// A close-up with two finished looks (the room kit's MirrorRow read from "done", "doneFrame", "later",
// "laterFrame" and "hidesPt"): frame 1 shows doneFrame once `done` holds, doneFrame shows laterFrame
// once `later` holds too, where `pt2` pictures the reward until `hidesPt` holds.
class StagedCloseupClip : public ListClip {
 public:
  StagedCloseupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, room::MirrorRow row);
  static std::vector<stage::ParamDecl> params();
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);
};

// The exit's close-up: its last frame, reached only by a game continued after the exit was used
// (the flag "finished"), ends the game.
class ExitCloseupClip : public ListClip {
 public:
  ExitCloseupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, Flag finished);
  static std::vector<stage::ParamDecl> params();
};

// A target whose first stage fades its picture `d2` in and shows frame 2; optionally a second stage on
// frame 2 (`mc2`), played from frame 3 (with a fade of `d1` first when `fade`).
struct StagedRow {
  int item1 = 0;
  Flag flag1;
  int item2 = 0;  // 0: one stage, frame 2 is the last frame
  Flag flag2;
  Use use2 = Use::AtOnce;
  bool fade2 = false;
  int on = 0;     // frame that switches input on after the second stage (0: none)
  int last = 2;
  Reward reward;
};
class StagedTargetClip : public ListClip {
 public:
  StagedTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, StagedRow row);

  // The row from the symbol's params: "item1" and its flag "flag1"; optionally the second stage's
  // "item2", "flag2", "use2" and "fade2" (d1 fades in), the frame "on", the "last" frame (default 2) and
  // its reward.
  static StagedRow rowOf(controller::Records& records, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params();
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 private:
  void mc2_fun();
  StagedRow row_;
};

// One of the pair of items a three-stage target's second stage takes in either order: the flag its
// use sets, its picture, and the flag that holds once all its targets are done (else the use that
// completes the pair hands it back).
struct PairItem {
  int item = 0;
  Flag flag;
  const char* picture = "d1";
  Flag allDone;
};
// A target of three stages: `item1` on mc1 (played from frame 2, input back on `on1`); at "a2" the pair
// on mc2 (their pictures d1, d2 fade in; at "a3" the pair is handed back, the strip relaid on `relayout`,
// input back on `on2`); at "a4" `item3` on mc3; at "a5" the reward, whose taking sets `rewardTaken`.
struct ThreeStageRow {
  int item1 = 0;
  PairItem pair[2];
  int item3 = 0;
  int on1 = 0, relayout = 0, on2 = 0;
  Reward reward;
};
class ThreeStageTargetClip : public ListClip {
 public:
  ThreeStageTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ThreeStageRow row);
  // Puts each item of the pair back first into `held` (the inventory) when its targets are not all done
  // and it is not held. Safe to run again; returns whether it changed the inventory.
  static bool handBack(const ThreeStageRow& row, controller::IntList& held);

  // The row from the symbol's params: "item1"; "item2a" with "flag2a" and "done2a", "item2b" with
  // "flag2b" and "done2b"; "item3"; the frames "on1", "relayout" and "on2"; the reward with
  // "rewardTaken". Each item's use sets its HitArr entry, but the pair's set their flags.
  static ThreeStageRow rowOf(controller::Records& records, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params();

 private:
  bool pairUsed() const { return row_.pair[0].flag.isSet() && row_.pair[1].flag.isSet(); }
  void mc2_fun();
  void fadeEnd();
  ThreeStageRow row_;
};

// The ring of pieces m1..mN (N = the start faces' number) with buttons r1..rK, lights s1..sK and the
// marker d1: neighbouring pieces swap; while `needs` holds, the buttons take presses in order, each
// while m1 shows its face; the last sets `solved`, spends the item `spend` and opens on frame 3.
struct RingRow {
  std::vector<int> faces;    // the start faces of m1..mN
  std::vector<int> buttons;  // the face m1 shows for the press of r1..rK
  Flag solved, needs;
  int spend = 0;
  int on = 0, last = 0;
  Reward reward;
};
class SwapPuzzleClip : public ListClip {
 public:
  SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, RingRow row);

  // The row from the symbol's params: "faces", "buttons", the flags "solved" and "needs", the item it
  // "spend"s, the frames "on" and "last" and the reward.
  static RingRow rowOf(controller::Records& records, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params();
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 private:
  int buttons() const { return static_cast<int>(row_.buttons.size()); }
  void MoveFun1();
  void sliding(int a, int b);
  void swapped();
  void r_fun1(int k);
  RingRow row_;
  room::SwapSet ring_;  // m1..mN
  int rCount_ = 0;
  bool dead_ = false;
};

struct ClickRow {
  std::string answer;
  int buttons = 2;
  bool inner = false;  // behind an inner close-up (rc, own Down_btn); `str` emptied on frame 2
  int puzzle = 0;
  Cond cond;
  Effect effect;
  bool inputOffAtSuccess = true;
  int delay = 200;
  int playFrom = 2;
  int on = 14;
  int last = 15;
  Reward reward;
};
class ClickOrderPuzzleClip : public ListClip {
 public:
  ClickOrderPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ClickRow row);
  std::string str, str1;

 private:
  void start();
  void tap(const std::string& name);
  ClickRow row_;
  bool dead_ = false;
};

// Black pieces fill the slots s<n> in order (their BlackArr entries); then dials on frame 3.
struct PieceSlotRow {
  std::vector<int> slots;     // the slot numbers, in filling order
  std::vector<int> solution;  // the faces of d1..dN
  Flag solved, needs;         // solving sets `solved`, and is accepted only while `needs` holds
  int solvedRetires = 0;      // the hotspot solving retires from the list `inScene`
  controller::IntList* inScene = nullptr;
  int on = 0, last = 0;
  Reward reward;
};
class PieceSlotPuzzleClip : public ListClip {
 public:
  PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, PieceSlotRow row);

 private:
  bool allPlaced() const;
  void mc1_fun();
  void check();
  PieceSlotRow row_;
  bool solved_ = false;
};

// Two taps: mc1 sets the flag "first" and plays the reveal to "a2" (input back on `on`); mc2 shows
// "a3", which sets the flag "second".
struct RevealRow {
  Flag first, second;
  int on = 0;
};
class ClueRevealClip : public ListClip {
 public:
  ClueRevealClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, RevealRow row);
  static RevealRow rowOf(controller::Records& records, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params();
};

// The exit door: "item1" on mc1 (input back on `on`), then "item2" on mc2 at "a2", which retires the
// hotspot `retire` of its scene; the frame `last` starts the completion overlay.
struct ExitRow {
  int item1 = 0, item2 = 0;
  int on = 0, retire = 0, last = 0;
};
class ExitDoorClip : public ListClip {
 public:
  ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ExitRow row);
  static ExitRow rowOf(const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params();
};

}  // namespace game2

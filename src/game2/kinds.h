#pragma once
// Game 2's own clip kinds, on the room kit's ListClip: the three-stage target and its close-up, the
// staged targets, the ring, the click-order puzzles, the slot puzzles, the clue reveal and the exit. Each
// kind is one class; what differs between its instances (item ids, flags, solutions, frame numbers,
// rewards) is a row of a table in game2.cpp. They read and write their run's MyVar2 (ListClip::v2()).
// Pickups, item targets, dial locks and switches are the kit's list kinds; most close-ups and the clue
// pages its kinds. All reach the running controller, their scene view and their holder through their parents.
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
#include "stage/stage.h"

namespace game2 {

// Game 2 is built of the room kit's list kinds.
using namespace room::list;

// The close-up of the three-stage target of scene 6: frame 3 once items 10 and 16 are used, frame 4
// once item 21 is, where `pt2` pictures the reward until it is taken.
class ThreeStageCloseupClip : public ListClip {
 public:
  ThreeStageCloseupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records);
};

// The exit's close-up: its last frame, reached only by a game continued after the exit was used,
// ends the game.
class ExitCloseupClip : public ListClip {
 public:
  ExitCloseupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, Cond finished);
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

// The three-stage target of scene 6 (items 5; 10 and 16; 21; reward item 23).
class ThreeStageTargetClip : public ListClip {
 public:
  ThreeStageTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records);
  // Puts items 10 and 16 back first in the inventory when their other targets are not all done and
  // they are not held in the record `v`. Safe to run again; returns whether it changed the inventory.
  static bool handBack(controller::MyVar2& v);

 private:
  void mc2_fun();
  void fadeEnd();
};

// The ring of six pieces m1..m6 with buttons r1..r4, lights s1..s4 and the marker d1.
class SwapPuzzleClip : public ListClip {
 public:
  SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records);

 private:
  struct Home { double x = 0, y = 0, rot = 0; };
  stage::Clip* piece(int i) { return clip("m" + std::to_string(i)); }
  void MoveFun1();
  void fun1(int i);
  void endFun();
  void r_fun1(int k);
  Home home_[7];
  int fm_[7] = {};
  int temp_ = 0, second_ = 0, correctCount_ = 0, rCount_ = 0;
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

// Four different items fill their own slots s1..s4 in any order; then the reward.
struct ItemSlotRow {
  std::vector<int> items;  // slot s<i> takes items[i-1]
  int on = 0;
  int last = 0;
  Reward reward;
};
class ItemSlotPuzzleClip : public ListClip {
 public:
  ItemSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ItemSlotRow row);

 private:
  bool allUsed() const;
  void mc1_fun();
  void fadeEnd();
  ItemSlotRow row_;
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

// Two taps: mc1 sets the first flag and plays the reveal to "a2"; mc2 shows "a3", which sets the second.
class ClueRevealClip : public ListClip {
 public:
  ClueRevealClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, Flag first, Flag second);
};

// The exit door: item 30 on mc1, then item 17 on mc2 at "a2"; frame 75 starts the completion overlay.
class ExitDoorClip : public ListClip {
 public:
  ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records);
};

}  // namespace game2

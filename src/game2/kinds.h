#pragma once
// Game 2's clip kinds. Each kind is one class; what differs between its instances (item ids, flags,
// solutions, frame numbers, rewards) is a row of a constant table in game2.cpp. The kinds game 3 shares
// (pickups, item targets, dial locks, switches) reach their record through the `Lists` they are given
// and the flags of their rows; the others read and write MyVar2 directly. Most close-ups and the clue
// pages are game 1's kinds. All reach the running
// controller, their scene view and their holder through their parents.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "game1/flag.h"
#include "game1/kinds.h"
#include "game1/scene.h"
#include "stage/stage.h"

namespace game2 {

using game1::Flag;
using Cond = std::function<bool()>;
using Effect = std::function<void(controller::GameController&)>;

// The members of a game's record (2 or 3) that the shared kinds read and write.
struct Lists {
  controller::IntList& array;   // items held
  controller::IntList& ObjArr;  // 1 while item k lies, 0 once taken
  controller::IntList& HitArr;  // 1 until item k is used, 0 after
  int INVCount;
};
template <class Record>
const Lists& listsOf() {
  static const Lists lists{Record::array, Record::ObjArr, Record::HitArr, Record::INVCount};
  return lists;
}

// The reward pickup `pt2` on a clip's last frame.
struct Reward {
  int item = 0;             // item id; 0 with piece 0: no reward
  int piece = 0;            // black piece n (item 1, flag BlackArr[n])
  int retire = 0;           // hotspot of the own scene view retired on the press (0: none)
  int spliceFirst = 0;      // inspected item that leaves the inventory on the press (panel pages)
  bool closesPanel = false; // the press closes the inspect panel
  Flag taken;               // where the item is marked taken when not its ObjArr entry
  bool any() const { return item != 0 || piece != 0; }
};

// How a used item leaves the inventory. A shared item leaves at the second of its two uses (`other`
// set): with SharedHidden its icon is hidden at both uses, with Shared only while it stays held.
enum class Use { AtOnce, Shared, SharedHidden, Stn, Kn, Frn };

// Helpers every game-2 clip uses, on top of game 1's GameClip (game, view, holder, icon, selected).
class G2Clip : public game1::GameClip {
 public:
  G2Clip(stage::Stage& s, const stage::SymbolDef* d, const Lists& rec) : GameClip(s, d), rec_(rec) {}

 protected:
  void showBack(bool shown);
  void release(int id, std::optional<double> alpha = std::nullopt);  // deselects id; sets its icon's alpha
  void consume(Use use, const Flag& other = {});
  void inputOff();
  void inputOn();
  void onTap(const std::string& child, std::function<void()> fn);
  void offTap(const std::string& child);
  // The inner close-up on frame 2: a tap on `rc` opens it and hides the back button, one on `Down_btn`
  // closes it again.
  void armOpen();
  void armClose();
  // A tap on `area` while `item` is selected drops the tap, sets `done`, consumes the item, then runs `then`.
  void useOn(const std::string& area, int item, Flag done, std::function<void()> then);
  // A frame script's body for a stage that waits for an item: stops; shows `look` once `done`, else
  // hides the layer `hide` (if any) and waits for `item` on `area` (see useOn).
  template <class Frame>
  void awaitItem(bool done, Frame look, const std::string& area, int item, Flag mark, std::function<void()> then,
                 const char* hide = nullptr) {
    stop();
    if (done) {
      gotoAndStop(look);
      return;
    }
    if (hide) setAlphaOf(hide, 0);
    useOn(area, item, std::move(mark), std::move(then));
  }
  // Input off while `layer` fades in, then `then`.
  void fadeIn(const std::string& layer, std::function<void()> then);
  // Frame 1 of a close-up: the finished look `last` once `done` holds, else armOpen.
  void addOpenFrame(std::function<bool()> done, int last);
  // The whole close-up: that frame 1; frame 2 stops, arms `Down_btn` and runs `arm`; frame 3 brings
  // the back button back.
  void addCloseUp(std::function<bool()> done, int last, std::function<void()> arm);
  // The last frame: stops and offers the reward.
  void addRewardFrame(int last, Reward r);
  Flag hitFlag(int item) const { return Flag::intEntry(rec_.HitArr, item, 1, 0); }
  // A one-shot delay and a 0.3 s fade owned by this clip: both are dropped with it.
  void later(int ms, std::function<void()> fn);
  void fade(const std::string& child, double to, std::function<void()> done = {});
  void setAlphaOf(const std::string& child, double a);
  void armReward(const Reward& r);
  bool rewardTaken(const Reward& r) const;
  // The clip's authored fields, for the inspector: the item ids of its stages (`Hcount1`...), its
  // reward's id (`Bcount2`, or `Bcount1` for a black piece) and a solution list (`crctArr`, entry 0 "").
  void exposeStages(std::vector<int> items);
  void exposeReward(const Reward& r);
  void exposeSolution(const std::vector<int>& faces);

 protected:
  const Lists& rec_;

 private:
  void takeReward(const Reward& r);
};

// ---------------------------------------------------------------------------------------------------

// A pickup lying in a scene view: child `pt2`, taken with a press.
class PickupClip : public G2Clip {
 public:
  PickupClip(stage::Stage& s, const stage::SymbolDef* d, int item, const Lists& rec);
  int Bcount2 = 0;
};

// A close-up whose closed look follows the game (frame 1 closed, 2 open, last frame the finished look)
// is game 1's SceneMirrorClip on `pt2`: frame 1 shows the last frame once `finished` holds, and the
// last frame hides `pt2` once `pictureTaken` holds.
game1::MirrorRow closeupRow(Cond finished, Cond pictureTaken = {});

// The close-up of the three-stage target of scene 6: frame 3 once items 10 and 16 are used, frame 4
// once item 21 is, where `pt2` pictures the reward until it is taken.
class ThreeStageCloseupClip : public G2Clip {
 public:
  ThreeStageCloseupClip(stage::Stage& s, const stage::SymbolDef* d);
};

// The exit's close-up: its last frame, reached only by a game continued after the exit was used,
// ends the game.
class ExitCloseupClip : public G2Clip {
 public:
  ExitCloseupClip(stage::Stage& s, const stage::SymbolDef* d, Cond finished);
};

// A single-stage item target, also the two item pages of the inspect panel: frame 1 `mc1`, frames
// 2..on-1 the animation, frame `on` input back, frame `last` the reward.
struct TargetRow {
  int item = 0;
  Flag flag;
  Use use = Use::AtOnce;
  int on = 0;
  int last = 0;
  Reward reward;
  Flag other;  // Shared, SharedHidden: the item's other use
};
class ItemTargetClip : public G2Clip {
 public:
  ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, TargetRow row, const Lists& rec);

 private:
  void mc1_fun();
  TargetRow row_;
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
class StagedTargetClip : public G2Clip {
 public:
  StagedTargetClip(stage::Stage& s, const stage::SymbolDef* d, StagedRow row);

 private:
  void mc2_fun();
  StagedRow row_;
};

// The three-stage target of scene 6 (items 5; 10 and 16; 21; reward item 23).
class ThreeStageTargetClip : public G2Clip {
 public:
  ThreeStageTargetClip(stage::Stage& s, const stage::SymbolDef* d);
  // Puts items 10 and 16 back first in the inventory when their other targets are not all done and
  // they are not held. Safe to run again; returns whether it changed the inventory.
  static bool handBack();

 private:
  void mc2_fun();
  void fadeEnd();
};

// Dials d1..dN on the current frame: a tap plays "click" and steps the dial (no wrap), then `check`.
class DialSet {
 public:
  static void arm(G2Clip& owner, stage::Clip& on, int n, std::function<void()> check);
  static void disarm(stage::Clip& on, int n);
  static bool matches(const stage::Clip& on, const std::vector<int>& solution);
};

struct LockRow {
  Flag solved;                 // the lock's PuzzleArr entry
  std::vector<int> solution;   // faces of d1..dN
  Cond prereq;
  Effect effect;
  int on = 0;
  int last = 0;
  Reward reward;
};
class DialPuzzleClip : public G2Clip {
 public:
  DialPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, LockRow row, const Lists& rec);

 private:
  void check();
  LockRow row_;
  bool solved_ = false;
};

// The ring of six pieces m1..m6 with buttons r1..r4, lights s1..s4 and the marker d1.
class SwapPuzzleClip : public G2Clip {
 public:
  SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d);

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
class ClickOrderPuzzleClip : public G2Clip {
 public:
  ClickOrderPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, ClickRow row);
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
  int on = 15;
  int last = 16;
  Reward reward;
};
class ItemSlotPuzzleClip : public G2Clip {
 public:
  ItemSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, ItemSlotRow row);

 private:
  bool allUsed() const;
  void mc1_fun();
  void fadeEnd();
  ItemSlotRow row_;
};

// The four black pieces fill s7..s10 in order; then four dials.
class PieceSlotPuzzleClip : public G2Clip {
 public:
  PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d);

 private:
  static bool allPlaced();
  void mc1_fun();
  void check();
  bool solved_ = false;
};

// One tap on `area` cross-fades `before` out and `after` in and sets the flag; frame 2 is the switched
// look.
struct SwitchRow {
  Flag flag;
  const char* area = "mc";
  const char* before = "d1";
  const char* after = "d2";
};
class FadeSwitchClip : public G2Clip {
 public:
  FadeSwitchClip(stage::Stage& s, const stage::SymbolDef* d, SwitchRow row, const Lists& rec);
};

// Two taps: mc1 sets the first flag and plays the reveal to "a2"; mc2 shows "a3", which sets the second.
class ClueRevealClip : public G2Clip {
 public:
  ClueRevealClip(stage::Stage& s, const stage::SymbolDef* d, Flag first, Flag second);
};

// Lets every tap through to what lies beneath it.
class ClickThroughClip : public G2Clip {
 public:
  ClickThroughClip(stage::Stage& s, const stage::SymbolDef* d);
};

// The exit door: item 30 on mc1, then item 17 on mc2 at "a2"; frame 75 starts the completion overlay.
class ExitDoorClip : public G2Clip {
 public:
  ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d);
};

}  // namespace game2

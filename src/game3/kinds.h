#pragma once
// Game 3's clip kinds and their rows. Each kind is one behaviour class; game3.cpp builds each
// instance's row (items, frames, flags, hotspots) from the params its symbol has in the content.
// Pickups, single targets, item slots and dial locks are the room kit's list kinds on MyVar3; the
// mirrors and the clue page are its kinds.
#include <functional>
#include <string>
#include <vector>

#include "controller/records.h"
#include "room/flag.h"
#include "room/list_kinds.h"
#include "stage/stage.h"

namespace game3 {

using room::Flag;

// An item that a press on `pt2` takes by game 3's pickup rule.

// Base of game 3's own kinds: the kit's list helpers (back button, input gate, taps, fades, delays, rewards)
// on MyVar3, over the room kit's GameClip (game, view, holder, icons, selection).
class G3Clip : public room::list::ListClip {
 public:
  G3Clip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records)
      : ListClip(s, d, room::list::lists3(records)) {}

 protected:
  bool used(int item) const { return v3().HitArr.at(item) == 0; }
};

// --- Targets, opener, animations -------------------------------------------------------------------

struct TwoStageRow {
  int item1, item2;
  int on1;               // input on during the first animation
  std::string wait;      // label of the frame the first animation ends on
  std::string second;    // label of the frame the second animation plays from
  int on2, last;
  room::Reward reward;
};

class TwoStageTargetClip : public G3Clip {
 public:
  TwoStageTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, TwoStageRow row);
  int Hcount1 = 0, Hcount2 = 0;

 private:
  TwoStageRow row_;
};

struct DoubleUseRow {
  int item;
  Flag first, second;  // set by the first and the second use
  int on, last;
  room::Reward reward;
};

class DoubleUseTargetClip : public G3Clip {
 public:
  DoubleUseTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, DoubleUseRow row);
  int Hcount1 = 0;

 private:
  void use();
  DoubleUseRow row_;
};

// The two child animations of the double-use target: `s1` gives input back, `s2` plays its parent on.
struct ChildAnimRow {
  int item;        // s1: the icon made visible again (0 for s2)
  int cue;         // frame of the cue
  bool playsParent;
  int last;        // frame it stops on
};

class ChildAnimClip : public G3Clip {
 public:
  ChildAnimClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ChildAnimRow row);
};

struct OpenerRow {
  int item;
  int hotspot;   // joins its view's list when the item is used
  int on, last;
};

class OpenerClip : public G3Clip {
 public:
  OpenerClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, OpenerRow row);
  int Hcount1 = 0;
};

struct EventAnimRow {
  Flag started;
  int on, last;
};

class EventAnimationClip : public G3Clip {
 public:
  EventAnimationClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, EventAnimRow row);
};

// Frame 1 switches pointer input on for itself and its children (the click-through clip is the kit's).
class ClickableClip : public G3Clip {
 public:
  ClickableClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records);
};

// --- Puzzles -----------------------------------------------------------------------------------------

struct RotationRow {
  std::vector<int> start;  // start angles of m1..mN
  int step;                // degrees a tap turns a piece on
  double seconds;          // of the turn
  Flag solved;
  int on, last;
  room::Reward reward;
};

class RotationPuzzleClip : public G3Clip {
 public:
  RotationPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, RotationRow row);

 private:
  void startFun();
  void m_fun(int i);
  void endFun1();
  static int angle(const stage::DisplayObject& piece);
  RotationRow row_;
  int mclip = 0;
  int curpos = 0;
};

// --- Panel pages, exit, strip -------------------------------------------------------------------------

struct PanelItemRow {
  int old;     // the inspected item, removed when the new one is taken
  int use;     // the item used on `mc1` (0: the page gives its item at once)
  int item;    // the new item
};

class PanelItemClip : public G3Clip {
 public:
  PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, PanelItemRow row);
  int Hcount1 = 0, Bcount2 = 0;

 private:
  void rewardFrame();
  PanelItemRow row_;
};

struct ClueRevealRow {
  Flag flag;
  int off, on, last;
};

class ClueRevealClip : public G3Clip {
 public:
  ClueRevealClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ClueRevealRow row);
};

struct ExitDoorRow {
  Flag used;       // the exit's item used
  int escape;      // the frame that starts the escape
  int overlay;     // the frame that hands over to the completion overlay
  int ending;      // the frame of a game whose exit was already used
};

class ExitDoorClip : public G3Clip {
 public:
  ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ExitDoorRow row);
};

struct ExitLockRow {
  int item;        // the item the lock takes
  Flag used;       // set by its use
  int hotspot;     // the door's own hotspot, retired by the use
  int last;        // the lock's last frame, which starts the door
  int escape;      // the door's frame it starts from
};

class ExitLockClip : public G3Clip {
 public:
  ExitLockClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ExitLockRow row);
  int Hcount1 = 0;
};

struct StripRow {
  double step;     // px per scroll step
  double lowest;   // up steps are taken only while y is above this
  double seconds;  // of a step
};

class InventoryStrip : public G3Clip {
 public:
  InventoryStrip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, StripRow row);

 private:
  void attach();
  void scroll(double by);
  stage::Clip* content() const { return clip("content"); }
  StripRow row_;
};

}  // namespace game3

#pragma once
// Game 1's staged item use, the base of its targets, openers, exit door, panel pages and the locks'
// item stages: a `StepClip` runs the `Step`s of its `StepRow` (a tap on an area, with an item selected
// or not, on a waiting frame). Also the params these uses and their effects are written in, and the
// readers of params that game 1's kinds share.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controller/records.h"
#include "room/flag.h"
#include "room/kinds.h"
#include "room/params.h"
#include "room/reward.h"
#include "stage/stage.h"

namespace controller { class GameController; }

namespace game1 {

// Game 1 is built on the room kit.
using room::armPickup;
using room::choiceParam;
using room::Flag;
using room::flagParam;
using room::GameClip;
using room::intParam;
using room::itemParam;
using room::namedFlag;
using room::paramFlag;
using room::Reward;
using room::showFinalPages;
using room::startCompletionOverlay;

using room::kMostHotspots;
using room::kTap;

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

// What solving does besides, from the params "retireIn" ([scene, hotspot]: that scene's list retires
// the hotspot) or "spend" (the item leaves the inventory; the caller lays the strip out next); none
// when both are absent.
std::function<void(controller::GameController&)> successEffectOf(controller::Records& records, int game,
                                                                 const stage::SymbolDef& d);
std::vector<stage::ParamDecl> successEffectParams(int game);

// ---------------------------------------------------------------------------------------------------
// Reading params

std::optional<int> wholeNumber(std::string_view s);
std::vector<std::string> wordsOf(const std::string& s);
// The texts of a Texts param: one text, or each of a list.
std::vector<std::string> textsOf(const stage::SymbolDef& d, const std::string& name);
std::vector<int> intsOf(const stage::SymbolDef& d, const std::string& name);
bool boolOf(const stage::SymbolDef& d, const std::string& name);
std::string frameName(int f);
std::vector<stage::ParamDecl> joined(std::vector<stage::ParamDecl> a, std::vector<stage::ParamDecl> b);

// The reward pt1 on a puzzle's last frame: "reward", its flag "rewardTaken" and the hotspot it "retire"s.
Reward rewardOf(controller::Records& records, int game, const stage::SymbolDef& d);
std::vector<stage::ParamDecl> rewardParams(int game);

}  // namespace game1

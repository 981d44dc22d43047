#pragma once
// The room kit's kinds on a list record (games 2 and 3): the base `ListClip` (back button, input gate,
// taps, fades, delays, staged item use, rewards on `pt2`) and the kinds both games use: pickups, the
// close-up row, single item targets, fade switches and click-through (their dial lock: dial_lock.h).
// They reach their record through the `Lists` they are given and the flags of their rows; pickups and
// item targets also read their rows from the instance's params.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/flag.h"
#include "room/kinds.h"
#include "room/scene.h"
#include "stage/stage.h"

namespace room::list {

using room::Flag;
using room::Reward;  // the reward pickup `pt2` on a clip's last frame
using Cond = std::function<bool()>;
using Effect = std::function<void(controller::GameController&)>;

// The members of a game's record (2 or 3) that the shared kinds read and write.
struct Lists {
  controller::IntList& array;   // items held
  controller::IntList& ObjArr;  // 1 while item k lies, 0 once taken
  controller::IntList& HitArr;  // 1 until item k is used, 0 after
  int INVCount;
  controller::IntList* pieces = nullptr;  // game 2's BlackArr: entry n is 0 once black piece n is taken
  int* pieceCount = nullptr;              // game 2's BlackCount: the pieces held
  controller::Records* records = nullptr; // the run's records the lists belong to
};
// The lists of `record`, one of the run's `records` (v2 or v3).
template <class Record>
Lists listsOf(controller::Records& records, Record& record) {
  Lists l{record.array, record.ObjArr, record.HitArr, Record::INVCount};
  if constexpr (requires { record.BlackArr; }) {
    l.pieces = &record.BlackArr;
    l.pieceCount = &record.BlackCount;
  }
  l.records = &records;
  return l;
}
inline Lists lists2(controller::Records& records) { return listsOf(records, records.v2); }
inline Lists lists3(controller::Records& records) { return listsOf(records, records.v3); }

// How a used item leaves the inventory. A shared item leaves at the second of its two uses (`other`
// set): with SharedHidden its icon is hidden at both uses, with Shared only while it stays held.
enum class Use { AtOnce, Shared, SharedHidden, Stn, Kn, Frn };

// Params the list kinds share: a Use by its name ("AtOnce" …), and the reward on the last frame
// ("reward", an item, or "piece", a black piece; "retire", a hotspot; "replaces", the inspected item
// it takes the place of, the panel then closing).
stage::ParamDecl useParam(std::string name, bool optional = false);
Use useNamed(const std::string& name);
std::vector<stage::ParamDecl> rewardParams(int game);
Reward rewardOf(const stage::SymbolDef& d);
std::vector<stage::NeededChild> rewardNeeds(const stage::SymbolDef& d);  // pt2 on "last" with a reward

// Helpers every clip on a list record uses, on top of GameClip (game, view, holder, icon, selected).
class ListClip : public room::GameClip {
 public:
  ListClip(stage::Stage& s, const stage::SymbolDef* d, const Lists& rec) : GameClip(s, d), rec_(rec) {}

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
  controller::MyVar2& v2() const { return rec_.records->v2; }  // the run's records
  controller::MyVar3& v3() const { return rec_.records->v3; }
  const Lists rec_;

 private:
  void takeReward(const Reward& r);
};

// ---------------------------------------------------------------------------------------------------

// A pickup lying in a scene view: child `pt2`, taken with a press.
class PickupClip : public ListClip {
 public:
  PickupClip(stage::Stage& s, const stage::SymbolDef* d, int item, const Lists& rec);
  // The item from the symbol's params ("item", one of game `game`'s items).
  PickupClip(stage::Stage& s, const stage::SymbolDef* d, const Lists& rec)
      : PickupClip(s, d, d->intParam("item"), rec) {}
  static std::vector<stage::ParamDecl> params(int game) { return {itemParam(game)}; }
  int Bcount2 = 0;
};

// A close-up whose closed look follows the game (frame 1 closed, 2 open, last frame the finished look)
// is the room kit's SceneMirrorClip on `pt2`: frame 1 shows the last frame once `finished` holds, and the
// last frame hides `pt2` once `pictureTaken` holds.
room::MirrorRow closeupRow(Cond finished, Cond pictureTaken = {});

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
class ItemTargetClip : public ListClip {
 public:
  ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, TargetRow row, const Lists& rec);

  // The row from the symbol's params: "item", "flag" (the record flag the use sets), "use" (AtOnce,
  // Shared, SharedHidden, Stn, Kn, Frn), the frames "on" and "last"; optionally the reward on `last`
  // ("reward", an item, or "piece", a black piece), the hotspot it "retire"s, the inspected item it
  // "replaces" (the panel then closes) and the "other" use's flag of a shared item.
  static TargetRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);  // mc1; pt2 on `last` with a reward

 private:
  void mc1_fun();
  TargetRow row_;
};

// One tap on `area` cross-fades `before` out and `after` in and sets the flag; frame 2 is the switched
// look.
struct SwitchRow {
  Flag flag;
  std::string area = "mc";
  std::string before = "d1";
  std::string after = "d2";
};
class FadeSwitchClip : public ListClip {
 public:
  FadeSwitchClip(stage::Stage& s, const stage::SymbolDef* d, SwitchRow row, const Lists& rec);

  // The row from the symbol's params: the "flag" the tap sets, and the children's names "area",
  // "before" and "after" (default mc, d1 and d2), which must stand on frame 1.
  static SwitchRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);
};

// Lets every tap through to what lies beneath it.
class ClickThroughClip : public GameClip {
 public:
  ClickThroughClip(stage::Stage& s, const stage::SymbolDef* d);
};

}  // namespace room::list

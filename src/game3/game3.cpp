#include "game3/game3.h"

#include <string>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/kinds.h"
#include "room/scene.h"
#include "game3/kinds.h"

namespace game3 {

using controller::Records;
using stage::NeededChild;

namespace {

std::vector<NeededChild> rewardNeed(const room::Reward& reward, int last) {
  if (reward.item == 0) return {};
  return {{std::to_string(last), "pt2"}};
}

// Names count from 1: ("2", "d", 3) gives d1, d2 and d3, all on frame 2. A count of 0 gives an
// empty list.
std::vector<NeededChild> numbered(const std::string& frame, const std::string& prefix, int n) {
  std::vector<NeededChild> v;
  for (int i = 1; i <= n; ++i) v.push_back({frame, prefix + std::to_string(i)});
  return v;
}

// Joins need lists in order. The left side is taken by value, so a temporary can be extended and a
// named list stays unchanged.
template <class V>
V operator+(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A two-stage target from its params: `item1` on `mc1`, then on the frame labelled `wait` `item2` on `mc2`,
// which plays from the label `second`; input back on `on1` and `on2`; the reward on `last`.
TwoStageRow twoStageRow(const stage::SymbolDef& d) {
  return {d.intParam("item1"), d.intParam("item2"), d.intParam("on1"), d.textParam("wait"), d.textParam("second"),
          d.intParam("on2"), d.intParam("last"), room::list::rewardOf(d)};
}

std::vector<stage::ParamDecl> twoStageParams() {
  using K = stage::ParamDecl::Kind;
  return {room::itemParam(3, "item1"), room::itemParam(3, "item2"), {"on1", K::Frame}, {"wait", K::Text},
          {"second", K::Text}, {"on2", K::Frame}, {"last", K::Frame}, room::itemParam(3, "reward", true),
          room::intParam("retire", true, 0, 7)};
}

// A double-use target from its params: `item` used twice on `mc1`, setting `first`, then `second`; input
// back on `on`; the reward on `last`.
DoubleUseRow doubleUseRow(Records& records, const stage::SymbolDef& d) {
  return {d.intParam("item"), room::paramFlag(records, 3, d, "first"),
          room::paramFlag(records, 3, d, "second"), d.intParam("on"), d.intParam("last"),
          room::list::rewardOf(d)};
}

std::vector<stage::ParamDecl> doubleUseParams() {
  using K = stage::ParamDecl::Kind;
  return {room::itemParam(3), room::flagParam(3, "first"), room::flagParam(3, "second"), {"on", K::Frame},
          {"last", K::Frame}, room::itemParam(3, "reward", true), room::intParam("retire", true, 0, 7)};
}

// An opener from its params: `item` used on `mc1` (its picture `d1` fades in, then it plays from frame 2)
// adds the `hotspot` to its view's list; `on` gives input back; it stops on `last`.
OpenerRow openerRow(const stage::SymbolDef& d) {
  return {d.intParam("item"), d.intParam("hotspot"), d.intParam("on"), d.intParam("last")};
}

std::vector<stage::ParamDecl> openerParams() {
  using K = stage::ParamDecl::Kind;
  return {room::itemParam(3), room::intParam("hotspot", false, 1, 7), {"on", K::Frame}, {"last", K::Frame}};
}

// An event animation from its params: it plays once, setting `started`; `on` gives input back; `last`,
// the frame it stops on (shown at once once started).
EventAnimRow eventAnimRow(Records& records, const stage::SymbolDef& d) {
  return {room::paramFlag(records, 3, d, "started"), d.intParam("on"), d.intParam("last")};
}

std::vector<stage::ParamDecl> eventAnimParams() {
  using K = stage::ParamDecl::Kind;
  return {room::flagParam(3, "started"), {"on", K::Frame}, {"last", K::Frame}};
}

// A rotation puzzle from its params: the `start` angles of the pieces `m1`..`mN` (a list), the `step` in
// degrees a tap turns one on, taking `ms` milliseconds; `solved`, the flag it sets; the frames `on` and
// `last`, the reward with the hotspot it retires.
RotationRow rotationRow(Records& records, const stage::SymbolDef& d) {
  RotationRow row{{}, d.intParam("step"), d.intParam("ms") / 1000.0, room::paramFlag(records, 3, d, "solved"),
                  d.intParam("on"), d.intParam("last"), room::list::rewardOf(d)};
  for (const auto& a : d.params.at("start").asList()) row.start.push_back(a.asInt());
  return row;
}

std::vector<stage::ParamDecl> rotationParams() {
  using K = stage::ParamDecl::Kind;
  return {{"start", K::IntList}, room::intParam("step", false, 1, 359), room::intParam("ms", false, 1, 10000),
          room::flagParam(3, "solved"), {"on", K::Frame}, {"last", K::Frame}, room::itemParam(3, "reward", true),
          room::intParam("retire", true, 0, 7)};
}

// A clue reveal from its params: a tap on `mc1` sets `flag` and plays from frame 2; input goes off on
// `off` and back on `on`; it stops on `last`.
ClueRevealRow clueRevealRow(Records& records, const stage::SymbolDef& d) {
  return {room::paramFlag(records, 3, d, "flag"), d.intParam("off"), d.intParam("on"), d.intParam("last")};
}

std::vector<stage::ParamDecl> clueRevealParams() {
  using K = stage::ParamDecl::Kind;
  return {room::flagParam(3, "flag"), {"off", K::Frame}, {"on", K::Frame}, {"last", K::Frame}};
}

// The exit door from its params: `used`, the flag of the exit's item; the frames `escape`, `overlay` and
// `ending` (shown at once once `used` holds).
ExitDoorRow exitDoorRow(Records& records, const stage::SymbolDef& d) {
  return {room::paramFlag(records, 3, d, "used"), d.intParam("escape"), d.intParam("overlay"), d.intParam("ending")};
}

std::vector<stage::ParamDecl> exitDoorParams() {
  using K = stage::ParamDecl::Kind;
  return {room::flagParam(3, "used"), {"escape", K::Frame}, {"overlay", K::Frame}, {"ending", K::Frame}};
}

// The exit lock from its params: `item` used on `mc1` sets `used` and retires the door's `hotspot`; its
// `last` frame plays the door on from the door's frame `escape`.
ExitLockRow exitLockRow(Records& records, const stage::SymbolDef& d) {
  return {d.intParam("item"), room::paramFlag(records, 3, d, "used"), d.intParam("hotspot"), d.intParam("last"),
          d.intParam("escape")};
}

std::vector<stage::ParamDecl> exitLockParams() {
  using K = stage::ParamDecl::Kind;
  return {room::itemParam(3), room::flagParam(3, "used"), room::intParam("hotspot", false, 1, 7),
          {"last", K::Frame}, room::intParam("escape", false, 1)};
}

// The inventory strip from its params: the `step` in px of one scroll, taking `ms` milliseconds; up steps
// are taken only while the content is above `lowest`.
StripRow stripRow(const stage::SymbolDef& d) {
  return {static_cast<double>(d.intParam("step")), static_cast<double>(d.intParam("lowest")), d.intParam("ms") / 1000.0};
}

std::vector<stage::ParamDecl> stripParams() {
  return {room::intParam("step", false, 1), room::intParam("lowest"), room::intParam("ms", false, 1, 10000)};
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry, Records& records) {
  // The two-stage targets: their items, frames and rewards are the content's.
  registry.add("G3TwoStage", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<TwoStageTargetClip>(s, d, records, twoStageRow(*d));
  });
  registry.declareParams("G3TwoStage", twoStageParams(), [](const stage::SymbolDef& d) {
    const TwoStageRow row = twoStageRow(d);
    return std::vector<NeededChild>{{"1", "mc1"}, {"1", "d1"}, {row.wait, "mc2"}, {row.wait, "d2"},
                                    stage::neededLabel(row.second)} +
           rewardNeed(row.reward, row.last);
  });
  // The double-use targets: their item, flags, frames and rewards are the content's.
  registry.add("G3DoubleUse", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<DoubleUseTargetClip>(s, d, records, doubleUseRow(records, *d));
  });
  registry.declareParams("G3DoubleUse", doubleUseParams(), [](const stage::SymbolDef& d) {
    return std::vector<NeededChild>{{"1", "mc1"}, {"1", "s1"}, {"1", "s2"}} +
           rewardNeed(room::list::rewardOf(d), d.intParam("last"));
  });
  // The lamp animations of the double-use target: on frame `cue` the icon of `item` shows again (input
  // back), or with `playsParent` the target plays on; `last`, the frame it stops on.
  registry.add("G3ChildAnim", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    const bool playsParent = d->params.count("playsParent") && d->params.at("playsParent").asBool();
    return std::make_shared<ChildAnimClip>(
        s, d, records, ChildAnimRow{d->intParam("item"), d->intParam("cue"), playsParent, d->intParam("last")});
  });
  registry.declareParams("G3ChildAnim", {room::itemParam(3, "item", true),
                                         {"cue", stage::ParamDecl::Kind::Frame},
                                         {"playsParent", stage::ParamDecl::Kind::Bool, true},
                                         {"last", stage::ParamDecl::Kind::Frame}});
  registry.add("G3Opener", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<OpenerClip>(s, d, records, openerRow(*d));
  }, {{"1", "mc1"}, {"1", "d1"}});
  registry.declareParams("G3Opener", openerParams());
  registry.add("G3EventAnim", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<EventAnimationClip>(s, d, records, eventAnimRow(records, *d));
  });
  registry.declareParams("G3EventAnim", eventAnimParams());
  registry.add("G3Clickable", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ClickableClip>(s, d, records);
  });

  registry.add("G3Rotation", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<RotationPuzzleClip>(s, d, records, rotationRow(records, *d));
  });
  registry.declareParams("G3Rotation", rotationParams(), [](const stage::SymbolDef& d) {
    return std::vector<NeededChild>{{"1", "rc"}, {"2", "Down_btn"}} +
           numbered("2", "m", static_cast<int>(d.params.at("start").asList().size())) +
           rewardNeed(room::list::rewardOf(d), d.intParam("last"));
  });
  // The panel's item pages: `old`, the inspected item; `use`, the item used on `mc1` (none: the page
  // gives its item at once); `item`, the item it gives.
  registry.add("G3PageItem", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<PanelItemClip>(
        s, d, records, PanelItemRow{d->intParam("old"), d->intParam("use"), d->intParam("item")});
  });
  registry.declareParams(
      "G3PageItem",
      {room::itemParam(3, "old"), room::itemParam(3, "use", true), room::itemParam(3, "item")},
      [](const stage::SymbolDef& d) {
        return d.intParam("use") ? std::vector<NeededChild>{{"1", "mc1"}, {"1", "d1"}, {"2", "pt2"}}
                                 : std::vector<NeededChild>{{"1", "pt2"}};
      });
  registry.add("G3ClueReveal", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ClueRevealClip>(s, d, records, clueRevealRow(records, *d));
  }, {{"1", "mc1"}});
  registry.declareParams("G3ClueReveal", clueRevealParams());

  registry.add("G3ExitDoor", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ExitDoorClip>(s, d, records, exitDoorRow(records, *d));
  }, {{"2", "cnt"}});
  registry.declareParams("G3ExitDoor", exitDoorParams());
  registry.add("G3ExitLock", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ExitLockClip>(s, d, records, exitLockRow(records, *d));
  }, {{"1", "mc1"}});
  registry.declareParams("G3ExitLock", exitLockParams());
  registry.add("G3Strip", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<InventoryStrip>(s, d, records, stripRow(*d));
  }, {{"1", "content"}, {"1", "Up_Arr"}, {"1", "Down_Arr"}});
  registry.declareParams("G3Strip", stripParams());
}

}  // namespace game3

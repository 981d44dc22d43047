#include "game3/game3.h"

#include <string>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/kinds.h"
#include "room/scene.h"
#include "game3/kinds.h"
#include "game3/tables.h"

namespace game3 {

using controller::MyVar3;
using controller::Records;
using stage::NeededChild;

namespace {

// A kit kind configured by its row alone.
template <class T, class Row>
void addRow(stage::ClassRegistry& r, const std::string& cls, Row row, std::vector<NeededChild> needs) {
  r.add(cls, [row](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<T>(s, d, row); },
        std::move(needs));
}

// Game 3's own kinds, on the run's records.
template <class T, class Row>
void addOwn(stage::ClassRegistry& r, Records& records, const std::string& cls, Row row,
            std::vector<NeededChild> needs) {
  r.add(cls,
        [&records, row](stage::Stage& s, const stage::SymbolDef* d) {
          return std::make_shared<T>(s, d, records, row);
        },
        std::move(needs));
}

// The kit's list kinds, on the run's MyVar3.
template <class T, class Row>
void addShared(stage::ClassRegistry& r, Records& records, const std::string& cls, Row row,
               std::vector<NeededChild> needs) {
  r.add(cls,
        [row, &records](stage::Stage& s, const stage::SymbolDef* d) {
          return std::make_shared<T>(s, d, row, room::list::lists3(records));
        },
        std::move(needs));
}

room::list::Cond holds(Flag f) {
  return [f] { return f.isSet(); };
}

// The done look is frame 3; a pictured reward is hidden there once taken.
room::MirrorRow mirror(MyVar3& v, const MirrorRow& row) {
  const int picture = row.picture;
  return room::list::closeupRow(holds(row.done), [&v, picture] { return picture != 0 && v.ObjArr.at(picture) == 0; });
}

room::list::LockRow lock(const DialRow& row) {
  const LockEffect e = row.effect;
  return {row.solved, row.solution, holds(row.prerequisite),
          [e](controller::GameController& g) {
            if (e.removeItem) {
              g.PanelSpliceFun(e.removeItem);
              g.loopFun();
            }
            if (e.list) g.MarrSpliceFun40(e.hotspot, *e.list);
          },
          row.on, row.last, row.reward.reward()};
}

std::vector<NeededChild> rewardNeed(const RewardRow& reward, int last) {
  if (reward.item == 0) return {};
  return {{std::to_string(last), "pt2"}};
}

std::vector<NeededChild> numbered(const std::string& frame, const std::string& prefix, int n) {
  std::vector<NeededChild> v;
  for (int i = 1; i <= n; ++i) v.push_back({frame, prefix + std::to_string(i)});
  return v;
}

template <class V>
V operator+(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An item slot puzzle from its params: `form` (Plain, Reward, Animate), the slot children `prefix` + 1..N
// for the `items` in slot order, the frames `on` and `last`, the reward with the hotspot it retires.
constexpr std::pair<const char*, SlotForm> kSlotForms[] = {
    {"Plain", SlotForm::Plain}, {"Reward", SlotForm::Reward}, {"Animate", SlotForm::Animate}};
constexpr const char* kSlotPrefixes[] = {"d", "s"};

SlotRow slotRow(const stage::SymbolDef& d) {
  SlotRow row{"G3ItemSlot", SlotForm::Plain, "s", {}, d.intParam("on"), d.intParam("last"),
              {d.intParam("reward"), d.intParam("retire")}};
  for (const auto& [name, form] : kSlotForms)
    if (d.textParam("form") == name) row.form = form;
  for (const char* p : kSlotPrefixes)
    if (d.textParam("prefix") == p) row.prefix = p;
  for (const auto& item : d.params.at("items").asList()) row.items.push_back(item.asInt());
  return row;
}

std::vector<stage::ParamDecl> slotParams() {
  using K = stage::ParamDecl::Kind;
  return {room::choiceParam("form", {"Plain", "Reward", "Animate"}),
          room::choiceParam("prefix", {std::begin(kSlotPrefixes), std::end(kSlotPrefixes)}),
          {"items", K::IntList},
          {"on", K::Frame, true},
          {"last", K::Frame},
          room::itemParam(3, "reward", true),
          room::intParam("retire", true, 0, 7)};
}

// A two-stage target from its params: `item1` on `mc1`, then on the frame labelled `wait` `item2` on `mc2`,
// which plays from the label `second`; input back on `on1` and `on2`; the reward on `last`.
TwoStageRow twoStageRow(const stage::SymbolDef& d) {
  return {d.intParam("item1"), d.intParam("item2"), d.intParam("on1"), d.textParam("wait"), d.textParam("second"),
          d.intParam("on2"), d.intParam("last"), {d.intParam("reward"), d.intParam("retire")}};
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
          {d.intParam("reward"), d.intParam("retire")}};
}

std::vector<stage::ParamDecl> doubleUseParams() {
  using K = stage::ParamDecl::Kind;
  return {room::itemParam(3), room::flagParam(3, "first"), room::flagParam(3, "second"), {"on", K::Frame},
          {"last", K::Frame}, room::itemParam(3, "reward", true), room::intParam("retire", true, 0, 7)};
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry, Records& records) {
  MyVar3& v = records.v3;
  registry.add("G3Mirror", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<room::SceneMirrorClip>(s, d, room::SceneMirrorClip::rowOf(records, 3, *d, "pt2"));
  });
  registry.declareParams("G3Mirror", room::SceneMirrorClip::params(3), room::SceneMirrorClip::needsOf("pt2"));
  for (const auto& row : mirrorRows(v)) {
    std::vector<NeededChild> needs;
    if (row.picture) needs.push_back({"3", "pt2"});
    addRow<room::SceneMirrorClip>(registry, row.cls, mirror(v, row), needs);
  }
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
           rewardNeed({d.intParam("reward"), d.intParam("retire")}, d.intParam("last"));
  });
  // The lamp animations of the double-use target: on frame `cue` the icon of `item` shows again (input
  // back), or with `playsParent` the target plays on; `last`, the frame it stops on.
  registry.add("G3ChildAnim", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    const bool playsParent = d->params.count("playsParent") && d->params.at("playsParent").asBool();
    return std::make_shared<ChildAnimClip>(
        s, d, records, ChildAnimRow{"G3ChildAnim", d->intParam("item"), d->intParam("cue"), playsParent, d->intParam("last")});
  });
  registry.declareParams("G3ChildAnim", {room::itemParam(3, "item", true),
                                         {"cue", stage::ParamDecl::Kind::Frame},
                                         {"playsParent", stage::ParamDecl::Kind::Bool, true},
                                         {"last", stage::ParamDecl::Kind::Frame}});
  addOwn<OpenerClip>(registry, records, openerRow().cls, openerRow(), {{"1", "mc1"}, {"1", "d1"}});
  addOwn<EventAnimationClip>(registry, records, eventAnimRow(v).cls, eventAnimRow(v), {});
  registry.add("G3Clickable", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ClickableClip>(s, d, records);
  });

  // The dial locks of one prerequisite: their solutions, flags, frames, rewards and effects are the content's.
  registry.add("G3DialLock", [&records, &v](stage::Stage& s, const stage::SymbolDef* d) {
    controller::IntList* lists[] = {nullptr, &v.MArr1, &v.MArr2, &v.MArr3, &v.MArr4, &v.MArr5, &v.MArr6};
    auto row = room::list::DialPuzzleClip::rowOf(records, 3, *d, [lists](int scene) -> controller::IntList& {
      return *lists[scene];
    });
    return std::make_shared<room::list::DialPuzzleClip>(s, d, std::move(row), room::list::lists3(records));
  });
  registry.declareParams("G3DialLock", room::list::DialPuzzleClip::params(3), room::list::DialPuzzleClip::needsOf);
  for (const auto& row : dialRows(v))
    addShared<room::list::DialPuzzleClip>(registry, records, row.cls, lock(row),
                                     std::vector<NeededChild>{{"1", "rc"}, {"2", "Down_btn"}} +
                                         numbered("2", "d", static_cast<int>(row.solution.size())) +
                                         rewardNeed(row.reward, row.last));
  {
    const auto& row = rotationRow(v);
    addOwn<RotationPuzzleClip>(registry, records, row.cls, row,
                               std::vector<NeededChild>{{"1", "rc"}, {"2", "Down_btn"}} +
                                   numbered("2", "m", static_cast<int>(row.start.size())) +
                                   rewardNeed(row.reward, row.last));
  }
  // The item slot puzzles: their form, slots, items, frames and rewards are the content's.
  registry.add("G3ItemSlot", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ItemSlotPuzzleClip>(s, d, records, slotRow(*d));
  });
  registry.declareParams("G3ItemSlot", slotParams(), [](const stage::SymbolDef& d) {
    const SlotRow row = slotRow(d);
    const int n = static_cast<int>(row.items.size());
    return (row.form == SlotForm::Plain
                ? std::vector<NeededChild>{{"1", "mc1"}} + numbered("1", row.prefix, n)
                : std::vector<NeededChild>{{"1", "rc"}, {"2", "mc1"}, {"2", "Down_btn"}} + numbered("2", row.prefix, n)) +
           rewardNeed(row.reward, row.last);
  });

  // The panel's item pages: `old`, the inspected item; `use`, the item used on `mc1` (none: the page
  // gives its item at once); `item`, the item it gives.
  registry.add("G3PageItem", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<PanelItemClip>(
        s, d, records, PanelItemRow{"G3PageItem", d->intParam("old"), d->intParam("use"), d->intParam("item")});
  });
  registry.declareParams(
      "G3PageItem",
      {room::itemParam(3, "old"), room::itemParam(3, "use", true), room::itemParam(3, "item")},
      [](const stage::SymbolDef& d) {
        return d.intParam("use") ? std::vector<NeededChild>{{"1", "mc1"}, {"1", "d1"}, {"2", "pt2"}}
                                 : std::vector<NeededChild>{{"1", "pt2"}};
      });
  addOwn<ClueRevealClip>(registry, records, clueRevealRow(v).cls, clueRevealRow(v), {{"1", "mc1"}});
  addRow<room::ClueClip>(registry, "G3PageClue26", room::ClueRow{clueFlag(v), 1}, {});

  addOwn<ExitDoorClip>(registry, records, "G3ExitDoor", exitRow(v), {{"2", "cnt"}});
  addOwn<ExitLockClip>(registry, records, "G3ExitLock", exitRow(v), {{"1", "mc1"}});
  addOwn<InventoryStrip>(registry, records, "G3Strip", stripRow(), {{"1", "content"}, {"1", "Up_Arr"}, {"1", "Down_Arr"}});
}

}  // namespace game3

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

// A shared item (one with another use) stays held, its icon hidden, until both uses are made.
room::list::TargetRow target(const TargetRow& row) {
  return {row.item,    row.flag, row.other.exists() ? room::list::Use::Shared : room::list::Use::AtOnce,
          row.on,      row.last, row.reward.reward(),
          row.other};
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

}  // namespace

void registerClasses(stage::ClassRegistry& registry, Records& records) {
  MyVar3& v = records.v3;
  room::registerHolder(registry, "G3Holder");
  room::registerViews(registry, "G3View", 3, [&v](int s) {
    controller::IntList* lists[] = {nullptr, &v.MArr1, &v.MArr2, &v.MArr3, &v.MArr4, &v.MArr5, &v.MArr6};
    return lists[s];
  });

  registry.add("G3Pickup",
               [&records](stage::Stage& s, const stage::SymbolDef* d) {
                 return std::make_shared<room::list::PickupClip>(s, d, room::list::lists3(records));
               },
               {{"1", "pt2"}});
  registry.declareParams("G3Pickup", room::list::PickupClip::params(3));
  for (const auto& row : mirrorRows(v)) {
    std::vector<NeededChild> needs;
    if (row.picture) needs.push_back({"3", "pt2"});
    addRow<room::SceneMirrorClip>(registry, row.cls, mirror(v, row), needs);
  }
  for (const auto& row : targetRows(v))
    addShared<room::list::ItemTargetClip>(registry, records, row.cls, target(row),
                                     std::vector<NeededChild>{{"1", "mc1"}} + rewardNeed(row.reward, row.last));
  {
    const auto& row = twoStageRow();
    addOwn<TwoStageTargetClip>(registry, records, row.cls, row,
                               std::vector<NeededChild>{{"1", "mc1"}, {"1", "d1"}, {row.wait, "mc2"}, {row.wait, "d2"},
                                                        stage::neededLabel(row.second)} +
                                   rewardNeed(row.reward, row.last));
  }
  {
    const auto& row = doubleUseRow(v);
    addOwn<DoubleUseTargetClip>(registry, records, row.cls, row,
                                std::vector<NeededChild>{{"1", "mc1"}, {"1", "s1"}, {"1", "s2"}} +
                                    rewardNeed(row.reward, row.last));
  }
  for (const auto& row : childAnimRows()) addOwn<ChildAnimClip>(registry, records, row.cls, row, {});
  addOwn<OpenerClip>(registry, records, openerRow().cls, openerRow(), {{"1", "mc1"}, {"1", "d1"}});
  addOwn<EventAnimationClip>(registry, records, eventAnimRow(v).cls, eventAnimRow(v), {});
  registry.add<room::list::ClickThroughClip>("G3ClickThrough");
  registry.add("G3Clickable", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ClickableClip>(s, d, records);
  });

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
  for (const auto& row : slotRows()) {
    const int n = static_cast<int>(row.items.size());
    std::vector<NeededChild> needs =
        row.form == SlotForm::Plain
            ? std::vector<NeededChild>{{"1", "mc1"}} + numbered("1", row.prefix, n)
            : std::vector<NeededChild>{{"1", "rc"}, {"2", "mc1"}, {"2", "Down_btn"}} + numbered("2", row.prefix, n);
    addOwn<ItemSlotPuzzleClip>(registry, records, row.cls, row, needs + rewardNeed(row.reward, row.last));
  }

  for (const auto& row : panelItemRows())
    addOwn<PanelItemClip>(registry, records, row.cls, row,
                          row.use ? std::vector<NeededChild>{{"1", "mc1"}, {"1", "d1"}, {"2", "pt2"}}
                                  : std::vector<NeededChild>{{"1", "pt2"}});
  addOwn<ClueRevealClip>(registry, records, clueRevealRow(v).cls, clueRevealRow(v), {{"1", "mc1"}});
  addRow<room::ClueClip>(registry, "G3PageClue26", room::ClueRow{clueFlag(v), 1}, {});
  addShared<room::list::FadeSwitchClip>(registry, records, "G3PageSwitch36",
                                        room::list::SwitchRow{switchFlag(v), "mc1", "d2", "d1"},
                                        {{"1", "mc1"}, {"1", "d1"}, {"1", "d2"}});

  addOwn<ExitDoorClip>(registry, records, "G3ExitDoor", exitRow(v), {{"2", "cnt"}});
  addOwn<ExitLockClip>(registry, records, "G3ExitLock", exitRow(v), {{"1", "mc1"}});
  addOwn<InventoryStrip>(registry, records, "G3Strip", stripRow(), {{"1", "content"}, {"1", "Up_Arr"}, {"1", "Down_Arr"}});
}

}  // namespace game3

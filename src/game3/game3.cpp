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
using stage::NeededChild;

namespace {

template <class T, class Row>
void addRow(stage::ClassRegistry& r, const std::string& cls, Row row, std::vector<NeededChild> needs) {
  r.add(cls, [row](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<T>(s, d, row); },
        std::move(needs));
}

// Game 2's kinds, on MyVar3.
template <class T, class Row>
void addShared(stage::ClassRegistry& r, const std::string& cls, Row row, std::vector<NeededChild> needs) {
  r.add(cls,
        [row](stage::Stage& s, const stage::SymbolDef* d) {
          return std::make_shared<T>(s, d, row, room::list::listsOf<MyVar3>());
        },
        std::move(needs));
}

room::list::Cond holds(Flag f) {
  return [f] { return f.isSet(); };
}

// The done look is frame 3; a pictured reward is hidden there once taken.
room::MirrorRow mirror(const MirrorRow& row) {
  const int picture = row.picture;
  return room::list::closeupRow(holds(row.done), [picture] { return picture != 0 && MyVar3::ObjArr.at(picture) == 0; });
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

void registerClasses(stage::ClassRegistry& registry) {
  room::registerHolder(registry, "G3Holder");
  room::registerViews(registry, "G3View", 3, [](int s) {
    controller::IntList* lists[] = {nullptr, &MyVar3::MArr1, &MyVar3::MArr2, &MyVar3::MArr3,
                                    &MyVar3::MArr4, &MyVar3::MArr5, &MyVar3::MArr6};
    return lists[s];
  });

  registry.add("G3Pickup",
               [](stage::Stage& s, const stage::SymbolDef* d) {
                 return std::make_shared<room::list::PickupClip>(s, d, room::list::listsOf<controller::MyVar3>());
               },
               {{"1", "pt2"}});
  registry.declareParams("G3Pickup", room::list::PickupClip::params(3));
  for (const auto& row : mirrorRows()) {
    std::vector<NeededChild> needs;
    if (row.picture) needs.push_back({"3", "pt2"});
    addRow<room::SceneMirrorClip>(registry, row.cls, mirror(row), needs);
  }
  for (const auto& row : targetRows())
    addShared<room::list::ItemTargetClip>(registry, row.cls, target(row),
                                     std::vector<NeededChild>{{"1", "mc1"}} + rewardNeed(row.reward, row.last));
  {
    const auto& row = twoStageRow();
    addRow<TwoStageTargetClip>(registry, row.cls, row,
                               std::vector<NeededChild>{{"1", "mc1"}, {"1", "d1"}, {row.wait, "mc2"}, {row.wait, "d2"},
                                                        stage::neededLabel(row.second)} +
                                   rewardNeed(row.reward, row.last));
  }
  {
    const auto& row = doubleUseRow();
    addRow<DoubleUseTargetClip>(registry, row.cls, row,
                                std::vector<NeededChild>{{"1", "mc1"}, {"1", "s1"}, {"1", "s2"}} +
                                    rewardNeed(row.reward, row.last));
  }
  for (const auto& row : childAnimRows()) addRow<ChildAnimClip>(registry, row.cls, row, {});
  addRow<OpenerClip>(registry, openerRow().cls, openerRow(), {{"1", "mc1"}, {"1", "d1"}});
  addRow<EventAnimationClip>(registry, eventAnimRow().cls, eventAnimRow(), {});
  registry.add<room::list::ClickThroughClip>("G3ClickThrough");
  registry.add<ClickableClip>("G3Clickable");

  for (const auto& row : dialRows())
    addShared<room::list::DialPuzzleClip>(registry, row.cls, lock(row),
                                     std::vector<NeededChild>{{"1", "rc"}, {"2", "Down_btn"}} +
                                         numbered("2", "d", static_cast<int>(row.solution.size())) +
                                         rewardNeed(row.reward, row.last));
  {
    const auto& row = rotationRow();
    addRow<RotationPuzzleClip>(registry, row.cls, row,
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
    addRow<ItemSlotPuzzleClip>(registry, row.cls, row, needs + rewardNeed(row.reward, row.last));
  }

  for (const auto& row : panelItemRows())
    addRow<PanelItemClip>(registry, row.cls, row,
                          row.use ? std::vector<NeededChild>{{"1", "mc1"}, {"1", "d1"}, {"2", "pt2"}}
                                  : std::vector<NeededChild>{{"1", "pt2"}});
  addRow<ClueRevealClip>(registry, clueRevealRow().cls, clueRevealRow(), {{"1", "mc1"}});
  addRow<room::ClueClip>(registry, "G3PageClue26", room::ClueRow{clueFlag(), 1}, {});
  addShared<room::list::FadeSwitchClip>(registry, "G3PageSwitch36", room::list::SwitchRow{switchFlag(), "mc1", "d2", "d1"},
                                   {{"1", "mc1"}, {"1", "d1"}, {"1", "d2"}});

  addRow<ExitDoorClip>(registry, "G3ExitDoor", exitRow(), {{"2", "cnt"}});
  addRow<ExitLockClip>(registry, "G3ExitLock", exitRow(), {{"1", "mc1"}});
  addRow<InventoryStrip>(registry, "G3Strip", stripRow(), {{"1", "content"}, {"1", "Up_Arr"}, {"1", "Down_Arr"}});
}

}  // namespace game3

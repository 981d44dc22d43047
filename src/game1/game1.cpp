#include "game1/game1.h"

#include "room/kinds.h"
#include "room/scene.h"
#include "game1/tables.h"

namespace game1 {

namespace {

using stage::NeededChild;

std::vector<NeededChild> stepNeeds(const StepRow& row, bool reward) {
  std::vector<NeededChild> n;
  for (const auto& st : row.steps) n.push_back({std::to_string(st.frame), st.area});
  if (reward && row.end) n.push_back({std::to_string(row.end), "pt1"});
  return n;
}

template <class T, class Row, class... Extra>
void addAll(stage::ClassRegistry& reg, const std::vector<Named<Row>>& rows,
            std::vector<NeededChild> (*needs)(const Row&)) {
  for (const auto& r : rows) {
    const Row row = r.row;
    reg.add(r.cls, [row](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<T>(s, d, row); },
            needs(row));
  }
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry, controller::Records& records) {
  const Game1Tables t = game1Tables(records.v1);

  registry.add("G1Pickup",
               [&records](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<PickupClip>(s, d, records, 1); },
               {{"1", "pt1"}});
  registry.declareParams("G1Pickup", PickupClip::params(1));
  registry.add("G1ItemTarget", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ItemTargetClip>(s, d, records, 1);
  });
  registry.declareParams("G1ItemTarget", ItemTargetClip::params(1), ItemTargetClip::needsOf);
  registry.add("G1Wood",
               [&records](stage::Stage& s, const stage::SymbolDef* d) {
                 return std::make_shared<CountedPickupClip>(s, d, CountedPickupClip::rowOf(records, 1, *d));
               },
               {{"1", "pt1"}});
  registry.declareParams("G1Wood", CountedPickupClip::params(1));
  registry.add("G1Mirror", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<SceneMirrorClip>(s, d, SceneMirrorClip::rowOf(records, 1, *d));
  });
  registry.declareParams("G1Mirror", SceneMirrorClip::params(1), SceneMirrorClip::needsOf());
  registry.add("G1TwoStep", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    const TargetRow row = twoStepRow(records, *d);
    return std::make_shared<ItemTargetClip>(s, d, row.steps, row.reward);
  });
  registry.declareParams("G1TwoStep", twoStepParams(), twoStepNeeds);
  registry.add("G1Opener", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<OpenerClip>(s, d, openerRow(records, *d));
  });
  registry.declareParams("G1Opener", openerParams(), openerNeeds);
  addAll<OpenerClip>(registry, t.openers, +[](const OpenerRow& r) { return stepNeeds(r.steps, false); });
  registry.add("G1Animation", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<SceneAnimationClip>(s, d, SceneAnimationClip::rowOf(records, 1, *d));
  });
  registry.declareParams("G1Animation", SceneAnimationClip::params(1), SceneAnimationClip::needsOf);
  registry.add("G1Lock", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<DialPuzzleClip>(s, d, lockRow(records, *d));
  });
  registry.declareParams("G1Lock", lockParams(), lockNeeds);
  addAll<RotationPuzzleClip>(registry, t.rotations, +[](const RotationRow& r) {
    auto n = stepNeeds(r.steps, true);
    for (const auto& [p, a] : r.start) n.push_back({"2", "m" + std::to_string(p)});
    for (int p : r.fixed) n.push_back({"2", "m" + std::to_string(p)});
    for (int f = 1; f <= r.segments; ++f) n.push_back({"2", "f" + std::to_string(f)});
    n.push_back({"2", "Down_btn"});
    return n;
  });
  addAll<SwapPuzzleClip>(registry, t.swaps, +[](const SwapRow& r) {
    auto n = stepNeeds(r.steps, true);
    for (std::size_t i = 1; i < r.start.size(); ++i) n.push_back({std::to_string(r.tilesFrame), "m" + std::to_string(i)});
    return n;
  });
  registry.add("G1Page", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<PanelItemClip>(s, d, records, 1);
  });
  registry.declareParams("G1Page", PanelItemClip::params(1), PanelItemClip::needsOf);
  for (const auto& r : t.wheelPages) {
    const auto row = r.row;
    auto n = stepNeeds(row.first.steps, true);
    n.push_back(stage::neededLabel(row.second.playFrom));
    for (int k = 1; k <= row.second.wheels; ++k) {
      n.push_back({std::to_string(row.second.stage), "d" + std::to_string(k)});
      n.push_back({std::to_string(row.second.stage), "m" + std::to_string(k)});
    }
    registry.add(r.cls,
                 [row](stage::Stage& s, const stage::SymbolDef* d) {
                   return std::make_shared<WheelPuzzleClip>(s, d, row.first.steps, row.first.reward, row.second);
                 },
                 n);
  }
  for (const auto& r : t.slotPages) {
    const auto row = r.row;
    auto n = stepNeeds(row.first.steps, true);
    n.push_back({std::to_string(row.second.stage), "mc2"});
    for (std::size_t k = 1; k <= row.second.filled.size(); ++k)
      n.push_back({std::to_string(row.second.stage), "s" + std::to_string(k)});
    registry.add(r.cls,
                 [row](stage::Stage& s, const stage::SymbolDef* d) {
                   return std::make_shared<PieceSlotPuzzleClip>(s, d, row.first.steps, row.first.reward, row.second);
                 },
                 n);
  }
  registry.add<PieceSlotClip>("PieceSlotClip");
  addAll<ExitDoorClip>(registry, t.exits, +[](const ExitRow& r) { return stepNeeds(r.steps, false); });
}

}  // namespace game1

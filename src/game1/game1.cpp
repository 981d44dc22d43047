/*
 * Fills a stage class registry with the clip kinds that symbols can name by a "G1…" string, tying
 * each to the caller's controller records. A registration usually has two halves under one name: a
 * factory that builds the clip for a stage and symbol definition, and a declaration of the params
 * that symbol may carry, often with a function giving the children it needs. No clip is built
 * here; the factories only run when the registry calls them.
 */
#include "game1/game1.h"

#include "game1/kinds.h"
#include "game1/pages.h"
#include "game1/puzzles.h"

namespace game1 {

namespace {

// Registers class `name` as kind T built from its symbol's params by T's params constructor.
template <class T>
void addKind(stage::ClassRegistry& reg, controller::Records& records, const std::string& name,
             std::vector<stage::ParamDecl> params, std::vector<stage::NeededChild> (*needs)(const stage::SymbolDef&)) {
  // The factory keeps a reference to `records`, not a copy, so the records must outlive every call
  // made through the registry.
  reg.add(name, [&records](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<T>(s, d, records, 1); });
  reg.declareParams(name, std::move(params), needs);
}

// Registers class `name` as kind T built from the row its params give.
template <class T, class Row>
void addRowKind(stage::ClassRegistry& reg, controller::Records& records, const std::string& name,
                Row (*rowOf)(controller::Records&, int, const stage::SymbolDef&), std::vector<stage::ParamDecl> params,
                std::vector<stage::NeededChild> (*needs)(const stage::SymbolDef&)) {
  // `rowOf` is captured by value because the parameter is gone by the time the factory runs, while
  // `records` stays a reference to the caller's object.
  reg.add(name, [&records, rowOf](stage::Stage& s, const stage::SymbolDef* d) {
    // The row is worked out afresh for each clip built, from that symbol's own params. `d` is
    // dereferenced here, so this kind needs a symbol definition and cannot be built from null.
    return std::make_shared<T>(s, d, rowOf(records, 1, *d));
  });
  reg.declareParams(name, std::move(params), needs);
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry, controller::Records& records) {
  // Written out in full because addKind has no place for the extra list handed to add; G1Wood does
  // the same for a row-built clip.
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
  addRowKind<OpenerClip>(registry, records, "G1Opener", &OpenerClip::rowOf, OpenerClip::params(1, {"door", "roap", "water"}),
                         &OpenerClip::needsOf);
  registry.add("G1Animation", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<SceneAnimationClip>(s, d, SceneAnimationClip::rowOf(records, 1, *d));
  });
  registry.declareParams("G1Animation", SceneAnimationClip::params(1), SceneAnimationClip::needsOf);
  // The row comes from the free function lockRow, which takes no number, so its signature does not
  // fit addRowKind's `rowOf`.
  registry.add("G1Lock", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<DialPuzzleClip>(s, d, lockRow(records, *d));
  });
  registry.declareParams("G1Lock", lockParams(), lockNeeds);
  addRowKind<RotationPuzzleClip>(registry, records, "G1Rotation", &RotationPuzzleClip::rowOf,
                                 RotationPuzzleClip::params(1), &RotationPuzzleClip::needsOf);
  addRowKind<SwapPuzzleClip>(registry, records, "G1Swap", &SwapPuzzleClip::rowOf, SwapPuzzleClip::params(1),
                             &SwapPuzzleClip::needsOf);
  registry.add("G1Page", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<PanelItemClip>(s, d, records, 1);
  });
  registry.declareParams("G1Page", PanelItemClip::params(1), PanelItemClip::needsOf);
  addKind<WheelPuzzleClip>(registry, records, "G1WheelPage", WheelPuzzleClip::params(1), &WheelPuzzleClip::needsOf);
  addKind<PieceSlotPuzzleClip>(registry, records, "G1SlotPage", PieceSlotPuzzleClip::params(1),
                               &PieceSlotPuzzleClip::needsOf);
  // Registered under its own type name with no factory, params or records passed.
  registry.add<PieceSlotClip>("PieceSlotClip");
  addRowKind<ExitDoorClip>(registry, records, "G1Exit", &ExitDoorClip::rowOf, ExitDoorClip::params(1),
                           &ExitDoorClip::needsOf);
}

}  // namespace game1

/*
 * Registers the clip kinds the games share, each under the name content uses for it. Most kinds
 * get a factory that builds the clip, a declaration of their params, and a rule for the children a
 * symbol must have. All three take the game from the symbol's scope, so one kind name can serve
 * several games with different records. The factories hold the records by reference and read them
 * when a clip is built, so the records must outlive the registry's use.
 */
#include "room/shared_kinds.h"

#include <set>

#include "room/dial_lock.h"
#include "room/item_slot.h"
#include "room/kinds.h"
#include "room/list_kinds.h"
#include "room/scene.h"

namespace room {

namespace {

using stage::NeededChild;
using stage::ParamDecl;
using stage::SymbolDef;

int gameOf(const SymbolDef& d) { return controller::gameOfScope(d.scope); }

// The params of a kind that serves the games `games`, by the symbol's game (and the symbol itself).
stage::ScopedParams forGames(std::set<int> games, std::function<std::vector<ParamDecl>(int game, const SymbolDef&)> decls) {
  // A symbol of a game not in the set gets nullopt instead of a list: "Pickup" is declared for
  // games 2 and 3, so in game 1 it yields nullopt, while in game 2 it yields the params for 2.
  return [games = std::move(games), decls = std::move(decls)](const SymbolDef& d) -> std::optional<std::vector<ParamDecl>> {
    if (!games.count(gameOf(d))) return std::nullopt;
    return decls(gameOf(d), d);
  };
}
stage::ScopedParams forGames(std::set<int> games, std::function<std::vector<ParamDecl>(int game)> decls) {
  // Wraps a declaration that needs only the game. The lambda must take both arguments: that makes
  // the call pick the overload above rather than this one again.
  return forGames(std::move(games), [decls = std::move(decls)](int game, const SymbolDef&) { return decls(game); });
}

const std::set<int> kAllGames{1, 2, 3};
const std::set<int> kListGames{2, 3};  // the games whose records keep their flags in lists

// Any game but 2 gets game 3's lists, so this may be called only for the kinds limited to
// kListGames.
list::Lists listsOf(controller::Records& records, int game) {
  return game == 2 ? list::lists2(records) : list::lists3(records);
}

// The pickup or picture on a close-up's done frame: pt1 in game 1, pt2 in games 2 and 3.
const char* rewardChild(int game) { return game == 1 ? "pt1" : "pt2"; }

void addScenes(stage::ClassRegistry& r, controller::Records& records) {
  r.add<SceneHolderClip>("Holder", SceneHolderClip::needs());
  r.add("View", [&records](stage::Stage& s, const SymbolDef* d) {
    const int game = gameOf(*d), scene = d->intParam("scene");
    // The view gets a pointer to the scene's list inside the run's record, not a copy, so hotspots
    // it retires or adds stay changed in the record.
    return std::make_shared<SceneViewClip>(
        s, d, SceneViewParams{controller::recordOf(records, game).MArr[scene], controller::kSceneHotspots[game][scene]});
  });
  r.declareParams("View", forGames(kAllGames, [](int game) {
                    // Scenes count from 1. This range is what bounds the scene number used as an
                    // index into MArr and kSceneHotspots, in the factory above and in the needs
                    // below.
                    return std::vector<ParamDecl>{intParam("scene", false, 1, controller::kSceneCount[game])};
                  }),
                  [](const SymbolDef& d) {
                    // Reads the same table entry as the factory, so the children asked for match
                    // the hotspots the view loops over: a scene with 3 needs d1 to d3 and m1 to
                    // m3.
                    return SceneViewClip::needs(controller::kSceneHotspots[gameOf(d)][d.intParam("scene")]);
                  });
}

void addCloseUps(stage::ClassRegistry& r, controller::Records& records) {
  r.add("Mirror", [&records](stage::Stage& s, const SymbolDef* d) {
    const int game = gameOf(*d);
    // The reward child's name is chosen by game here and again in the needs below; the two must
    // agree, or the check would ask for a child other than the one the clip uses.
    return std::make_shared<SceneMirrorClip>(s, d, SceneMirrorClip::rowOf(records, game, *d, rewardChild(game)));
  });
  r.declareParams("Mirror", forGames(kAllGames, &SceneMirrorClip::params),
                  [](const SymbolDef& d) { return SceneMirrorClip::needsOf(rewardChild(gameOf(d)))(d); });
  r.add("Clue", [&records](stage::Stage& s, const SymbolDef* d) {
    return std::make_shared<ClueClip>(s, d, ClueClip::rowOf(records, gameOf(*d), *d));
  });
  r.declareParams("Clue", forGames(kAllGames, &ClueClip::params));
  r.add<list::ClickThroughClip>("ClickThrough");
}

void addListKinds(stage::ClassRegistry& r, controller::Records& records) {
  r.add("Pickup", [&records](stage::Stage& s, const SymbolDef* d) {
    return std::make_shared<list::PickupClip>(s, d, listsOf(records, gameOf(*d)));
  });
  // The child is fixed as pt2 because this kind serves only games 2 and 3; rewardChild gives pt1
  // just for game 1.
  r.declareParams("Pickup", forGames(kListGames, &list::PickupClip::params),
                  [](const SymbolDef&) { return std::vector<NeededChild>{{"1", "pt2"}}; });
  r.add("ItemTarget", [&records](stage::Stage& s, const SymbolDef* d) {
    const int game = gameOf(*d);
    return std::make_shared<list::ItemTargetClip>(s, d, list::ItemTargetClip::rowOf(records, game, *d),
                                                  listsOf(records, game));
  });
  r.declareParams("ItemTarget", forGames(kListGames, &list::ItemTargetClip::params), list::ItemTargetClip::needsOf);
  r.add("DialLock", [&records](stage::Stage& s, const SymbolDef* d) {
    const int game = gameOf(*d);
    auto lists = controller::recordOf(records, game).MArr;
    // The explicit reference return type matters: without it the lambda would return a copy of the
    // list. As written, the row reaches the same list in the record that the scene's view reads.
    auto row = list::DialPuzzleClip::rowOf(records, game, *d, [lists](int scene) -> controller::IntList& {
      return *lists[scene];
    });
    return std::make_shared<list::DialPuzzleClip>(s, d, std::move(row), listsOf(records, game));
  });
  r.declareParams("DialLock", forGames(kListGames, &list::DialPuzzleClip::params), list::DialPuzzleClip::needsOf);
  r.add("FadeSwitch", [&records](stage::Stage& s, const SymbolDef* d) {
    const int game = gameOf(*d);
    return std::make_shared<list::FadeSwitchClip>(s, d, list::FadeSwitchClip::rowOf(records, game, *d),
                                                  listsOf(records, game));
  });
  r.declareParams("FadeSwitch", forGames(kListGames, &list::FadeSwitchClip::params), list::FadeSwitchClip::needsOf);
  r.add("ItemSlot", [&records](stage::Stage& s, const SymbolDef* d) {
    // Unlike the other rows here, this one is built from the symbol alone; the clip gets at the
    // record through the lists passed beside it.
    return std::make_shared<list::ItemSlotClip>(s, d, list::ItemSlotClip::rowOf(*d), listsOf(records, gameOf(*d)));
  });
  r.declareParams("ItemSlot", forGames(kListGames, &list::ItemSlotClip::params), list::ItemSlotClip::needsOf);
}

}  // namespace

// The three groups add different names, so their order does not matter; within a group each kind
// is added before its params are declared.
void registerSharedKinds(stage::ClassRegistry& registry, controller::Records& records) {
  addScenes(registry, records);
  addCloseUps(registry, records);
  addListKinds(registry, records);
}

}  // namespace room

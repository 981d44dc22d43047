// Game 2's instances: one row per clip, registered under the class name its symbol names.
#include "game2/game2.h"

#include "room/kinds.h"
#include "room/scene.h"
#include "game2/kinds.h"

namespace game2 {

using controller::GameController;
using controller::MyVar2;
using controller::Records;

namespace {

Flag opened(MyVar2& v, int i) { return Flag::textEntry(v.openArr, i, "open"); }
Flag clue(MyVar2& v, int i) { return Flag::textEntry(v.clueArr, i, "open"); }
Cond used(MyVar2& v, int id) { return [&v, id] { return v.HitArr[id] == 0; }; }
Cond taken(MyVar2& v, int id) { return [&v, id] { return v.ObjArr[id] == 0; }; }

// Scene s's hotspot list of the record.
controller::IntList& sceneList(MyVar2& v, int s) {
  controller::IntList* lists[] = {&v.MArr1, &v.MArr1, &v.MArr2, &v.MArr3, &v.MArr4, &v.MArr5, &v.MArr6};
  return *lists[s >= 1 && s <= 6 ? s : 1];
}

Effect retireIn(int k, controller::IntList& list) {
  return [k, &list](GameController& g) { g.MarrSpliceFun40(k, list); };
}

// A class of game 2 on the run's records, with what differs per class (`extra`, if any).
template <class T, class... Extra>
void add(stage::ClassRegistry& r, Records& records, const std::string& name, std::vector<stage::NeededChild> needs,
         Extra... extra) {
  r.add(name,
        [&records, extra...](stage::Stage& s, const stage::SymbolDef* d) {
          return std::make_shared<T>(s, d, records, extra...);
        },
        std::move(needs));
}

// The kit's kinds take game 2's lists.
template <class T, class Row>
void addShared(stage::ClassRegistry& r, Records& records, const std::string& name, Row row,
               std::vector<stage::NeededChild> needs = {}) {
  r.add(name,
        [row, &records](stage::Stage& s, const stage::SymbolDef* d) {
          return std::make_shared<T>(s, d, row, lists2(records));
        },
        std::move(needs));
}

void addPickups(stage::ClassRegistry& r, Records& records) {
  r.add("G2Pickup",
        [&records](stage::Stage& s, const stage::SymbolDef* d) {
          return std::make_shared<PickupClip>(s, d, lists2(records));
        },
        {{"1", "pt2"}});
  r.declareParams("G2Pickup", PickupClip::params(2));
}

void addCloseups(stage::ClassRegistry& r, Records& records) {
  MyVar2& v = records.v2;
  struct Row {
    const char* name;
    Cond finished;
    Cond pictureTaken;  // none: no pictured reward
  };
  // The close-ups whose look follows one flag of the record: their facts are the content's.
  r.add("G2Mirror", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<room::SceneMirrorClip>(s, d, room::SceneMirrorClip::rowOf(records, 2, *d, "pt2"));
  });
  r.declareParams("G2Mirror", room::SceneMirrorClip::params(2), room::SceneMirrorClip::needsOf("pt2"));
  // Scene 2's slot close-up is finished once four items are used.
  const Row rows[] = {
      {"G2Closeup23", [&v] { return used(v, 20)() && used(v, 12)() && used(v, 15)() && used(v, 4)(); },
       taken(v, 25)},
  };
  for (const auto& row : rows) {
    const auto mirror = closeupRow(row.finished, row.pictureTaken);
    r.add(row.name, [mirror](stage::Stage& s, const stage::SymbolDef* d) {
      return std::make_shared<room::SceneMirrorClip>(s, d, mirror);
    });
  }
  add<ExitCloseupClip>(r, records, "G2Closeup52", {}, used(v, 17));
  add<ThreeStageCloseupClip>(r, records, "G2Closeup61", {});
  // The clue close-up of scene 1 and the page of item 32 are game 1's ClueClip.
  r.add("G2Clue", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<room::ClueClip>(s, d, room::ClueClip::rowOf(records, 2, *d));
  });
  r.declareParams("G2Clue", room::ClueClip::params(2));
}

void addTargets(stage::ClassRegistry& r, Records& records) {
  // The item targets, the two item pages of the inspect panel among them: their facts are the content's.
  r.add("G2ItemTarget",
        [&records](stage::Stage& s, const stage::SymbolDef* d) {
          return std::make_shared<ItemTargetClip>(s, d, ItemTargetClip::rowOf(records, 2, *d), lists2(records));
        },
        {{"1", "mc1"}});
  r.declareParams("G2ItemTarget", ItemTargetClip::params(2), ItemTargetClip::needsOf);

  r.add("G2StagedTarget", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<StagedTargetClip>(s, d, records, StagedTargetClip::rowOf(records, *d));
  });
  r.declareParams("G2StagedTarget", StagedTargetClip::params(), StagedTargetClip::needsOf);
  add<ThreeStageTargetClip>(r, records, "G2Target5", {{"1", "mc1"}, {"a2", "mc2"}, {"a2", "d1"}, {"a2", "d2"},
                                            stage::neededLabel("a3"), {"a4", "mc3"}, {"a5", "pt2"}});
}

void addPuzzles(stage::ClassRegistry& r, Records& records) {
  MyVar2& v = records.v2;
  // The dial locks: their solutions, flags, frames, rewards and effects are the content's.
  r.add("G2DialLock", [&records, &v](stage::Stage& s, const stage::SymbolDef* d) {
    auto row = DialPuzzleClip::rowOf(records, 2, *d, [&v](int scene) -> controller::IntList& { return sceneList(v, scene); });
    return std::make_shared<DialPuzzleClip>(s, d, std::move(row), lists2(records));
  });
  r.declareParams("G2DialLock", DialPuzzleClip::params(2), DialPuzzleClip::needsOf);

  std::vector<stage::NeededChild> ring{{"1", "rc"}, {"2", "Down_btn"}, {"2", "d1"}, {"20", "pt2"}};
  for (int i = 1; i <= 6; ++i) ring.push_back({"2", "m" + std::to_string(i)});
  for (int k = 1; k <= 4; ++k) {
    ring.push_back({"2", "r" + std::to_string(k)});
    ring.push_back({"2", "s" + std::to_string(k)});
  }
  add<SwapPuzzleClip>(r, records, "G2Ring", ring);

  add<ClickOrderPuzzleClip>(
      r, records, "G2Click3",
      {{"1", "rc"}, {"2", "Down_btn"}, {"2", "m1"}, {"2", "m2"}, {"2", "m3"}, {"15", "pt2"}},
      ClickRow{.answer = "m1m1m1m2m2m2m2m3", .buttons = 3, .inner = true, .puzzle = 7,
               .cond = [&v] { return v.clueArr[2] == "open" && v.HitArr[26] == 0; },
               .effect = [&v](GameController& g) {
                 g.MarrSpliceFun40(1, v.MArr1);
                 g.MarrSpliceFun40(1, v.MArr5);
               },
               .inputOffAtSuccess = false, .delay = 300, .playFrom = 3, .reward = {.item = 30, .retire = 1}});
  add<ClickOrderPuzzleClip>(
      r, records, "G2Click2", {{"1", "m1"}, {"1", "m2"}, {"15", "pt2"}},
      ClickRow{.answer = "m2m2m1m1m1m2m2m1", .buttons = 2, .puzzle = 5, .cond = used(v, 28),
               .effect = retireIn(2, v.MArr3), .reward = {.item = 20, .retire = 3}});

  add<ItemSlotPuzzleClip>(r, records, "G2ItemSlot",
                          {{"1", "rc"}, {"2", "Down_btn"}, {"2", "mc1"}, {"2", "s1"}, {"2", "s2"}, {"2", "s3"},
                           {"2", "s4"}, {"16", "pt2"}},
                          ItemSlotRow{.items = {20, 12, 15, 4}, .reward = {.item = 25, .retire = 3}});
  add<PieceSlotPuzzleClip>(r, records, "G2PieceSlot", {{"1", "rc"}, {"2", "Down_btn"}, {"2", "mc1"}, {"2", "s7"}, {"2", "s8"},
                                             {"2", "s9"}, {"2", "s10"}, {"3", "Down_btn"}, {"3", "d1"}, {"3", "d2"},
                                             {"3", "d3"}, {"3", "d4"}, {"16", "pt2"}});
}

void addOthers(stage::ClassRegistry& r, Records& records) {
  MyVar2& v = records.v2;
  addShared<FadeSwitchClip>(r, records, "G2Switch29", SwitchRow{opened(v, 10)},
                            {{"1", "mc"}, {"1", "d1"}, {"1", "d2"}});
  add<ClueRevealClip>(r, records, "G2Reveal22", {{"1", "mc1"}, {"a2", "mc2"}, stage::neededLabel("a3")},
                      opened(v, 11), clue(v, 3));
  r.add<ClickThroughClip>("G2Thru");
  add<ExitDoorClip>(r, records, "G2Exit", {{"1", "mc1"}, {"a2", "mc2"}, stage::neededLabel("a3")});
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry, Records& records) {
  room::registerHolder(registry, "G2Holder");
  room::registerViews(registry, "G2View", 2, [&v = records.v2](int s) { return &sceneList(v, s); });
  addPickups(registry, records);
  addCloseups(registry, records);
  addTargets(registry, records);
  addPuzzles(registry, records);
  addOthers(registry, records);
}

}  // namespace game2

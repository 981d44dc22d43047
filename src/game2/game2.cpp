// Game 2's instances: one row per clip, registered under the class name its symbol names.
#include "game2/game2.h"

#include "room/kinds.h"
#include "room/scene.h"
#include "game2/kinds.h"

namespace game2 {

using controller::GameController;
using controller::MyVar2;

namespace {

Flag opened(int i) { return Flag::textEntry(MyVar2::openArr, i, "open"); }
Flag clue(int i) { return Flag::textEntry(MyVar2::clueArr, i, "open"); }
Cond used(int id) { return [id] { return MyVar2::HitArr[id] == 0; }; }
Cond taken(int id) { return [id] { return MyVar2::ObjArr[id] == 0; }; }

// Scene s's hotspot list of the record.
controller::IntList& sceneList(int s) {
  controller::IntList* lists[] = {&MyVar2::MArr1, &MyVar2::MArr1, &MyVar2::MArr2, &MyVar2::MArr3,
                                  &MyVar2::MArr4, &MyVar2::MArr5, &MyVar2::MArr6};
  return *lists[s >= 1 && s <= 6 ? s : 1];
}

Effect retireIn(int k, controller::IntList& list) {
  return [k, &list](GameController& g) { g.MarrSpliceFun40(k, list); };
}

template <class T, class Row>
void add(stage::ClassRegistry& r, const std::string& name, Row row, std::vector<stage::NeededChild> needs = {}) {
  r.add(name, [row](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<T>(s, d, row); },
        std::move(needs));
}

// The kinds game 3 shares take game 2's lists.
template <class T, class Row>
void addShared(stage::ClassRegistry& r, const std::string& name, Row row, std::vector<stage::NeededChild> needs = {}) {
  r.add(name,
        [row](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<T>(s, d, row, listsOf<MyVar2>()); },
        std::move(needs));
}

void addPickups(stage::ClassRegistry& r) {
  r.add("G2Pickup",
        [](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<PickupClip>(s, d, listsOf<MyVar2>()); },
        {{"1", "pt2"}});
  r.declareParams("G2Pickup", PickupClip::params(2));
}

void addCloseups(stage::ClassRegistry& r) {
  struct Row {
    const char* name;
    Cond finished;
    Cond pictureTaken;  // none: no pictured reward
  };
  // The close-ups whose look follows one flag of the record: their facts are the content's.
  r.add("G2Mirror", [](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<room::SceneMirrorClip>(s, d, room::SceneMirrorClip::rowOf(2, *d, "pt2"));
  });
  r.declareParams("G2Mirror", room::SceneMirrorClip::params(2), room::SceneMirrorClip::needsOf("pt2"));
  // Scene 2's slot close-up is finished once four items are used.
  const Row rows[] = {
      {"G2Closeup23", [] { return used(20)() && used(12)() && used(15)() && used(4)(); }, taken(25)},
  };
  for (const auto& row : rows) add<room::SceneMirrorClip>(r, row.name, closeupRow(row.finished, row.pictureTaken));
  add<ExitCloseupClip>(r, "G2Closeup52", used(17));
  r.add<ThreeStageCloseupClip>("G2Closeup61");
  // The clue close-up of scene 1 and the page of item 32 are game 1's ClueClip.
  r.add("G2Clue", [](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<room::ClueClip>(s, d, room::ClueClip::rowOf(2, *d));
  });
  r.declareParams("G2Clue", room::ClueClip::params(2));
}

void addTargets(stage::ClassRegistry& r) {
  // The item targets, the two item pages of the inspect panel among them: their facts are the content's.
  r.add("G2ItemTarget",
        [](stage::Stage& s, const stage::SymbolDef* d) {
          return std::make_shared<ItemTargetClip>(s, d, ItemTargetClip::rowOf(2, *d), listsOf<MyVar2>());
        },
        {{"1", "mc1"}});
  r.declareParams("G2ItemTarget", ItemTargetClip::params(2), ItemTargetClip::needsOf);

  r.add("G2StagedTarget", [](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<StagedTargetClip>(s, d, StagedTargetClip::rowOf(*d));
  });
  r.declareParams("G2StagedTarget", StagedTargetClip::params(), StagedTargetClip::needsOf);
  r.add<ThreeStageTargetClip>("G2Target5", {{"1", "mc1"}, {"a2", "mc2"}, {"a2", "d1"}, {"a2", "d2"},
                                            stage::neededLabel("a3"), {"a4", "mc3"}, {"a5", "pt2"}});
}

void addPuzzles(stage::ClassRegistry& r) {
  // The dial locks: their solutions, flags, frames, rewards and effects are the content's.
  r.add("G2DialLock", [](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<DialPuzzleClip>(s, d, DialPuzzleClip::rowOf(2, *d, sceneList), listsOf<MyVar2>());
  });
  r.declareParams("G2DialLock", DialPuzzleClip::params(2), DialPuzzleClip::needsOf);

  std::vector<stage::NeededChild> ring{{"1", "rc"}, {"2", "Down_btn"}, {"2", "d1"}, {"20", "pt2"}};
  for (int i = 1; i <= 6; ++i) ring.push_back({"2", "m" + std::to_string(i)});
  for (int k = 1; k <= 4; ++k) {
    ring.push_back({"2", "r" + std::to_string(k)});
    ring.push_back({"2", "s" + std::to_string(k)});
  }
  r.add<SwapPuzzleClip>("G2Ring", ring);

  add<ClickOrderPuzzleClip>(
      r, "G2Click3",
      ClickRow{.answer = "m1m1m1m2m2m2m2m3", .buttons = 3, .inner = true, .puzzle = 7,
               .cond = [] { return MyVar2::clueArr[2] == "open" && MyVar2::HitArr[26] == 0; },
               .effect = [](GameController& g) {
                 g.MarrSpliceFun40(1, MyVar2::MArr1);
                 g.MarrSpliceFun40(1, MyVar2::MArr5);
               },
               .inputOffAtSuccess = false, .delay = 300, .playFrom = 3, .reward = {.item = 30, .retire = 1}},
      {{"1", "rc"}, {"2", "Down_btn"}, {"2", "m1"}, {"2", "m2"}, {"2", "m3"}, {"15", "pt2"}});
  add<ClickOrderPuzzleClip>(
      r, "G2Click2",
      ClickRow{.answer = "m2m2m1m1m1m2m2m1", .buttons = 2, .puzzle = 5, .cond = used(28),
               .effect = retireIn(2, MyVar2::MArr3), .reward = {.item = 20, .retire = 3}},
      {{"1", "m1"}, {"1", "m2"}, {"15", "pt2"}});

  add<ItemSlotPuzzleClip>(r, "G2ItemSlot", ItemSlotRow{.items = {20, 12, 15, 4}, .reward = {.item = 25, .retire = 3}},
                          {{"1", "rc"}, {"2", "Down_btn"}, {"2", "mc1"}, {"2", "s1"}, {"2", "s2"}, {"2", "s3"},
                           {"2", "s4"}, {"16", "pt2"}});
  r.add<PieceSlotPuzzleClip>("G2PieceSlot", {{"1", "rc"}, {"2", "Down_btn"}, {"2", "mc1"}, {"2", "s7"}, {"2", "s8"},
                                             {"2", "s9"}, {"2", "s10"}, {"3", "Down_btn"}, {"3", "d1"}, {"3", "d2"},
                                             {"3", "d3"}, {"3", "d4"}, {"16", "pt2"}});
}

void addOthers(stage::ClassRegistry& r) {
  addShared<FadeSwitchClip>(r, "G2Switch29", SwitchRow{opened(10)}, {{"1", "mc"}, {"1", "d1"}, {"1", "d2"}});
  r.add("G2Reveal22",
        [](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<ClueRevealClip>(s, d, opened(11), clue(3)); },
        {{"1", "mc1"}, {"a2", "mc2"}, stage::neededLabel("a3")});
  r.add<ClickThroughClip>("G2Thru");
  r.add<ExitDoorClip>("G2Exit", {{"1", "mc1"}, {"a2", "mc2"}, stage::neededLabel("a3")});
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry) {
  room::registerHolder(registry, "G2Holder");
  room::registerViews(registry, "G2View", 2, [](int s) { return &sceneList(s); });
  addPickups(registry);
  addCloseups(registry);
  addTargets(registry);
  addPuzzles(registry);
  addOthers(registry);
}

}  // namespace game2

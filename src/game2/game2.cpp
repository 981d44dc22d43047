// Game 2's instances: one row per clip, registered under the class name its symbol names.
#include "game2/game2.h"

#include "game1/kinds.h"
#include "game1/scene.h"
#include "game2/kinds.h"

namespace game2 {

using controller::GameController;
using controller::MyVar2;

namespace {

Flag hit(int id) { return Flag::intEntry(MyVar2::HitArr, id, 1, 0); }
Flag opened(int i) { return Flag::textEntry(MyVar2::openArr, i, "open"); }
Flag clue(int i) { return Flag::textEntry(MyVar2::clueArr, i, "open"); }
Flag done(int p) { return Flag::textEntry(MyVar2::PuzzleArr, p, "Done"); }
Cond solved(int p) { return [p] { return MyVar2::PuzzleArr[p] == "Done"; }; }
Cond used(int id) { return [id] { return MyVar2::HitArr[id] == 0; }; }
Cond taken(int id) { return [id] { return MyVar2::ObjArr[id] == 0; }; }
Cond isOpen(int i) { return [i] { return MyVar2::openArr[i] == "open"; }; }
Cond piece(int n) { return [n] { return MyVar2::BlackArr[n] == 0; }; }
Cond clueSeen(int i) { return [i] { return MyVar2::clueArr[i] == "open"; }; }

Effect retireIn(int k, controller::IntList& list) {
  return [k, &list](GameController& g) { g.MarrSpliceFun40(k, list); };
}
Effect spend(int id) {
  return [id](GameController& g) {
    g.PanelSpliceFun(id);
    g.loopFun();
  };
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

std::vector<stage::NeededChild> rewardNeeds(int last, std::vector<stage::NeededChild> more = {}) {
  more.push_back({std::to_string(last), "pt2"});
  return more;
}

void addPickups(stage::ClassRegistry& r) {
  for (int id : {5, 6, 7, 8, 9, 21, 10, 13, 12, 19})
    addShared<PickupClip>(r, "G2Pickup" + std::to_string(id), id, {{"1", "pt2"}});
}

void addCloseups(stage::ClassRegistry& r) {
  struct Row {
    const char* name;
    Cond finished;
    Cond pictureTaken;  // none: no pictured reward
  };
  const Row rows[] = {
      {"G2Closeup12", solved(9)},
      {"G2Closeup13", solved(1), piece(1)},
      {"G2Closeup21", solved(7), taken(30)},
      {"G2Closeup22", solved(6)},
      {"G2Closeup23", [] { return used(20)() && used(12)() && used(15)() && used(4)(); }, taken(25)},
      {"G2Closeup24", isOpen(2), taken(15)},
      {"G2Closeup31", isOpen(5), piece(2)},
      {"G2Closeup32", used(28)},
      {"G2Closeup33", solved(5), taken(20)},
      {"G2Closeup34", used(8), taken(16)},
      {"G2Closeup41", solved(2), taken(2)},
      {"G2Closeup42", isOpen(9)},
      {"G2Closeup43", used(13)},
      {"G2Closeup51", used(26)},
      {"G2Closeup53", used(10)},
      {"G2Closeup54", used(24), taken(27)},
      {"G2Closeup55", solved(3), taken(3)},
      {"G2Closeup62", solved(8), taken(28)},
      {"G2Closeup63", solved(4), taken(4)},
      {"G2Closeup64", used(25), taken(32)},
      {"G2Closeup65", used(23)},
      {"G2Closeup66", used(31), taken(26)},
  };
  for (const auto& row : rows) add<game1::SceneMirrorClip>(r, row.name, closeupRow(row.finished, row.pictureTaken));
  add<ExitCloseupClip>(r, "G2Closeup52", used(17));
  r.add<ThreeStageCloseupClip>("G2Closeup61");
  // The clue close-up of scene 1 and the page of item 32 are game 1's ClueClip.
  add<game1::ClueClip>(r, "G2Closeup11", game1::ClueRow{clue(2), 2});
  add<game1::ClueClip>(r, "G2Clue32", game1::ClueRow{clue(4), 1});
}

void addTargets(stage::ClassRegistry& r) {
  struct Row {
    const char* name;
    TargetRow row;
  };
  const Row rows[] = {
      {"G2Target9", {9, hit(9), Use::AtOnce, 9, 10, {.item = 14}}},
      {"G2Target23a", {23, opened(8), Use::Frn, 25, 26, {}}},
      {"G2Target6a", {6, opened(2), Use::SharedHidden, 15, 16, {.item = 15, .retire = 4}, hit(6)}},
      {"G2Target6b", {6, hit(6), Use::SharedHidden, 21, 22, {.piece = 3, .retire = 5}, opened(2)}},
      {"G2Target18", {18, hit(18), Use::AtOnce, 20, 21, {}}},
      {"G2Target28", {28, hit(28), Use::AtOnce, 14, 15, {}}},
      {"G2Target23b", {23, opened(9), Use::Frn, 14, 15, {.item = 24, .retire = 2}}},
      {"G2Target13", {13, hit(13), Use::AtOnce, 20, 21, {.item = 17, .retire = 3}}},
      {"G2Target26", {26, hit(26), Use::AtOnce, 18, 19, {}}},
      {"G2Target10", {10, hit(10), Use::Stn, 24, 25, {.item = 18, .retire = 3}}},
      {"G2Target24", {24, hit(24), Use::AtOnce, 17, 18, {.item = 27, .retire = 4}}},
      {"G2Target25", {25, hit(25), Use::AtOnce, 13, 14, {.item = 32, .retire = 4}}},
      {"G2Target23c", {23, hit(23), Use::Frn, 10, 11, {}}},
      {"G2Target31", {31, hit(31), Use::AtOnce, 24, 25, {.item = 26, .retire = 6}}},
      // The two item pages of the inspect panel follow the same rule.
      {"G2PanelItem7", {16, hit(16), Use::Kn, 18, 19, {.item = 22, .spliceFirst = 7, .closesPanel = true}}},
      {"G2PanelItem14", {10, opened(4), Use::Stn, 19, 20, {.piece = 4, .spliceFirst = 14, .closesPanel = true}}},
  };
  for (const auto& row : rows) {
    auto needs = std::vector<stage::NeededChild>{{"1", "mc1"}};
    if (row.row.reward.any()) needs.push_back({std::to_string(row.row.last), "pt2"});
    addShared<ItemTargetClip>(r, row.name, row.row, needs);
  }

  add<StagedTargetClip>(r, "G2Target8", StagedRow{.item1 = 8, .flag1 = hit(8), .last = 2, .reward = {.item = 16, .retire = 4}},
                        {{"1", "mc1"}, {"1", "d2"}, {"2", "pt2"}});
  add<StagedTargetClip>(r, "G2Target27",
                        StagedRow{.item1 = 27, .flag1 = hit(27), .item2 = 10, .flag2 = opened(5), .use2 = Use::Stn,
                                  .on = 21, .last = 22, .reward = {.piece = 2, .retire = 1}},
                        {{"1", "mc1"}, {"1", "d2"}, {"2", "mc2"}, {"22", "pt2"}});
  add<StagedTargetClip>(r, "G2PanelTarget19",
                        StagedRow{.item1 = 3, .flag1 = hit(3), .item2 = 2, .flag2 = hit(2), .fade2 = true, .on = 58,
                                  .last = 59},
                        {{"1", "mc1"}, {"1", "d2"}, {"2", "mc2"}, {"2", "d1"}});
  r.add<ThreeStageTargetClip>("G2Target5", {{"1", "mc1"}, {"a2", "mc2"}, {"a2", "d1"}, {"a2", "d2"},
                                            stage::neededLabel("a3"), {"a4", "mc3"}, {"a5", "pt2"}});
}

void addPuzzles(stage::ClassRegistry& r) {
  struct Row {
    const char* name;
    LockRow row;
  };
  const Row rows[] = {
      {"G2Lock1", {done(1), {4, 5, 2, 7}, used(23), retireIn(5, MyVar2::MArr6), 12, 13, {.piece = 1, .retire = 3}}},
      {"G2Lock9", {done(9), {3, 8, 6, 1}, clueSeen(4), spend(32), 24, 25, {.item = 31, .retire = 2}}},
      {"G2Lock2", {done(2), {3, 1, 4, 6, 5}, clueSeen(3), spend(22), 14, 15, {.item = 2, .retire = 1}}},
      {"G2Lock3", {done(3), {2, 5, 4, 3}, used(18), retireIn(6, MyVar2::MArr2), 13, 14, {.item = 3, .retire = 5}}},
      {"G2Lock4", {done(4), {2, 5, 4, 3}, used(2), spend(19), 19, 20, {.item = 4, .retire = 3}}},
  };
  for (const auto& row : rows) {
    std::vector<stage::NeededChild> needs{{"1", "rc"}, {"2", "Down_btn"}};
    for (std::size_t i = 1; i <= row.row.solution.size(); ++i) needs.push_back({"2", "d" + std::to_string(i)});
    addShared<DialPuzzleClip>(r, row.name, row.row, rewardNeeds(row.row.last, needs));
  }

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
  game1::registerHolder(registry, "G2Holder");
  const struct {
    const char* name;
    controller::IntList* list;
    int hotspots;
  } views[] = {{"G2View1", &MyVar2::MArr1, 4}, {"G2View2", &MyVar2::MArr2, 6}, {"G2View3", &MyVar2::MArr3, 4},
               {"G2View4", &MyVar2::MArr4, 3}, {"G2View5", &MyVar2::MArr5, 5}, {"G2View6", &MyVar2::MArr6, 6}};
  for (const auto& v : views) game1::registerView(registry, v.name, {v.list, v.hotspots});
  addPickups(registry);
  addCloseups(registry);
  addTargets(registry);
  addPuzzles(registry);
  addOthers(registry);
}

}  // namespace game2

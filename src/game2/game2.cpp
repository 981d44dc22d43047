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

// A click-order puzzle configured by its params: `answer`, the presses of m1…mN in order; solving sets
// PuzzleArr[`puzzle`] while `needs` (and `alsoNeeds`) hold, and retires hotspot `solvedRetires` of the
// scene views `inScenes`.
ClickRow clickRow(Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return room::paramFlag(records, 2, d, name); };
  auto is = [&](const char* name, bool absent) { return d.params.count(name) ? d.params.at(name).asBool() : absent; };
  std::vector<controller::IntList*> scenes;
  for (const auto& scene : d.params.at("inScenes").asList()) scenes.push_back(&sceneList(records.v2, scene.asInt()));
  return ClickRow{.answer = d.textParam("answer"),
                  .buttons = d.intParam("buttons"),
                  .inner = is("inner", false),
                  .puzzle = d.intParam("puzzle"),
                  .cond = [needs = flag("needs"), also = flag("alsoNeeds")] {
                    return needs.isSet() && (!also.exists() || also.isSet());
                  },
                  .effect = [k = d.intParam("solvedRetires"), scenes](GameController& g) {
                    for (auto* list : scenes) g.MarrSpliceFun40(k, *list);
                  },
                  .inputOffAtSuccess = is("inputOff", true),
                  .delay = d.intParam("delay", 200),
                  .playFrom = d.intParam("playFrom"),
                  .on = d.intParam("on"),
                  .last = d.intParam("last"),
                  .reward = room::list::rewardOf(d)};
}

std::vector<stage::ParamDecl> clickParams() {
  using K = stage::ParamDecl::Kind;
  auto p = room::list::rewardParams(2);
  p.insert(p.end(), {{"answer", K::Text}, room::intParam("buttons", false, 1, 9), {"inner", K::Bool, true},
                     room::intParam("puzzle", false, 1, 9), room::flagParam(2, "needs"),
                     room::flagParam(2, "alsoNeeds", true), room::intParam("solvedRetires", false, 1, 7),
                     {"inScenes", K::IntList}, {"inputOff", K::Bool, true}, room::intParam("delay", true, 0, 10000),
                     {"playFrom", K::Frame}, {"on", K::Frame}, {"last", K::Frame}});
  return p;
}

std::vector<stage::NeededChild> clickNeeds(const stage::SymbolDef& d) {
  const bool inner = d.params.count("inner") && d.params.at("inner").asBool();
  std::vector<stage::NeededChild> n;
  if (inner) n = {{"1", "rc"}, {"2", "Down_btn"}};
  for (int b = 1; b <= d.intParam("buttons"); ++b) n.push_back({inner ? "2" : "1", "m" + std::to_string(b)});
  for (auto& r : room::list::rewardNeeds(d)) n.push_back(std::move(r));
  return n;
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
}

void addTargets(stage::ClassRegistry& r, Records& records) {
  r.add("G2StagedTarget", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<StagedTargetClip>(s, d, records, StagedTargetClip::rowOf(records, *d));
  });
  r.declareParams("G2StagedTarget", StagedTargetClip::params(), StagedTargetClip::needsOf);
  add<ThreeStageTargetClip>(r, records, "G2Target5", {{"1", "mc1"}, {"a2", "mc2"}, {"a2", "d1"}, {"a2", "d2"},
                                            stage::neededLabel("a3"), {"a4", "mc3"}, {"a5", "pt2"}});
}

// An item slot puzzle from its params: slot s<i> takes `items`[i-1]; input back on `on`; the reward on
// `last` with the hotspot taking it retires.
ItemSlotRow itemSlotRow(const stage::SymbolDef& d) {
  ItemSlotRow row{.on = d.intParam("on"), .last = d.intParam("last"),
                  .reward = {.item = d.intParam("reward"), .retire = d.intParam("retire")}};
  for (const auto& item : d.params.at("items").asList()) row.items.push_back(item.asInt());
  return row;
}

std::vector<stage::ParamDecl> itemSlotParams() {
  using K = stage::ParamDecl::Kind;
  return {{"items", K::IntList}, {"on", K::Frame}, {"last", K::Frame}, room::itemParam(2, "reward", true),
          room::intParam("retire", true, 0, 7)};
}

// A piece slot puzzle from its params: black pieces fill the `slots` in order, then the dials d1..dN
// on frame 3 take the `solution` while `needs` holds; solving sets `solved` and retires hotspot
// `solvedRetires` in scene `inScene`; input back on `on`; the reward on `last` retires `retire`.
PieceSlotRow pieceSlotRow(Records& records, const stage::SymbolDef& d) {
  auto ints = [&](const char* name) {
    std::vector<int> v;
    for (const auto& x : d.params.at(name).asList()) v.push_back(x.asInt());
    return v;
  };
  return {.slots = ints("slots"), .solution = ints("solution"), .solved = room::paramFlag(records, 2, d, "solved"),
          .needs = room::paramFlag(records, 2, d, "needs"), .solvedRetires = d.intParam("solvedRetires"),
          .inScene = &sceneList(records.v2, d.intParam("inScene")), .on = d.intParam("on"), .last = d.intParam("last"),
          .reward = {.item = d.intParam("reward"), .retire = d.intParam("retire")}};
}

std::vector<stage::ParamDecl> pieceSlotParams() {
  using K = stage::ParamDecl::Kind;
  return {{"slots", K::IntList},
          {"solution", K::IntList},
          room::flagParam(2, "solved"),
          room::flagParam(2, "needs"),
          room::intParam("solvedRetires", false, 1, 7),
          room::intParam("inScene", false, 1, 6),
          {"on", K::Frame},
          {"last", K::Frame},
          room::itemParam(2, "reward", true),
          room::intParam("retire", true, 0, 7)};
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

  r.add("G2ClickOrder", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ClickOrderPuzzleClip>(s, d, records, clickRow(records, *d));
  });
  r.declareParams("G2ClickOrder", clickParams(), clickNeeds);

  // The item slot puzzles: their items, frames and rewards are the content's.
  r.add("G2ItemSlot", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ItemSlotPuzzleClip>(s, d, records, itemSlotRow(*d));
  });
  r.declareParams("G2ItemSlot", itemSlotParams(), [](const stage::SymbolDef& d) {
    std::vector<stage::NeededChild> n{{"1", "rc"}, {"2", "Down_btn"}, {"2", "mc1"}};
    const int slots = static_cast<int>(d.params.at("items").asList().size());
    for (int i = 1; i <= slots; ++i) n.push_back({"2", "s" + std::to_string(i)});
    if (d.intParam("reward")) n.push_back({std::to_string(d.intParam("last")), "pt2"});
    return n;
  });
  // The piece slot puzzles: their slots, dials, flags, frames and rewards are the content's.
  r.add("G2PieceSlot", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<PieceSlotPuzzleClip>(s, d, records, pieceSlotRow(records, *d));
  });
  r.declareParams("G2PieceSlot", pieceSlotParams(), [](const stage::SymbolDef& d) {
    std::vector<stage::NeededChild> n{{"1", "rc"}, {"2", "Down_btn"}, {"2", "mc1"}};
    for (const auto& slot : d.params.at("slots").asList()) n.push_back({"2", "s" + std::to_string(slot.asInt())});
    n.push_back({"3", "Down_btn"});
    const int dials = static_cast<int>(d.params.at("solution").asList().size());
    for (int i = 1; i <= dials; ++i) n.push_back({"3", "d" + std::to_string(i)});
    if (d.intParam("reward")) n.push_back({std::to_string(d.intParam("last")), "pt2"});
    return n;
  });
}

void addOthers(stage::ClassRegistry& r, Records& records) {
  MyVar2& v = records.v2;
  add<ClueRevealClip>(r, records, "G2Reveal22", {{"1", "mc1"}, {"a2", "mc2"}, stage::neededLabel("a3")},
                      opened(v, 11), clue(v, 3));
  add<ExitDoorClip>(r, records, "G2Exit", {{"1", "mc1"}, {"a2", "mc2"}, stage::neededLabel("a3")});
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry, Records& records) {
  addCloseups(registry, records);
  addTargets(registry, records);
  addPuzzles(registry, records);
  addOthers(registry, records);
}

}  // namespace game2

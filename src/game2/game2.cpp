// Game 2's own kinds, each registered under its class name with the params it reads from an instance.
#include "game2/game2.h"

#include "room/kinds.h"
#include "room/scene.h"
#include "game2/kinds.h"

namespace game2 {

using controller::GameController;
using controller::MyVar2;
using controller::Records;

namespace {

// Scene s's hotspot list of game 2's record (s within the game's scenes: the params' rules).
controller::IntList* sceneList(Records& records, int s) { return controller::recordOf(records, 2).MArr[s]; }

// Scene numbers of game 2 (a list, each 1 to its scenes).
stage::ParamDecl scenesParam(std::string name) {
  return {std::move(name), stage::ParamDecl::Kind::IntList, false, [](const stage::Value& v) {
            for (const auto& s : v.asList())
              if (s.asInt() < 1 || s.asInt() > controller::kSceneCount[2])
                return "is " + stage::toString(v) + ", which names a scene game 2 does not have";
            return std::string();
          }};
}

// A click-order puzzle configured by its params: `answer`, the presses of m1…mN in order; solving sets
// PuzzleArr[`puzzle`] while `needs` holds, and retires hotspot `solvedRetires` of the
// scene views `inScenes`.
ClickRow clickRow(Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return room::paramFlag(records, 2, d, name); };
  auto is = [&](const char* name, bool absent) { return d.params.count(name) ? d.params.at(name).asBool() : absent; };
  std::vector<controller::IntList*> scenes;
  for (const auto& scene : d.params.at("inScenes").asList()) scenes.push_back(sceneList(records, scene.asInt()));
  return ClickRow{.answer = d.textParam("answer"),
                  .buttons = d.intParam("buttons"),
                  .inner = is("inner", false),
                  .puzzle = d.intParam("puzzle"),
                  .cond = [needs = flag("needs")] { return needs.isSet(); },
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
                     room::intParam("solvedRetires", false, 1, 7),
                     scenesParam("inScenes"), {"inputOff", K::Bool, true}, room::intParam("delay", true, 0, 10000),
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

// A kind of game 2 on the run's records, with its row read from the instance's params by `rowOf`.
template <class T, class RowOf>
void addKind(stage::ClassRegistry& r, Records& records, const std::string& name, RowOf rowOf,
             std::vector<stage::ParamDecl> params, std::vector<stage::NeededChild> needs = {},
             std::function<std::vector<stage::NeededChild>(const stage::SymbolDef&)> needsOf = {}) {
  r.add(name,
        [&records, rowOf](stage::Stage& s, const stage::SymbolDef* d) {
          return std::make_shared<T>(s, d, records, rowOf(records, *d));
        },
        std::move(needs));
  r.declareParams(name, std::move(params), std::move(needsOf));
}

void addCloseups(stage::ClassRegistry& r, Records& records) {
  // The close-ups whose look follows flags of the record (besides the shared Mirror): their facts are the content's.
  auto mirrorRow = [](Records& rec, const stage::SymbolDef& d) {
    return room::SceneMirrorClip::rowOf(rec, 2, d, "pt2");
  };
  addKind<StagedCloseupClip>(r, records, "G2StagedCloseup", mirrorRow, StagedCloseupClip::params(), {},
                             StagedCloseupClip::needsOf);
  auto finished = [](Records& rec, const stage::SymbolDef& d) { return room::paramFlag(rec, 2, d, "finished"); };
  addKind<ExitCloseupClip>(r, records, "G2ExitCloseup", finished, ExitCloseupClip::params());
}

void addTargets(stage::ClassRegistry& r, Records& records) {
  r.add("G2StagedTarget", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<StagedTargetClip>(s, d, records, StagedTargetClip::rowOf(records, *d));
  });
  r.declareParams("G2StagedTarget", StagedTargetClip::params(), StagedTargetClip::needsOf);
  addKind<ThreeStageTargetClip>(r, records, "G2ThreeStageTarget", ThreeStageTargetClip::rowOf,
                                ThreeStageTargetClip::params(),
                                {{"1", "mc1"}, {"a2", "mc2"}, {"a2", "d1"}, {"a2", "d2"}, stage::neededLabel("a3"),
                                 {"a4", "mc3"}, {"a5", "pt2"}});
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
          .inScene = sceneList(records, d.intParam("inScene")), .on = d.intParam("on"), .last = d.intParam("last"),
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
  addKind<SwapPuzzleClip>(r, records, "G2Ring", SwapPuzzleClip::rowOf, SwapPuzzleClip::params(), {},
                          SwapPuzzleClip::needsOf);

  r.add("G2ClickOrder", [&records](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<ClickOrderPuzzleClip>(s, d, records, clickRow(records, *d));
  });
  r.declareParams("G2ClickOrder", clickParams(), clickNeeds);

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
  addKind<ClueRevealClip>(r, records, "G2ClueReveal", ClueRevealClip::rowOf, ClueRevealClip::params(),
                          {{"1", "mc1"}, {"a2", "mc2"}, stage::neededLabel("a3")});
  auto exitRow = [](Records&, const stage::SymbolDef& d) { return ExitDoorClip::rowOf(d); };
  addKind<ExitDoorClip>(r, records, "G2Exit", exitRow, ExitDoorClip::params(),
                        {{"1", "mc1"}, {"a2", "mc2"}, stage::neededLabel("a3")});
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry, Records& records) {
  addCloseups(registry, records);
  addTargets(registry, records);
  addPuzzles(registry, records);
  addOthers(registry, records);
}

}  // namespace game2

/*
 * Builds the rows that configure game 1's dial locks and two-use targets from the params of a
 * symbol. For both kinds three functions have to agree: one declares the params, one reads them by
 * the same names into a row, and one lists the children those params call for, frame by frame. The
 * flags in a row come from the records handed in, while the needs functions work from the
 * definition alone. A param renamed or made optional in one of the three has to change in the
 * others too.
 */
#include "game1/tables.h"

#include "controller/game_controller.h"
#include "controller/records.h"

namespace game1 {

namespace {

// The forms of a lock's entry.
constexpr std::pair<const char*, DialForm> kLockForms[] = {
    {"Template", DialForm::Template}, {"InputOffAtOnce", DialForm::InputOffAtOnce}, {"ItemStage", DialForm::ItemStage}};

// The choices offered for `form` come from the same table lockRow matches against, so an entry
// added there is both accepted and understood.
std::vector<std::string> formNames() {
  std::vector<std::string> names;
  for (const auto& e : kLockForms) names.push_back(e.first);
  return names;
}

}  // namespace

DialRow lockRow(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return paramFlag(records, 1, d, name); };
  DialRow row;
  // A text that matches no entry leaves row.form at its default.
  for (const auto& [name, form] : kLockForms)
    if (d.textParam("form") == name) row.form = form;
  row.dialsFrame = d.intParam("dials");
  row.solved = flag("solved");
  const int end = d.intParam("end");
  // Only ItemStage builds its steps from an item, its `used` flag and the dials frame; the other
  // forms get the single entry made from `solved` and `end`. A missing `off` gives an empty list
  // rather than a frame.
  row.steps = StepRow{row.form == DialForm::ItemStage ? itemStage(d.intParam("item"), flag("used"), row.dialsFrame)
                                                      : std::vector<Step>{ownBackEntry(row.solved, end)},
                      d.params.count("off") ? std::vector<int>{d.intParam("off")} : std::vector<int>{},
                      {d.intParam("on")}, {}, end};
  // Index 0 is a filler so that solution[i] is the face of dial i: the param 3, 1, 4 becomes {0,
  // 3, 1, 4}, with d1 on 3.
  row.solution = {0};
  for (const auto& face : d.params.at("solution").asList()) row.solution.push_back(face.asInt());
  row.prerequisite = flag("needs");
  row.click = d.params.count("click") && d.params.at("click").asBool();
  row.effect = successEffectOf(records, 1, d);
  row.openFrom = d.intParam("openFrom");
  row.showBackFrame = d.intParam("showBack");
  row.reward = {.item = d.intParam("reward"), .taken = flag("rewardTaken"), .retire = d.intParam("retire")};
  return row;
}

std::vector<stage::ParamDecl> lockParams() {
  using K = stage::ParamDecl::Kind;
  // Begins with the shared success params, which successEffectOf reads back in lockRow.
  auto p = successEffectParams(1);
  p.insert(p.end(), {choiceParam("form", formNames()),
          {"dials", K::Frame},
          itemParam(1, "item", true),
          flagParam(1, "used", true),
          {"off", K::Frame, true},
          {"on", K::Frame},
          {"end", K::Frame},
          {"solution", K::IntList},
          flagParam(1, "needs", true),
          flagParam(1, "solved"),
          {"click", K::Bool, true},
          {"openFrom", K::Frame},
          {"showBack", K::Frame, true},
          itemParam(1, "reward"),
          flagParam(1, "rewardTaken"),
          intParam("retire", false, 1, 7)});
  return p;
}

TargetRow twoStepRow(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return paramFlag(records, 1, d, name); };
  auto on = [&](const char* name) { return d.params.count(name) && d.params.at(name).asBool(); };
  auto frames = [&](const char* name) {
    std::vector<int> f;
    for (const auto& v : d.params.at(name).asList()) f.push_back(v.asInt());
    return f;
  };
  // `swap` only exchanges the two hotspots; the frames stay the same. With stage 10 and end 20,
  // the first step waits on frame 1 and goes to 2, or skips to 10 once done1 is set; the second
  // waits on 10 and goes to 11, or skips to 20 once done2 is set.
  const bool swap = on("swap");
  const int stageFrame = d.intParam("stage");
  const int end = d.intParam("end");
  TargetRow row{.steps = StepRow{{Step{.frame = 1, .area = swap ? "mc1" : "mc", .item = d.intParam("item1"),
                                       .done = flag("done1"), .skipTo = stageFrame, .go = 2, .play = on("play1")},
                                  Step{.frame = stageFrame, .area = swap ? "mc" : "mc1", .item = d.intParam("item2"),
                                       .done = flag("done2"), .skipTo = end, .go = stageFrame + 1,
                                       .play = on("play2")}},
                                 frames("off"), frames("on"), {}, end},
                .reward = {.item = d.intParam("reward"), .taken = flag("rewardTaken"), .retire = d.intParam("retire")}};
  // clueFrame counts only when `clue` is given; on its own it has no effect.
  if (d.params.count("clue")) row.steps.sets.push_back({d.intParam("clueFrame"), flag("clue")});
  return row;
}

std::vector<stage::ParamDecl> twoStepParams() {
  using K = stage::ParamDecl::Kind;
  return {{"swap", K::Bool, true},
          itemParam(1, "item1"),
          flagParam(1, "done1"),
          {"play1", K::Bool, true},
          {"stage", K::Frame},
          itemParam(1, "item2", true),
          flagParam(1, "done2", true),
          {"play2", K::Bool, true},
          {"off", K::IntList},
          {"on", K::IntList},
          {"end", K::Frame, true},
          flagParam(1, "clue", true),
          {"clueFrame", K::Frame, true},
          itemParam(1, "reward", true),
          flagParam(1, "rewardTaken", true),
          intParam("retire", true, 1, 7)};
}

std::vector<stage::NeededChild> twoStepNeeds(const stage::SymbolDef& d) {
  // Has to choose the hotspots as twoStepRow does, or the check would ask for the wrong child on
  // each frame.
  const bool swap = d.params.count("swap") && d.params.at("swap").asBool();
  std::vector<stage::NeededChild> n{{"1", swap ? "mc1" : "mc"}, {std::to_string(d.intParam("stage")), swap ? "mc" : "mc1"}};
  if (d.intParam("reward") && d.intParam("end")) n.push_back({std::to_string(d.intParam("end")), "pt1"});
  return n;
}

std::vector<stage::NeededChild> lockNeeds(const stage::SymbolDef& d) {
  // An item stage adds mc1 on frame 2 and drops Down_btn from the dials frame. With dials 5, end
  // 30 and a solution of two faces it needs mc and mc1 on frames 1 and 2, pt1 on 30, and d1 and d2
  // on 5.
  const bool itemStage = d.textParam("form") == "ItemStage";
  const std::string dials = std::to_string(d.intParam("dials"));
  std::vector<stage::NeededChild> n{{"1", "mc"}};
  if (itemStage) n.push_back({"2", "mc1"});
  n.push_back({std::to_string(d.intParam("end")), "pt1"});
  for (std::size_t i = 1; i <= d.params.at("solution").asList().size(); ++i) n.push_back({dials, "d" + std::to_string(i)});
  if (!itemStage) n.push_back({dials, "Down_btn"});
  return n;
}

}  // namespace game1

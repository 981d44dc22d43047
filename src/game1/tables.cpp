#include "game1/tables.h"

#include "controller/game_controller.h"
#include "controller/records.h"

namespace game1 {

namespace {

void hideBack(StepClip& c) {
  if (auto* h = room::holderOf(c)) h->showBack(false);
}
void addObj3(StepClip& c) {
  if (auto* v = room::viewOf(c)) v->addObjFun(3);
}
void addObj5(StepClip& c) {
  if (auto* v = room::viewOf(c)) v->addObjFun(5);
}
void fillScene5(StepClip& c) {
  if (auto* g = c.game())
    for (int k : {1, 2, 3, 4}) g->records().v1.MArr5.push_back(k);
}
void retireClue3(controller::GameController& g) { g.MarrSpliceFun3(5); }
void retireClue5(controller::GameController& g) { g.MarrSpliceFun5(1); }
void paperLeaves(controller::GameController& g) { g.PanelSpliceFun(15); }

// The entry of a lock with a second level: `mc` hides the holder's back button and shows frame 2.
Step innerEntry(Flag solved, int end) {
  return Step{.frame = 1, .area = "mc", .skip = solved, .skipTo = end, .go = 2, .effect = hideBack};
}

// Entry and item slot of a puzzle behind an item (frames 1 and 2, then the puzzle on `stage`).
std::vector<Step> itemStage(int item, Flag used, int stageFrame) {
  return {Step{.frame = 1, .area = "mc", .skip = used, .skipTo = stageFrame, .go = 2},
          Step{.frame = 2, .area = "mc1", .item = item, .done = used, .skipTo = stageFrame, .go = stageFrame}};
}

// The scene children an opener plays at its end, and the immediate changes an opener's use makes.
constexpr const char* kOpenerChildren[] = {"door", "roap", "water"};
constexpr std::pair<const char*, void (*)(StepClip&)> kOpenerEffects[] = {{"fillScene5", fillScene5},
                                                                                  {"addObj5", addObj5}};

// What a lock's solving does besides, and the forms of its entry.
constexpr std::pair<const char*, void (*)(controller::GameController&)> kLockEffects[] = {
    {"retireClue3", retireClue3}, {"retireClue5", retireClue5}, {"paperLeaves", paperLeaves}};
constexpr std::pair<const char*, DialForm> kLockForms[] = {
    {"Template", DialForm::Template}, {"InputOffAtOnce", DialForm::InputOffAtOnce}, {"ItemStage", DialForm::ItemStage}};

template <class T, std::size_t N>
std::vector<std::string> namesOf(const std::pair<const char*, T> (&table)[N]) {
  std::vector<std::string> names;
  for (const auto& e : table) names.push_back(e.first);
  return names;
}

}  // namespace

OpenerRow openerRow(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return paramFlag(records, 1, d, name); };
  const int end = d.intParam("end");
  void (*effect)(StepClip&) = nullptr;
  for (const auto& [name, e] : kOpenerEffects)
    if (d.textParam("effect") == name) effect = e;
  OpenerRow row{.retire = d.intParam("retire"), .childOpen = flag("childOpen")};
  if (d.params.count("open"))
    row.steps = StepRow{{Step{.frame = 1, .item = d.intParam("item"), .done = flag("done"), .skipTo = 2, .go = 2},
                         Step{.frame = 2, .area = "mc1", .done = flag("open"), .skipTo = end, .go = 3, .play = true,
                              .effect = effect}},
                        {3}, {d.intParam("on")}, {}, end};
  else
    row.steps = StepRow{{Step{.frame = 1, .item = d.intParam("item"), .done = flag("done"), .skipTo = end, .go = 2,
                              .play = true, .shared = flag("shared"), .needs = flag("needs"), .effect = effect}},
                        {2}, {d.intParam("on")}, {}, end};
  for (const char* c : kOpenerChildren)
    if (d.textParam("child") == c) row.child = c;
  return row;
}

std::vector<stage::NeededChild> openerNeeds(const stage::SymbolDef& d) {
  if (!d.params.count("open")) return {{"1", "mc"}};
  return {{"1", "mc"}, {"2", "mc1"}};
}

std::vector<stage::ParamDecl> openerParams() {
  using K = stage::ParamDecl::Kind;
  return {itemParam(1),
          flagParam(1, "done"),
          flagParam(1, "open", true),
          flagParam(1, "shared", true),
          flagParam(1, "needs", true),
          {"on", K::Frame},
          {"end", K::Frame},
          intParam("retire", false, 1, 7),
          choiceParam("child", {std::begin(kOpenerChildren), std::end(kOpenerChildren)}, true),
          flagParam(1, "childOpen", true),
          choiceParam("effect", namesOf(kOpenerEffects), true)};
}

DialRow lockRow(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return paramFlag(records, 1, d, name); };
  DialRow row;
  for (const auto& [name, form] : kLockForms)
    if (d.textParam("form") == name) row.form = form;
  row.dialsFrame = d.intParam("dials");
  row.solved = flag("solved");
  const int end = d.intParam("end");
  row.steps = StepRow{row.form == DialForm::ItemStage ? itemStage(d.intParam("item"), flag("used"), row.dialsFrame)
                                                      : std::vector<Step>{innerEntry(row.solved, end)},
                      d.params.count("off") ? std::vector<int>{d.intParam("off")} : std::vector<int>{},
                      {d.intParam("on")}, {}, end};
  row.solution = {0};
  for (const auto& face : d.params.at("solution").asList()) row.solution.push_back(face.asInt());
  row.prerequisite = flag("needs");
  row.click = d.params.count("click") && d.params.at("click").asBool();
  for (const auto& [name, effect] : kLockEffects)
    if (d.textParam("effect") == name) row.effect = effect;
  row.openFrom = d.intParam("openFrom");
  row.showBackFrame = d.intParam("showBack");
  row.reward = {.item = d.intParam("reward"), .taken = flag("rewardTaken"), .retire = d.intParam("retire")};
  return row;
}

std::vector<stage::ParamDecl> lockParams() {
  using K = stage::ParamDecl::Kind;
  return {choiceParam("form", namesOf(kLockForms)),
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
          choiceParam("effect", namesOf(kLockEffects), true),
          {"openFrom", K::Frame},
          {"showBack", K::Frame, true},
          itemParam(1, "reward"),
          flagParam(1, "rewardTaken"),
          intParam("retire", false, 1, 7)};
}

TargetRow twoStepRow(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return paramFlag(records, 1, d, name); };
  auto on = [&](const char* name) { return d.params.count(name) && d.params.at(name).asBool(); };
  auto frames = [&](const char* name) {
    std::vector<int> f;
    for (const auto& v : d.params.at(name).asList()) f.push_back(v.asInt());
    return f;
  };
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
  const bool swap = d.params.count("swap") && d.params.at("swap").asBool();
  std::vector<stage::NeededChild> n{{"1", swap ? "mc1" : "mc"}, {std::to_string(d.intParam("stage")), swap ? "mc" : "mc1"}};
  if (d.intParam("reward") && d.intParam("end")) n.push_back({std::to_string(d.intParam("end")), "pt1"});
  return n;
}

std::vector<stage::NeededChild> lockNeeds(const stage::SymbolDef& d) {
  const bool itemStage = d.textParam("form") == "ItemStage";
  const std::string dials = std::to_string(d.intParam("dials"));
  std::vector<stage::NeededChild> n{{"1", "mc"}};
  if (itemStage) n.push_back({"2", "mc1"});
  n.push_back({std::to_string(d.intParam("end")), "pt1"});
  for (std::size_t i = 1; i <= d.params.at("solution").asList().size(); ++i) n.push_back({dials, "d" + std::to_string(i)});
  if (!itemStage) n.push_back({dials, "Down_btn"});
  return n;
}

Game1Tables game1Tables(controller::MyVar1& v) {
  Game1Tables t;



  t.openers = {
      {"G1OpenerS2M4",
       {StepRow{{Step{.frame = 1, .item = 2, .done = v.belt_hitted, .skipTo = 2, .go = 2},
                 Step{.frame = 2, .area = "mc1", .item = 3, .done = v.liver_hitted, .skipTo = 3, .go = 3},
                 Step{.frame = 3, .area = "mc2", .done = v.open1, .skipTo = 17, .go = 3, .play = true,
                      .effect = addObj3}},
                {4}, {16}, {}, 17},
        4, "door", v.open2}},
  };

  {
    // Water runs along m2, m4, m3, m5, m6, m7; each other segment shows one wrong angle of the first
    // piece along that order that is not at 0.
    auto at0 = [](std::vector<int> ps) {
      std::vector<std::pair<int, int>> v;
      for (int p : ps) v.push_back({p, 0});
      return v;
    };
    auto with = [](std::vector<std::pair<int, int>> v, int p, int a) {
      v.push_back({p, a});
      return v;
    };
    RotationRow r;
    r.steps = StepRow{{innerEntry(v.puzzlesolved7, 6)}, {}, {5}, {}, 6};
    r.start = {{2, 180}, {3, 180}, {4, 90}, {5, 180}, {6, 90}, {7, -90}};
    r.fixed = {8};
    r.segments = 14;
    r.flow = {{2, {{2, -90}}},
              {3, at0({2})},
              {4, at0({2, 4})},
              {5, with(at0({2}), 4, 180)},
              {7, with(at0({2}), 4, -90)},
              {6, at0({2, 4, 3})},
              {13, with(at0({2, 4}), 3, 180)},
              {9, at0({2, 4, 3, 5})},
              {11, at0({2, 4, 3, 5, 6})},
              {10, with(at0({2, 4, 3, 5}), 6, 90)},
              {12, at0({2, 4, 3, 5, 6, 7})},
              {8, with(at0({2, 4, 3, 5, 6}), 7, 180)},
              {14, with(at0({2, 4, 3, 5, 6}), 7, -90)}};
    r.solvedShown = {1, 3, 4, 6, 9, 11, 12};
    r.solvedHidden = {2, 5, 7, 8, 10};
    r.solved = v.puzzlesolved7;
    r.reward = {30, v.tool4_taken, 3};
    t.rotations = {{"G1PipesS1M3", r}};
  }

  t.swaps = {{"G1TilesS3M4",
              {StepRow{itemStage(25, v.piece1_hitted, 3), {4}, {10}, {}, 11}, 3, {0, 3, 5, 1, 6, 2, 4},
               {{}, {2, 3}, {1, 4}, {1, 4, 5}, {2, 3, 6}, {3, 6}, {4, 5}}, v.puzzlesolved5, 4, 0.4,
               {26, v.wood2_taken, 4}}}};

  auto pageUse = [](int item, bool& used, int skipTo, bool play) {
    return Step{.frame = 1, .item = item, .done = used, .skipTo = skipTo, .go = 2, .play = play};
  };
  t.wheelPages = {{"G1Page2",
                   {{StepRow{{pageUse(13, v.cutter_hitted, 5, true)}, {2, 6}, {4, 7}, {}, 8},
                     {14, v.rollar_taken, 0, 12}},
                    WheelRow{5, 3, 7, v.puzzlesolved3, 5, "ss"}}}};
  t.slotPages = {{"G1Page6",
                  {{StepRow{{pageUse(33, v.r2_hitted, 2, false)}, {3}, {4}, {}, 5}, {35, v.lader_taken, 0, 32}},
                   SlotRow{2,
                           {v.woods1_hitted, v.woods2_hitted, v.woods3_hitted, v.woods4_hitted},
                           v.All_woods, &v.woodsCount, 34, v.Ntotal, 3}}}};

  t.exits = {{"G1ExitS5M5",
              {StepRow{{Step{.frame = 1, .skip = v.c1_hitted, .skipTo = 3, .go = 2},
                        Step{.frame = 2, .area = "mc1", .item = 26, .done = v.c1_hitted, .skipTo = 3, .go = 3},
                        Step{.frame = 3, .area = "mc2", .item = 31, .done = v.c2_hitted, .skipTo = 31, .go = 4,
                             .play = true},
                        Step{.frame = 31, .area = "mc4", .item = 35, .done = v.c3_hitted, .skipTo = 104, .go = 32,
                             .play = true}},
                       {4, 32}, {30}, {}, 104},
               32, 92}}};
  return t;
}

}  // namespace game1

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
Step innerEntry(bool& solved, int end) {
  return Step{.frame = 1, .area = "mc", .skip = solved, .skipTo = end, .go = 2, .effect = hideBack};
}

// Entry and item slot of a puzzle behind an item (frames 1 and 2, then the puzzle on `stage`).
std::vector<Step> itemStage(int item, bool& used, int stageFrame) {
  return {Step{.frame = 1, .area = "mc", .skip = used, .skipTo = stageFrame, .go = 2},
          Step{.frame = 2, .area = "mc1", .item = item, .done = used, .skipTo = stageFrame, .go = stageFrame}};
}

}  // namespace

Game1Tables game1Tables(controller::MyVar1& v) {
  Game1Tables t;



  t.targets = {
      {"G1TargetS3M3",
       {StepRow{{Step{.frame = 1, .item = 16, .done = v.spaner_hitted, .skipTo = 6, .go = 2, .play = true},
                 Step{.frame = 6, .area = "mc1", .item = 20, .done = v.mag_hitted, .skipTo = 31, .go = 7,
                      .play = true}},
                {2, 7}, {5, 30}, {}, 31},
        {21, v.key_taken, 3}}},
      {"G1TargetS3M5",
       {StepRow{{Step{.frame = 1, .item = 6, .done = v.glass1_hitted, .skipTo = 7, .go = 2, .play = true},
                 Step{.frame = 7, .area = "mc1", .go = 8}},
                {2}, {6}, {{8, v.seen_1}}, 0},
        {}}},
      {"G1TargetS3M6",
       {StepRow{{Step{.frame = 1, .item = 23, .done = v.chain_hitted, .skipTo = 2, .go = 2},
                 Step{.frame = 2, .area = "mc1", .item = 22, .done = v.black2_hitted, .skipTo = 16, .go = 3,
                      .play = true}},
                {3}, {15}, {}, 16},
        {24, v.sant_taken, 6}}},
      {"G1TargetS4M4",
       {StepRow{{Step{.frame = 1, .area = "mc1", .item = 27, .done = v.lock_hitted, .skipTo = 2, .go = 2},
                 Step{.frame = 2, .area = "mc", .done = v.open6, .skipTo = 13, .go = 3, .play = true}},
                {3}, {12}, {}, 13},
        {28, v.arr_taken, 4}}},
  };

  t.openers = {
      {"G1OpenerS1M1", {oneUse(1, v.nife2_hitted, 9, 10, v.nife_hitted), 1}},
      {"G1OpenerS2M4",
       {StepRow{{Step{.frame = 1, .item = 2, .done = v.belt_hitted, .skipTo = 2, .go = 2},
                 Step{.frame = 2, .area = "mc1", .item = 3, .done = v.liver_hitted, .skipTo = 3, .go = 3},
                 Step{.frame = 3, .area = "mc2", .done = v.open1, .skipTo = 17, .go = 3, .play = true,
                      .effect = addObj3}},
                {4}, {16}, {}, 17},
        4, "door", v.open2}},
      {"G1OpenerS3M7",
       {StepRow{{Step{.frame = 1, .item = 7, .done = v.tool1_hitted, .skipTo = 2, .go = 2},
                 Step{.frame = 2, .area = "mc1", .done = v.open3, .skipTo = 10, .go = 3, .play = true,
                      .effect = fillScene5}},
                {3}, {9}, {}, 10},
        7}},
      {"G1OpenerS5M2",
       {StepRow{{Step{.frame = 1, .item = 11, .done = v.tool3_hitted, .skipTo = 2, .go = 2},
                 Step{.frame = 2, .area = "mc1", .done = v.open4, .skipTo = 10, .go = 3, .play = true}},
                {3}, {9}, {}, 10},
        2, "roap", v.open5}},
      {"G1OpenerS5M3",
       {StepRow{{Step{.frame = 1, .item = 30, .done = v.tool4_hitted, .skipTo = 2, .go = 2},
                 Step{.frame = 2, .area = "mc1", .done = v.open8, .skipTo = 16, .go = 3, .play = true}},
                {3}, {15}, {}, 16},
        3}},
      {"G1OpenerS5M4",
       {StepRow{{Step{.frame = 1, .item = 29, .done = v.eaty_hitted, .skipTo = 26, .go = 2, .play = true,
                      .needs = v.open8, .effect = addObj5}},
                {2}, {25}, {}, 26},
        4, "water", v.open7}},
  };

  t.animations = {{"G1Door", {v.open2, 22, 23, true, {}}},
                  {"G1Roap", {v.open5, 35, 36, false, {12, v.box1_taken}}},
                  {"G1Water", {v.open7, 19, 20, false, {}}}};

  t.dials = {
      {"G1LockS4M1",
       {StepRow{{innerEntry(v.puzzlesolved1, 6)}, {3}, {5}, {}, 6}, DialForm::Template, 2,
        {0, 2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1}, v.seen_1, v.puzzlesolved1, true,
        retireClue3, 3, 3, {7, v.tool1_taken, 1}}},
      {"G1LockS1M2",
       {StepRow{{innerEntry(v.puzzlesolved2, 7)}, {3}, {6}, {}, 7}, DialForm::Template, 2, {0, 4, 3, 8, 6},
        v.seen_2, v.puzzlesolved2, true, retireClue5, 3, 3, {8, v.tool2_taken, 2}}},
      {"G1LockS2M2",
       {StepRow{itemStage(14, v.rollar_hitted, 3), {4}, {6}, {}, 7}, DialForm::ItemStage, 3,
        {0, 1, 4, 2, 3, 1, 2, 5, 4}, v.seen_4, v.puzzlesolved4, false, paperLeaves, 4, 0,
        {16, v.spaner_taken, 2}}},
      {"G1LockS3M2",
       {StepRow{{innerEntry(v.puzzlesolved6, 7)}, {}, {6}, {}, 7}, DialForm::InputOffAtOnce, 2,
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 5, 4, 6, 4, 1, 1, 5, 7, 6, 4, 6, 4, 6, 4, 1, 5, 4, 1, 5, 7, 1, 6, 7, 6, 7}, {},
        v.puzzlesolved6, false, nullptr, 3, 3, {27, v.lock_taken, 2}}},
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
  t.pages = {
      {"G1Page1", {StepRow{{pageUse(9, v.stick1_hitted, 7, true)}, {2}, {6}, {}, 7}, {10, v.axe1_taken, 0, 8}}},
      {"G1Page4", {StepRow{{pageUse(17, v.roap1_hitted, 2, false)}, {}, {}, {}, 2}, {20, v.magnut1_taken, 0, 19}}},
      {"G1Page5", {StepRow{{pageUse(4, v.wood2_hitted, 2, false)}, {}, {}, {}, 2}, {29, v.eaty_taken, 0, 28}}},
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

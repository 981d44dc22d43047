// Game 3's item targets, opener, event animation and locks on the shipped content.
#include <cstdio>
#include <functional>

#include "game3/fixture.h"
#include "room/params.h"

namespace g3test {
namespace {

struct Place {
  int s = 0, k = 0;
};

// Scene and close-up from a row's class name ("G3Target5_4").
Place placeOf(const char* cls) {
  Place p;
  std::sscanf(cls, "G3Target%d_%d", &p.s, &p.k);
  return p;
}

// The single-stage item targets as the content configures them, their flags on the run's records.
struct Target {
  std::string cls;
  int item, last, reward;
  room::Flag flag;
};
std::vector<Target> targets(controller::Records& records) {
  std::vector<Target> out;
  for (const auto& [name, def] : test_support::shippedContent(3).symbols)
    if (def.className == "ItemTarget")
      out.push_back({name, def.intParam("item"), def.intParam("last"), def.intParam("reward"),
                     room::namedFlag(records, 3, def.textParam("flag"))});
  EXPECT_EQ(out.size(), 11u) << "the content's single-stage targets";
  return out;
}

// Item 11 has an icon but no use anywhere.
constexpr int kNoUse = 11;

TEST_F(Game3, TargetsIgnoreATapWithTheWrongItemOrNone) {
  for (const auto& row : targets(records)) {
    const Place p = placeOf(row.cls.c_str());
    SCOPED_TRACE(row.cls);
    v3.reset_fun();
    hold({kNoUse, row.item});
    show(p.s);
    open(p.s, p.k);
    touch(cnt(p.s, p.k), "mc1");
    select(kNoUse);
    touch(cnt(p.s, p.k), "mc1");
    settle();
    EXPECT_EQ(cnt(p.s, p.k)->currentFrame(), 1);
    EXPECT_FALSE(row.flag.isSet());
    EXPECT_EQ(game_->icon(kNoUse)->currentFrame(), 2);
    EXPECT_EQ(v3.array, (controller::IntList{kNoUse, row.item}));
    EXPECT_TRUE(reaches(cnt(p.s, p.k)->child("mc1"))) << "the target stays ready";
  }
}

// Items 9 and 20 leave the inventory at whichever of their two targets is used second.
TEST_F(Game3, SharedItemsLeaveAtTheSecondOfTheirTargets) {
  struct Case {
    int item;
    Place first, second;
  };
  const std::vector<Case> cases{
      {9, {5, 4}, {1, 1}}, {9, {1, 1}, {5, 4}}, {20, {6, 3}, {2, 2}}, {20, {2, 2}, {6, 3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item) + " first in scene " + std::to_string(c.first.s));
    v3.reset_fun();
    hold({c.item});
    for (const bool last : {false, true}) {
      const Place p = last ? c.second : c.first;
      show(p.s);
      open(p.s, p.k);
      select(c.item);
      touch(cnt(p.s, p.k), "mc1");
      EXPECT_EQ(held(c.item), !last);
      EXPECT_FALSE(game_->inputEnabled());
      if (!last) {
        EXPECT_EQ(game_->icon(c.item)->alpha(), 0);
        EXPECT_EQ(game_->icon(c.item)->currentFrame(), 1);
        // Still held but no longer selected: its place is not highlighted, nor its description shown.
        EXPECT_EQ(game_->marker(0)->currentFrame(), 1);
        EXPECT_EQ(game_->ntxt()->currentLabel(), "end");
      }
      settle();
      EXPECT_TRUE(game_->inputEnabled());
      if (!last) EXPECT_EQ(game_->icon(c.item)->alpha(), 1);
      back(p.s);
    }
    EXPECT_TRUE(v3.array.empty());
  }
}

// Every flag is set at the tap, so a target shown with its flag set (a continued game saved during its
// animation, or a close-up opened again) shows its last frame with its reward ready.
TEST_F(Game3, ATargetWhoseFlagIsSetOpensOnItsLastFrame) {
  for (const auto& row : targets(records)) {
    const Place p = placeOf(row.cls.c_str());
    SCOPED_TRACE(row.cls);
    v3.reset_fun();
    row.flag.set();
    show(p.s);
    open(p.s, p.k);
    EXPECT_EQ(cnt(p.s, p.k)->currentFrame(), row.last);
    EXPECT_TRUE(game_->inputEnabled());
    if (row.reward) EXPECT_TRUE(reaches(cnt(p.s, p.k)->child("pt2")));
  }
}

// The clips with more than one stage or no close-up, shown again with the flags their taps set.
TEST_F(Game3, StagedClipsShowTheStateTheirFlagsGive) {
  struct Case {
    const char* what;
    std::function<void()> flags;
    Place at;                 // k 0: the opener on scene 5 itself
    int frame;
    const char* waiting;      // child that takes the next tap (nullptr: none)
  };
  const std::vector<Case> cases{
      {"two-stage after item 2", [this] { v3.HitArr[2] = 0; }, {5, 3}, 18, "mc2"},
      {"two-stage after both", [this] { v3.HitArr[2] = v3.HitArr[32] = 0; }, {5, 3}, 32, "pt2"},
      {"item 12 after its first use", [this] { v3.HitArr[12] = 0; }, {1, 4}, 1, "mc1"},
      {"item 12 after both uses", [this] { v3.HitArr[12] = 0; v3.PuzzleArr[7] = "Done"; }, {1, 4}, 14, "pt2"},
      {"opener after item 35", [this] { v3.HitArr[35] = 0; }, {5, 0}, 18, nullptr},
      {"event animation played", [this] { v3.MArr5.push_back(2); v3.PuzzleArr[11] = "Done"; }, {5, 2}, 36,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    v3.reset_fun();
    c.flags();
    show(c.at.s);
    stage::Clip* clip = view(c.at.s).clip("op35");
    if (c.at.k) {
      open(c.at.s, c.at.k);
      clip = cnt(c.at.s, c.at.k);
    }
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->currentFrame(), c.frame);
    EXPECT_TRUE(game_->inputEnabled());
    if (c.waiting) EXPECT_TRUE(reaches(clip->child(c.waiting)));
    if (std::string(c.what).rfind("two-stage after item 2", 0) == 0)
      EXPECT_EQ(clip->child("d2")->alpha(), 0);
  }
}

TEST_F(Game3, TheTwoStageTargetTakesItem32AfterReopening) {
  v3.HitArr[2] = 0;
  hold({32});
  show(5);
  open(5, 3);
  select(32);
  touch(cnt(5, 3), "mc2");
  EXPECT_EQ(v3.HitArr[32], 0);
  EXPECT_FALSE(held(32));
  advance(150);  // the layer fades in first; the second animation follows the fade
  EXPECT_EQ(cnt(5, 3)->currentFrame(), 18);
  EXPECT_GT(cnt(5, 3)->child("d2")->alpha(), 0);
  settle();
  EXPECT_EQ(cnt(5, 3)->currentFrame(), 32);
  EXPECT_TRUE(game_->inputEnabled());
}

TEST_F(Game3, TheEventAnimationPlaysOnceWithInputOff) {
  v3.MArr5.push_back(2);
  show(5);
  open(5, 2);
  EXPECT_EQ(v3.PuzzleArr[11], "Done");
  EXPECT_FALSE(game_->inputEnabled());
  settle();
  EXPECT_EQ(cnt(5, 2)->currentFrame(), 36);
  EXPECT_TRUE(game_->inputEnabled());
  back(5);
  open(5, 2);
  EXPECT_EQ(cnt(5, 2)->currentFrame(), 36);
  EXPECT_TRUE(game_->inputEnabled());
}

// A lock opens only with its code and its prerequisite both in place at a dial tap.
TEST_F(Game3, LocksOpenOnlyOnceTheirPrerequisiteHolds) {
  struct Case {
    Place at;
    int solved;
    std::vector<int> faces;
    std::function<void()> prerequisite;
    bool opens;
  };
  auto sixUsed = [this](int n) {
    return [this, n] {
      const int items[] = {29, 3, 1, 27, 18, 7};
      for (int i = 0; i < n; ++i) v3.HitArr[items[i]] = 0;
    };
  };
  const std::vector<Case> cases{
      {{5, 5}, 6, {2, 3, 4, 1}, sixUsed(5), false},
      {{5, 5}, 6, {2, 3, 4, 1}, sixUsed(6), true},
      {{6, 1}, 4, {3, 5, 1}, [] {}, false},
      {{6, 1}, 4, {3, 5, 1}, [this] { v3.PuzzleArr[11] = "Done"; }, true},
      {{2, 5}, 3, {4, 2, 1, 3}, [this] { v3.openArr[2] = "open"; }, false},  // item 9 used in scene 5 only
      {{2, 5}, 3, {4, 2, 1, 3}, [this] { v3.HitArr[9] = 0; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("lock " + std::to_string(c.solved) + (c.opens ? " with" : " without") + " its prerequisite");
    v3.reset_fun();
    c.prerequisite();
    show(c.at.s);
    open(c.at.s, c.at.k);
    touch(cnt(c.at.s, c.at.k), "rc");
    sound.once.clear();
    int taps = 0;
    for (std::size_t d = 0; d < c.faces.size(); ++d) {
      tapTimes(cnt(c.at.s, c.at.k), "d" + std::to_string(d + 1), c.faces[d] - 1);
      taps += c.faces[d] - 1;
    }
    EXPECT_EQ(sound.once, std::vector<std::string>(taps, "click"));
    EXPECT_EQ(v3.PuzzleArr[c.solved] == "Done", c.opens);
    settle();
    EXPECT_EQ(cnt(c.at.s, c.at.k)->currentFrame() > 2, c.opens);
  }
}

}  // namespace
}  // namespace g3test

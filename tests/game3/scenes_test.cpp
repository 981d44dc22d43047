// Game 3's scenes on the shipped content: hotspot lists, pickups, mirror pictures and what each view
// reopens when it is shown again.
#include <functional>

#include "game3/fixture.h"

namespace g3test {
namespace {

TEST_F(Game3, ANewRunShowsEveryHotspotActiveButTheFirstTwoOfScene5) {
  for (int s = 1; s <= 6; ++s) {
    show(s);
    for (int k = 1; k <= controller::kSceneHotspots[3][s]; ++k)
      EXPECT_EQ(active(s, k), !(s == 5 && k <= 2)) << "scene " << s << " hotspot " << k;
  }
}

TEST_F(Game3, HotspotOneOfScene5NeverOpens) {
  const std::vector<std::function<void()>> progress{
      [] {},
      [this] { v3.MArr5.push_back(2); },                        // the opener used
      [this] { v3.MArr5 = {0}; v3.PuzzleArr[4] = "Done"; },  // everything done
  };
  for (std::size_t i = 0; i < progress.size(); ++i) {
    v3.reset_fun();
    progress[i]();
    show(5);
    open(5, 1);
    EXPECT_EQ(closeup(5, 1)->currentFrame(), 1) << "case " << i;
    EXPECT_EQ(v3.TopCount, 0) << "case " << i;
    EXPECT_FALSE(active(5, 1));
  }
}

// Each mirror's done condition, its reward picture, and the partial states that leave it closed.
TEST_F(Game3, MirrorsShowTheirDoneLookAndHideTakenRewards) {
  struct Case {
    int s, k;
    std::function<void()> done;
    int picture;  // 0: the done look pictures nothing
  };
  auto used = [this](std::vector<int> items) {
    return [this, items] {
      for (int i : items) v3.HitArr[i] = 0;
    };
  };
  auto solved = [this](int i) { return [this, i] { v3.PuzzleArr[i] = "Done"; }; };
  auto opened = [this](int i) { return [this, i] { v3.openArr[i] = "open"; }; };
  const std::vector<Case> cases{
      {1, 1, used({9}), 0},
      {1, 2, used({17}), 18},
      {1, 3, solved(1), 10},
      {1, 4, [this] { v3.HitArr[12] = 0; v3.PuzzleArr[7] = "Done"; }, 16},
      {2, 3, used({22}), 23},
      {2, 4, used({15}), 24},
      {2, 5, solved(3), 12},
      {2, 6, solved(2), 28},
      {3, 2, solved(8), 30},
      {3, 3, used({23, 31}), 36},
      {4, 1, used({10, 13, 14}), 27},
      {4, 2, used({29, 3, 1, 27, 18, 7}), 0},
      {4, 3, used({28}), 20},
      {5, 3, used({2}), 0},
      {5, 4, opened(2), 29},
      {5, 5, solved(6), 15},
      {5, 6, used({30}), 31},
      {6, 1, solved(4), 13},
      {6, 3, opened(4), 0},
      {6, 4, solved(5), 14},
  };
  std::size_t configured = 0;
  for (const auto& [name, def] : library.symbols) configured += def.className == "Mirror" && def.scope == "game3";
  ASSERT_EQ(cases.size(), configured);
  for (const auto& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.s) + " close-up " + std::to_string(c.k));
    v3.reset_fun();
    show(c.s);
    EXPECT_EQ(closeup(c.s, c.k)->currentFrame(), 1);
    c.done();
    show(c.s);
    ASSERT_EQ(closeup(c.s, c.k)->currentFrame(), 3);
    stage::DisplayObject* pt = closeup(c.s, c.k)->child("pt2");
    if (!c.picture) {
      EXPECT_EQ(pt, nullptr);
      continue;
    }
    ASSERT_NE(pt, nullptr);
    EXPECT_TRUE(pt->visible());
    v3.ObjArr[c.picture] = 0;
    show(c.s);
    EXPECT_FALSE(closeup(c.s, c.k)->child("pt2")->visible());
  }
}

TEST_F(Game3, MirrorsStayClosedUntilTheirWholeConditionHolds) {
  struct Case {
    int s, k;
    std::function<void()> partial;
    int closedFrame;
  };
  const std::vector<Case> cases{
      {4, 1, [this] { v3.HitArr[10] = v3.HitArr[13] = 0; }, 1},
      {4, 2, [this] { for (int i : {29, 3, 1, 27, 18}) v3.HitArr[i] = 0; }, 1},
      {3, 3, [this] { v3.HitArr[31] = 0; }, 1},
      {1, 4, [this] { v3.HitArr[12] = 0; }, 1},                 // only the first use of item 12
      {5, 4, [this] { v3.HitArr[9] = 0; }, 1},                  // item 9 used in scene 1 only
      {6, 3, [this] { v3.HitArr[20] = 0; }, 1},                 // item 20 used in scene 2 only
      {5, 4, [this] { v3.HitArr[9] = 0; v3.openArr[2] = "open"; }, 3},
      {5, 3, [this] { v3.HitArr[2] = v3.HitArr[32] = 0; }, 3},  // no further look after item 32
  };
  for (const auto& c : cases) {
    v3.reset_fun();
    c.partial();
    show(c.s);
    EXPECT_EQ(closeup(c.s, c.k)->currentFrame(), c.closedFrame) << "scene " << c.s << " close-up " << c.k;
  }
}

TEST_F(Game3, APickupStartsOnThePressAndStaysTakenInANewView) {
  show(3);
  stage::Clip* p = view(3).clip("p5");
  stage::DisplayObject* pt = p->child("pt2");
  ASSERT_TRUE(reaches(pt));
  stage_->pointerDown(centre(pt));
  EXPECT_FALSE(pt->visible());
  EXPECT_EQ(v3.ObjArr[5], 0);
  EXPECT_TRUE(held(5));
  stage_->pointerUp({700, 400});  // released elsewhere: nothing is undone
  settle();
  EXPECT_TRUE(held(5));
  show(3);
  EXPECT_FALSE(view(3).clip("p5")->child("pt2")->visible());
}

// With more than INVCount items held, a press on an object or a reward does nothing and the object
// stays pressable.
TEST_F(Game3, PressesAreRefusedAboveTheInventoryLimit) {
  struct Case {
    int s, k;  // k 0: the plain pickup `item` on the view
    int item;
    std::function<void()> state;
  };
  const std::vector<Case> cases{
      {1, 0, 1, [] {}},
      {1, 3, 10, [this] { v3.PuzzleArr[1] = "Done"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    v3.reset_fun();
    c.state();
    hold(std::vector<int>(MyVar3::INVCount + 1, 11));
    show(c.s);
    if (c.k) open(c.s, c.k);
    stage::Clip* host = c.k ? cnt(c.s, c.k) : view(c.s).clip("p" + std::to_string(c.item));
    ASSERT_NE(host, nullptr);
    touch(host, "pt2");
    EXPECT_TRUE(host->child("pt2")->visible());
    EXPECT_EQ(v3.ObjArr[c.item], 1);
    EXPECT_FALSE(held(c.item));
    v3.array.resize(MyVar3::INVCount);  // at the limit a press is taken
    touch(host, "pt2");
    EXPECT_FALSE(host->child("pt2")->visible());
    EXPECT_EQ(v3.ObjArr[c.item], 0);
    EXPECT_EQ(v3.array.front(), c.item);
    settle();
  }
}

// A reward's press hides it before the flight starts, retires its hotspot and leaves the close-up open;
// the back button closes it, the done look shows no reward and the hotspot no longer responds.
TEST_F(Game3, ATakenRewardRetiresItsHotspotOnlyWhenTheCloseUpCloses) {
  v3.PuzzleArr[1] = "Done";
  show(1);
  open(1, 3);
  ASSERT_EQ(cnt(1, 3)->currentFrame(), 16);
  stage::DisplayObject* pt = cnt(1, 3)->child("pt2");
  stage_->pointerDown(centre(pt));
  EXPECT_FALSE(pt->visible());
  EXPECT_TRUE(held(10));
  EXPECT_EQ(v3.MArr1, (controller::IntList{0, 1, 2, 4}));
  EXPECT_EQ(v3.TopCount, 0);
  stage_->pointerUp(centre(pt));
  settle();
  EXPECT_EQ(closeup(1, 3)->currentFrame(), 2);
  back(1);
  EXPECT_EQ(closeup(1, 3)->currentFrame(), 3);
  EXPECT_FALSE(closeup(1, 3)->child("pt2")->visible());
  EXPECT_FALSE(active(1, 3));
  open(1, 3);
  EXPECT_EQ(closeup(1, 3)->currentFrame(), 3);
}

// What a view shows again (a scene change or a continued game): the close-up TopCount while its
// hotspot is still listed, nothing once the hotspot was retired.
TEST_F(Game3, AShownViewReopensItsCloseUpOnlyWhileItIsListed) {
  struct Case {
    int s, k;
    std::function<void()> state;
    bool reopens;
  };
  const std::vector<Case> cases{
      {3, 2, [] {}, true},
      {3, 2, [this] { v3.PuzzleArr[8] = "Done"; }, true},
      {3, 2, [this] { v3.MArr3 = {0, 1, 3}; }, false},
      {4, 2, [this] { for (int i : {29, 3, 1, 27, 18, 7}) v3.HitArr[i] = 0; }, true},
      {4, 2, [this] { v3.MArr4 = {0, 1, 3}; }, false},
  };
  for (const auto& c : cases) {
    v3.reset_fun();
    c.state();
    v3.TopCount = c.k;
    show(c.s);
    EXPECT_EQ(closeup(c.s, c.k)->currentFrame() == 2, c.reopens) << "scene " << c.s << " close-up " << c.k;
  }
}

// The six-slot close-up opens on its done look after it is filled, until the lock of scene 5 retires it.
TEST_F(Game3, TheFilledSixSlotsReopenUntilTheLockOfScene5IsSolved) {
  for (int i : {29, 3, 1, 27, 18, 7}) v3.HitArr[i] = 0;
  show(4);
  for (int round = 0; round < 2; ++round) {
    open(4, 2);
    ASSERT_EQ(closeup(4, 2)->currentFrame(), 2);
    EXPECT_EQ(cnt(4, 2)->currentFrame(), 6);
    back(4);
    EXPECT_EQ(closeup(4, 2)->currentFrame(), 3);
  }
  show(5);
  open(5, 5);
  touch(cnt(5, 5), "rc");
  const int taps[] = {1, 2, 3, 0};  // faces 2, 3, 4, 1
  for (int d = 1; d <= 4; ++d) tapTimes(cnt(5, 5), "d" + std::to_string(d), taps[d - 1]);
  EXPECT_EQ(v3.PuzzleArr[6], "Done");
  EXPECT_EQ(v3.MArr4, (controller::IntList{0, 1, 3}));
  settle();
  show(4);
  EXPECT_FALSE(active(4, 2));
  open(4, 2);
  EXPECT_EQ(closeup(4, 2)->currentFrame(), 3);
}

TEST_F(Game3, EveryPanelPageCanBeClosed) {
  for (int frame = 2; frame <= 8; ++frame) {
    stage_->step([&] { game_->panel()->gotoAndStop(frame); });
    stage::DisplayObject* pcl = game_->panel()->child("pcl");
    ASSERT_NE(pcl, nullptr) << "page " << frame;
    ASSERT_TRUE(reaches(pcl)) << "page " << frame;
    touch(pcl);
    EXPECT_EQ(game_->panel()->currentFrame(), 1) << "page " << frame;
    EXPECT_EQ(game_->ntxt()->currentLabel(), "end");
  }
}

}  // namespace
}  // namespace g3test

namespace g3test {
namespace {

// An open close-up covers its whole view: the pickups, the opener and the other hotspots lie under it.
TEST_F(Game3, AnOpenCloseUpCoversEverythingOnItsView) {
  v3.MArr5.push_back(2);
  show(5);
  room::SceneViewClip& v = view(5);
  std::vector<stage::DisplayObject*> under{v.clip("p9")->child("pt2"), v.clip("op35")->child("mc1")};
  for (int k = 2; k <= 6; ++k) under.push_back(v.hotspot(k));
  for (auto* o : under) ASSERT_TRUE(reaches(o)) << o->name();
  open(5, 3);
  for (auto* o : under) EXPECT_FALSE(reaches(o)) << o->name();
  EXPECT_TRUE(reaches(cnt(5, 3)->child("mc1")));
}

// The lamp's glow in scene 3 lets the press through to item 4; the sign of scene 6 takes input.
TEST_F(Game3, TheClickThroughGlowPassesTapsAndTheSignTakesThem) {
  show(3);
  EXPECT_FALSE(view(3).child("glow")->inputEnabled());
  EXPECT_TRUE(reaches(view(3).clip("p4")->child("pt2")));
  show(6);
  EXPECT_TRUE(view(6).child("sign")->inputEnabled());
  EXPECT_TRUE(view(6).child("sign")->takesInput());
}

}  // namespace
}  // namespace g3test

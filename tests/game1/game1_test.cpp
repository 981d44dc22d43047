// Game 1's clips on the shipped content: a controller on a stage of its own, record states set
// directly, and touches through the stage's hit test.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/loader.h"
#include "controller/harness.h"
#include "game1/game1.h"
#include "game1/scene.h"

namespace {

using controller::MyVar1;
using ctrl_test::readFile;

class Game1 : public ::testing::Test {
 protected:
  void SetUp() override {
    controller::resetRecords();
    controller::registerClasses(registry, services);
    game1::registerClasses(registry);
    registry.add("TestRoot", [this](stage::Stage& s, const stage::SymbolDef* d) {
      return std::make_shared<ctrl_test::TestRoot>(s, d);
    });
    for (const char* f : {"game1.json", "game1-scenes.json"}) {
      const std::string path = std::string(VORN_TEST_DIR) + "/../content/" + f;
      ASSERT_EQ(content::parseSymbols(readFile(path), f, library), "");
    }
    stage::SymbolDef root;
    root.name = root.className = "TestRoot";
    library.symbols["TestRoot"] = root;
    library.app.root = "TestRoot";
    ASSERT_EQ(content::validate(library, registry), "");
    stage_ = std::make_unique<stage::Stage>(library, registry);
    stage_->start("TestRoot");
    root_ = dynamic_cast<ctrl_test::TestRoot*>(stage_->root());
    auto made = stage_->create("Vorn1");
    game_ = dynamic_cast<controller::GameController*>(made.get());
    root_->game = game_;
    stage_->step([&] {
      root_->addChild(made);
      game_->gotoAndStop(2);
      game_->startFun();
      game_->gotoAndStop("main");
    });
  }

  void show(const char* label) {
    stage_->step([&] { game_->gotoAndStop("finalpages" == std::string(label) ? "f4" : label); });
  }
  // Leaves the scene frame and comes back, so its holder is created afresh (as a continued game).
  void reshow(const char* label) {
    stage_->step([&] { game_->gotoAndStop(std::string(label) == "main" ? "f1" : "main"); });
    stage_->step([&] { game_->gotoAndStop(label); });
  }
  game1::SceneViewClip& view(int s) {
    return *game_->clip("dor" + std::to_string(s))->childAs<game1::SceneViewClip>("dor");
  }
  stage::Clip* cnt(int s, int k) { return view(s).closeup(k)->clip("cnt"); }
  // The middle of the object's first hittable look (its origin when it has none of its own).
  static stage::Point centre(stage::DisplayObject* obj) {
    if (auto* c = dynamic_cast<stage::Clip*>(obj))
      for (const auto* l : c->currentLooks())
        if (l->hittable) return obj->localToStage({l->x + l->w / 2, l->y + l->h / 2});
    return obj->localToStage({0, 0});
  }
  void touch(stage::DisplayObject* obj) {
    ASSERT_NE(obj, nullptr);
    const stage::Point p = centre(obj);
    stage_->pointerDown(p);
    stage_->pointerUp(p);
  }
  void open(int s, int k) { touch(view(s).hotspot(k)); }
  bool reaches(stage::DisplayObject* obj) {
    for (auto* o = stage_->hitTest(centre(obj)); o; o = o->parent())
      if (o == obj) return true;
    return false;
  }

  ctrl_test::FakeSound sound;
  ctrl_test::FakeStores stores;
  ctrl_test::NoNetwork network;
  ctrl_test::NoBrowser browser;
  platform::Lifecycle lifecycle;
  ctrl_test::NoAds ads;
  platform::Services services{sound, stores, network, browser, lifecycle, ads};
  stage::ClassRegistry registry;
  stage::Library library;
  std::unique_ptr<stage::Stage> stage_;
  ctrl_test::TestRoot* root_ = nullptr;
  controller::GameController* game_ = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// Locks: every lock refuses a wrong face and a missing clue, and opens on its solution.

struct LockCase {
  const char* label;
  int scene, closeup;
  bool* clue;       // null: none
  bool* itemUsed;   // the item stage already passed, or null
  std::vector<int> taps;  // taps per dial, d1..dN
  bool* solved;
};

class Locks : public Game1, public ::testing::WithParamInterface<std::tuple<LockCase, int>> {};

TEST_P(Locks, OpenOnlyOnSolutionAndClue) {
  const auto& [lc, variant] = GetParam();  // 0 solution and clue, 1 a wrong face, 2 no clue
  if (lc.clue == nullptr && variant == 2) GTEST_SKIP() << "this lock has no clue";
  if (lc.clue) *lc.clue = variant != 2;
  if (lc.itemUsed) *lc.itemUsed = true;
  show(lc.label);
  open(lc.scene, lc.closeup);
  stage::Clip* lock = cnt(lc.scene, lc.closeup);
  if (!lc.itemUsed) touch(lock->child("mc"));
  std::vector<int> taps = lc.taps;
  if (variant == 1) {
    // One tap too many on a dial (one that must stay on face 1 where there is one): dials do not
    // wrap, so the lock stays shut.
    auto untouched = std::find(taps.begin(), taps.end(), 0);
    *(untouched != taps.end() ? untouched : taps.begin()) += 1;
  }
  for (std::size_t i = 0; i < taps.size(); ++i)
    for (int t = 0; t < taps[i]; ++t) touch(lock->child("d" + std::to_string(i + 1)));
  EXPECT_EQ(*lc.solved, variant == 0);
  stage_->advance(3000);
  if (variant == 0) EXPECT_EQ(lock->currentLabel(), "end");
  else EXPECT_NE(lock->currentLabel(), "end");
}

std::vector<int> p6Taps() {
  std::vector<int> faces{1, 1, 1, 1, 1, 1, 1, 1, 5, 4, 6, 4, 1, 1, 5, 7, 6, 4, 6, 4, 6, 4, 1, 5, 4, 1, 5, 7, 1, 6, 7, 6, 7};
  for (int& f : faces) f -= 1;
  return faces;
}

INSTANTIATE_TEST_SUITE_P(
    Game1Locks, Locks,
    ::testing::Combine(
        ::testing::Values(
            LockCase{"f3", 4, 1, &MyVar1::seen_1, nullptr, {1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0},
                     &MyVar1::puzzlesolved1},
            LockCase{"main", 1, 2, &MyVar1::seen_2, nullptr, {3, 2, 7, 5}, &MyVar1::puzzlesolved2},
            LockCase{"f1", 2, 2, &MyVar1::seen_4, &MyVar1::rollar_hitted, {0, 3, 1, 2, 0, 1, 4, 3}, &MyVar1::puzzlesolved4},
            LockCase{"f2", 3, 2, nullptr, nullptr, p6Taps(), &MyVar1::puzzlesolved6}),
        ::testing::Values(0, 1, 2)));

// ---------------------------------------------------------------------------------------------------
// Games saved at awkward moments

TEST_F(Game1, OpenerSavedDuringItsAnimationFinishesOnContinue) {
  MyVar1::tool3_hitted = MyVar1::open4 = true;
  MyVar1::MArr5 = {0, 2, 3, 4};
  MyVar1::TopCount = 2;
  MyVar1::HitClip = true;
  show("f4");
  stage_->advance(50);
  EXPECT_EQ(MyVar1::MArr5, (controller::IntList{0, 3, 4}));
  EXPECT_EQ(MyVar1::TopCount, 0);
  EXPECT_FALSE(MyVar1::HitClip);
  EXPECT_EQ(view(5).closeup(2)->currentFrame(), 1);
  stage_->advance(2000);
  stage::Clip* roap = view(5).clip("roap");
  EXPECT_EQ(roap->currentLabel(), "end");
  EXPECT_TRUE(MyVar1::open5);
  EXPECT_TRUE(reaches(roap->child("pt1")));
}

TEST_F(Game1, KnifeOpenerSavedMidwayLeavesItsWoodPieceReachable) {
  MyVar1::nife2_hitted = true;
  MyVar1::TopCount = 1;
  MyVar1::HitClip = true;
  reshow("main");
  stage_->advance(50);
  EXPECT_EQ(MyVar1::MArr1, (controller::IntList{0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(view(1).closeup(1)->currentLabel(), "end");
  EXPECT_TRUE(reaches(view(1).closeup(1)->child("pt1")));
}

TEST_F(Game1, SavedTopCountOfARetiredCloseupReopensNothing) {
  MyVar1::MArr2 = {0, 2};
  MyVar1::TopCount = 5;
  MyVar1::HitClip = true;
  show("f1");
  EXPECT_EQ(MyVar1::TopCount, 0);
  EXPECT_FALSE(MyVar1::HitClip);
  EXPECT_EQ(view(2).closeup(5)->currentFrame(), 1);
  open(2, 2);
  EXPECT_EQ(MyVar1::TopCount, 2);
}

TEST_F(Game1, ExitShownAfterItsLastItemEndsTheGameWithoutTheOverlay) {
  MyVar1::c1_hitted = MyVar1::c2_hitted = MyVar1::c3_hitted = true;
  MyVar1::MArr5 = {0, 5};
  MyVar1::TopCount = 5;
  show("f4");
  EXPECT_EQ(game_->currentLabel(), "finalpages");
}

// ---------------------------------------------------------------------------------------------------
// Scene template

TEST_F(Game1, AClosedRetiredCloseupStaysShutAcrossVisits) {
  open(1, 4);
  touch(cnt(1, 4)->child("pt1"));
  stage_->advance(1700);
  EXPECT_EQ(view(1).closeup(4)->currentFrame(), 2);  // open until Back
  touch(view(1).holder()->backButton());
  reshow("main");
  open(1, 4);
  EXPECT_EQ(MyVar1::TopCount, 0);
  EXPECT_EQ(view(1).closeup(4)->currentFrame(), 1);
}

TEST_F(Game1, TwoStageTargetWaitsOnItsSecondStageAfterLeaving) {
  MyVar1::chain_hitted = true;
  show("f2");
  open(3, 6);
  EXPECT_EQ(cnt(3, 6)->currentLabel(), "s1");
  EXPECT_TRUE(reaches(cnt(3, 6)->child("mc1")));
}

TEST_F(Game1, WrongItemAtATargetDoesNothingAndKeepsTheSelection) {
  MyVar1::array = {5, 9};
  show("f2");
  stage_->step([&] { game_->loopFun(); });
  touch(game_->icon(9));
  open(3, 1);
  touch(cnt(3, 1)->child("mc"));
  EXPECT_FALSE(MyVar1::stone1_hitted);
  EXPECT_EQ(cnt(3, 1)->currentFrame(), 1);
  EXPECT_EQ(game_->icon(9)->currentFrame(), 2);
}

}  // namespace

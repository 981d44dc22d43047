// Game 1's clips on the shipped content: a controller on a stage of its own, record states set
// directly, and touches through the stage's hit test.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game1/game1.h"
#include "support/game_fixture.h"

namespace {

using controller::MyVar1;
using Flag1 = bool MyVar1::*;  // a named flag of the fixture's record

// Shared steps for the tests below. Tests write the record `v1` directly and then enter a scene,
// because the scene's clips take their state from the record when they are set up.
class Game1 : public test_support::GameFixture {
 protected:
  void SetUp() override { startGame(1, game1::registerClasses, "main"); }

  void show(const char* label) {
    // The label "finalpages" goes to f4 instead; other labels are used as they are.
    stage_->step([&] { game_->gotoAndStop("finalpages" == std::string(label) ? "f4" : label); });
  }
  // Leaves the scene frame and comes back, so its holder is created afresh (as a continued game).
  void reshow(const char* label) {
    // Goes by way of another frame, since the scene has to be left for its holder to be made
    // again: "main" goes through f1, the rest through "main".
    stage_->step([&] { game_->gotoAndStop(std::string(label) == "main" ? "f1" : "main"); });
    stage_->step([&] { game_->gotoAndStop(label); });
  }
  // Puts the items into the strip (newest first) and lays it out.
  void hold(std::vector<int> items) {
    v1.array = std::move(items);
    stage_->step([&] { game_->loopFun(); });
  }
  void select(int item) { touch(game_->icon(item)); }
  // taps[i] taps on dial d<i+1> of the lock.
  void tapDials(stage::Clip* lock, const std::vector<int>& taps) {
    // Dials are named from 1 while the vector counts from 0, so {3, 2, 7, 5} is three taps on d1,
    // two on d2, seven on d3 and five on d4.
    for (std::size_t i = 0; i < taps.size(); ++i)
      for (int t = 0; t < taps[i]; ++t) touch(lock->child("d" + std::to_string(i + 1)));
  }
  // Advances frame by frame until pred holds (at most ms).
  template <class Pred>
  bool runUntil(Pred pred, int ms = 5000) {
    // Steps of 10 ms, with pred tested before each one; the default limit is 500 steps. The result
    // is false when time ran out, so callers wrap it in ASSERT_TRUE.
    for (int t = 0; t < ms && !pred(); t += 10) stage_->advance(10);
    return pred();
  }
};

// ---------------------------------------------------------------------------------------------------
// Locks: every lock refuses a wrong face and a missing clue, and opens on its solution.

struct LockCase {
  // One lock: where it is, what the record must hold before it opens, the taps that solve it and
  // the flag that solving sets.
  const char* label;
  int scene, closeup;
  Flag1 clue;       // null: none
  Flag1 itemUsed;   // the item stage already passed, or null
  std::vector<int> taps;  // taps per dial, d1..dN
  Flag1 solved;
};

class Locks : public Game1, public ::testing::WithParamInterface<std::tuple<LockCase, int>> {};

TEST_P(Locks, OpenOnlyOnSolutionAndClue) {
  const auto& [lc, variant] = GetParam();  // 0 solution and clue, 1 a wrong face, 2 no clue
  if (lc.clue == nullptr && variant == 2) GTEST_SKIP() << "this lock has no clue";
  // Written in both directions, so the no-clue variant is sure to start with the clue unseen.
  if (lc.clue) v1.*lc.clue = variant != 2;
  if (lc.itemUsed) v1.*lc.itemUsed = true;
  show(lc.label);
  open(lc.scene, lc.closeup);
  stage::Clip* lock = cnt(lc.scene, lc.closeup);
  // Touching mc enters the lock. A lock whose item stage is already passed opens at its dials and
  // has no need of it.
  if (!lc.itemUsed) touch(lock->child("mc"));
  // A copy, since the wrong-face variant changes it: {3, 2, 7, 5} has no zero and becomes {4, 2,
  // 7, 5}. The extra tap falls on an early dial, before the later ones are set, so the lock never
  // passes through its solution on the way.
  std::vector<int> taps = lc.taps;
  if (variant == 1) {
    // One tap too many on a dial (one that must stay on face 1 where there is one): dials do not
    // wrap, so the lock stays shut.
    auto untouched = std::find(taps.begin(), taps.end(), 0);
    *(untouched != taps.end() ? untouched : taps.begin()) += 1;
  }
  for (std::size_t i = 0; i < taps.size(); ++i)
    for (int t = 0; t < taps[i]; ++t) touch(lock->child("d" + std::to_string(i + 1)));
  // The record changes with the solving tap itself; the animation comes later and is checked after
  // three seconds.
  EXPECT_EQ(v1.*lc.solved, variant == 0);
  stage_->advance(3000);
  if (variant == 0) EXPECT_EQ(lock->currentLabel(), "end");
  else EXPECT_NE(lock->currentLabel(), "end");
}

// Turns the solution's faces into taps for the 33 dials. A dial starts on face 1, so face 5 takes
// four taps and face 1 none.
std::vector<int> p6Taps() {
  std::vector<int> faces{1, 1, 1, 1, 1, 1, 1, 1, 5, 4, 6, 4, 1, 1, 5, 7, 6, 4, 6, 4, 6, 4, 1, 5, 4, 1, 5, 7, 1, 6, 7, 6, 7};
  for (int& f : faces) f -= 1;
  return faces;
}

// Four locks in three variants make twelve tests; the f2 lock has no clue and skips its third.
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
  // The record as it stands in mid-animation: item used and opener done, but close-up 2 still
  // listed and still the open one.
  v1.tool3_hitted = v1.open4 = true;
  v1.MArr5 = {0, 2, 3, 4};
  v1.TopCount = 2;
  v1.HitClip = true;
  show("f4");
  stage_->advance(50);
  // The unfinished end steps run on entry: 2 leaves the list and the leading 0 stays. Frame 1
  // below is the close-up shut again.
  EXPECT_EQ(v1.MArr5, (controller::IntList{0, 3, 4}));
  EXPECT_EQ(v1.TopCount, 0);
  EXPECT_FALSE(v1.HitClip);
  EXPECT_EQ(view(5).closeup(2)->currentFrame(), 1);
  stage_->advance(2000);
  // The opener also sets off the scene's own animation; only when it ends is open5 recorded and
  // the piece in reach.
  stage::Clip* roap = view(5).clip("roap");
  EXPECT_EQ(roap->currentLabel(), "end");
  EXPECT_TRUE(v1.open5);
  EXPECT_TRUE(reaches(roap->child("pt1")));
}

TEST_F(Game1, KnifeOpenerSavedMidwayLeavesItsWoodPieceReachable) {
  v1.nife2_hitted = true;
  v1.TopCount = 1;
  v1.HitClip = true;
  // The game already stands on "main", so the scene must be left and entered again for the saved
  // state to be picked up.
  reshow("main");
  stage_->advance(50);
  EXPECT_EQ(v1.MArr1, (controller::IntList{0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(view(1).closeup(1)->currentLabel(), "end");
  EXPECT_TRUE(reaches(view(1).closeup(1)->child("pt1")));
}

TEST_F(Game1, SavedTopCountOfARetiredCloseupReopensNothing) {
  // Close-up 5 is not in the list although TopCount names it. The stale number must be cleared, or
  // the scene would count as having a close-up open.
  v1.MArr2 = {0, 2};
  v1.TopCount = 5;
  v1.HitClip = true;
  show("f1");
  EXPECT_EQ(v1.TopCount, 0);
  EXPECT_FALSE(v1.HitClip);
  EXPECT_EQ(view(2).closeup(5)->currentFrame(), 1);
  // A close-up still listed opens as usual afterwards.
  open(2, 2);
  EXPECT_EQ(v1.TopCount, 2);
}

// With all three items used and the exit saved as open, entering f4 must go straight on to the
// final pages.
TEST_F(Game1, ExitShownAfterItsLastItemEndsTheGameWithoutTheOverlay) {
  v1.c1_hitted = v1.c2_hitted = v1.c3_hitted = true;
  v1.MArr5 = {0, 5};
  v1.TopCount = 5;
  show("f4");
  EXPECT_EQ(game_->currentLabel(), "finalpages");
}

// ---------------------------------------------------------------------------------------------------
// Scene template

TEST_F(Game1, AClosedRetiredCloseupStaysShutAcrossVisits) {
  open(1, 4);
  // Taking the reward retires the hotspot, but the close-up already on screen stays.
  touch(cnt(1, 4)->child("pt1"));
  stage_->advance(1700);
  EXPECT_EQ(view(1).closeup(4)->currentFrame(), 2);  // open until Back
  touch(view(1).holder()->backButton());
  reshow("main");
  open(1, 4);
  // Touching a retired hotspot opens nothing: TopCount stays 0 and the close-up stays on frame 1.
  EXPECT_EQ(v1.TopCount, 0);
  EXPECT_EQ(view(1).closeup(4)->currentFrame(), 1);
}

TEST_F(Game1, TwoStageTargetWaitsOnItsSecondStageAfterLeaving) {
  // Only the first of the two uses is recorded, so the close-up opens at "s1" with the second
  // target, mc1, in reach.
  v1.chain_hitted = true;
  show("f2");
  open(3, 6);
  EXPECT_EQ(cnt(3, 6)->currentLabel(), "s1");
  EXPECT_TRUE(reaches(cnt(3, 6)->child("mc1")));
}

TEST_F(Game1, WrongItemAtATargetDoesNothingAndKeepsTheSelection) {
  v1.array = {5, 9};
  show("f2");
  stage_->step([&] { game_->loopFun(); });
  touch(game_->icon(9));
  open(3, 1);
  touch(cnt(3, 1)->child("mc"));
  EXPECT_FALSE(v1.stone1_hitted);
  EXPECT_EQ(cnt(3, 1)->currentFrame(), 1);
  // Frame 2 is an icon's selected look.
  EXPECT_EQ(game_->icon(9)->currentFrame(), 2);
}

// ---------------------------------------------------------------------------------------------------
// Done looks: every close-up whose use is recorded opens on its reward; taking it retires the hotspot.

struct DoneCase {
  // One close-up: the flags that mark its use as done, the frame it must open on, and the flag
  // that taking its reward sets.
  const char* label;
  int scene, closeup;
  std::vector<Flag1> done;  // what the record holds once the use (or the solution) is done
  int endFrame;
  Flag1 taken;
};

// The bool says whether the reward is already taken when the close-up is opened.
class DoneLooks : public Game1, public ::testing::WithParamInterface<std::tuple<DoneCase, bool>> {};

TEST_P(DoneLooks, OpenOnTheRewardUntilItIsTaken) {
  const auto& [dc, alreadyTaken] = GetParam();
  for (Flag1 f : dc.done) v1.*f = true;
  v1.*dc.taken = alreadyTaken;
  // Indexed by scene number. Scenes count from 1, hence the null in front, and the cases here stay
  // within scenes 1 to 4.
  controller::IntList* lists[] = {nullptr, &v1.MArr1, &v1.MArr2, &v1.MArr3, &v1.MArr4};
  controller::IntList& l = *lists[dc.scene];  // hotspot 3 of scene 2 joins only with the door lock
  // The search starts after the leading 0, which is not a hotspot. A close-up missing from the
  // list could not be opened, so it is added first.
  if (std::find(l.begin() + 1, l.end(), dc.closeup) == l.end()) l.push_back(dc.closeup);
  show(dc.label);
  open(dc.scene, dc.closeup);
  stage::Clip* c = cnt(dc.scene, dc.closeup);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->currentFrame(), dc.endFrame);
  EXPECT_EQ(c->currentLabel(), "end");
  stage::DisplayObject* pt = c->child("pt1");
  ASSERT_NE(pt, nullptr);
  EXPECT_EQ(pt->visible(), !alreadyTaken);
  // Nothing is left to take; the rest follows the reward being picked up.
  if (alreadyTaken) return;
  EXPECT_TRUE(reaches(pt));
  touch(pt);
  EXPECT_TRUE(v1.*dc.taken);
  EXPECT_FALSE(pt->visible());
  const auto& list = view(dc.scene).list();
  // The hotspot leaves the list and TopCount drops to 0 at once, while the close-up itself stays
  // on frame 2 until Back is touched.
  EXPECT_EQ(std::count(list.begin() + 1, list.end(), dc.closeup), 0);
  EXPECT_EQ(v1.TopCount, 0);
  EXPECT_EQ(view(dc.scene).closeup(dc.closeup)->currentFrame(), 2);  // open until Back
  stage_->advance(1700);
  touch(view(dc.scene).holder()->backButton());
  EXPECT_EQ(sound.once.back(), "Button");
  // The hotspot is retired by now, so this touch must leave everything shut.
  open(dc.scene, dc.closeup);
  EXPECT_NE(view(dc.scene).closeup(dc.closeup)->currentFrame(), 2);  // its closed look, for good
  EXPECT_EQ(v1.TopCount, 0);
  EXPECT_FALSE(v1.HitClip);
}

// Fifteen close-ups, each with the reward still there and already taken: thirty tests.
INSTANTIATE_TEST_SUITE_P(
    Game1DoneLooks, DoneLooks,
    ::testing::Combine(
        ::testing::Values(
            DoneCase{"main", 1, 6, {&MyVar1::nife_hitted}, 7, &MyVar1::belt_taken},
            DoneCase{"main", 1, 2, {&MyVar1::puzzlesolved2}, 7, &MyVar1::tool2_taken},
            DoneCase{"main", 1, 3, {&MyVar1::puzzlesolved7}, 6, &MyVar1::tool4_taken},
            DoneCase{"f1", 2, 2, {&MyVar1::rollar_hitted, &MyVar1::puzzlesolved4}, 7, &MyVar1::spaner_taken},
            DoneCase{"f1", 2, 3, {&MyVar1::src_hitted}, 8, &MyVar1::magnut_taken},
            DoneCase{"f2", 3, 1, {&MyVar1::stone1_hitted}, 12, &MyVar1::glass_taken},
            DoneCase{"f2", 3, 2, {&MyVar1::puzzlesolved6}, 7, &MyVar1::lock_taken},
            DoneCase{"f2", 3, 3, {&MyVar1::spaner_hitted, &MyVar1::mag_hitted}, 31, &MyVar1::key_taken},
            DoneCase{"f2", 3, 4, {&MyVar1::piece1_hitted, &MyVar1::puzzlesolved5}, 11, &MyVar1::wood2_taken},
            DoneCase{"f2", 3, 6, {&MyVar1::chain_hitted, &MyVar1::black2_hitted}, 16, &MyVar1::sant_taken},
            DoneCase{"f3", 4, 1, {&MyVar1::puzzlesolved1}, 6, &MyVar1::tool1_taken},
            DoneCase{"f3", 4, 2, {&MyVar1::axe1_hitted}, 10, &MyVar1::tool3_taken},
            DoneCase{"f3", 4, 3, {&MyVar1::key_hitted}, 4, &MyVar1::black2_taken},
            DoneCase{"f3", 4, 4, {&MyVar1::lock_hitted, &MyVar1::open6}, 13, &MyVar1::arr_taken},
            DoneCase{"f3", 4, 5, {&MyVar1::sant_hitted}, 5, &MyVar1::piece1_taken}),
        ::testing::Bool()));

// Panel pages used but not taken: the page opens on its reward; taking it replaces the inspected item
// and closes the panel at once.
struct PageCase {
  // An item whose panel page has been used, the frame that page opens on, and the item it gives.
  int item;
  std::vector<Flag1> used;
  int endFrame;
  int reward;
};

class PageRewards : public Game1, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageRewards, OpenOnTheRewardAndReplaceTheItem) {
  const PageCase& pc = GetParam();
  for (Flag1 f : pc.used) v1.*f = true;
  // Item 5 is a bystander: it shows that the reward takes the inspected item's own place in the
  // strip, as {8, 5} becoming {10, 5}.
  hold({pc.item, 5});
  select(pc.item);
  ASSERT_NE(page(), nullptr);
  EXPECT_EQ(page()->currentFrame(), pc.endFrame);
  ASSERT_TRUE(page()->child("pt1")->visible());
  touch(page()->child("pt1"));
  // Frame 1 is the closed panel.
  EXPECT_EQ(game_->panel()->currentFrame(), 1);
  EXPECT_EQ(v1.array, (controller::IntList{pc.reward, 5}));
}

INSTANTIATE_TEST_SUITE_P(Game1Pages, PageRewards,
                         ::testing::Values(PageCase{8, {&MyVar1::stick1_hitted}, 7, 10},
                                           PageCase{12, {&MyVar1::cutter_hitted, &MyVar1::puzzlesolved3}, 8, 14},
                                           PageCase{19, {&MyVar1::roap1_hitted}, 2, 20},
                                           PageCase{28, {&MyVar1::wood2_hitted}, 2, 29},
                                           PageCase{32, {&MyVar1::r2_hitted, &MyVar1::All_woods}, 5, 35}));

TEST_F(Game1, BoxPageAfterTheCutterShowsTheWheelsAtTheirFirstFrame) {
  v1.cutter_hitted = true;
  hold({12});
  select(12);
  EXPECT_EQ(page()->currentLabel(), "s1");
  for (const char* w : {"m1", "m2", "m3"}) EXPECT_EQ(page()->clip(w)->currentFrame(), 1) << w;
  // Button d2 turns wheel m2 only, from frame 1 to 2, and one turn does not solve the box.
  touch(page()->child("d2"));
  EXPECT_EQ(page()->clip("m2")->currentFrame(), 2);
  EXPECT_FALSE(v1.puzzlesolved3);
}

TEST_F(Game1, PlacingAWoodPieceHidesTheDescription) {
  v1.r2_hitted = true;
  v1.woodsCount = 2;
  hold({34, 32});
  // Item 32 is picked first and 34 second, so that 34 is the selected item when mc2 on the page is
  // touched.
  select(32);
  select(34);
  EXPECT_NE(game_->ntxt()->currentLabel(), "end");
  touch(page()->child("mc2"));
  // Label "end" is the description hidden. The piece is also deselected, and woodsCount goes from
  // 2 to 1.
  EXPECT_EQ(game_->ntxt()->currentLabel(), "end");
  EXPECT_EQ(game_->icon(34)->currentFrame(), 1);
  EXPECT_EQ(page()->clip("s1")->currentFrame(), 2);
  EXPECT_EQ(v1.woodsCount, 1);
}

// ---------------------------------------------------------------------------------------------------
// Openers and the shared knife

TEST_F(Game1, FoodIsIgnoredAtTheBowlUntilTheTapIsOpen) {
  // Scene 5 starts with hotspot 4 alone, so the 5 added later can only come from the bowl.
  v1.MArr5 = {0, 4};
  hold({29});
  show("f4");
  select(29);
  open(5, 4);
  touch(cnt(5, 4)->child("mc"));
  EXPECT_FALSE(v1.eaty_hitted);
  EXPECT_EQ(cnt(5, 4)->currentFrame(), 1);
  EXPECT_EQ(game_->icon(29)->currentFrame(), 2);  // still selected
  // Set in the record with the close-up still open; the same touch that did nothing before now
  // works, so the target reads the flag when touched.
  v1.open8 = true;
  touch(cnt(5, 4)->child("mc"));
  EXPECT_TRUE(v1.eaty_hitted);
  // The use adds hotspot 5 at once, but 4 stays listed while its animation runs.
  EXPECT_EQ(v1.MArr5, (controller::IntList{0, 4, 5}));
  EXPECT_EQ(view(5).closeup(4)->currentFrame(), 2);  // stays open until the animation ends
  EXPECT_TRUE(v1.array.empty());
}

// Item 1 has two uses. The first must not remove it from the strip, only hide it while the opener
// plays; the second consumes it.
TEST_F(Game1, KnifeUsedAtTheOpenerFirstStaysHeldUntilTheSack) {
  hold({1});
  select(1);
  open(1, 1);
  touch(cnt(1, 1)->child("mc"));
  EXPECT_TRUE(v1.nife2_hitted);
  EXPECT_EQ(v1.array, (controller::IntList{1}));
  // Still in the strip but invisible and deselected during the animation; its alpha returns to 1
  // when the close-up has closed.
  EXPECT_EQ(game_->icon(1)->alpha(), 0);
  EXPECT_EQ(game_->icon(1)->currentFrame(), 1);
  ASSERT_TRUE(runUntil([&] { return v1.TopCount == 0; }));
  EXPECT_EQ(game_->icon(1)->alpha(), 1);
  EXPECT_EQ(view(1).closeup(1)->currentLabel(), "end");
  select(1);
  open(1, 6);
  touch(cnt(1, 6)->child("mc"));
  EXPECT_TRUE(v1.nife_hitted);
  EXPECT_TRUE(v1.array.empty());
}

TEST_F(Game1, DoorLockClosedLookFollowsTheItemsUsed) {
  hold({2});
  show("f1");
  select(2);
  open(2, 4);
  touch(cnt(2, 4)->child("mc"));
  EXPECT_EQ(cnt(2, 4)->currentLabel(), "s1");
  touch(view(2).holder()->backButton());
  // The shut close-up takes the look of the stage reached inside it, so one item used shows "s1"
  // here too.
  EXPECT_EQ(view(2).closeup(4)->currentLabel(), "s1");
  EXPECT_EQ(view(2).closeup(4)->currentFrame(), 3);
  // Records the second item directly; the scene has to be entered again for the closed look to
  // follow.
  v1.liver_hitted = true;
  reshow("f1");
  EXPECT_EQ(view(2).closeup(4)->currentLabel(), "s2");
  open(2, 4);
  EXPECT_EQ(cnt(2, 4)->currentLabel(), "s2");  // waits for the pull
  EXPECT_TRUE(reaches(cnt(2, 4)->child("mc2")));
}

TEST_F(Game1, OpenDoorStaysOpenAndLeadsOn) {
  // Both flags are needed for a door that is already open when the scene is entered, with no
  // animation to wait for.
  v1.open1 = v1.open2 = true;
  hold({9});
  reshow("f1");
  select(9);
  stage::Clip* door = view(2).clip("door");
  EXPECT_EQ(door->currentLabel(), "end");
  // Counted after the selection, so the sounds made until now do not matter; going through the
  // door must add none.
  const std::size_t sounds = sound.once.size();
  touch(door->child("mc"));
  EXPECT_EQ(game_->currentLabel(), "f2");
  EXPECT_EQ(sound.once.size(), sounds);               // no sound
  EXPECT_EQ(game_->icon(9)->currentFrame(), 2);      // and no deselection
}

TEST_F(Game1, SolvingTheFourDialLockRetiresOnlyTheNoteInSceneFive) {
  // Hotspots 1 to 4 are listed beforehand, so the test can see that solving this lock removes 1
  // and nothing else.
  v1.MArr5 = {0, 1, 2, 3, 4};
  v1.seen_2 = true;
  open(1, 2);
  stage::Clip* lock = cnt(1, 2);
  touch(lock->child("mc"));
  tapDials(lock, {3, 2, 7, 5});
  EXPECT_TRUE(v1.puzzlesolved2);
  EXPECT_EQ(v1.MArr5, (controller::IntList{0, 2, 3, 4}));
  stage_->advance(3000);
  touch(view(1).holder()->backButton());
  show("f4");
  // Frame 2 is a hotspot that is not active, frame 1 one that is.
  EXPECT_EQ(view(5).hotspot(1)->currentFrame(), 2);
  for (int k : {2, 3, 4}) EXPECT_EQ(view(5).hotspot(k)->currentFrame(), 1) << k;
}

// ---------------------------------------------------------------------------------------------------
// Puzzles

TEST_F(Game1, ADialOnItsLastFaceStillClicksAndRerunsTheCheck) {
  // The 20-dial lock has two faces a dial: entering the code before the clue opens nothing; once the
  // clue is seen a tap on a dial already on its last face opens it.
  show("f3");
  open(4, 1);
  stage::Clip* lock = cnt(4, 1);
  touch(lock->child("mc"));
  // The code as faces, not taps: dials start on face 1, so a 2 takes one tap and a 1 takes none.
  const std::vector<int> code{2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1};
  for (std::size_t i = 0; i < code.size(); ++i)
    if (code[i] == 2) touch(lock->child("d" + std::to_string(i + 1)));
  EXPECT_FALSE(v1.puzzlesolved1);
  // Setting the flag alone opens nothing, since the lock checks its code only when a dial is
  // tapped.
  v1.seen_1 = true;
  const std::size_t clicks = sound.once.size();
  // Dial d1 is already on face 2, its last. The tap leaves it there but still clicks and repeats
  // the check, which now passes.
  touch(lock->child("d1"));
  EXPECT_EQ(lock->clip("d1")->currentFrame(), 2);
  EXPECT_EQ(sound.once.size(), clicks + 1);
  EXPECT_EQ(sound.once.back(), "click");
  EXPECT_TRUE(v1.puzzlesolved1);
  // The field keeps the name of the dial tapped last.
  EXPECT_EQ(lock->field("Dclip")->asText(), "d1");
}

TEST_F(Game1, PipesTurnByQuarterAndShowTheirWater) {
  open(1, 3);
  stage::Clip* p = cnt(1, 3);
  touch(p->child("mc"));
  // Input is off while a piece turns, so a second touch sent at once would be lost; 350 ms lets
  // each quarter turn finish first.
  auto turn = [&](const char* piece, int times) {
    for (int t = 0; t < times; ++t) {
      touch(p->child(piece));
      EXPECT_FALSE(game_->inputEnabled());
      stage_->advance(350);
    }
  };
  // The numbers of the visible water clips, f2 to f14, in rising order.
  auto shown = [&] {
    std::vector<int> v;
    for (int f = 2; f <= 14; ++f)
      if (p->child("f" + std::to_string(f))->visible()) v.push_back(f);
    return v;
  };
  EXPECT_EQ(shown(), std::vector<int>{});
  turn("m3", 4);  // a full turn brings a piece back
  EXPECT_EQ(p->child("m3")->rotation(), 180);
  turn("m4", 3);  // 90 → 180 → -90 → 0
  EXPECT_EQ(p->child("m4")->rotation(), 0);
  turn("m2", 1);  // 180 → -90
  EXPECT_EQ(p->child("m2")->rotation(), -90);
  // The water depends on the angles: with m2 at -90 only f2 shows. One more turn brings m2 to 0,
  // and f3, f4 and f13 replace it.
  EXPECT_EQ(shown(), std::vector<int>{2});
  turn("m2", 1);
  EXPECT_EQ(shown(), (std::vector<int>{3, 4, 13}));  // m3 still at 180
  EXPECT_EQ(p->field("mclip")->asText(), "m2");
  // Leaving the pieces and entering again sets the start angles.
  touch(p->child("Down_btn"));
  // The close-up's Back button is hidden while the pieces are being worked on; the lock's own
  // Down_btn leaves them and brings it back.
  EXPECT_TRUE(view(1).holder()->backButton()->visible());
  touch(p->child("mc"));
  EXPECT_FALSE(view(1).holder()->backButton()->visible());
  const std::pair<const char*, int> start[] = {{"m2", 180}, {"m3", 180}, {"m4", 90}, {"m5", 180}, {"m6", 90}, {"m7", -90}};
  for (const auto& [piece, angle] : start) EXPECT_EQ(p->child(piece)->rotation(), angle) << piece;
  EXPECT_EQ(shown(), std::vector<int>{});
}

TEST_F(Game1, TilesClosedMidSwapStartOverWhenOpenedAgain) {
  v1.piece1_hitted = true;
  show("f2");
  open(3, 4);
  stage::Clip* t = cnt(3, 4);
  EXPECT_EQ(t->currentLabel(), "s1");
  const double homeX = t->child("m1")->x();
  touch(t->child("m1"));
  touch(t->child("m3"));
  EXPECT_EQ(t->field("secondclip")->asText(), "m3");
  // A swap is given 450 ms elsewhere in these tests, so at 150 ms neither tile has arrived.
  stage_->advance(150);  // both still sliding
  touch(view(3).holder()->backButton());
  stage_->advance(500);
  open(3, 4);
  // Asked for again after reopening, so that the checks do not rest on the clip held from before.
  t = cnt(3, 4);
  // The frame each tile shows at the start: m1 shows 3, m2 shows 5 and so on. Position, glow, the
  // remembered first tile and the count must be back at their start as well.
  const int start[] = {3, 5, 1, 6, 2, 4};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(t->clip("m" + std::to_string(i))->currentFrame(), start[i - 1]) << i;
  EXPECT_EQ(t->child("m1")->x(), homeX);
  EXPECT_FALSE(t->child("m1")->glow().has_value());
  EXPECT_FALSE(!t->field("temp")->isNone());
  EXPECT_EQ(t->field("correctCount")->asInt(), 0);
  EXPECT_FALSE(v1.puzzlesolved5);
}

// ---------------------------------------------------------------------------------------------------
// The exit door

TEST_F(Game1, ExitTakesItsItemsInOrderAndKeepsItsStage) {
  v1.MArr5 = {0, 5};
  hold({35, 31, 26});
  show("f4");
  open(5, 5);
  stage::Clip* door = cnt(5, 5);
  select(31);
  touch(door->child("mc"));  // a plain look: nothing consumed
  EXPECT_EQ(door->currentFrame(), 2);
  EXPECT_EQ(v1.array.size(), 3u);
  // The wrong item at the first stage changes nothing, and the door keeps waiting for item 26.
  touch(door->child("mc1"));  // item 31 is not the plank
  EXPECT_FALSE(v1.c1_hitted);
  select(26);
  touch(door->child("mc1"));
  EXPECT_TRUE(v1.c1_hitted);
  EXPECT_EQ(door->currentLabel(), "s2");
  EXPECT_TRUE(game_->inputEnabled());
  select(31);
  touch(door->child("mc2"));
  EXPECT_TRUE(v1.c2_hitted);
  // Unlike the first item, the second starts an animation that holds input off until frame 31.
  stage_->advance(100);
  EXPECT_FALSE(game_->inputEnabled());
  ASSERT_TRUE(runUntil([&] { return door->currentFrame() == 31; }));
  EXPECT_TRUE(game_->inputEnabled());
  touch(view(5).holder()->backButton());
  // Closed and opened again, the door goes by the record and resumes at "s4". Items 26 and 31 are
  // gone, 35 is left.
  open(5, 5);
  EXPECT_EQ(cnt(5, 5)->currentLabel(), "s4");
  EXPECT_EQ(v1.array, (controller::IntList{35}));
}

TEST_F(Game1, EscapeStopsOnItsOverlayFrame) {
  v1.MArr5 = {0, 5};
  // The first two uses are recorded, so the door opens at "s4" and only item 35 is still to come.
  v1.c1_hitted = v1.c2_hitted = true;
  hold({35});
  show("f4");
  open(5, 5);
  stage::Clip* door = cnt(5, 5);
  EXPECT_EQ(door->currentLabel(), "s4");
  select(35);
  touch(door->child("mc4"));
  EXPECT_TRUE(v1.c3_hitted);
  EXPECT_FALSE(game_->inputEnabled());
  EXPECT_FALSE(view(5).holder()->backButton()->visible());
  // Much longer than needed to reach frame 92: the door must stop there, with input still off, and
  // not run past it.
  stage_->advance(6000);
  EXPECT_EQ(door->currentFrame(), 92);
  EXPECT_FALSE(game_->inputEnabled());
}

// ---------------------------------------------------------------------------------------------------
// The 200 ms after a solution: a close-up closed in that window plays nothing and opens solved.

TEST_F(Game1, LockLeftInsideItsDelayOpensSolvedNextTime) {
  v1.seen_2 = true;
  open(1, 2);
  stage::Clip* lock = cnt(1, 2);
  touch(lock->child("mc"));
  tapDials(lock, {3, 2, 7, 5});
  ASSERT_TRUE(v1.puzzlesolved2);
  touch(lock->child("Down_btn"));  // the own back button still answers
  // Leaving inside the delay shows the solved end at once, without the animation.
  EXPECT_EQ(lock->currentLabel(), "end");
  EXPECT_TRUE(view(1).holder()->backButton()->visible());
  touch(view(1).holder()->backButton());
  // Far beyond the delay: had its step still been pending, it would have run by now on a closed
  // close-up and could have left input off.
  stage_->advance(3000);
  EXPECT_TRUE(game_->inputEnabled());
  EXPECT_EQ(view(1).closeup(2)->currentLabel(), "end");  // the mirror's solved look
  open(1, 2);
  EXPECT_EQ(cnt(1, 2)->currentLabel(), "end");
  EXPECT_TRUE(reaches(cnt(1, 2)->child("pt1")));
}

// The tiles stand two columns wide: a tile swaps with the ones left, right, above and below it only,
// never across a row's end nor corner to corner.
TEST_F(Game1, TilesSwapOnlyWithTheirNeighboursInTheGrid) {
  // The rows are 1 2, 3 4 and 5 6. The first four pairs touch; 2-3 and 4-5 are next in number but
  // in different rows, 1-4 is diagonal, and 2-5 and 1-6 are further apart.
  const std::pair<int, int> pairs[] = {{1, 2}, {1, 3}, {3, 4}, {4, 6}, {2, 3}, {4, 5}, {1, 4}, {2, 5}, {1, 6}};
  const std::set<std::pair<int, int>> neighbours = {{1, 2}, {1, 3}, {3, 4}, {4, 6}};
  v1.piece1_hitted = true;
  show("f2");
  for (const auto& [a, b] : pairs) {
    open(3, 4);
    stage::Clip* t = cnt(3, 4);
    touch(t->child("m" + std::to_string(a)));
    touch(t->child("m" + std::to_string(b)));
    const bool swaps = neighbours.count({a, b}) > 0;
    // An empty secondclip means the second touch was refused; the first tile stays remembered in
    // `temp` either way.
    EXPECT_EQ(t->field("secondclip")->isNone(), !swaps) << a << " " << b;
    EXPECT_EQ(t->field("temp")->asText(), "m" + std::to_string(a)) << a << " " << b;
    // Closing resets the tiles, so each pair starts from the same layout with nothing selected.
    touch(view(3).holder()->backButton());
    stage_->advance(500);
  }
}

TEST_F(Game1, TilesClosedInsideTheirDelayOpenSolvedNextTime) {
  v1.piece1_hitted = true;
  show("f2");
  open(3, 4);
  stage::Clip* t = cnt(3, 4);
  // Read as the frames in slots 1 to 6, the start 3 5 1 6 2 4 becomes 1 5 3 6 2 4, 1 5 2 6 3 4, 1
  // 5 6 2 3 4, 1 2 6 5 3 4, 1 2 3 5 6 4, 1 2 3 4 6 5 and at last 1 2 3 4 5 6.
  const std::pair<int, int> swaps[] = {{1, 3}, {3, 5}, {3, 4}, {2, 4}, {3, 5}, {4, 6}, {5, 6}};
  for (const auto& [a, b] : swaps) {
    touch(t->child("m" + std::to_string(a)));
    touch(t->child("m" + std::to_string(b)));
    // Lets the two tiles settle before the next pair is touched. After the last swap it is also
    // short enough to stay inside the delay.
    stage_->advance(450);
  }
  ASSERT_TRUE(v1.puzzlesolved5);
  EXPECT_EQ(t->currentLabel(), "s1");  // the delay still runs, input on
  EXPECT_TRUE(game_->inputEnabled());
  touch(view(3).holder()->backButton());
  stage_->advance(3000);
  EXPECT_TRUE(game_->inputEnabled());
  EXPECT_EQ(view(3).closeup(4)->currentFrame(), 3);
  open(3, 4);
  EXPECT_EQ(cnt(3, 4)->currentLabel(), "end");
}

// ---------------------------------------------------------------------------------------------------
// Every opener saved between its last tap and the end of its animation finishes on continuing.

struct MidOpenerCase {
  // A close-up saved as open with its use recorded, and the scene's hotspot list before and after
  // its end steps have run.
  const char* label;
  int scene, closeup;
  std::vector<Flag1> flags;
  controller::IntList before, after;
  const char* child;  // scene animation it plays, or null
  Flag1 childOpen;
};

class MidOpener : public Game1, public ::testing::WithParamInterface<MidOpenerCase> {};

TEST_P(MidOpener, FinishesItsEndStepsOnContinue) {
  const MidOpenerCase& oc = GetParam();
  // Indexed by scene number with a null for 0; these cases reach scene 5, so MArr5 is there too.
  controller::IntList* lists[] = {nullptr, &v1.MArr1, &v1.MArr2, &v1.MArr3, &v1.MArr4,
                                  &v1.MArr5};
  for (Flag1 f : oc.flags) v1.*f = true;
  *lists[oc.scene] = oc.before;
  v1.TopCount = oc.closeup;
  v1.HitClip = true;
  // Goes through another frame even when the scene is already showing, so the saved state is
  // always read on a fresh entry.
  reshow(oc.label);
  stage_->advance(50);
  // Only the opener's own number goes, and the order of the rest is kept: {0, 1, 2, 4, 5, 3}
  // becomes {0, 1, 2, 5, 3}.
  EXPECT_EQ(*lists[oc.scene], oc.after);
  EXPECT_EQ(v1.TopCount, 0);
  EXPECT_FALSE(v1.HitClip);
  EXPECT_NE(view(oc.scene).closeup(oc.closeup)->currentFrame(), 2);
  // With the close-up finished, its Back button is gone and the scene's own navigation is shown
  // again.
  EXPECT_FALSE(view(oc.scene).holder()->backButton()->visible());
  EXPECT_TRUE(game_->Right_btn()->visible());
  if (oc.child) {
    stage_->advance(2000);
    EXPECT_EQ(view(oc.scene).clip(oc.child)->currentLabel(), "end");
    EXPECT_TRUE(v1.*oc.childOpen);
  }
  EXPECT_TRUE(game_->inputEnabled());
  // The opener is retired, so touching it again must not open it.
  open(oc.scene, oc.closeup);
  EXPECT_EQ(v1.TopCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Game1Openers, MidOpener,
    ::testing::Values(
        MidOpenerCase{"main", 1, 1, {&MyVar1::nife2_hitted}, {0, 1, 2, 3, 4, 5, 6}, {0, 2, 3, 4, 5, 6}, nullptr, nullptr},
        MidOpenerCase{"f1", 2, 4, {&MyVar1::belt_hitted, &MyVar1::liver_hitted, &MyVar1::open1}, {0, 1, 2, 4, 5, 3},
                      {0, 1, 2, 5, 3}, "door", &MyVar1::open2},
        MidOpenerCase{"f2", 3, 7, {&MyVar1::tool1_hitted, &MyVar1::open3}, {0, 1, 2, 3, 4, 5, 6, 7},
                      {0, 1, 2, 3, 4, 5, 6}, nullptr, nullptr},
        MidOpenerCase{"f4", 5, 2, {&MyVar1::tool3_hitted, &MyVar1::open4}, {0, 1, 2, 3, 4}, {0, 1, 3, 4}, "roap",
                      &MyVar1::open5},
        MidOpenerCase{"f4", 5, 3, {&MyVar1::tool4_hitted, &MyVar1::open8}, {0, 1, 2, 3, 4}, {0, 1, 2, 4}, nullptr,
                      nullptr},
        MidOpenerCase{"f4", 5, 4, {&MyVar1::open8, &MyVar1::eaty_hitted}, {0, 4, 5}, {0, 5}, "water", &MyVar1::open7}));

TEST_F(Game1, CupboardOpenedByTheKnifeOffersItsWoodPieceUntilTaken) {
  // The state after the opener has finished: the knife used and 1 already out of the list.
  v1.nife2_hitted = true;
  v1.MArr1 = {0, 2, 3, 4, 5, 6};
  reshow("main");
  stage::Clip* m1 = view(1).closeup(1);
  EXPECT_EQ(m1->currentLabel(), "end");
  ASSERT_TRUE(reaches(m1->child("pt1")));
  // The piece lies on the shut close-up in the scene, so it is taken without opening anything.
  touch(m1->child("pt1"));
  EXPECT_TRUE(v1.wood1_taken);
  EXPECT_EQ(v1.array, (controller::IntList{4}));
  EXPECT_EQ(v1.MArr1, (controller::IntList{0, 2, 3, 4, 5, 6}));  // retires nothing
  stage_->advance(1700);
  reshow("main");
  EXPECT_EQ(view(1).closeup(1)->currentLabel(), "end");
  // The cupboard still shows its end look, and only the piece is gone.
  EXPECT_FALSE(view(1).closeup(1)->child("pt1")->visible());
}

TEST_F(Game1, WheelsSolvedOverSceneTwoRetireItsPictureAtTheNextClose) {
  // A list edit made from the panel leaves the hotspot on screen as it was until the view rebuilds.
  v1.MArr2 = {0, 2, 5};
  v1.cutter_hitted = true;
  hold({12});
  show("f1");
  select(12);
  // Six taps on each of the three buttons solve the wheels.
  for (const char* b : {"d1", "d2", "d3"})
    for (int t = 0; t < 6; ++t) touch(page()->child(b));
  ASSERT_TRUE(v1.puzzlesolved3);
  EXPECT_EQ(v1.MArr2, (controller::IntList{0, 2}));
  ASSERT_TRUE(runUntil([&] { return page()->currentLabel() == "end"; }));
  touch(page()->child("pt1"));
  stage_->advance(1700);
  // Hotspot 5 is out of the list but still drawn active, and the touch below still opens it.
  EXPECT_EQ(view(2).hotspot(5)->currentFrame(), 1);
  open(2, 5);
  EXPECT_EQ(v1.TopCount, 5);
  // Closing rebuilds the view from the list: 5 turns inactive while 2, still listed, stays active.
  touch(view(2).holder()->backButton());
  EXPECT_EQ(view(2).hotspot(5)->currentFrame(), 2);
  EXPECT_EQ(view(2).hotspot(2)->currentFrame(), 1);
  open(2, 5);
  EXPECT_EQ(v1.TopCount, 0);
}

TEST_F(Game1, ANewGameShowsSceneFiveWithNoActiveHotspot) {
  show("f4");
  // All six hotspots are tried, and not one may open a close-up before something has added it to
  // the list.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(view(5).hotspot(k)->currentFrame(), 2) << k;
    open(5, k);
    EXPECT_EQ(v1.TopCount, 0) << k;
  }
  EXPECT_EQ(view(5).clip("look3")->currentFrame(), 1);
  EXPECT_EQ(view(5).clip("roap")->currentFrame(), 1);
}

}  // namespace

// Game 2's dial locks, click-order puzzles, slot puzzles and the ring on the shipped content.
#include "game2/fixture.h"

namespace g2test {
namespace {

using controller::IntList;


// One row per dial lock. A solution lists the face wanted on d1, d2 and so on, counted from 1, so
// its length is also the number of dials. last is the frame the lock rests on once it has opened.
struct LockCase {
  const char* name;
  int scene, closeup;
  std::vector<int> solution;
  void (*prereq)(controller::MyVar2& v2);
  int puzzle;
  int last;
  int reward;  // item id, 1 for the black piece
  int otherScene = 0, otherHotspot = 0;  // retired at success in another scene (0: none)
};

// Game2 already brings the gtest base class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second one.
class Locks : public Game2, public ::testing::WithParamInterface<LockCase> {
 public:
  // Counts from face 1, so a face f takes f - 1 taps: {4, 5, 2, 7} becomes 3, 4, 1 and 6 taps, and
  // a dial wanted on 1 is not tapped. The result is right only while the dials still stand on face
  // 1.
  void turn(stage::Clip* on, const std::vector<int>& faces) {
    for (std::size_t i = 0; i < faces.size(); ++i) tapTimes(on, "d" + std::to_string(i + 1), faces[i] - 1);
  }
};

// Each lock: shut on its solution without its prerequisite; with it, solved, input off until its
// opening ends, and a solved lock whose reward is still there opens on its reward after a continue.
TEST_P(Locks, OpenOnTheirSolutionOnceThePrerequisiteHolds) {
  const LockCase& c = GetParam();
  show(c.scene);
  open(c.scene, c.closeup);
  stage::Clip* lock = cnt(c.scene, c.closeup);
  touch(lock, "rc");
  turn(lock, c.solution);
  EXPECT_NE(v2.PuzzleArr[c.puzzle], "Done") << "without its prerequisite";
  // Going out through Down_btn and in again by rc puts the dials back on face 1. Without that the
  // second turn() would add its taps to the faces left by the first.
  touch(lock, "Down_btn");
  c.prereq(v2);
  touch(lock, "rc");
  turn(lock, c.solution);
  EXPECT_EQ(v2.PuzzleArr[c.puzzle], "Done");
  // Checked before settle(), since the input gate closes with the solving tap and opens again when
  // the animation has ended.
  EXPECT_FALSE(game_->inputEnabled());
  settle();
  EXPECT_TRUE(game_->inputEnabled());
  EXPECT_EQ(lock->currentFrame(), c.last);
  EXPECT_TRUE(view(c.scene).holder()->backButton()->visible());
  // Saved now and continued: the lock opens on its reward.
  v2.TopCount = c.closeup;
  // TopCount names the close-up to reopen and HitClip tells the next show() to do so, the state a
  // continued game starts from.
  v2.HitClip = true;
  show(c.scene);
  lock = cnt(c.scene, c.closeup);
  EXPECT_EQ(lock->currentFrame(), c.last);
  ASSERT_TRUE(reaches(lock->child("pt2")));
  touch(lock, "pt2");
  settle();
  // A pickup goes to the front of the array, so the newest item is the reward.
  EXPECT_EQ(v2.array.front(), c.reward);
  back(c.scene);
  EXPECT_FALSE(active(c.scene, c.closeup));
  if (c.otherScene) {
    show(c.otherScene);  // its first visit since the success
    EXPECT_FALSE(active(c.otherScene, c.otherHotspot));
  }
}

// PuzzleArr is indexed by puzzle, not by scene: lock9 sits in scene 1 beside lock1. In HitArr a 0
// means the item has been used. Two rows also name a hotspot elsewhere that success retires: lock1
// retires 6/5 and lock3 retires 2/6.
INSTANTIATE_TEST_SUITE_P(
    Game2Locks, Locks,
    ::testing::Values(
        // Item 23 used at its other two targets does not count.
        LockCase{"lock1", 1, 3, {4, 5, 2, 7},
                 [](controller::MyVar2& v2) {
                   v2.HitArr[23] = 0;
                 },
                 1, 13, 1, 6, 5},
        LockCase{"lock9", 1, 2, {3, 8, 6, 1}, [](controller::MyVar2& v2) { v2.clueArr[4] = "open"; }, 9, 25, 31},
        LockCase{"lock2", 4, 1, {3, 1, 4, 6, 5}, [](controller::MyVar2& v2) { v2.clueArr[3] = "open"; }, 2, 15, 2},
        LockCase{"lock3", 5, 5, {2, 5, 4, 3}, [](controller::MyVar2& v2) { v2.HitArr[18] = 0; }, 3, 14, 3, 2, 6},
        LockCase{"lock4", 6, 3, {2, 5, 4, 3}, [](controller::MyVar2& v2) { v2.HitArr[2] = 0; }, 4, 20, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// openArr[8] and openArr[9] stand for the two other uses of item 23, while HitArr[23] is left
// alone. The right faces must then leave the lock shut.
TEST_F(Game2, LockOneIgnoresItemTwentyThreeAtItsOtherTargets) {
  v2.openArr[8] = v2.openArr[9] = "open";
  show(1);
  open(1, 3);
  touch(cnt(1, 3), "rc");
  // The leading 0 lets the dial number index the list directly: 3, 4, 1 and 6 taps give the faces
  // 4, 5, 2 and 7.
  for (int i : {1, 2, 3, 4}) tapTimes(cnt(1, 3), "d" + std::to_string(i), std::vector<int>{0, 3, 4, 1, 6}[i]);
  // An unsolved puzzle holds its own index as text. The full MArr6 shows that hotspot 5 of scene 6
  // was not retired either.
  EXPECT_EQ(v2.PuzzleArr[1], "1");
  EXPECT_EQ(v2.MArr6, (IntList{0, 1, 2, 3, 4, 5, 6}));
}

// Everything is checked without settle(), so the item has to go in the same step as the solving
// tap, not at the end of the opening.
TEST_F(Game2, LockSuccessSpendsItsItemAndClosesTheStripAtOnce) {
  v2.clueArr[4] = "open";
  hold({9, 32, 5});
  show(1);
  open(1, 2);
  touch(cnt(1, 2), "rc");
  // Three dials are enough: the solution is 3, 8, 6, 1 and the fourth dial already shows 1, so the
  // last tap on d3 solves the lock.
  for (int i : {1, 2, 3}) tapTimes(cnt(1, 2), "d" + std::to_string(i), std::vector<int>{0, 2, 7, 5}[i]);
  EXPECT_EQ(v2.array, (IntList{9, 5}));
  EXPECT_LT(game_->icon(32)->x(), 0);
  // Item 5 moves from index 2 to index 1 when 32 leaves, and nn1 marks the place of index 1 in the
  // strip.
  EXPECT_EQ(game_->icon(5)->x(), game_->clip("pannals")->clip("content")->clip("nn1")->x());
}

// Retirement comes in two steps. Solving removes hotspot 1 from scenes 1 and 5, whose work is
// finished, but scene 2 keeps its own hotspot 1 until the reward behind it is taken.
TEST_F(Game2, ClickOrderSolvedRetiresTheCloseupsOfItsPreconditions) {
  v2.clueArr[2] = "open";
  v2.HitArr[26] = 0;
  show(2);
  open(2, 1);
  stage::Clip* panel = cnt(2, 1);
  touch(panel, "rc");
  advance(10);
  // The answer is m1 three times, m2 four times and m3 once; the eighth tap solves it.
  for (const char* b : {"m1", "m1", "m1", "m2", "m2", "m2", "m2", "m3"}) touch(panel, b);
  EXPECT_EQ(v2.PuzzleArr[7], "Done");
  EXPECT_TRUE(game_->inputEnabled());  // input stays on
  EXPECT_EQ(v2.MArr1, (IntList{0, 2, 3, 4}));
  EXPECT_EQ(v2.MArr5, (IntList{0, 2, 3, 4, 5}));
  EXPECT_EQ(v2.MArr2, (IntList{0, 1, 2, 3, 4, 5, 6}));
  settle();
  EXPECT_EQ(panel->currentFrame(), 15);
  back(2);
  EXPECT_TRUE(active(2, 1));
  open(2, 1);
  touch(cnt(2, 1), "pt2");
  settle();
  back(2);
  EXPECT_FALSE(active(2, 1));
  show(1);
  EXPECT_FALSE(active(1, 1));
  show(5);
  EXPECT_FALSE(active(5, 1));
}

// Leaving the three-button puzzle's inner level during its delay still starts the solved animation;
// closing the close-up as well drops the delay, and the puzzle stays solved.
TEST_F(Game2, ClickOrderLeftDuringItsDelayStaysSolved) {
  for (const bool closes : {false, true}) {
    records.reset();
    v2.clueArr[2] = "open";
    v2.HitArr[26] = 0;
    show(2);
    open(2, 1);
    touch(cnt(2, 1), "rc");
    advance(10);
    for (const char* b : {"m1", "m1", "m1", "m2", "m2", "m2", "m2", "m3"}) touch(cnt(2, 1), b);
    touch(cnt(2, 1), "Down_btn");
    // Leaving shows the solved frame at once, although the delayed animation has not yet started.
    EXPECT_EQ(cnt(2, 1)->currentFrame(), 15);
    if (closes) {
      back(2);
      // Lets the time of the dropped delay pass, so a delay that was still running would show up
      // as a wrong frame after reopening.
      settle();
      open(2, 1);
    } else {
      // Long enough for the delay to end and the animation to be under way, which is why the frame
      // lies strictly between 2 and 15.
      advance(340);
      EXPECT_GT(cnt(2, 1)->currentFrame(), 2);
      EXPECT_LT(cnt(2, 1)->currentFrame(), 15);
      settle();
    }
    EXPECT_EQ(cnt(2, 1)->currentFrame(), 15) << "closes " << closes;
    EXPECT_TRUE(reaches(cnt(2, 1)->child("pt2")));
    touch(cnt(2, 1), "pt2");
    settle();
    back(2);
  }
}

// The taps are gathered in the field str and compared as a whole. In the first case the last eight
// taps are the correct answer, but the extra m1 before them spoils the attempt, so matching just
// the tail would be wrong.
TEST_F(Game2, ClickOrderAttemptIsSpoiledUntilItsTextIsEmptied) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;
  };
  const Case cases[] = {{"wrong first tap", {"m1", "m2", "m2", "m1", "m1", "m1", "m2", "m2", "m1"}},
                        {"ninth tap", {"m2", "m2", "m1", "m1", "m1", "m2", "m2", "m1", "m1"}}};
  for (const auto& c : cases) {
    records.reset();
    show(3);
    open(3, 3);
    advance(10);
    if (std::string(c.name) == "ninth tap") {
      // The answer before item 28 was used, then the ninth tap with item 28 used.
      for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) touch(cnt(3, 3), c.taps[i]);
      // Using the item does not recheck the text already entered. The check runs on the next tap,
      // and by then the text is nine taps long.
      v2.HitArr[28] = 0;
      touch(cnt(3, 3), c.taps.back());
    } else {
      v2.HitArr[28] = 0;
      for (const char* b : c.taps) touch(cnt(3, 3), b);
    }
    EXPECT_EQ(v2.PuzzleArr[5], "5") << c.name;
    back(3);
    open(3, 3);
    advance(10);
    // Reopening the close-up empties the text, which makes a new attempt possible.
    EXPECT_EQ(cnt(3, 3)->field("str")->asText(), "");
    for (const char* b : {"m2", "m2", "m1", "m1", "m1", "m2", "m2", "m1"}) touch(cnt(3, 3), b);
    EXPECT_EQ(v2.PuzzleArr[5], "Done") << c.name;
    EXPECT_FALSE(game_->inputEnabled());
    // Solving 3/3 retires hotspot 2 of the scene, not its own hotspot 3.
    EXPECT_EQ(v2.MArr3, (IntList{0, 1, 3, 4}));
    settle();
    EXPECT_TRUE(game_->inputEnabled());
    back(3);
  }
}

// The item decides the slot, not the order of use or the place tapped: 20, 12, 15 and 4 belong to
// s1, s2, s3 and s4. Item 9 fits none, so it stays selected on icon frame 2 and is still held at
// the end.
TEST_F(Game2, ItemSlotsTakeTheirFourItemsInAnyOrder) {
  hold({9, 20, 12, 15, 4});
  show(2);
  open(2, 3);
  stage::Clip* slots = cnt(2, 3);
  touch(slots, "rc");
  select(9);
  touch(slots, "mc1");
  EXPECT_EQ(game_->icon(9)->currentFrame(), 2);
  const int order[] = {4, 15, 12, 20};
  const int slot[] = {4, 3, 2, 1};
  for (int i = 0; i < 4; ++i) {
    select(order[i]);
    touch(slots, "mc1");
    EXPECT_FALSE(game_->inputEnabled());
    advance(400);
    if (i == 3) break;  // the fourth completes the puzzle: its slots are gone with frame 2
    EXPECT_EQ(slots->currentFrame(), 2);
    EXPECT_EQ(slots->child("s" + std::to_string(slot[i]))->alpha(), 1) << "item " << order[i];
    // Item 20 comes last, so s1 must stay empty through the first three placements.
    EXPECT_EQ(slots->child("s1")->alpha(), 0);
  }
  EXPECT_GT(slots->currentFrame(), 2);
  settle();
  EXPECT_EQ(slots->currentFrame(), 16);
  EXPECT_TRUE(game_->inputEnabled());
  EXPECT_EQ(v2.array, (IntList{9}));
}

// A 0 in BlackArr[7] to BlackArr[10] marks the four slots as filled, so rc leads to the dials on
// frame 3 with no piece to place.
TEST_F(Game2, PieceSlotsGoStraightToTheDialsOnceFilled) {
  for (int n = 7; n <= 10; ++n) v2.BlackArr[n] = 0;
  show(2);
  open(2, 2);
  stage::Clip* slots = cnt(2, 2);
  touch(slots, "rc");
  EXPECT_EQ(slots->currentFrame(), 3);
  // A dial stops at its last face and does not wrap round, so a dial turned too far can be reset
  // only by leaving and entering again.
  tapTimes(slots, "d2", 12);  // past its target: stays on its last face
  EXPECT_EQ(slots->clip("d2")->currentFrame(), slots->clip("d2")->totalFrames());
  touch(slots, "Down_btn");
  EXPECT_TRUE(view(2).holder()->backButton()->visible());
  touch(slots, "rc");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(slots->clip("d" + std::to_string(i))->currentFrame(), 1);
  // The solution while openArr[8] is closed does nothing; the next tap on target after it opens does.
  tapTimes(slots, "d1", 2);
  tapTimes(slots, "d2", 1);
  tapTimes(slots, "d4", 2);
  EXPECT_EQ(v2.PuzzleArr[6], "6");
  v2.openArr[8] = "open";
  // One more tap takes d4 from face 3 to 4, which completes 3, 2, 1, 4, the crctArr of this
  // close-up.
  touch(slots, "d4");
  EXPECT_EQ(v2.PuzzleArr[6], "Done");
  EXPECT_EQ(v2.MArr1, (IntList{0, 1, 2, 3}));
  EXPECT_EQ(v2.MArr2, (IntList{0, 1, 2, 3, 4, 5, 6}));
  settle();
  EXPECT_EQ(slots->currentFrame(), 16);
  touch(slots, "pt2");
  // Hotspot 2 goes with the tap on the reward itself, before any settle().
  EXPECT_EQ(v2.MArr2, (IntList{0, 1, 3, 4, 5, 6}));
}

// The ring's progress lives in the clip and not in the records: going out and in again clears
// rCount, the lamps and the buttons, while openArr[10], which gave access, stays open.
TEST_F(Game2, RingButtonsCountOnlyInOrderAndOnlyOnce) {
  v2.openArr[10] = "open";
  show(6);
  open(6, 2);
  stage::Clip* ring = cnt(6, 2);
  touch(ring, "rc");
  advance(10);
  touch(ring, "m1");
  touch(ring, "m2");
  advance(500);
  ASSERT_EQ(ring->clip("m1")->currentFrame(), 1);
  // Out of turn: r2 before r1 leaves the count at 0. The second tap on r1 below is likewise
  // ignored, so the count stays at 1.
  touch(ring, "r2");
  EXPECT_EQ(ring->field("rCount")->asInt(), 0);
  touch(ring, "r1");
  touch(ring, "r1");
  EXPECT_EQ(ring->field("rCount")->asInt(), 1);
  EXPECT_EQ(ring->clip("s1")->currentFrame(), 2);
  EXPECT_EQ(ring->clip("s2")->currentFrame(), 1);
  touch(ring, "Down_btn");
  touch(ring, "rc");
  advance(10);
  EXPECT_EQ(ring->field("rCount")->asInt(), 0);
  EXPECT_EQ(ring->clip("s1")->currentFrame(), 1);
  EXPECT_EQ(ring->clip("r1")->currentFrame(), 1);
  // m1 is back on frame 2, where it stood before its tap, so that step has to be repeated too.
  EXPECT_EQ(ring->clip("m1")->currentFrame(), 2);
  EXPECT_EQ(v2.openArr[10], "open");
}

}  // namespace
}  // namespace g2test

// Game 2's scenes, pickups, black pieces and closed looks on the shipped content.
#include "game2/fixture.h"

namespace g2test {
namespace {

using controller::IntList;

// Index 0 is a filler so that the scene number indexes the list; scene 2, for example, has six
// hotspots.
TEST_F(Game2, NewGameShowsEveryHotspotActive) {
  const int hotspots[] = {0, 4, 6, 4, 3, 5, 6};
  for (int s = 1; s <= 6; ++s) {
    show(s);
    for (int k = 1; k <= hotspots[s]; ++k) EXPECT_TRUE(active(s, k)) << "scene " << s << " hotspot " << k;
  }
}

// The puzzle is set to solved directly, so the lock opens on frame 13, its resting frame, with the
// reward waiting.
TEST_F(Game2, BlackPieceOneLeavesItsCloseupOpenUntilBack) {
  v2.PuzzleArr[1] = "Done";
  show(1);
  open(1, 3);
  stage::Clip* lock = cnt(1, 3);
  ASSERT_EQ(lock->currentFrame(), 13);
  touch(lock, "pt2");
  settle();
  EXPECT_EQ(v2.BlackCount, 1);
  EXPECT_EQ(v2.array, (IntList{1}));
  // Taking the reward does not close the close-up. Frame 2 is its open state; back() then moves it
  // to frame 3, the closed look, with the reward's picture hidden.
  EXPECT_EQ(closeup(1, 3)->currentFrame(), 2);
  back(1);
  EXPECT_FALSE(active(1, 3));
  EXPECT_EQ(closeup(1, 3)->currentFrame(), 3);
  EXPECT_FALSE(closeup(1, 3)->child("pt2")->visible());
  // A retired hotspot ignores the tap: the close-up stays on its closed look and TopCount stays 0,
  // meaning none is open.
  open(1, 3);
  EXPECT_EQ(closeup(1, 3)->currentFrame(), 3);
  EXPECT_EQ(v2.TopCount, 0);
}

// The counted pieces: the first held piece brings item 1 with the full flight, further ones raise the
// count only; once every held piece is placed, the next piece brings item 1 back.
TEST_F(Game2, BlackPieceAfterAllHeldPiecesWerePlacedComesBackAsTheFirst) {
  v2.openArr[5] = "open";  // the target of 3/1 is done: piece 2 waits on its last frame
  v2.HitArr[27] = 0;
  v2.BlackArr[1] = v2.BlackArr[3] = 0;
  v2.BlackCount = 2;
  hold({1, 9});
  show(2);
  open(2, 2);
  touch(cnt(2, 2), "rc");
  // The item must be selected again for the second piece, because a use deselects it.
  for (int n = 0; n < 2; ++n) {
    select(1);
    touch(cnt(2, 2), "mc1");
    settle();
  }
  // BlackArr[7] to BlackArr[10] are the slots and fill from the lowest up. Two pieces close 7 and
  // 8 and leave 9 at 1. The count then reaches 0, which takes item 1 out of the array and its icon
  // off the strip.
  EXPECT_EQ(v2.BlackArr[7], 0);
  EXPECT_EQ(v2.BlackArr[8], 0);
  EXPECT_EQ(v2.BlackArr[9], 1);
  EXPECT_EQ(v2.BlackCount, 0);
  EXPECT_EQ(v2.array, (IntList{9}));
  EXPECT_LT(game_->icon(1)->x(), 0);
  touch(cnt(2, 2), "Down_btn");
  back(2);

  show(3);
  open(3, 1);
  ASSERT_EQ(cnt(3, 1)->currentFrame(), 22);
  touch(cnt(3, 1), "pt2");
  EXPECT_EQ(v2.array, (IntList{1, 9}));  // the full pickup puts item 1 first
  settle();
  EXPECT_EQ(v2.BlackCount, 1);
  EXPECT_EQ(game_->icon(1)->text("gtxt")->text(), "1");
  EXPECT_GT(game_->icon(1)->x(), 0);
  EXPECT_EQ(v2.array, (IntList{1, 9}));
}

// Covers a black piece that comes from an inspect page and not from a scene. openArr[4] makes the
// page of item 14 open on frame 20 with the piece ready to take.
TEST_F(Game2, BlackPieceFourReplacesItem14AndClosesThePanel) {
  v2.openArr[4] = "open";
  v2.BlackCount = 1;
  v2.BlackArr[1] = 0;
  hold({14, 1});
  show(1);
  // A copy, compared at the end: a pickup from a page must not retire a hotspot of the scene
  // behind it.
  const IntList before = v2.MArr1;
  touch(game_->icon(14));
  ASSERT_EQ(game_->panel()->currentFrame(), 3);
  ASSERT_EQ(page()->currentFrame(), 20);
  touch(page(), "pt2");
  // The panel closes with the tap, before the pickup has settled.
  EXPECT_EQ(game_->panel()->currentFrame(), 1);
  settle();
  EXPECT_EQ(v2.BlackCount, 2);
  EXPECT_EQ(v2.BlackArr[4], 0);
  // Item 1 was already held, so it is not added again. Item 14 leaves and the count on the icon
  // rises from 1 to 2.
  EXPECT_EQ(v2.array, (IntList{1}));
  EXPECT_EQ(game_->icon(1)->text("gtxt")->text(), "2");
  EXPECT_EQ(v2.MArr1, before);
}

// Loose pickups lie in the scene itself and not behind a hotspot. Taking both leaves MArr3 whole,
// and their absence has to be restored from the records when the scene is shown again.
TEST_F(Game2, TakenPickupsStayHiddenOnEveryVisit) {
  show(3);
  touch(view(3).clip("p6"), "pt2");
  settle();
  touch(view(3).clip("p7"), "pt2");
  settle();
  EXPECT_EQ(v2.array, (IntList{7, 6}));
  show(3);
  EXPECT_FALSE(view(3).clip("p6")->child("pt2")->visible());
  EXPECT_FALSE(view(3).clip("p7")->child("pt2")->visible());
  EXPECT_EQ(v2.MArr3, (IntList{0, 1, 2, 3, 4}));
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(active(3, k));
}

// The closed looks: a target's done look shows its reward's picture until the reward is taken.
TEST_F(Game2, ClosedLookShowsTheRewardPictureUntilTaken) {
  // Item 6 serves both 2/4 and 2/5. With the second use recorded and the first still to do, it has
  // to work here all the same.
  v2.HitArr[6] = 0;  // item 6 used at 2/5 first: it is still held
  hold({6});
  show(2);
  open(2, 4);
  select(6);
  touch(cnt(2, 4), "mc1");
  settle();
  ASSERT_EQ(cnt(2, 4)->currentFrame(), 16);
  back(2);
  // Retired only by taking item 15: the close-up still opens.
  EXPECT_EQ(closeup(2, 4)->currentFrame(), 3);
  // On the closed look pt2 is the reward's picture, so its visibility tells whether the reward is
  // still waiting.
  EXPECT_TRUE(closeup(2, 4)->child("pt2")->visible());
  open(2, 4);
  touch(cnt(2, 4), "pt2");
  settle();
  back(2);
  EXPECT_EQ(closeup(2, 4)->currentFrame(), 3);
  EXPECT_FALSE(closeup(2, 4)->child("pt2")->visible());
  EXPECT_FALSE(active(2, 4));
}

// Frame 2 is the open state, so the closed looks are 1, 3 and 4. One item of the pair changes
// nothing and the look stays on 1; both give 3, item 21 gives 4, and closeArr[2] then hides the
// reward's picture without changing the frame.
TEST_F(Game2, ThreeStageCloseupFollowsItsStages) {
  struct Case {
    bool ten, sixteen, twentyOne, taken;
    int frame;
    bool picture;
  };
  const Case cases[] = {{true, false, false, false, 1, false},
                        {true, true, false, false, 3, false},
                        {true, true, true, false, 4, true},
                        {true, true, true, true, 4, false}};
  for (const auto& c : cases) {
    // All cases share one stage, so the records must be cleared or the stages of an earlier case
    // would carry over.
    records.reset();
    v2.HitArr[5] = 0;
    if (c.ten) v2.openArr[3] = "open";
    if (c.sixteen) v2.openArr[6] = "open";
    if (c.twentyOne) v2.HitArr[21] = 0;
    if (c.taken) v2.closeArr[2] = "open";
    show(6);
    EXPECT_EQ(closeup(6, 1)->currentFrame(), c.frame);
    if (c.frame == 4) {
      EXPECT_EQ(closeup(6, 1)->child("pt2")->visible(), c.picture);
    }
  }
}

// With a close-up open the scene arrows must be hidden, so the player leaves through the back
// button first. A continue has to restore that state as well as the close-up.
TEST_F(Game2, ContinueReopensTheSavedCloseupWithTheArrowsHidden) {
  v2.TopCount = 5;
  v2.HitClip = true;
  show(6);
  EXPECT_EQ(closeup(6, 5)->currentFrame(), 2);
  EXPECT_EQ(cnt(6, 5)->currentFrame(), 1);
  EXPECT_FALSE(game_->child("Right_btn")->visible());
  EXPECT_FALSE(game_->child("Left_btn")->visible());
  EXPECT_TRUE(view(6).holder()->backButton()->visible());
}

}  // namespace
}  // namespace g2test

namespace g2test {
namespace {

// The authored fields that the inspector reads: stage items, reward ids and solutions.
TEST_F(Game2, ClipsExposeTheirItemsRewardsAndSolutions) {
  struct Case {
    int scene, closeup;
    const char* field;
    stage::Value value;
  };
  // Lists in the content are counted from 1 and carry an empty text at index 0. The expected list
  // needs the same filler, or the comparison fails on length.
  auto list = [](std::vector<int> v) {
    stage::List l{stage::Value("")};
    for (int x : v) l.push_back(stage::Value(x));
    return stage::Value(l);
  };
  const Case cases[] = {
      {1, 3, "crctArr", list({4, 5, 2, 7})},  {1, 3, "Bcount1", stage::Value(1)},
      {4, 1, "crctArr", list({3, 1, 4, 6, 5})}, {2, 2, "crctArr", list({3, 2, 1, 4})},
      {2, 2, "Hcount1", stage::Value(1)},     {2, 3, "Hcount3", stage::Value(15)},
      {3, 1, "Hcount2", stage::Value(10)},    {3, 1, "Bcount1", stage::Value(1)},
      {6, 1, "Hcount4", stage::Value(21)},    {6, 1, "Bcount2", stage::Value(23)},
      {5, 2, "Hcount2", stage::Value(17)},    {3, 3, "str1", stage::Value("m2m2m1m1m1m2m2m1")},
      {6, 2, "Bcount2", stage::Value(28)},    {5, 3, "Hcount1", stage::Value(10)},
  };
  for (const auto& c : cases) {
    show(c.scene);
    open(c.scene, c.closeup);
    auto got = cnt(c.scene, c.closeup)->field(c.field);
    // Has to be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(got.has_value()) << c.scene << "/" << c.closeup << " " << c.field;
    EXPECT_TRUE(*got == c.value) << c.scene << "/" << c.closeup << " " << c.field;
    back(c.scene);
  }
}

}  // namespace
}  // namespace g2test

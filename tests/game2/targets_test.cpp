// Game 2's item targets, shared items and inspect-panel pages on the shipped content.
#include "game2/fixture.h"

namespace g2test {
namespace {

using controller::IntList;

// An item with two targets leaves the array at its last use. Here 2/4 is done first, so item 6 is
// deselected and hidden during the animation but keeps its place.
TEST_F(Game2, ItemSixStaysAfterItsFirstTargetAndLeavesAtTheSecond) {
  hold({6, 9});
  show(2);
  open(2, 4);
  select(6);
  // The name line uses the item id as its frame, so 6 means that item 6 is selected; the label
  // "end" means no selection.
  EXPECT_EQ(game_->ntxt()->currentFrame(), 6);
  touch(cnt(2, 4), "mc1");
  EXPECT_EQ(v2.openArr[2], "open");
  EXPECT_EQ(v2.array, (IntList{6, 9}));
  EXPECT_EQ(game_->icon(6)->currentFrame(), 1);
  EXPECT_EQ(game_->icon(6)->alpha(), 0);
  EXPECT_EQ(game_->ntxt()->currentLabel(), "end");  // deselected by its use, though still held
  EXPECT_EQ(game_->marker(0)->currentFrame(), 1);
  settle();
  EXPECT_EQ(game_->icon(6)->alpha(), 1);
  touch(cnt(2, 4), "pt2");
  settle();
  back(2);
  open(2, 5);
  select(6);
  touch(cnt(2, 5), "mc1");
  // Item 15, the reward of 2/4, went to the front and gave {15, 6, 9}; the second use then removes
  // 6.
  EXPECT_EQ(v2.array, (IntList{15, 9}));
}

// Item 23 stays held through two of its three targets, whatever their order, and leaves at the third.
TEST_F(Game2, ItemTwentyThreeLeavesAtTheLastOfItsThreeTargets) {
  // content names the clip that holds the target. Close-up 1/4 has two of them, cnt for item 9 and
  // cnt2 for item 23.
  struct Use {
    int scene, closeup;
    const char* content;
  };
  const Use socket1{1, 4, "cnt2"}, cupboard{4, 2, "cnt"}, socket6{6, 5, "cnt"};
  // Three rotations, not all six orders: they put each target first, second and last once, so each
  // one is tested as the use that removes the item.
  const std::vector<std::vector<Use>> orders{{socket1, cupboard, socket6}, {socket6, socket1, cupboard},
                                             {cupboard, socket6, socket1}};
  for (const auto& order : orders) {
    records.reset();
    hold({23});
    for (std::size_t i = 0; i < order.size(); ++i) {
      const Use& u = order[i];
      show(u.scene);
      open(u.scene, u.closeup);
      select(23);
      stage::Clip* target = cnt(u.scene, u.closeup, u.content);
      ASSERT_TRUE(reaches(target->child("mc1"))) << u.scene << "/" << u.closeup;
      touch(target, "mc1");
      // Counting, and not just searching, also catches an item that was put back twice.
      EXPECT_EQ(std::count(v2.array.begin(), v2.array.end(), 23), i + 1 < order.size() ? 1 : 0)
          << "use " << i + 1 << " at " << u.scene << "/" << u.closeup;
      settle();
      // Not all targets need to have a reward, so pt2 may be missing or hidden. Where it shows, it
      // is taken before leaving.
      if (target->child("pt2") && target->child("pt2")->visible()) {
        touch(target, "pt2");
        settle();
      }
      back(u.scene);
    }
  }
}

// The two flags say which of the pair has finished its other work, and so must not come back.
struct HandBackCase {
  const char* name;
  bool tenDoneElsewhere;
  bool sixteenAtPage;
  std::vector<int> first;  // array after the first of the pair
  std::vector<int> after;  // array after the second
};

class ThreeStage : public Game2, public ::testing::WithParamInterface<HandBackCase> {};

// Items 10 and 16 leave at the machine at once; the use that completes the pair hands back each one
// whose other targets are not all done.
TEST_P(ThreeStage, HandsBackWhatIsStillNeeded) {
  const HandBackCase& c = GetParam();
  // Item 5 used is what brings the machine to "a2", the stage that waits for the pair.
  v2.HitArr[5] = 0;
  if (c.tenDoneElsewhere) {
    // Item 10 has further targets behind openArr[4] and openArr[5], so both must be open and
    // HitArr[10] used before it counts as finished elsewhere.
    v2.openArr[4] = v2.openArr[5] = "open";
    v2.HitArr[10] = 0;
  }
  if (c.sixteenAtPage) v2.HitArr[16] = 0;
  hold({10, 16, 9});
  show(6);
  open(6, 1);
  stage::Clip* machine = cnt(6, 1);
  ASSERT_EQ(machine->currentLabel(), "a2");
  select(10);
  touch(machine, "mc2");
  EXPECT_EQ(v2.array, IntList(c.first));
  settle();
  select(16);
  touch(machine, "mc2");
  // Checked both before and after settle(): the hand-back happens with the tap, and the end of the
  // animation must not add the items a second time.
  EXPECT_EQ(v2.array, IntList(c.after));
  settle();
  EXPECT_EQ(machine->currentLabel(), "a4");
  EXPECT_TRUE(game_->inputEnabled());
  EXPECT_EQ(v2.array, IntList(c.after));
  for (int id : c.after) EXPECT_GT(game_->icon(id)->x(), 0) << "icon " << id << " laid out";
}

// Item 10 is put in front first and 16 after it. With both needed, the {9} left after the second
// use becomes {10, 9} and then {16, 10, 9}.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeStage,
    ::testing::Values(HandBackCase{"both_still_needed", false, false, {16, 9}, {16, 10, 9}},
                      HandBackCase{"ten_last_target_here", true, false, {16, 9}, {16, 9}},
                      HandBackCase{"sixteen_last_target_here", false, true, {16, 9}, {10, 9}},
                      HandBackCase{"both_last_targets_here", true, true, {16, 9}, {9}}),
    [](const auto& info) { return std::string(info.param.name); });

// With openArr[3] and openArr[6] open the pair has been used, so the machine must open at "a4"
// with mc3 ready for item 21 and not replay its earlier stages.
TEST_F(Game2, ThreeStageResumesAtItsWaitingStage) {
  v2.HitArr[5] = 0;
  v2.openArr[3] = v2.openArr[6] = "open";
  hold({21});
  show(6);
  open(6, 1);
  stage::Clip* machine = cnt(6, 1);
  EXPECT_EQ(machine->currentLabel(), "a4");
  EXPECT_TRUE(reaches(machine->child("mc3")));
  select(21);
  touch(machine, "mc3");
  // No animation and no input gate: the reward is there at once.
  EXPECT_EQ(machine->currentLabel(), "a5");
  EXPECT_TRUE(game_->inputEnabled());
  EXPECT_TRUE(reaches(machine->child("pt2")));
  touch(machine, "pt2");
  EXPECT_EQ(v2.closeArr[2], "open");
  EXPECT_EQ(v2.array.front(), 23);
}

// Taking the reward of item 9 does not retire 1/4, because the target for item 23 lies in the same
// close-up. Reopened, the first target rests on frame 10 without its reward and the second still
// takes taps.
TEST_F(Game2, ItemNineTargetLeavesItsCloseupActive) {
  hold({9});
  show(1);
  open(1, 4);
  select(9);
  touch(cnt(1, 4), "mc1");
  settle();
  touch(cnt(1, 4), "pt2");
  settle();
  back(1);
  EXPECT_TRUE(active(1, 4));
  open(1, 4);
  EXPECT_EQ(closeup(1, 4)->currentFrame(), 2);
  EXPECT_EQ(cnt(1, 4)->currentFrame(), 10);
  EXPECT_FALSE(cnt(1, 4)->child("pt2")->visible());
  EXPECT_TRUE(reaches(cnt(1, 4, "cnt2")->child("mc1")));
}

// A tap with no item or another item selected does nothing and keeps the selection.
TEST_F(Game2, WrongItemAtATargetDoesNothing) {
  hold({2, 9});
  show(1);
  open(1, 4);
  touch(cnt(1, 4), "mc1");
  EXPECT_EQ(cnt(1, 4)->currentFrame(), 1);
  select(2);
  // Remembered so that the refused tap can be shown to play no sound.
  const auto sounds = sound.once.size();
  touch(cnt(1, 4), "mc1");
  EXPECT_EQ(v2.HitArr[9], 1);
  EXPECT_EQ(game_->icon(2)->currentFrame(), 2);
  EXPECT_EQ(sound.once.size(), sounds);
}

// The page takes its items in a fixed order: mc1 accepts item 3 and moves the page to frame 2,
// where mc2 accepts item 2. Item 2 offered first is refused and stays unused.
TEST_F(Game2, PageOfItemNineteenTakesItemThreeBeforeItemTwo) {
  hold({19, 2, 3});
  show(1);
  touch(game_->icon(19));
  ASSERT_EQ(game_->panel()->currentFrame(), 5);
  select(2);
  touch(page(), "mc1");
  EXPECT_EQ(v2.HitArr[2], 1);
  select(3);
  touch(page(), "mc1");
  EXPECT_EQ(v2.HitArr[3], 0);
  settle();
  EXPECT_EQ(page()->currentFrame(), 2);
  select(2);
  touch(page(), "mc2");
  EXPECT_EQ(v2.HitArr[2], 0);
  EXPECT_FALSE(game_->inputEnabled());
  settle();
  EXPECT_EQ(page()->currentFrame(), 59);
  EXPECT_TRUE(game_->inputEnabled());
  // Both items are spent, while item 19, whose page this is, stays held.
  EXPECT_EQ(v2.array, (IntList{19}));
}

// Item 16 is also needed at 6/1, where openArr[6] is still closed. The page therefore hides its
// icon during the animation and shows it again afterwards, and the array does not change.
TEST_F(Game2, PageOfItemSevenKeepsItemSixteenWhileItsOtherTargetWaits) {
  hold({7, 16});
  show(1);
  touch(game_->icon(7));
  select(16);
  touch(page(), "mc1");
  EXPECT_EQ(game_->icon(16)->alpha(), 0);
  EXPECT_EQ(v2.array, (IntList{7, 16}));
  settle();
  EXPECT_EQ(page()->currentFrame(), 19);
  EXPECT_EQ(game_->icon(16)->alpha(), 1);
  touch(page(), "pt2");
  EXPECT_EQ(game_->panel()->currentFrame(), 1);
  settle();
  // Item 22 takes the place of item 7: the old item goes and the new one enters at the front.
  EXPECT_EQ(v2.array, (IntList{22, 16}));
}

// The first tap plays up to frame 13 and the second reveals the clue. Closing the page in between
// must not lose the first step, nor may it count as the second: clueArr[3], which lock2 needs,
// stays "close" until mc2 is tapped.
TEST_F(Game2, PageOfItemTwentyTwoWaitsForItsSecondTapWhenShownAgain) {
  hold({22});
  show(1);
  touch(game_->icon(22));
  touch(page(), "mc1");
  settle();
  EXPECT_EQ(page()->currentFrame(), 13);
  show(2);  // the scene change closes the page
  EXPECT_EQ(game_->panel()->currentFrame(), 1);
  touch(game_->icon(22));
  EXPECT_EQ(page()->currentFrame(), 13);
  EXPECT_EQ(v2.clueArr[3], "close");
  touch(page(), "mc2");
  EXPECT_EQ(page()->currentFrame(), 14);
  EXPECT_EQ(v2.clueArr[3], "open");
}

// openArr[10] records the switch and is what the ring in 6/2 depends on. The page reads it when
// shown again and opens on frame 2, where mc does not exist, so there is nothing left to tap.
TEST_F(Game2, SwitchShownAgainOpensSwitchedAndTakesNoTap) {
  hold({29});
  show(1);
  touch(game_->icon(29));
  touch(page(), "mc");
  EXPECT_FALSE(game_->inputEnabled());
  settle();
  EXPECT_EQ(page()->currentFrame(), 2);
  EXPECT_EQ(v2.openArr[10], "open");
  show(2);
  touch(game_->icon(29));
  EXPECT_EQ(page()->currentFrame(), 2);
  EXPECT_EQ(page()->child("mc"), nullptr);
}

// Two stages with a stop between them: item 30 brings the clip to "a2", and that stage has to
// survive closing the close-up.
TEST_F(Game2, ExitReopenedAfterItemThirtyWaitsForItemSeventeen) {
  hold({30, 17});
  show(5);
  open(5, 2);
  select(30);
  touch(cnt(5, 2), "mc1");
  EXPECT_FALSE(game_->inputEnabled());
  settle();
  EXPECT_EQ(cnt(5, 2)->currentLabel(), "a2");
  EXPECT_TRUE(game_->inputEnabled());
  back(5);
  open(5, 2);
  EXPECT_EQ(cnt(5, 2)->currentLabel(), "a2");
  select(17);
  touch(cnt(5, 2), "mc2");
  EXPECT_EQ(v2.HitArr[17], 0);
  // Hotspot 2 is retired with the tap, while the close-up itself stays open on frame 2 and input
  // is off.
  EXPECT_EQ(v2.MArr5, (IntList{0, 1, 3, 4, 5}));
  EXPECT_FALSE(game_->inputEnabled());
  EXPECT_EQ(closeup(5, 2)->currentFrame(), 2);
}

}  // namespace
}  // namespace g2test

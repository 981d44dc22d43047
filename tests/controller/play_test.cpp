// Scene frames and arrows, the strip and its selection, removals, the pickup flight, clock and sounds.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "harness.h"

namespace ctrl_test {
namespace {

using controller::IntList;
using controller::MyVar1;
using controller::MyVar2;
using controller::MyVar3;

TEST(Scenes, ArrowTargetsOfEveryFrame) {
  struct Case {
    int game;
    std::string label;
    std::string right, left;  // after arriving from the previous scene
    int frame;
  };
  // The scene labelled "f" plus n sits on frame n + 4, as with "f3" on 7. The exception is "f8",
  // which follows "f6" directly and sits on 11. Both of its arrows lead back to "f6", since it is
  // a side scene with one way in.
  const Case cases[] = {
      {1, "f1", "f2", "main", 5}, {1, "f3", "f4", "f2", 7}, {1, "f4", "f5", "f3", 8},
      {2, "f6", "f8", "f5", 10},  {2, "f8", "f6", "f6", 11}, {3, "f8", "f6", "f6", 11},
      {3, "f5", "f6", "f4", 9},
  };
  for (const auto& k : cases) {
    Harness h(k.game);
    h.play();
    // Right after Play there is no scene behind "main", so the left target is empty while the
    // right one is already "f1".
    EXPECT_EQ(h.c->Rstr, "f1");
    EXPECT_EQ(h.c->Tstr, "");
    h.run([&] { h.c->gotoAndStop(std::string_view(k.label)); });
    EXPECT_EQ(h.clip->currentFrame(), k.frame);
    EXPECT_EQ(h.c->Rstr, k.right) << k.game << " " << k.label;
    EXPECT_EQ(h.c->Tstr, k.left) << k.game << " " << k.label;
  }
}

TEST(Scenes, RecordingAndTheSideSceneOfGame2) {
  for (int game : {2, 3}) {
    Harness h(game);
    h.play();
    h.run([&] { h.c->gotoAndStop("f6"); });
    h.touch(*h.c->Right_btn());
    EXPECT_EQ(h.clip->currentLabel(), "f8");
    // In game 2 the side scene leaves lastFrame at the 10 that "f6" wrote. Game 3 records its "f8"
    // as 11, so the same walk ends with a different resume point.
    EXPECT_EQ(h.rec().lastFrame, game == 2 ? 10 : 11);
    EXPECT_EQ(h.store().memory["lastFrame"], Value(game == 2 ? 10 : 11));
    EXPECT_EQ(h.store().disk.count("lastFrame"), 0u);  // memory only until a save
    h.touch(*h.c->Left_btn());
    EXPECT_EQ(h.clip->currentLabel(), "f6");
  }
}

TEST(Scenes, ArrowsAreGatedByAnOpenCloseUp) {
  struct Case {
    int game;
    std::string label;
    bool rightShown, leftShown;  // with TopCount 2, both hidden before
  };
  // Some frames show an arrow whatever is open and others first look at TopCount. Game 1's "f1"
  // shows both with a close-up open, its "f3" shows just the right one, and "main" shows neither.
  const Case cases[] = {
      {1, "main", false, false}, {1, "f1", true, true}, {1, "f3", true, false},
      {2, "f1", false, false},   {2, "f6", true, true}, {3, "f3", false, false},
  };
  for (const auto& k : cases) {
    Harness h(k.game);
    h.play();
    // The detour makes sure that the tested label is entered anew and its frame code runs. "main"
    // is approached from "f1", the others from "f2".
    h.run([&] { h.c->gotoAndStop(k.label == "main" ? "f1" : "f2"); });
    h.rec().TopCount = 2;
    // Both arrows are hidden by hand first. A visible arrow afterwards was shown by the frame
    // itself, and a hidden one means that the frame held back because TopCount is 2.
    h.c->Right_btn()->setVisible(false);
    h.c->Left_btn()->setVisible(false);
    h.run([&] { h.c->gotoAndStop(std::string_view(k.label)); });
    EXPECT_EQ(h.c->Right_btn()->visible(), k.rightShown) << k.game << " " << k.label;
    EXPECT_EQ(h.c->Left_btn()->visible(), k.leftShown) << k.game << " " << k.label;
  }
}

TEST(Scenes, SetUpRunsOnceAndListenersAreNotDoubled) {
  Harness h(2);
  h.play();
  const auto clock = h.c->gid;
  EXPECT_EQ(h.sound.looped, std::vector<std::string>{"bgSound"});
  // Each round leaves "main" for "f1" and comes back, so "main" is entered three more times. If
  // its set-up ran again, the clock id would change, the music would loop twice and each press
  // would sound more than once.
  for (int i = 0; i < 3; ++i) {
    h.touch(*h.c->Right_btn());
    h.touch(*h.c->Left_btn());
  }
  EXPECT_EQ(h.c->gid, clock);
  EXPECT_EQ(h.sound.looped.size(), 1u);
  EXPECT_EQ(h.clip->currentLabel(), "main");
  const auto buttons = std::count(h.sound.once.begin(), h.sound.once.end(), "Button");
  EXPECT_EQ(buttons, 1 + 6);  // startFun, then one per arrow press
  EXPECT_FALSE(h.clip->child("BlackTween")->visible());
  EXPECT_EQ(h.ntxt().currentLabel(), "end");
  h.touch(*h.c->Down_btn());  // only a sound
  EXPECT_EQ(h.sound.once.back(), "Button");
  EXPECT_EQ(h.clip->currentLabel(), "main");
}

TEST(Scenes, LeftOnMainOnlyPlaysItsSound) {
  Harness h(1);
  h.play();
  // The round trip changes the left target from empty to "main" itself. Pressing left then stays
  // on the same scene, and one more sound shows that the press still arrived.
  h.touch(*h.c->Right_btn());
  h.touch(*h.c->Left_btn());
  const auto sounds = h.sound.once.size();
  h.touch(*h.c->Left_btn());
  EXPECT_EQ(h.clip->currentLabel(), "main");
  EXPECT_EQ(h.sound.once.size(), sounds + 1);
}

TEST(Scenes, RightOnGame1LastSceneStays) {
  Harness h(1);
  h.play();
  h.run([&] { h.c->gotoAndStop("f4"); });
  // The right target on "f4" is "f5", a label that game 1 does not have, so the jump leaves the
  // clip where it is.
  h.touch(*h.c->Right_btn());
  EXPECT_EQ(h.clip->currentLabel(), "f4");
}

// An arrow is drawn (frame 1) only where it leads to another scene: not the left one on "main" (no
// target, then "main" itself), not game 1's right one on "f4" (its "f5" does not exist).
TEST(Scenes, ArrowsThatLeadNowhereAreNotDrawn) {
  struct Case {
    int game;
    const char* via;
    const char* label;
    int right, left;
  };
  const Case cases[] = {
      {1, nullptr, "main", 1, 2}, {1, "main", "f1", 1, 1}, {1, "f1", "main", 1, 2}, {1, "f3", "f4", 2, 1},
      {2, nullptr, "main", 1, 2}, {2, "f6", "f8", 1, 1},  {3, "f5", "f6", 1, 1},
  };
  for (const auto& k : cases) {
    Harness h(k.game);
    h.play();
    if (k.via) h.run([&] { h.c->gotoAndStop(std::string_view(k.via)); });
    h.run([&] { h.c->gotoAndStop(std::string_view(k.label)); });
    // The cast is made to a reference, so an arrow that is not a Clip ends the test with an
    // exception instead of a null pointer being read.
    auto frame = [](stage::DisplayObject* o) { return dynamic_cast<stage::Clip&>(*o).currentFrame(); };
    EXPECT_EQ(frame(h.c->Right_btn()), k.right) << k.game << " " << k.label;
    EXPECT_EQ(frame(h.c->Left_btn()), k.left) << k.game << " " << k.label;
    // An undrawn arrow is switched to its frame 2, not made invisible, so a hit test at its origin
    // still finds it. That is why pressing left on "main" can still play a sound.
    EXPECT_TRUE(h.stage->hitTest(h.c->Left_btn()->localToStage({0, 0})) == h.c->Left_btn()) << "still pressable";
  }
}

TEST(Scenes, MusicSwitchedOffStartsNothing) {
  Harness h(3);
  // The flag is set after the title has been shown, because entering the title clears it. Play
  // leaves it alone, so the set-up sees true and starts no loop.
  h.c->bg_mut = true;
  h.play();
  EXPECT_TRUE(h.sound.looped.empty());
  EXPECT_EQ(h.sound.stops, 0);
  h.c->BgonFun();
  // BgonFun starts a loop at each call and does not stop the one already playing, so two calls
  // leave two entries.
  h.c->BgonFun();  // a second, overlapping loop
  EXPECT_EQ(h.sound.looped.size(), 2u);
}

TEST(Scenes, BgonBeforeTheSetUpDoesNothing) {
  Harness h(1);
  h.c->BgonFun();
  EXPECT_TRUE(h.sound.looped.empty());
}

// --- strip ---

struct Strip : ::testing::Test {
  Harness h{2};
  void hold(IntList ids) {
    h.play();
    // The list is assigned after Play, which resets the record, and before loopFun, which places
    // the icons from it. In any other order the strip would be empty or not laid out.
    h.rec().array = std::move(ids);
    h.run([&] { h.c->loopFun(); });
  }
  int marker(int i) { return h.c->marker(i)->currentFrame(); }
  int icon(int id) { return h.c->icon(id)->currentFrame(); }
};

TEST_F(Strip, SelectAndDeselect) {
  hold({5, 9, 2});
  // Item 9 is second in the list, so place 1 lights up. The description frame equals the item id,
  // which is 9.
  h.touchIcon(9);
  EXPECT_EQ(icon(9), 2);
  EXPECT_EQ(marker(1), 2);
  EXPECT_EQ(h.ntxt().currentFrame(), 9);
  h.touchIcon(5);
  EXPECT_EQ(icon(9), 1);
  EXPECT_EQ(icon(5), 2);
  EXPECT_EQ(marker(1), 1);
  EXPECT_EQ(marker(0), 2);
  EXPECT_EQ(h.c->anothermovClip(), h.c->icon(5));
  h.touchIcon(5);
  EXPECT_EQ(icon(5), 1);
  EXPECT_EQ(marker(0), 1);
  EXPECT_EQ(h.ntxt().currentLabel(), "end");
}

TEST_F(Strip, LayoutOfAnEmptyListMovesNothing) {
  hold({});
  h.c->icon(3)->setPosition(-500, 74.2);
  h.c->icon(8)->setPosition(123, 45);
  // With nothing held, loopFun leaves the icons alone instead of parking them: icon 8 stays at
  // 123, 45. Code that empties the list has to move the last icon away itself.
  h.run([&] { h.c->loopFun(); });
  EXPECT_EQ(h.c->icon(3)->x(), -500);
  EXPECT_EQ(h.c->icon(8)->x(), 123);
  EXPECT_EQ(h.c->icon(8)->y(), 45);
}

TEST_F(Strip, InspectPanelOpensOnlyWhileClosed) {
  hold({29, 14, 3});
  h.touchIcon(14);
  // Item 14 is entry 2 of game 2's InwArr, so it opens frame 3. Item 29 is entry 3 and would open
  // frame 4, but the open panel is not replaced and the touch only selects.
  EXPECT_EQ(h.c->panel()->currentFrame(), 3);
  // The inspected item is not left selected, and nothing shows it as selected.
  EXPECT_EQ(icon(14), 1);
  EXPECT_EQ(marker(1), 1);
  EXPECT_EQ(h.ntxt().currentLabel(), "end");
  h.touchIcon(29);  // listed, but the panel is open: a plain selection
  EXPECT_EQ(h.c->panel()->currentFrame(), 3);
  EXPECT_EQ(icon(29), 2);
}

TEST_F(Strip, PanelClosesOnASceneChange) {
  hold({14});
  h.touchIcon(14);
  EXPECT_EQ(h.c->panel()->currentFrame(), 3);
  // Closing is part of changing the scene. Without it a page opened on "main" would go on covering
  // the view of "f1".
  h.touch(*h.c->Right_btn());  // the arrows lie above the panel
  EXPECT_EQ(h.clip->currentLabel(), "f1");
  EXPECT_EQ(h.c->panel()->currentFrame(), 1);
}

TEST_F(Strip, RightArrowDeselectsLeftKeeps) {
  hold({5, 9});
  h.touchIcon(9);
  h.touch(*h.c->Right_btn());
  EXPECT_EQ(icon(9), 1);
  EXPECT_EQ(marker(1), 1);
  EXPECT_EQ(h.ntxt().currentLabel(), "end");
  h.touchIcon(9);
  // The item was selected again on "f1". Going left keeps it selected, while going right a few
  // steps earlier had dropped it, so the two arrows are not mirror images.
  h.touch(*h.c->Left_btn());
  EXPECT_EQ(icon(9), 2);
  EXPECT_EQ(h.ntxt().currentFrame(), 9);
}

TEST_F(Strip, CoomonremoConsumesTheItemPressedLast) {
  hold({5, 9, 2});
  h.touchIcon(2);
  // No id is passed: the item to remove is the one pressed last, here 2. Its icon is parked at x
  // -500 and place 2 loses its highlight because the list now has two entries.
  h.run([&] { h.c->coomonremo(); });
  EXPECT_EQ(h.v2.array, (IntList{5, 9}));
  EXPECT_EQ(h.c->icon(2)->x(), -500);
  EXPECT_EQ(h.c->icon(9)->x(), h.c->marker(1)->x());
  EXPECT_EQ(marker(2), 1);
  EXPECT_EQ(icon(2), 1);
  EXPECT_EQ(h.ntxt().currentLabel(), "end");
}

TEST_F(Strip, PanelSpliceThenLoop) {
  hold({5, 9, 2});
  h.touchIcon(2);
  // PanelSpliceFun takes the id out of the list and loopFun then closes the gap, which moves item
  // 2 from place 2 to place 1. The selection is dropped even though the selected item is still
  // held, so a highlight cannot remain on a place that has changed its owner.
  h.run([&] {
    h.c->PanelSpliceFun(9);
    h.c->loopFun();
  });
  EXPECT_EQ(h.v2.array, (IntList{5, 2}));
  EXPECT_EQ(h.c->icon(2)->x(), h.c->marker(1)->x());
  EXPECT_EQ(h.c->icon(9)->x(), -500);
  EXPECT_EQ(marker(2), 1);
  EXPECT_EQ(h.ntxt().currentLabel(), "end");  // nothing is selected any more
  h.run([&] { h.c->PanelSpliceFun(30); });  // not held: list unchanged
  EXPECT_EQ(h.v2.array, (IntList{5, 2}));
}

TEST_F(Strip, CountedItemLeavesAtZero) {
  hold({1, 7});
  h.v2.BlackCount = 2;
  h.run([&] { h.c->BtextFun(); });
  EXPECT_EQ(h.c->icon(1)->text("gtxt")->text(), "2");
  // At zero BtextFun does more than refresh the badge: it takes item 1 out of the list, parks its
  // icon and moves item 7 up to place 0.
  h.v2.BlackCount = 0;
  h.run([&] { h.c->BtextFun(); });
  EXPECT_EQ(h.v2.array, (IntList{7}));
  EXPECT_EQ(h.c->icon(1)->x(), -500);
  EXPECT_EQ(h.c->icon(7)->x(), h.c->marker(0)->x());
  EXPECT_EQ(h.c->icon(1)->text("gtxt")->text(), "0");
}

TEST_F(Strip, SharedItemGuards) {
  hold({10, 16, 23});
  // The helper presses the item, runs the operation and tells whether the item is still held. True
  // therefore means that the guard kept the item and false that it was consumed.
  auto use = [&](int id, auto op) {
    h.touchIcon(id);
    h.run([&] { (h.c->*op)(); });
    return std::find(h.v2.array.begin(), h.v2.array.end(), id) != h.v2.array.end();
  };
  // Item 10 is used in several places and may go only when the last of them is done. With
  // openArr[4] and [5] open it stays, and opening [3] as well lets it go. Items 16 and 23 likewise
  // stay until their HitArr entry is 0 too.
  h.v2.HitArr[10] = 0;
  h.v2.openArr[4] = h.v2.openArr[5] = "open";
  EXPECT_TRUE(use(10, &controller::GameController::stn_fun));
  h.v2.openArr[3] = "open";
  EXPECT_FALSE(use(10, &controller::GameController::stn_fun));
  h.v2.openArr[6] = "open";
  EXPECT_TRUE(use(16, &controller::GameController::kn_fun));
  h.v2.HitArr[16] = 0;
  EXPECT_FALSE(use(16, &controller::GameController::kn_fun));
  h.v2.openArr[8] = h.v2.openArr[9] = "open";
  EXPECT_TRUE(use(23, &controller::GameController::frn_fun));
  h.v2.HitArr[23] = 0;
  EXPECT_FALSE(use(23, &controller::GameController::frn_fun));
}

// The selection is the strip's state: whichever way it changes, the icons, the highlighted place and the
// description show exactly it.
struct SelectionCase {
  const char* what;
  int game;
  IntList held;
  int pressed;                                     // selected first
  std::function<void(Harness&)> then;
  int selected;                                    // what the selection is after
};

// The result is the first mismatch as text, or an empty text when the icons, the places and the
// description all agree with the selection. Returning text lets the failing check name the part
// that is wrong.
std::string displayProblem(Harness& h, int selected) {
  const auto rec = h.rec();
  if (h.c->selectedItem() != selected) return "selection " + std::to_string(h.c->selectedItem());
  for (int id = 1; id <= rec.total; ++id)
    if (h.c->icon(id)->currentFrame() != (id == selected ? 2 : 1)) return "icon " + std::to_string(id);
  const auto at = std::find(rec.array.begin(), rec.array.end(), selected);
  // The place is -1 when nothing is selected or the selected item is no longer held, which makes
  // the loop below expect every place on frame 1.
  const int place = selected && at != rec.array.end() ? static_cast<int>(at - rec.array.begin()) : -1;
  // The loop ends at the first null marker, so the number of places need not be known here.
  for (int i = 0; h.c->marker(i); ++i)
    if (h.c->marker(i)->currentFrame() != (i == place ? 2 : 1)) return "place " + std::to_string(i);
  const bool described = selected ? h.ntxt().currentFrame() == selected : h.ntxt().currentLabel() == "end";
  return described ? "" : "description on frame " + std::to_string(h.ntxt().currentFrame());
}

TEST(StripSelection, EveryWayItChangesIsShownAsItIs) {
  // Both helpers return a closure that captures by value, since it is called long after the helper
  // has returned. The one for operations goes through h.run, so the change happens within a step
  // of the stage.
  auto press = [](int id) { return [id](Harness& h) { h.touchIcon(id); }; };
  auto op = [](void (controller::GameController::*f)()) { return [f](Harness& h) { h.run([&] { (h.c->*f)(); }); }; };
  // The expected selection is 0 in all but two cases: pressing another item moves it to that item,
  // and the left arrow keeps it. The inspected item 14 drops the selection of 5 without becoming
  // selected itself.
  const SelectionCase cases[] = {
      {"pressed again", 2, {5, 9}, 9, press(9), 0},
      {"another pressed", 2, {5, 9}, 9, press(5), 5},
      {"deselect all", 1, {5, 9}, 9, op(&controller::GameController::panMdFun), 0},
      {"right arrow", 3, {5, 9}, 9, [](Harness& h) { h.touch(*h.c->Right_btn()); }, 0},
      {"left arrow", 2, {5, 9}, 9, [](Harness& h) { h.touch(*h.c->Left_btn()); }, 9},
      {"consumed", 2, {5, 9}, 9, op(&controller::GameController::coomonremo), 0},
      {"pickup", 3, {5, 9}, 9, [](Harness& h) { h.run([&] { h.c->subtakeInv(2); }); }, 0},
      {"another item leaves", 2, {5, 9}, 9, [](Harness& h) { h.run([&] { h.c->PanelSpliceFun(5); }); }, 0},
      {"an inspected item pressed", 2, {5, 14}, 5, press(14), 0},
      {"a page's close control", 3, {5, 8}, 8, [](Harness& h) { h.touch(*h.c->panel()->child("pcl")); }, 0},
      {"counted item spent", 2, {1, 9}, 1,
       [](Harness& h) {
         h.v2.BlackCount = 0;
         h.run([&] { h.c->BtextFun(); });
       },
       0},
  };
  for (const auto& c : cases) {
    Harness h(c.game);
    h.play();
    h.rec().array = c.held;
    // Item 1 of game 2 stands for a count and leaves the strip when that count is 0. It needs a
    // count of 1 here to be still held when it is pressed.
    if (c.game == 2) h.v2.BlackCount = 1;
    h.run([&] { h.c->loopFun(); });
    h.touchIcon(c.pressed);
    c.then(h);
    EXPECT_EQ(displayProblem(h, c.selected), "") << c.what;
  }
}

TEST(HotspotEdits, RemoveEveryEqualEntryAndTouchNothingElse) {
  Harness h(1);
  h.play();
  // The value 2 is in the list twice, and one call must remove both. The start list of MArr2 loses
  // its 4, MArr3 has no 9 and keeps its length, and TopCount shows that editing the lists does not
  // touch the open close-up.
  h.v1.MArr5 = {0, 1, 2, 3, 2};
  h.v1.TopCount = 3;
  h.c->MarrSpliceFun5(2);
  h.c->MarrSpliceFun2(4);
  h.c->MarrSpliceFun3(9);
  EXPECT_EQ(h.v1.MArr5, (IntList{0, 1, 3}));
  EXPECT_EQ(h.v1.MArr2, (IntList{0, 1, 2, 5}));
  EXPECT_EQ(h.v1.MArr3.size(), 8u);
  EXPECT_EQ(h.v1.TopCount, 3);

  Harness h3(3);
  h3.play();
  h3.c->MarrSpliceFun40(2, h.v3.MArr4);
  EXPECT_EQ(h.v3.MArr4, (IntList{0, 1, 3}));
}

TEST(Game1Strip, EveryPressRefreshesTheWoodBadge) {
  Harness h(1);
  h.play();
  h.v1.array = {34, 8};
  h.v1.woodsCount = 3;
  h.run([&] { h.c->loopFun(); });
  h.touchIcon(34);
  EXPECT_EQ(h.c->icon(34)->text("gtxt")->text(), "3");
  // Writing the count does not change the badge by itself. The next press of any icon brings it up
  // to date, and with a count of 0 that also removes item 34.
  h.v1.woodsCount = 0;
  h.touchIcon(8);  // item 8 opens its page; the badge refresh removes the spent wood
  EXPECT_EQ(h.v1.array, (IntList{8}));
  EXPECT_EQ(h.c->icon(34)->text("gtxt")->text(), "0");
  EXPECT_EQ(h.c->panel()->currentFrame(), 2);
}

// --- pickup ---

TEST(Pickup, FlightBlocksInputFor1600ms) {
  Harness h(3);
  h.play();
  h.v3.array = {5};  // not an inspected item: a plain selection
  h.run([&] { h.c->loopFun(); });
  h.touchIcon(5);
  // The tap on an empty spot leaves the selection as it is, but the controller keeps its position:
  // the picture of the picked item starts from x 400.
  h.stage->pointerDown({400, 300});
  h.stage->pointerUp({400, 300});
  EXPECT_EQ(h.c->marker(0)->currentFrame(), 2);
  h.run([&] { h.c->subtakeInv(7); });
  // A new item goes to the front and pushes 5 to place 1. Place 0 was highlighted for item 5, so
  // the highlight must be cleared or it would seem to belong to item 7.
  EXPECT_EQ(h.v3.array, (IntList{7, 5}));
  EXPECT_FALSE(h.c->inputEnabled());
  EXPECT_EQ(h.c->icon(5)->currentFrame(), 1);
  EXPECT_EQ(h.c->marker(0)->currentFrame(), 1);
  EXPECT_EQ(h.c->marker(1)->currentFrame(), 1);
  EXPECT_EQ(h.c->called()->currentFrame(), 7);
  EXPECT_EQ(h.c->called()->x(), 400);
  // The gate is checked on both sides of 1600 ms, at 1550 and at 1650. Opening it earlier would
  // let a press reach icons that are still moving.
  h.advance(1550);
  EXPECT_FALSE(h.c->inputEnabled());
  h.advance(100);
  EXPECT_TRUE(h.c->inputEnabled());
  EXPECT_EQ(h.c->icon(7)->x(), h.c->marker(0)->x());
  EXPECT_EQ(h.c->icon(7)->y(), h.c->marker(0)->y());
  EXPECT_EQ(h.c->icon(5)->y(), h.c->marker(1)->y());
  EXPECT_EQ(h.c->called()->x(), -500);
  EXPECT_EQ(h.c->drops()->x(), -500);
  EXPECT_DOUBLE_EQ(h.c->icon(7)->scaleX(), 1);
  EXPECT_EQ(h.c->flight().zm, 0);
  EXPECT_EQ(std::count(h.sound.once.begin(), h.sound.once.end(), "object"), 1);
}

// What the picture, the flash and the new icon show at moments of the two animations.
TEST(Pickup, TimelineOfBothAnimations) {
  struct Look {
    stage::Ms at;          // ms after the call
    double calledX, calledY, calledScale;
    double dropsX, dropsAlpha, dropsScale;  // dropsX only when not NaN
    double iconScale;
    bool input;
  };
  const double any = std::numeric_limits<double>::quiet_NaN();
  // A pickup: pop-up and flash to 0.3 s, bounce to 0.6 s, pause to 0.7 s, flight to 1.1 s, pulse to 1.6 s.
  const double half = stage::ease(stage::Ease::SineIn, 0.5);  // halfway through the flight
  const Look pickup[] = {
      {300, 390, 200, 1.5, 390, 0.7, 1.2, any, false},
      {600, 390, 200, 1.5, 390, 1, 1, any, false},
      {690, 390, 200, 1.5, 390, 1, 1, any, false},
      {700, 390, 200, 1.5, -500, any, any, any, false},
      {900, 390 - 350 * half, 200 - 110 * half, 1.5 - 1.1 * half, -500, any, any, any, false},
      {1100, -500, any, 1, -500, any, any, 0.8, false},
      {1600, -500, any, 1, -500, any, any, 1, true},
  };
  Harness h(2);
  h.play();
  h.stage->pointerDown({500, 300});
  h.stage->pointerUp({500, 300});
  h.run([&] { h.c->subtakeInv(5); });
  EXPECT_EQ(h.c->called()->x(), 500);
  EXPECT_EQ(h.c->called()->scaleX(), 0);
  EXPECT_EQ(h.c->drops()->alpha(), 0);
  EXPECT_EQ(h.c->icon(5)->y(), 74.2);
  stage::Ms now = 0;
  auto check = [&](const Look& k, int icon) {
    // Each row gives a time since the call, and only the difference from the previous row is
    // advanced. The rows must therefore be in ascending order, and now goes back to 0 before the
    // second animation.
    h.advance(k.at - now);
    now = k.at;
    auto* pic = h.c->called();
    auto* flash = h.c->drops();
    // NaN stands for a value that the row does not check. It needs isnan because a comparison with
    // NaN is false, and the small tolerance absorbs the rounding of the easing.
    auto near = [](double want, double got) { return std::isnan(want) || std::abs(want - got) < 1e-6; };
    EXPECT_TRUE(near(k.calledX, pic->x())) << k.at << " called x " << pic->x();
    EXPECT_TRUE(near(k.calledY, pic->y())) << k.at << " called y " << pic->y();
    EXPECT_TRUE(near(k.calledScale, pic->scaleX())) << k.at << " called scale " << pic->scaleX();
    EXPECT_TRUE(near(k.dropsX, flash->x())) << k.at << " drops x " << flash->x();
    EXPECT_TRUE(near(k.dropsAlpha, flash->alpha())) << k.at << " drops alpha " << flash->alpha();
    EXPECT_TRUE(near(k.dropsScale, flash->scaleX())) << k.at << " drops scale " << flash->scaleX();
    EXPECT_TRUE(near(k.iconScale, h.c->icon(icon)->scaleX())) << k.at << " icon scale";
    EXPECT_EQ(h.c->inputEnabled(), k.input) << k.at;
  };
  for (const auto& k : pickup) check(k, 5);
  EXPECT_EQ(h.c->icon(5)->x(), h.c->marker(0)->x());

  // A further piece of the counted item: zoom to 1.8 by 0.4 s, back to 1 by 0.8 s, pulse from 0.4 to 1.3 s.
  h.v2.array = {1, 5};
  h.v2.BlackCount = 2;
  const Look piece[] = {
      {0, 390, 200, 1, 390, 1, 1, any, false},
      {400, 390, 200, 1.8, 390, 1, 1, any, false},
      {800, -500, any, 1, -500, 1, 1, 0.4, false},
      {1300, -500, any, 1, -500, 1, 1, 1, true},
  };
  now = 0;
  // The item is already held, so this call must not add a second entry. The list stays {1, 5} and
  // only the badge changes to 2. The first row, at 0 ms, looks at the picture before any time has
  // passed.
  h.run([&] { h.c->subtakeInv1(*h.clip->child("called1"), 1); });
  for (const auto& k : piece) check(k, 1);
  EXPECT_EQ(h.v2.array, (IntList{1, 5}));
  EXPECT_EQ(h.c->icon(1)->text("gtxt")->text(), "2");
}

TEST(Pickup, Game3PickupScrollsTheStripBack) {
  Harness h(3);
  h.play();
  h.c->content()->setY(-746);
  h.run([&] { h.c->subtakeInv(2); });
  // The strip is back at 0 after 250 ms, well before the flight begins at 700 ms, so place 0 is in
  // view when the new icon lands on it.
  h.advance(250);
  EXPECT_EQ(h.c->content()->y(), 0);
}

TEST(Pickup, CountedPiecesOfGame1) {
  Harness h(1);
  h.play();
  h.v1.woodsCount = 1;
  h.run([&] { h.c->subtakeInv(34); });
  h.advance(1100);
  // A plain item's pulse starts at 0.8, a counted one at 0.4. The 1100 ms are the moment when the
  // flight ends and the pulse begins.
  EXPECT_DOUBLE_EQ(h.c->icon(34)->scaleX(), 0.4);  // the counted item's pulse starts small
  h.advance(600);
  EXPECT_EQ(h.c->icon(34)->text("gtxt")->text(), "1");
  h.v1.woodsCount = 2;
  h.run([&] { h.c->subtakeInv1(34); });
  EXPECT_FALSE(h.c->inputEnabled());
  // A further piece blocks input for 1300 ms instead of 1600, so it is still closed at 1250 and
  // open at 1350.
  h.advance(1250);
  EXPECT_FALSE(h.c->inputEnabled());
  h.advance(100);
  EXPECT_TRUE(h.c->inputEnabled());
  EXPECT_EQ(h.v1.array, (IntList{34}));
  EXPECT_EQ(h.c->icon(34)->text("gtxt")->text(), "2");
}

TEST(Pickup, Game2HidesThePickupFirst) {
  Harness h(2);
  h.play();
  auto* pickup = h.clip->child("called1");
  // This overload also takes the object that was touched in the scene and hides it at once, so it
  // is not seen beside its own flying picture.
  h.run([&] { h.c->subtakeInv(*pickup, 5); });
  EXPECT_FALSE(pickup->visible());
  EXPECT_EQ(h.v2.array, (IntList{5}));
}

TEST(Pickup, ExchangeInTheSameHandlerLaysOutWithoutTheOldItem) {
  Harness h(1);
  h.play();
  h.v1.array = {8, 3};
  h.run([&] {
    h.c->loopFun();
    // The pickup makes the list {10, 8, 3}, and the removal in the same step makes it {10, 3}. The
    // layout at the end of the flight must use the list as it is then, or item 3 would land on
    // place 2 and leave a gap.
    h.c->subtakeInv(10);
    h.c->PanelSpliceFun(8);
  });
  h.advance(1700);
  EXPECT_EQ(h.v1.array, (IntList{10, 3}));
  EXPECT_EQ(h.c->icon(3)->x(), h.c->marker(1)->x());
  EXPECT_EQ(h.c->icon(8)->x(), -500);
}

TEST(Pickup, NoPressReachesTheGameDuringTheFlight) {
  Harness h(2);
  h.play();
  h.v2.array = {6};
  h.run([&] { h.c->loopFun(); });
  h.run([&] { h.c->subtakeInv(8); });
  // At 500 ms the flight is still under way, so neither the icon nor the arrow may react to the
  // touches below.
  h.advance(500);
  h.touchIcon(6);
  h.touch(*h.c->Right_btn());
  EXPECT_EQ(h.c->icon(6)->currentFrame(), 1);
  EXPECT_EQ(h.clip->currentLabel(), "main");
}

// --- clock, score, sounds ---

TEST(Clock, TextAndScore) {
  struct Case {
    int seconds;
    const char* text;
  };
  for (const Case k : {Case{5, "00:05"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{61, "01:01"},
                       Case{3599, "59:59"}, Case{6000, "100:00"}}) {
    Harness h(1);
    h.play();
    // The counter is set one second short and a single tick brings it to the tested value. Minutes
    // are not folded into hours: 6000 seconds give 100:00, and 3599 give 59:59.
    h.c->clock().timerunss = k.seconds - 1;
    h.c->gametimer();
    EXPECT_EQ(h.c->timer_txt()->text(), k.text);
  }
  Harness h(2);
  h.play();
  h.advance(10000);
  // Ten seconds of play bring a score of 70, which is 7 for each second on the clock.
  EXPECT_EQ(h.c->score, 70);
  EXPECT_EQ(h.c->timer_txt()->text(), "00:10");
}

TEST(Sounds, EffectsOffSilencesEffectsOnly) {
  Harness h(1);
  h.play();
  h.c->ef_mut = true;
  h.v1.array = {2};
  h.run([&] { h.c->loopFun(); });
  // The count is taken after the set-up, whose own button sound was played before ef_mut was set.
  // The press, the arrow and the pickup below must add nothing, while the music keeps playing.
  const auto before = h.sound.once.size();
  h.touchIcon(2);
  h.touch(*h.c->Right_btn());
  h.run([&] { h.c->subtakeInv(5); });
  EXPECT_EQ(h.sound.once.size(), before);
  EXPECT_EQ(h.sound.now, std::vector<std::string>{"bgSound"});
}

TEST(ControllerOf, WalksUpToTheController) {
  Harness h(1);
  h.play();
  EXPECT_EQ(controller::controllerOf(*h.c->icon(3)), h.c);
  EXPECT_EQ(controller::controllerOf(*h.clip), h.c);
  // The search starts at the object itself and goes up through its parents. The root lies above
  // the controller's clip, so from there none is found and callers must expect a null.
  EXPECT_EQ(controller::controllerOf(*h.root), nullptr);
}

}  // namespace
}  // namespace ctrl_test

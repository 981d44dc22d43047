// The inspect panel's pages in all three games, on the shipped content: a page covers the scene view
// while it shows, every page has a close control, and closing a page changes no flag.
#include <gtest/gtest.h>

#include "game1/game1.h"
#include "game2/game2.h"
#include "game3/game3.h"
#include "support/game_fixture.h"

namespace {

using test_support::GameFixture;

void registerGame(int game, stage::ClassRegistry& r, controller::Records& records) {
  if (game == 1) game1::registerClasses(r, records);
  if (game == 2) game2::registerClasses(r, records);
  if (game == 3) game3::registerClasses(r, records);
}

class Pages : public GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    static int game = 0;
    game = GetParam();
    startGame(game, [](stage::ClassRegistry& r, controller::Records& records) { registerGame(game, r, records); }, "main");
  }
  controller::RecordView rec() const { return game_->record(); }

  // Every inspected item held, none selected; the strip laid out.
  void holdTheInspectedItems() {
    controller::IntList items(rec().InwArr.begin() + 1, rec().InwArr.end());
    stage_->step([&] {
      rec().array = items;
      game_->loopFun();
    });
  }
  void openPage(std::size_t i) {
    touch(game_->icon(rec().InwArr[i]));
    ASSERT_EQ(game_->panel()->currentFrame(), static_cast<int>(i) + 1);
  }
  // A hotspot of scene 1 that a touch reaches while no page shows, and whose middle lies beside the
  // panel's page (200..600 x 120..410).
  stage::Clip* hotspotBesideThePage() {
    for (int k = 1; k <= view(1).hotspots(); ++k) {
      stage::Clip* d = view(1).hotspot(k);
      const stage::Point at = centre(d);
      const bool beside = at.x < 200 || at.x > 600 || at.y < 120 || at.y > 410;
      if (beside && active(1, k) && reaches(d)) return d;
    }
    return nullptr;
  }
};

TEST_P(Pages, APageCoversTheSceneViewAndLeavesTheStripArrowsAndBackReachable) {
  holdTheInspectedItems();
  stage::Clip* beside = hotspotBesideThePage();
  ASSERT_NE(beside, nullptr);
  openPage(1);
  EXPECT_FALSE(reaches(beside));
  touch(beside);
  EXPECT_EQ(rec().TopCount, 0);  // no close-up opened under the page
  EXPECT_EQ(game_->panel()->currentFrame(), 2);
  EXPECT_TRUE(reaches(game_->Right_btn()));
  EXPECT_TRUE(reaches(game_->icon(rec().InwArr[2])));

  // With a close-up open under the page, the holder's back button still closes it.
  touch(game_->panel()->child("pcl"));
  touch(beside);
  ASSERT_GT(rec().TopCount, 0);
  openPage(1);
  ASSERT_TRUE(reaches(view(1).holder()->backButton()));
  back(1);
  EXPECT_EQ(rec().TopCount, 0);
  EXPECT_EQ(game_->panel()->currentFrame(), 2);

  // Closed, the page gives the scene back.
  touch(game_->panel()->child("pcl"));
  EXPECT_TRUE(reaches(beside));
}

TEST_P(Pages, EveryPageClosesWithItsControlAndOpensAgainAsItWas) {
  holdTheInspectedItems();
  for (std::size_t i = 1; i < rec().InwArr.size(); ++i) {
    openPage(i);
    stage::DisplayObject* pcl = game_->panel()->child("pcl");
    ASSERT_NE(pcl, nullptr) << "page " << i;
    ASSERT_TRUE(reaches(pcl)) << "page " << i;
    const int stageShown = page() ? page()->currentFrame() : 0;
    const controller::IntList held = rec().array;
    touch(pcl);
    EXPECT_EQ(game_->panel()->currentFrame(), 1) << "page " << i;
    EXPECT_EQ(game_->selectedItem(), 0);
    EXPECT_EQ(game_->ntxt()->currentLabel(), "end");
    EXPECT_EQ(rec().array, held);
    openPage(i);
    EXPECT_EQ(page() ? page()->currentFrame() : 0, stageShown) << "page " << i;
    touch(game_->panel()->child("pcl"));
  }
}

INSTANTIATE_TEST_SUITE_P(Games, Pages, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Game" + std::to_string(info.param); });

}  // namespace

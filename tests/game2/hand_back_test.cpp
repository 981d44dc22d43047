// The three-stage target's hand-back of items 10 and 16: what comes back, in which order, and that
// running it again (a continued game) changes nothing.
#include <gtest/gtest.h>

#include "controller/records.h"
#include "game2/kinds.h"
#include "support/game_fixture.h"

namespace {

using controller::MyVar2;

struct Case {
  const char* name;
  bool tenElsewhereDone;      // openArr 4 and 5 open, HitArr[10] used
  bool sixteenElsewhereDone;  // HitArr[16] used
  std::vector<int> before;
  std::vector<int> after;
};

class HandBack : public ::testing::TestWithParam<Case> {};

TEST_P(HandBack, ReturnsWhatIsStillNeededOnce) {
  const Case& c = GetParam();
  controller::Records records;
  controller::MyVar2& v2 = records.v2;
  v2.openArr[3] = "open";
  v2.openArr[6] = "open";
  if (c.tenElsewhereDone) {
    v2.openArr[4] = v2.openArr[5] = "open";
    v2.HitArr[10] = 0;
  }
  if (c.sixteenElsewhereDone) v2.HitArr[16] = 0;
  v2.array = c.before;

  // The target's pair and their conditions as the shipped content gives them.
  const auto& def = test_support::shippedContent(2).symbols.at("G2ThreeStageTarget");
  const auto row = game2::ThreeStageTargetClip::rowOf(records, def);
  game2::ThreeStageTargetClip::handBack(row, v2.array);
  EXPECT_EQ(v2.array, c.after);
  EXPECT_FALSE(game2::ThreeStageTargetClip::handBack(row, v2.array));
  EXPECT_EQ(v2.array, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandBack,
    ::testing::Values(Case{"both_needed", false, false, {3}, {16, 10, 3}},
                      Case{"only_ten", false, true, {3}, {10, 3}},
                      Case{"only_sixteen", true, false, {3}, {16, 3}},
                      Case{"neither", true, true, {3}, {3}},
                      Case{"already_held", false, false, {10, 16, 3}, {10, 16, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

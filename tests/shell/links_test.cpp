// Web links when no browser takes them: the address is shown in the app and logged, and play that
// the walkthrough would have paused goes on.
#include <gmock/gmock.h>

#include <string>

#include "platform/test_support.h"
#include "shell/shell_fixture.h"

namespace shelltest {
namespace {

using ::testing::HasSubstr;

TEST(ShellLinks, WalkthroughWithNoBrowserShowsTheAddressAndPlayGoesOn) {
  platform_test::LogCapture log;
  auto out = playFresh(cat({"launch no-browser\n", kToLevelSelect, kPlayLevel1, R"(
wait 1500
expect root/linkNotice.visible == false
touch game/walk_btn
expect root/linkNotice.visible == true
expect root/linkNotice/url.text == ")", VORN_WALKTHROUGH1_URL, R"("
expect sound.playing == ["bgSound"]
expect game.tInt != 0
wait 1000
expect game.score == 28
expect root/SampTxt.text == "478"
wait 9000
expect root/linkNotice.visible == false
)"}));
  EXPECT_EQ(out.exitCode, 0) << out.message;
  EXPECT_THAT(log.text(), HasSubstr(VORN_WALKTHROUGH1_URL));
}

// The opener started, so play paused; when it then fails, the notice shows and play resumes as a
// return from the browser would: one music loop, the ticks at 7 points a second.
TEST(ShellLinks, WalkthroughWhoseOpenerFailsResumesThePause) {
  auto out = playFresh(cat({"launch browser-fails\n", kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/walk_btn
expect sound.playing == []
expect game.tInt == 0
wait 40
expect root/linkNotice.visible == true
expect root/linkNotice/url.text == ")", VORN_WALKTHROUGH1_URL, R"("
expect sound.playing == ["bgSound"]
expect game.tInt != 0
wait 1000
expect game.score == 21
deactivate
activate
expect sound.playing == ["bgSound"]
)"}));
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

// The sound panel open when the opener fails: the music comes back, the ticks wait for the panel.
TEST(ShellLinks, AFailedOpenerLeavesTheTicksToTheOpenSoundPanel) {
  auto out = playFresh(cat({"launch browser-fails\n", kToLevelSelect, kPlayLevel1, R"(
wait 1500
touch game/walk_btn
touch game/mute_btn
wait 100
expect root/linkNotice.visible == true
expect sound.playing == ["bgSound"]
expect game.tInt == 0
touch root/mute_bg/cls
expect game.tInt != 0
)"}));
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

TEST(ShellLinks, DeveloperAndPrivacyLinksShowTheirAddress) {
  struct Case {
    const char* launch;
    const char* where;  // from the title page
    const char* tap;
    const char* url;
  };
  const Case cases[] = {
      {"launch no-browser\n", "", "root/more_btn", VORN_DEVELOPER_URL},
      {"launch no-browser\n", "", "root/privacy", VORN_PRIVACY_URL},
      {"launch browser-fails\n", "touch root/play_btn\n", "root/more_btn", VORN_DEVELOPER_URL},
      {"launch browser-fails\n", "touch root/play_btn\ntouch root/next_btns\n", "root/privacy", VORN_PRIVACY_URL},
      {"launch no-browser\n", "touch root/play_btn\ntouch root/next_btns\ntouch root/lmc/m1\nwait 200\n",
       "game/more_btn", VORN_DEVELOPER_URL},
  };
  for (const Case& c : cases) {
    auto out = playFresh(cat({c.launch, "wait 7000\n", c.where, "touch ", c.tap, R"(
wait 40
expect browser.last == ")", c.url, R"("
expect root/linkNotice.visible == true
expect root/linkNotice/url.text == ")", c.url, R"("
touch root/linkNotice
expect root/linkNotice.visible == false
)"}), c.tap);
    EXPECT_EQ(out.exitCode, 0) << c.launch << c.tap << ": " << out.message;
  }
}

TEST(ShellLinks, AWorkingBrowserShowsNoNotice) {
  auto out = playFresh(cat({kToLevelSelect, kPlayLevel1, R"(
touch game/walk_btn
wait 40
expect root/linkNotice.visible == false
expect sound.playing == []
)"}));
  EXPECT_EQ(out.exitCode, 0) << out.message;
}

}  // namespace
}  // namespace shelltest

// Browser, lifecycle, advertising and the trace log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/browser.h"
#include "platform/lifecycle.h"
#include "platform/local_ads.h"
#include "platform/log.h"
#include "platform/test_support.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// With nothing opened, last() gives an empty text; afterwards it is the newest entry of opened(),
// which keeps the order of the calls.
TEST(Browser, RecordingKeepsEveryAddress) {
  RecordingBrowser b;
  EXPECT_EQ(b.last(), "");
  b.open("https://a.example.com");
  b.open("https://b.example.com");
  EXPECT_EQ(b.last(), "https://b.example.com");
  EXPECT_THAT(b.opened(), ElementsAre("https://a.example.com", "https://b.example.com"));
}

TEST(Browser, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(isWebAddress("https://video.example.com/watch?v=1"));
  EXPECT_TRUE(isWebAddress("http://example.com"));
  EXPECT_FALSE(isWebAddress("file:///etc/passwd"));
  // An opener could read this as an option instead of an address.
  EXPECT_FALSE(isWebAddress("--help"));
  // A good start is not enough: a line break further on also rules the address out.
  EXPECT_FALSE(isWebAddress("https://a.example.com/\nrm"));
  EXPECT_FALSE(isWebAddress(""));
  platform_test::LogCapture log;
  SystemBrowser b;
  EXPECT_FALSE(b.open("file:///etc/passwd"));  // refused before anything is started
  EXPECT_THAT(log.text(), HasSubstr("not a web address"));
  // last() reports what was asked for, even when it was refused.
  EXPECT_EQ(b.last(), "file:///etc/passwd");
}

// The stream is a temporary, closed at the end of its statement, so the text is written before the
// permissions change.
void writeProgram(const std::filesystem::path& file, const std::string& text, std::filesystem::perms perms) {
  std::ofstream(file) << text;
  std::filesystem::permissions(file, perms);
}

TEST(Browser, OpenerIsLookedUpOnThePathAsAnExecutableFile) {
  platform_test::TempDir a, b;
  using std::filesystem::perms;
  // A folder of the right name, placed first, shows that the search tests for a file and goes on
  // to the next entry.
  std::filesystem::create_directory(a.path() / "xdg-open");                     // a folder
  writeProgram(b.path() / "xdg-open", "#!/bin/sh\n", perms::owner_read);      // not executable
  EXPECT_EQ(findOnPath("xdg-open", a.path().string() + ":" + b.path().string()), std::nullopt);
  // Same text as before; the permissions are what turns the result from nothing into a match.
  writeProgram(b.path() / "xdg-open", "#!/bin/sh\n", perms::owner_all);
  // The leading colons make empty entries, which must neither match nor end the search.
  EXPECT_EQ(findOnPath("xdg-open", "::" + a.path().string() + ":" + b.path().string()),
            (b.path() / "xdg-open").string());
  EXPECT_EQ(findOnPath("xdg-open", ""), std::nullopt);
}

// A fake xdg-open: missing, failing and working. The address reaches it as one argument, unread by
// any shell, and a failure shows only once the opener has ended.
TEST(Browser, SystemOpenerMissingOrFailingIsReported) {
  platform_test::TempDir dir;
  // Full of shell syntax on purpose. If a shell read it, the part after the semicolon would create
  // a file named "gone", which the last line of the test looks for.
  const std::string url = "https://a.example.com/?q=1;touch${IFS}gone&b=$(id) 'x'";
  std::vector<std::string> failed;
  // Polls until the opener has ended, for at most 500 rounds of 10 ms, about five seconds, so a
  // stuck opener cannot hang the test.
  auto run = [&](SystemBrowser& b) {
    for (int i = 0; i < 500 && b.openersRunning() > 0; ++i) {
      b.poll(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  {
    // Declared before the browser, so it is still capturing when the browser is destroyed.
    platform_test::LogCapture log;
    // The folder is the whole search path and is still empty, so an xdg-open installed on the
    // machine is not found.
    SystemBrowser b(dir.path().string());
    b.onFailure([&](const std::string& u) { failed.push_back(u); });
    EXPECT_FALSE(b.open(url));
    EXPECT_THAT(log.text(), HasSubstr("no xdg-open"));
    EXPECT_THAT(log.text(), HasSubstr(url));
  }
  const auto arg = dir.path() / "arg";
  for (int status : {3, 0}) {
    // Otherwise the file left by the round with status 3 could pass for the output of the round
    // with status 0.
    std::filesystem::remove(arg);
    // The script writes its first argument to the file with no newline added, then ends with the
    // wanted status.
    writeProgram(dir.path() / "xdg-open",
                 "#!/bin/sh\nprintf '%s' \"$1\" > '" + arg.string() + "'\nexit " + std::to_string(status) + "\n",
                 std::filesystem::perms::owner_all);
    failed.clear();
    platform_test::LogCapture log;
    SystemBrowser b(dir.path().string());
    b.onFailure([&](const std::string& u) { failed.push_back(u); });
    // True for status 3 as well: open() reports only that the opener started. Its failure arrives
    // through onFailure once a poll finds it ended.
    EXPECT_TRUE(b.open(url));
    run(b);
    // Tells a finished opener from a loop that ran out of rounds.
    EXPECT_EQ(b.openersRunning(), 0u);
    std::ifstream in(arg);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), url);
    if (status == 0) {
      EXPECT_TRUE(failed.empty());
    } else {
      EXPECT_THAT(failed, ElementsAre(url));
      EXPECT_THAT(log.text(), HasSubstr("status 3"));
    }
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "gone"));
}

TEST(Lifecycle, RepeatedNoticesInARowAreDropped) {
  Lifecycle life;
  std::vector<std::string> seen;
  life.onActivate([&] { seen.push_back("a"); });
  life.onDeactivate([&] { seen.push_back("d"); });
  // Of the five notices, the second and fourth repeat the one before and are dropped, which leaves
  // a, d, a.
  life.activate();  // the first notice is delivered
  life.activate();
  life.deactivate();
  life.deactivate();
  EXPECT_FALSE(life.active());
  life.activate();
  EXPECT_TRUE(life.active());
  EXPECT_THAT(seen, ElementsAre("a", "d", "a"));
}

TEST(Lifecycle, KeyHandlersRunInOrderAndMayPreventTheDefault) {
  Lifecycle life;
  std::vector<int> order;
  life.onKey([&](KeyEvent& e) { order.push_back(1); });
  life.onKey([&](KeyEvent& e) {
    order.push_back(2);
    if (e.key == Key::Back) e.preventDefault();
  });
  // key() returns whether a handler prevented the default. Both handlers run for each key, so two
  // keys give 1, 2, 1, 2.
  EXPECT_TRUE(life.key(Key::Back));
  EXPECT_FALSE(life.key(Key::Menu));
  EXPECT_THAT(order, ElementsAre(1, 2, 1, 2));
  EXPECT_FALSE(Lifecycle().key(Key::Back));
}

TEST(Lifecycle, KeepAwakeAndQuit) {
  SdlLifecycle life;
  life.keepAwake(true);
  EXPECT_TRUE(life.keptAwake());
  life.keepAwake(false);
  EXPECT_FALSE(life.keptAwake());
  EXPECT_FALSE(life.quitRequested());
  life.quit();
  EXPECT_TRUE(life.quitRequested());
}

TEST(LocalAds, InitialisesAfterTheDelayFromPoll) {
  // The clock reads 100 at initialise() and the default delay is 500 ms, so the notice is due at
  // 600: not at 599, and only once however late the next poll is.
  std::int64_t now = 100;
  LocalAds ads({}, [&] { return now; });
  int notices = 0;
  ASSERT_TRUE(ads.isSupported());
  EXPECT_TRUE(ads.supportsNetwork("AnyNetwork"));
  ads.setup("AnyNetwork");
  ads.onInitialised([&] { ++notices; });
  ads.initialise();
  ads.poll(599);
  EXPECT_EQ(notices, 0);
  ads.poll(600);
  EXPECT_EQ(notices, 1);
  ads.poll(5000);
  EXPECT_EQ(notices, 1);
}

TEST(LocalAds, WithoutAClockTheDelayCountsFromTheLastPoll) {
  // With no clock and no poll yet, the count starts at 0, so a delay of 50 is reached exactly at
  // 50.
  LocalAds ads(LocalAdsSettings{.initDelayMs = 50});
  int notices = 0;
  ads.onInitialised([&] { ++notices; });
  ads.initialise();  // at time 0
  ads.poll(49);
  EXPECT_EQ(notices, 0);
  ads.poll(50);
  EXPECT_EQ(notices, 1);
}

TEST(LocalAds, UnsupportedNeverInitialises) {
  LocalAds ads(LocalAdsSettings{.supported = false});
  int notices = 0;
  ads.onInitialised([&] { ++notices; });
  ads.initialise();
  // Far beyond any delay used in these tests, so a notice that was merely late would show.
  ads.poll(100000);
  EXPECT_FALSE(ads.isSupported());
  EXPECT_FALSE(ads.rewardedSupported());
  EXPECT_EQ(notices, 0);
}

TEST(LocalAds, BannerLifeAndRewardedLoads) {
  platform_test::LogCapture log;
  LocalAds ads;
  ASSERT_TRUE(ads.createBanner());
  ads.setBannerUnit("unit-1");
  ads.setBannerAdaptive();
  ads.alignBannerBottomCentre();
  ads.loadBanner();
  // Loading alone does not show the banner; showBanner() does.
  EXPECT_FALSE(ads.bannerShown());
  ads.showBanner();
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_EQ(ads.bannerUnit(), "unit-1");
  ads.destroyBanner();
  EXPECT_FALSE(ads.bannerShown());
  ads.destroyBanner();  // nothing held: nothing happens
  ASSERT_TRUE(ads.createBanner());
  // Made counts both banners, live only the one not yet destroyed.
  EXPECT_EQ(ads.bannersMade(), 2);
  EXPECT_EQ(ads.bannersLive(), 1);
  ads.createRewarded("unit-2");
  ads.loadRewarded();
  EXPECT_EQ(ads.rewardedLoads(), 1);
  EXPECT_THAT(log.text(), HasSubstr("[info] ads: setBannerUnit(unit-1)"));
  EXPECT_THAT(log.text(), HasSubstr("createRewarded(unit-2)"));
}

TEST(LocalAds, AFailingBannerGivesNoViewAndIsLogged) {
  platform_test::LogCapture log;
  LocalAds ads(LocalAdsSettings{.bannerFails = true});
  EXPECT_FALSE(ads.createBanner());
  // With no view held, this call must leave nothing shown.
  ads.showBanner();
  EXPECT_FALSE(ads.bannerShown());
  EXPECT_EQ(ads.bannersMade(), 0);
  EXPECT_THAT(log.text(), HasSubstr("no banner view"));
}

TEST(Log, LevelsAreKnownByName) {
  // initLog changes the process-wide default logger, so it is kept here and put back at the end
  // for the tests that follow.
  auto saved = spdlog::default_logger();
  for (const char* level : {"trace", "debug", "info", "warn", "error", "off", ""}) EXPECT_TRUE(initLog(level)) << level;
  EXPECT_TRUE(initLog("debug"));
  EXPECT_EQ(spdlog::default_logger()->level(), spdlog::level::debug);
  // An unknown name is reported by false and sets the level to warn; the debug level from before
  // is not kept.
  EXPECT_FALSE(initLog("loud"));
  EXPECT_EQ(spdlog::default_logger()->level(), spdlog::level::warn);
  spdlog::set_default_logger(saved);
}

}  // namespace

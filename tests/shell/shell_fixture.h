#pragma once
// Runs the shell over its test content (the shell's own symbols and the stand-in controller) and
// plays script text against it, so that a test reads like the player's session.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "automation/app.h"
#include "automation/runner.h"
#include "automation/script.h"
#include "shell/ads.h"
#include "shell/shell.h"
#include "shell/test_game.h"

namespace shelltest {

// From launch to the level select: the loading animation, the title page and the second page.
inline constexpr std::string_view kToLevelSelect =
    "wait 7000\n"
    "touch root/play_btn\n"
    "touch root/next_btns\n"
    "expect root.currentLabel == \"main\"\n";

// A new game of level 1, played: its first scene shows.
inline constexpr std::string_view kPlayLevel1 =
    "touch root/lmc/m1\n"
    "wait 200\n"
    "touch game/play_btn\n"
    "expect game.currentLabel == \"main\"\n";

// Script text from parts.
inline std::string cat(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (auto p : parts) s += p;
  return s;
}

inline automation::AppOptions shellTestOptions() {
  automation::AppOptions o;
  o.headless = true;
  o.contentDir = VORN_TEST_DIR "/shell/content";
  o.extraClasses = [](stage::ClassRegistry& r, platform::Services& s) { registerTestGame(r, s); };
  return o;
}

// Plays the script on a fresh app of its own (for tables of cases).
inline automation::Outcome playFresh(std::string_view text, const std::string& name = "case") {
  automation::App app(shellTestOptions());
  auto parsed = automation::parseScript(text, name);
  if (!parsed.ok()) return {2, parsed.error->text()};
  return automation::runScript(app, *parsed.script);
}

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() : app(shellTestOptions()) {}

  // Launches the app and plays the script; fails the test at the first expectation that fails.
  void play(std::string_view text) {
    auto parsed = automation::parseScript(text, name());
    ASSERT_TRUE(parsed.ok()) << parsed.error->text();
    auto out = automation::runScript(app, *parsed.script);
    ASSERT_EQ(out.exitCode, 0) << out.message;
  }
  static std::string name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  shell::Ads& ads() { return dynamic_cast<shell::Ads&>(*app.stage().root()); }
  TestGame* game() { return dynamic_cast<TestGame*>(ads().runningGame()); }
  // Drives the running app further from C++.
  void advance(stage::Ms ms) { app.advance(ms); }

  automation::App app;
};

}  // namespace shelltest

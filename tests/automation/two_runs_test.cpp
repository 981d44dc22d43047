// Two runs of the app in one process, both alive: each game saves into its own run's store, whichever
// run launched last.
#include <gtest/gtest.h>

#include "automation/app.h"
#include "automation/runner.h"
#include "automation/script.h"
#include "shell/running_game.h"

namespace {

constexpr const char* kIntoScene2 = R"(
wait 7500
touch root/play_btn
wait 300
touch root/next_btns
wait 300
touch root/lmc/m1
wait 200
touch game/play_btn
touch game/Right_btn
expect game.currentLabel == "f1"
)";

automation::Outcome play(automation::App& app, const char* text) {
  auto parsed = automation::parseScript(text, "two-runs");
  if (!parsed.ok()) return {2, parsed.error->text()};
  return automation::runScript(app, *parsed.script);
}

TEST(TwoRuns, EachGameSavesIntoItsOwnRunsStore) {
  automation::AppOptions o;
  o.headless = true;
  automation::App first(o), second(o);  // each in a temporary folder of its own
  const auto a = play(first, kIntoScene2);
  ASSERT_EQ(a.exitCode, 0) << a.message;
  const auto b = play(second, kIntoScene2);
  ASSERT_EQ(b.exitCode, 0) << b.message;

  // The first run, still in its game, saves now: into its own folder, not the second run's.
  auto* host = dynamic_cast<shell::ShellHost*>(first.stage().root());
  ASSERT_NE(host, nullptr);
  ASSERT_NE(host->runningGame(), nullptr);
  host->runningGame()->saveFun();
  EXPECT_TRUE(first.services().stores.onDisk("VornEscape1", "lastFrame").has_value());
  EXPECT_FALSE(second.services().stores.onDisk("VornEscape1", "lastFrame").has_value());
}

}  // namespace

// Wall time of the headless playthroughs: each game's escape script from launch to the final screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "automation/app.h"
#include "automation/runner.h"
#include "automation/script.h"
#include "platform/log.h"

namespace {

void BM_EscapeScript(benchmark::State& state, const std::string& file) {
  std::filesystem::path path = std::filesystem::path(VORN_TEST_DIR) / "scripts" / file;
  std::ifstream in(path);
  if (!in) {
    state.SkipWithError(("no script " + path.string()).c_str());
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = automation::parseScript(text.str(), path.string());
  if (!parsed.ok()) {
    state.SkipWithError(parsed.error->text().c_str());
    return;
  }
  // Play time only: the screenshots the script takes for the docs are left out.
  std::erase_if(parsed.script->commands,
                [](const automation::Command& c) { return std::holds_alternative<automation::Screenshot>(c.action); });
  platform::initLog("off");
  for (auto _ : state) {
    automation::App app(automation::AppOptions{});
    auto out = automation::runScript(app, *parsed.script);
    if (out.exitCode != 0) {
      state.SkipWithError(out.message.c_str());
      return;
    }
  }
}

BENCHMARK_CAPTURE(BM_EscapeScript, game1, std::string("game1-escape.play"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EscapeScript, game2, std::string("game2-escape.play"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EscapeScript, game3, std::string("game3-escape.play"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// One 800 × 480 screenshot of a game 1 scene, and its two parts: drawing off-screen with the kept
// painter, and writing the PNG; and drawing the busiest moment of game 1 (its 33-dial lock) off-screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "automation/app.h"
#include "automation/runner.h"
#include "automation/script.h"
#include "frontend/screenshot.h"
#include "platform/log.h"

namespace {

// A headless app on game 1's first scene, the strip holding a few items.
struct OnAScene {
  automation::App app{automation::AppOptions{}};
  std::string png = (std::filesystem::temp_directory_path() / ("vorn_shot_bench_" + std::to_string(getpid()) + ".png")).string();

  OnAScene() {
    platform::initLog("off");
    auto script = automation::parseScript(
        "wait 8000\ntouch root/play_btn\ntouch root/next_btns\nwait 1000\ntouch root/lmc/m1\nwait 200\n"
        "touch game/play_btn\nwait 1500\n",
        "scene");
    automation::runScript(app, *script.script);
  }
  ~OnAScene() { std::filesystem::remove(png); }
};

void BM_Screenshot(benchmark::State& state) {
  OnAScene s;
  frontend::Shooter shooter(s.app.contentDir());
  for (auto _ : state) shooter.save(s.app.stage(), s.png, true);
}

void BM_ScreenshotDraw(benchmark::State& state) {
  OnAScene s;
  frontend::Shooter shooter(s.app.contentDir());
  for (auto _ : state) benchmark::DoNotOptimize(shooter.draw(s.app.stage(), true));
}

void BM_ScreenshotWritePng(benchmark::State& state) {
  OnAScene s;
  frontend::Shooter shooter(s.app.contentDir());
  SDL_Surface* shot = shooter.draw(s.app.stage(), true);
  for (auto _ : state) frontend::writePng(shot, s.png);
}

// Game 1's escape script up to the open 33-dial lock, the moment with the most to draw.
void BM_DrawBusiest(benchmark::State& state) {
  platform::initLog("off");
  std::ifstream in(std::filesystem::path(VORN_TEST_DIR) / "scripts" / "game1-escape.play");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = automation::parseScript(text.str(), "game1-escape.play");
  auto& commands = parsed.script->commands;
  auto lock = std::find_if(commands.begin(), commands.end(), [](const automation::Command& c) {
    auto* t = std::get_if<automation::Touch>(&c.action);
    return t && t->path.text().find("/d2") != std::string::npos && t->path.text().find("dor3") != std::string::npos;
  });
  if (lock == commands.end()) {
    state.SkipWithError("the script no longer opens the 33-dial lock");
    return;
  }
  commands.erase(lock + 2, commands.end());
  std::erase_if(commands, [](const automation::Command& c) { return std::holds_alternative<automation::Screenshot>(c.action); });
  automation::App app(automation::AppOptions{});
  automation::runScript(app, *parsed.script);
  frontend::Shooter shooter(app.contentDir());
  shooter.draw(app.stage(), true);
  for (auto _ : state) benchmark::DoNotOptimize(shooter.draw(app.stage(), true));
}

BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusiest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotWritePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

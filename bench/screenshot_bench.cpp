// One 800 × 480 screenshot of a game 1 scene, and its two parts: drawing off-screen with the kept
// painter, and writing the PNG.
#include <benchmark/benchmark.h>

#include <filesystem>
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

BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotWritePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

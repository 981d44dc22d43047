// The window's costs, in one process on a display (bench/speed runs it under Xvfb):
//   - CPU while the window rests on the title page and on a still game scene (the clock ticking),
//     once it has prepared what may show next;
//   - the frames of a game 1 playthrough drawn in the window: the worst one (a scene's first
//     showing), and update + draw of the busiest scene once it is showing;
//   - one 800 × 480 screenshot (drawn off-screen and written as a PNG), and the same with a new
//     painter per shot as a one-off shot makes;
//   - the virtual length of game 1's escape script, for the headless speed-up bench/speed works out.
// Prints one "name value" line per figure.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "automation/app.h"
#include "automation/runner.h"
#include "automation/script.h"
#include "frontend/screenshot.h"
#include "frontend/window.h"
#include "platform/log.h"
#include "stage/stage.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

automation::Script parse(const std::string& text, const std::string& name) {
  auto parsed = automation::parseScript(text, name);
  if (!parsed.ok()) {
    std::fprintf(stderr, "%s\n", parsed.error->text().c_str());
    std::exit(2);
  }
  return *parsed.script;
}

void play(automation::App& app, const automation::Script& script, const automation::RunOptions& options = {}) {
  auto out = automation::runScript(app, script, options);
  if (out.exitCode != 0) {
    std::fprintf(stderr, "%s\n", out.message.c_str());
    std::exit(1);
  }
}

// The share of a core the process used while the window rested on `app` for `ms` of real time,
// after a first `settleMs` in which it prepares what may show next (a burst that comes once).
double restingCpu(frontend::Window& window, automation::App& app, int ms, int settleMs = 2000) {
  auto& services = app.services();
  auto t0 = Clock::now();
  double cpu0 = 0, from = 0, lastCpu = cpuSeconds(), lastAt = 0;
  bool settled = false;
  window.run(app.stage(), services.lifecycle, services.ads, [&](std::int64_t now) {
    app.poll(now);
    double at = msSince(t0);
    if (!settled && at >= settleMs) settled = true, cpu0 = cpuSeconds(), from = at;
    if (getenv("VERBOSE") && at - lastAt >= 1000) {
      std::fprintf(stderr, "at %.0f ms: %.1f %%\n", at, (cpuSeconds() - lastCpu) / ((at - lastAt) / 1000) * 100);
      lastCpu = cpuSeconds(), lastAt = at;
    }
    if (at >= settleMs + ms) services.lifecycle.quit();
  });
  return (cpuSeconds() - cpu0) / ((msSince(t0) - from) / 1000) * 100;
}

std::size_t countDrawn(const stage::DisplayObject& o) {
  if (!o.visible() || o.disposed()) return 0;
  std::size_t n = 1;
  if (auto* c = dynamic_cast<const stage::Clip*>(&o)) {
    n += c->currentLooks().size();
    for (const auto& ch : c->children())
      if (ch) n += countDrawn(*ch);
  }
  return n;
}

void report(const char* name, double value) { std::printf("%s %.3f\n", name, value); }

}  // namespace

// For profiling: "scene [SECONDS]" only rests on the game scene (default 10 s); "busiest" draws the
// busiest moment 2000 times.
int main(int argc, char** argv) {
  platform::initLog("off");
  const std::filesystem::path tests = VORN_TEST_DIR;
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("vorn_window_bench_" + std::to_string(getpid()));
  const std::string toTitle = "wait 8000\n";
  const std::string toScene = toTitle + "touch root/play_btn\ntouch root/next_btns\nwait 1000\ntouch root/lmc/m1\n"
                                        "wait 200\ntouch game/play_btn\nwait 1500\n";

  auto windowed = [&] {
    automation::AppOptions o;
    o.headless = false;  // the real services: sound, stores, network
    std::filesystem::remove_all(data);
    o.dataDir = data;
    return o;
  };

  frontend::WindowOptions wo;
  wo.contentDir = VORN_CONTENT_DIR;
  auto window = frontend::Window::open(wo);
  if (!window) return 1;

  if (argc > 1 && std::string(argv[1]) == "scene") {
    automation::App app(windowed());
    play(app, parse(toScene, "scene"));
    report("idle_scene_cpu_percent", restingCpu(*window, app, argc > 2 ? std::atoi(argv[2]) * 1000 : 10000));
    return 0;
  }
  {
    automation::App app(windowed());
    play(app, parse(toTitle, "title"));
    report("idle_title_cpu_percent", restingCpu(*window, app, 4000));
  }
  {
    automation::App app(windowed());
    play(app, parse(toScene, "scene"));
    std::uint64_t before = window->framesDrawn();
    report("idle_scene_cpu_percent", restingCpu(*window, app, 4000));
    report("idle_scene_frames_per_second", (window->framesDrawn() - before) / 6.0);
  }

  // A playthrough with a frame drawn in the window after each command: the first frame after a
  // command is where a new scene, close-up or page shows. Between commands the window rests as it
  // would between a player's taps (a quarter second of idle work).
  automation::Script escape = parse(readFile(tests / "scripts" / "game1-escape.play"), "game1-escape.play");
  std::erase_if(escape.commands, [](const automation::Command& c) { return std::holds_alternative<automation::Screenshot>(c.action); });
  // Three playthroughs (the machine is shared): the median of their worst frames is reported.
  std::size_t busiest = 0, busiestAt = 0;
  std::vector<double> worstFrames;
  for (int round = 0; round < 3; ++round) {
    automation::App app(automation::AppOptions{});
    automation::RunOptions run;
    double worst = 0;
    std::size_t index = 0;
    stage::Ms played = 0, clock = 0;  // virtual time, across the script's restarts
    run.afterEach = [&](const automation::Command& c) {
      ++index;
      stage::Ms now = app.stage().now();
      played += now >= clock ? now - clock : now;  // a restart begins a new clock at 0
      clock = now;
      auto t0 = Clock::now();
      window->draw(app.stage(), app.services().ads.bannerShown());
      double ms = msSince(t0);
      if (getenv("VERBOSE") && ms > 8) std::fprintf(stderr, "line %d: %.1f ms\n", c.line, ms);
      worst = std::max(worst, ms);
      std::size_t n = countDrawn(*app.stage().root());
      if (n > busiest) busiest = n, busiestAt = index;
      window->prepare(app.stage(), SDL_GetTicks64() + 250);
    };
    play(app, escape, run);
    if (round == 0) report("game1_play_ms", static_cast<double>(played));
    worstFrames.push_back(worst);
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  report("worst_frame_ms", median(worstFrames));

  // The busiest moment again, then frames of update + draw there.
  {
    automation::Script prefix = escape;
    prefix.commands.resize(busiestAt);
    automation::App app(automation::AppOptions{});
    play(app, prefix);
    // Update alone, update + draw on the CPU (the software renderer, as on a machine without a GPU),
    // and the whole window frame (on this machine's GL, itself software).
    const int count = argc > 1 && std::string(argv[1]) == "busiest" ? 2000 : 120;
    frontend::Shooter cpu(app.contentDir());
    std::vector<double> updates, cpuFrames, windowFrames;
    for (int i = 0; i < count; ++i) {
      auto t0 = Clock::now();
      app.advance(app.frameInterval());
      updates.push_back(msSince(t0));
      cpu.draw(app.stage(), app.services().ads.bannerShown());
      cpuFrames.push_back(msSince(t0));
      t0 = Clock::now();
      app.advance(app.frameInterval());
      window->draw(app.stage(), app.services().ads.bannerShown());
      windowFrames.push_back(msSince(t0));
    }
    report("busiest_scene_objects", static_cast<double>(busiest));
    report("busiest_update_ms", median(updates));
    report("busiest_update_draw_ms", median(cpuFrames));
    report("busiest_window_frame_ms", median(windowFrames));

    // Screenshots of that moment: one shooter for every shot, and a new one per shot.
    const std::string png = (data.string() + "-shot.png");
    frontend::Shooter shooter(app.contentDir());
    shooter.save(app.stage(), png, true);
    if (const char* dump = getenv("BUSIEST_PNG")) shooter.save(app.stage(), dump, true);
    std::vector<double> kept, fresh;
    for (int i = 0; i < 30; ++i) {
      auto t0 = Clock::now();
      shooter.save(app.stage(), png, true);
      kept.push_back(msSince(t0));
      t0 = Clock::now();
      frontend::saveScreenshot(app.stage(), png, {.contentDir = app.contentDir(), .banner = true});
      fresh.push_back(msSince(t0));
    }
    report("screenshot_ms", median(kept));
    report("screenshot_new_painter_ms", median(fresh));
    std::filesystem::remove(png);
  }
  std::filesystem::remove_all(data);
  return 0;
}

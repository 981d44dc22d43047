// Frame update cost of the stage over a large synthetic display list, and pointer hit tests.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "stage/stage.h"

using namespace stage;

namespace {

// Measures one frame update and one hit test on libraries built in memory, without content files.
// `bigLibrary` and `deepLibrary` define symbols that place one another by name; a Stage with an
// empty class registry starts "Root", and the timed loops call `advance` or `hitTest` on it.
Look box(double w, double h) {
  Look l;
  l.kind = Look::Kind::Rect;
  l.w = w;
  l.h = h;
  l.hittable = true;
  return l;
}

// 40 groups of 48 leaves and a playing clip, and 10 more playing clips: about 2,000 objects,
// 50 of them playing.
Library bigLibrary() {
  Library lib;
  SymbolDef leaf;
  leaf.name = "Leaf";
  leaf.looks.push_back({1, 1, {box(10, 10)}});
  lib.symbols["Leaf"] = leaf;
  SymbolDef spinner;
  spinner.name = "Spinner";
  spinner.frames = 24;
  spinner.autoplay = true;
  spinner.looks.push_back({1, 24, {box(20, 20)}});
  lib.symbols["Spinner"] = spinner;
  SymbolDef group;
  group.name = "Group";
  for (int i = 0; i < 48; ++i) {
    Placement p;
    p.name = "l" + std::to_string(i);
    p.symbol = "Leaf";
    p.at.x = (i % 8) * 12;
    p.at.y = (i / 8) * 12;
    group.children.push_back(p);
  }
  Placement sp;
  sp.name = "spin";
  sp.symbol = "Spinner";
  group.children.push_back(sp);
  lib.symbols["Group"] = group;
  SymbolDef root;
  root.name = "Root";
  for (int g = 0; g < 50; ++g) {
    Placement p;
    p.name = "g" + std::to_string(g);
    // The spinners come first, so root children 10 to 49 are groups; BM_AdvanceOneFrame depends on
    // that when it picks objects to tween.
    p.symbol = g < 10 ? "Spinner" : "Group";
    p.at.x = (g % 8) * 100;
    p.at.y = (g / 8) * 90;
    root.children.push_back(p);
  }
  lib.symbols["Root"] = root;
  return lib;
}

void BM_AdvanceOneFrame(benchmark::State& state) {
  Library lib = bigLibrary();
  ClassRegistry reg;
  Stage stage(lib, reg);
  Clip& root = stage.start("Root");
  for (auto _ : state) {
    state.PauseTiming();
    // A 1000 ms tween lasts about 30 advances of 34 ms. The refill keeps tweens running through
    // the measurement, and the pause keeps its cost out of the time.
    if (stage.tweenCount() < 20) {
      for (int i = 0; i < 20; ++i) {
        DisplayObject* g = root.childAt(10 + i);
        TweenTo to;
        to.alpha = 0.5;
        to.rotation = 90;
        stage.tween(*g, 1000.0, to);
      }
    }
    state.ResumeTiming();
    stage.advance(34);
  }
  // Ten spinners, and 40 groups of 50: the group clip, 48 leaves and its spinner. The root is not
  // counted.
  state.counters["objects"] = 10 + 40 * 50;
}
BENCHMARK(BM_AdvanceOneFrame)->Unit(benchmark::kMicrosecond);

// Levels 1 to 9 each place the next level twice, so L1 unfolds into 1 + 2 + ... + 512 = 1023
// clips.
Library deepLibrary() {
  Library lib;
  for (int level = 10; level >= 1; --level) {
    SymbolDef d;
    d.name = "L" + std::to_string(level);
    d.looks.push_back({1, 1, {box(800 - level * 10, 480 - level * 10)}});
    for (int k = 0; k < 2; ++k) {
      Placement p;
      p.name = "c" + std::to_string(k);
      p.symbol = level == 10 ? "" : "L" + std::to_string(level + 1);
      if (level == 10) break;
      p.at.x = k == 1 ? 2 : 600;  // the last one (topmost) lies under the pointer
      p.at.y = 2;
      d.children.push_back(p);
    }
    lib.symbols[d.name] = d;
  }
  SymbolDef root;
  root.name = "Root";
  Placement p;
  p.name = "top";
  p.symbol = "L1";
  root.children.push_back(p);
  lib.symbols["Root"] = root;
  return lib;
}

void BM_HitTestTenLevels(benchmark::State& state) {
  Library lib = deepLibrary();
  ClassRegistry reg;
  Stage stage(lib, reg);
  stage.start("Root");
  // Nine shifts of 2 along the `c1` children turn (30, 30) into (12, 12) at L10, inside its 700 by
  // 380 box; the `c0` children at x = 600 are missed.
  for (auto _ : state) benchmark::DoNotOptimize(stage.hitTest({30, 30}));
}
BENCHMARK(BM_HitTestTenLevels);

}  // namespace

BENCHMARK_MAIN();

// Start-up cost of reading and validating the shipped content, and how parsing grows with the entries
// of one object (the symbols of a file, the labels of a symbol): linearly, repeated keys checked too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "room/shared_kinds.h"
#include "automation/app.h"
#include "content/loader.h"
#include "controller/controller.h"
#include "game1/game1.h"
#include "game2/game2.h"
#include "game3/game3.h"
#include "platform/log.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace {

void BM_LoadShippedContent(benchmark::State& state) {
  platform::initLog("off");
  // The classes are registered by a real run; a launch gives the registry the loader checks against.
  automation::App app(automation::AppOptions{});
  if (auto err = app.launch()) {
    state.SkipWithError(err->c_str());
    return;
  }
  controller::Records records;
  stage::ClassRegistry registry;
  shell::registerClasses(registry, app.services());
  controller::registerClasses(registry, app.services(), records);
  room::registerSharedKinds(registry, records);
  game1::registerClasses(registry, records);
  game2::registerClasses(registry, records);
  game3::registerClasses(registry, records);
  const auto appJson = app.contentDir() / "app.json";
  for (auto _ : state) {
    auto result = content::loadLibrary(appJson, registry);
    if (!result.ok()) {
      state.SkipWithError(result.error.c_str());
      return;
    }
    benchmark::DoNotOptimize(result.library->symbols.size());
  }
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

void BM_ParseManySymbols(benchmark::State& state) {
  std::string text = "{ \"symbols\": {";
  for (int i = 0; i < state.range(0); ++i) {
    if (i) text += ",";
    text += "\"S" + std::to_string(i) + "\": { \"frames\": 2, \"looks\": [ { \"shapes\": [ { \"rect\": [0, 0, 10, 10] } ] } ] }";
  }
  text += "} }";
  for (auto _ : state) {
    stage::Library lib;
    auto err = content::parseSymbols(text, "many.json", lib);
    benchmark::DoNotOptimize(err);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseManySymbols)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_ParseManyLabels(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string text = "{ \"symbols\": { \"A\": { \"frames\": " + std::to_string(n) + ", \"labels\": {";
  for (int i = 0; i < n; ++i) text += (i ? ", \"l" : "\"l") + std::to_string(i) + "\": " + std::to_string(i + 1);
  text += "} } } }";
  for (auto _ : state) {
    stage::Library lib;
    auto err = content::parseSymbols(text, "labels.json", lib);
    benchmark::DoNotOptimize(err);
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_ParseManyLabels)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

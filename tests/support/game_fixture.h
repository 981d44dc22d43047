#pragma once
// What the controller and game tests share: services that record or refuse, a root clip that stands in
// for the shell, the shipped content, a stage started on it, and a fixture that puts one game's
// controller on that stage and touches its clips through the stage's hit test and input gate.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "room/shared_kinds.h"
#include "content/loader.h"
#include "controller/controller.h"
#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/scene.h"
#include "platform/services.h"
#include "shell/running_game.h"
#include "stage/stage.h"
#include "support/fake_ads.h"

namespace test_support {

using platform::Value;

class FakeSound : public platform::Sound {
 public:
  int play(const std::string& name) override { once.push_back(name); return ++channel; }
  int playLooped(const std::string& name) override { looped.push_back(name); now.push_back(name); return ++channel; }
  void stopAll() override { ++stops; now.clear(); }
  std::vector<std::string> playing() const override { return now; }
  std::vector<std::string> once, looped, now;
  int stops = 0, channel = 0;
};

// Keeps memory and "disk" apart and counts flushes.
class FakeStore : public platform::Store {
 public:
  std::optional<Value> get(const std::string& key) const override {
    auto it = memory.find(key);
    return it == memory.end() ? std::nullopt : std::optional<Value>(it->second);
  }
  void set(const std::string& key, Value v) override { memory[key] = std::move(v); }
  bool holdsAnyKey() const override { return !memory.empty(); }
  std::size_t size() const override { return memory.size(); }
  std::vector<std::string> keys() const override {
    std::vector<std::string> k;
    for (const auto& [key, v] : memory) k.push_back(key);
    return k;
  }
  bool flush() override { disk = memory; ++flushes; return true; }
  void clear() override { memory.clear(); disk.clear(); ++clears; }
  std::map<std::string, Value> memory, disk;
  int flushes = 0, clears = 0;
};

class FakeStores : public platform::Stores {
 public:
  platform::Store& open(const std::string& name) override { return stores[name]; }
  std::optional<Value> onDisk(const std::string& name, const std::string& key) override {
    auto& d = stores[name].disk;
    auto it = d.find(key);
    return it == d.end() ? std::nullopt : std::optional<Value>(it->second);
  }
  std::size_t keysOnDisk(const std::string& name) override { return stores[name].disk.size(); }
  std::map<std::string, FakeStore> stores;
};

class NoNetwork : public platform::Network {
 public:
  std::optional<std::vector<platform::NetworkInterface>> interfaces() override { return std::nullopt; }
  void onChange(std::function<void()>) override {}
  void poll(std::int64_t) override {}
};
class NoBrowser : public platform::Browser {
 public:
  bool open(const std::string&) override { return false; }
  std::string last() const override { return {}; }
};

// Stands in for the shell's root clip: counts ListenerFun calls and, like the shell, wires again_btn.
class TestRoot : public stage::Clip, public shell::ShellHost {
 public:
  using stage::Clip::Clip;
  void ListenerFun() override {
    ++listenerCalls;
    if (!game) return;
    if (auto* again = game->child("again_btn"))
      again->on(stage::PointerEvent::Press, "ListenerFun", [this](stage::Event&) {
        labelsAtShellPress.push_back(game->currentLabel());
      });
  }
  void AdEndFun() override {}
  shell::RunningGame* runningGame() override { return game; }
  controller::GameController* game = nullptr;
  int listenerCalls = 0;
  std::vector<std::string> labelsAtShellPress;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The shipped controller and scenes files of one game (0: of all three), parsed once per test binary.
inline const stage::Library& shippedContent(int game = 0) {
  static std::map<int, stage::Library> parsed;
  if (auto it = parsed.find(game); it != parsed.end()) return it->second;
  stage::Library& lib = parsed[game];
  for (int g = 1; g <= 3; ++g) {
    if (game != 0 && game != g) continue;
    for (const std::string& f : {"game" + std::to_string(g) + ".json", "game" + std::to_string(g) + "-scenes.json"}) {
      const std::string path = std::string(VORN_TEST_DIR) + "/../content/" + f;
      EXPECT_EQ(content::parseSymbols(readFile(path), f, lib), "") << f;
    }
  }
  return lib;
}

// Services that record sounds and stores and refuse everything else.
struct FakeServices {
  FakeSound sound;
  FakeStores stores;
  NoNetwork network;
  NoBrowser browser;
  platform::Lifecycle lifecycle;
  FixedAds ads;
  platform::Services services{sound, stores, network, browser, lifecycle, ads};
};

// Fresh records, the controller's classes and TestRoot registered; startStage() runs a stage on
// `library` (once the caller has filled it and registered the games' classes) with TestRoot as its root.
struct TestStage : FakeServices {
  TestStage() {
    controller::registerClasses(registry, services, records);
    room::registerSharedKinds(registry, records);
    registry.add("TestRoot", [](stage::Stage& s, const stage::SymbolDef* d) {
      return std::make_shared<TestRoot>(s, d);
    });
  }
  // What content::validate finds wrong with the library, or "" once the stage has started.
  std::string startStage() {
    stage::SymbolDef rootDef;
    rootDef.name = rootDef.className = "TestRoot";
    library.symbols["TestRoot"] = rootDef;
    library.app.root = "TestRoot";
    std::string err = content::validate(library, registry);
    if (!err.empty()) return err;
    stage_ = std::make_unique<stage::Stage>(library, registry);
    stage_->start("TestRoot");
    root_ = dynamic_cast<TestRoot*>(stage_->root());
    return "";
  }

  controller::Records records;  // this stage's own records (outlive its clips)
  controller::MyVar1& v1 = records.v1;
  controller::MyVar2& v2 = records.v2;
  controller::MyVar3& v3 = records.v3;
  stage::ClassRegistry registry;
  stage::Library library;
  std::unique_ptr<stage::Stage> stage_;
  TestRoot* root_ = nullptr;
};

// One game's controller on a stage of its own, on that game's shipped content, with record states
// set directly by the tests.
class GameFixture : public ::testing::Test, public TestStage {
 protected:
  // Registers the game's classes, creates Vorn<game> under the root as the shell's level button and
  // Play do, and shows `frame`.
  void startGame(int game, void (*registerGame)(stage::ClassRegistry&, controller::Records&), const char* frame) {
    registerGame(registry, records);
    library = shippedContent(game);
    ASSERT_EQ(startStage(), "");
    auto made = stage_->create("Vorn" + std::to_string(game));
    game_ = dynamic_cast<controller::GameController*>(made.get());
    root_->game = game_;
    stage_->step([&] {
      root_->addChild(made);
      game_->gotoAndStop(2);
      game_->startFun();
      game_->gotoAndStop(frame);
    });
  }

  static const char* label(int scene) {
    static const char* labels[] = {"", "main", "f1", "f2", "f3", "f4", "f5"};
    return labels[scene];
  }
  // Shows the scene frame of scene s, creating its holder afresh (as a scene change or a continue),
  // by way of "f6": games 2 and 3 have that scene frame without a scene.
  void show(int s) {
    stage_->step([&] { game_->gotoAndStop("f6"); });
    stage_->step([&] { game_->gotoAndStop(label(s)); });
  }

  room::SceneViewClip& view(int s) {
    return *game_->clip("dor" + std::to_string(s))->childAs<room::SceneViewClip>("dor");
  }
  stage::Clip* closeup(int s, int k) { return view(s).closeup(k); }
  stage::Clip* cnt(int s, int k, const char* name = "cnt") { return closeup(s, k)->clip(name); }
  stage::Clip* page() { return game_->panel()->clip("pg"); }

  // The middle of the object's first hittable look (its origin when it has none of its own).
  static stage::Point centre(stage::DisplayObject* obj) {
    if (auto* c = dynamic_cast<stage::Clip*>(obj))
      for (const auto* l : c->currentLooks())
        if (l->hittable) return obj->localToStage({l->x + l->w / 2, l->y + l->h / 2});
    return obj->localToStage({0, 0});
  }
  void touch(stage::DisplayObject* obj) {
    ASSERT_NE(obj, nullptr);
    const stage::Point p = centre(obj);
    stage_->pointerDown(p);
    stage_->pointerUp(p);
  }
  void touch(stage::Clip* parent, const std::string& child) {
    ASSERT_NE(parent, nullptr);
    touch(parent->child(child));
  }
  void tapTimes(stage::Clip* parent, const std::string& child, int n) {
    for (int i = 0; i < n; ++i) touch(parent, child);
  }
  void open(int s, int k) { touch(view(s).hotspot(k)); }
  void back(int s) { touch(view(s).holder()->backButton()); }
  // Whether a touch at the object's centre reaches it (nothing lies over it, input is on).
  bool reaches(stage::DisplayObject* obj) {
    for (auto* o = stage_->hitTest(centre(obj)); o; o = o->parent())
      if (o == obj) return true;
    return false;
  }
  bool active(int s, int k) { return view(s).hotspot(k)->currentFrame() == 1; }
  void advance(stage::Ms ms) { stage_->advance(ms); }
  // Plays a clip until it stops (its animations and the fades and flights they start).
  void settle() { stage_->advance(3000); }

  controller::GameController* game_ = nullptr;
};

}  // namespace test_support

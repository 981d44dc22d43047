#pragma once
// A controller on a small stage of its own: the shipped controller content, a root clip that stands in
// for the shell, and recording services. Stores keep memory and "disk" apart and count flushes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/loader.h"
#include "controller/controller.h"
#include "game1/game1.h"
#include "game2/game2.h"
#include "game3/game3.h"
#include "controller/game_controller.h"
#include "controller/records.h"
#include "platform/services.h"
#include "shell/running_game.h"
#include "stage/stage.h"

namespace ctrl_test {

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
  void open(const std::string&) override {}
  std::string last() const override { return {}; }
};
class NoAds : public platform::Ads {
 public:
  bool isSupported() const override { return false; }
  bool supportsNetwork(const std::string&) const override { return false; }
  void setup(const std::string&) override {}
  void onInitialised(std::function<void()>) override {}
  void initialise() override {}
  bool createBanner() override { return false; }
  void setBannerUnit(const std::string&) override {}
  void setBannerAdaptive() override {}
  void alignBannerBottomCentre() override {}
  void loadBanner() override {}
  void showBanner() override {}
  void destroyBanner() override {}
  bool rewardedSupported() const override { return false; }
  void createRewarded(const std::string&) override {}
  void loadRewarded() override {}
  void poll(std::int64_t) override {}
  bool bannerShown() const override { return false; }
  int bannersMade() const override { return 0; }
  int rewardedLoads() const override { return 0; }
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

// The shipped controller and scenes content, parsed once per test binary.
inline const stage::Library& shippedContent() {
  static const stage::Library lib = [] {
    stage::Library l;
    for (const char* f : {"game1.json", "game1-scenes.json", "game2.json", "game2-scenes.json", "game3.json",
                          "game3-scenes.json"}) {
      const std::string path = std::string(VORN_TEST_DIR) + "/../content/" + f;
      std::string err = content::parseSymbols(readFile(path), f, l);
      EXPECT_EQ(err, "") << f;
    }
    return l;
  }();
  return lib;
}

// Whether the controller's scene frames bring their scene holders (the games' own clips).
enum class Scenes { Without, With };

class Harness {
 public:
  // Scenes::Without takes the scene holders off the controller's timeline, so that what a test sees is
  // the controller's own doing and not a scene view's (which hides the arrows and reopens close-ups).
  explicit Harness(int game, Scenes scenes = Scenes::Without) : game_(game) {
    controller::resetRecords();
    controller::registerClasses(registry, services);
    // The scenes files name the games' clip classes.
    game1::registerClasses(registry);
    game2::registerClasses(registry);
    game3::registerClasses(registry);
    registry.add("TestRoot", [this](stage::Stage& s, const stage::SymbolDef* d) {
      return std::make_shared<TestRoot>(s, d);
    });
    library = shippedContent();
    if (scenes == Scenes::Without) {
      auto& kids = library.symbols["Vorn" + std::to_string(game)].children;
      std::erase_if(kids, [](const stage::Placement& p) { return p.name.starts_with("dor"); });
    }
    stage::SymbolDef rootDef;
    rootDef.name = "TestRoot";
    rootDef.className = "TestRoot";
    library.symbols["TestRoot"] = rootDef;
    library.app.root = "TestRoot";
    EXPECT_EQ(content::validate(library, registry), "");
    stage = std::make_unique<stage::Stage>(library, registry);
    stage->start("TestRoot");
    root = dynamic_cast<TestRoot*>(stage->root());
    open();
  }

  // As the shell's level button: a new controller, in the game container, on its title frame.
  void open() {
    if (clip) stage->step([&] { root->removeChild(*clip); });
    auto made = stage->create("Vorn" + std::to_string(game_));
    clip = made.get();
    c = dynamic_cast<controller::GameController*>(made.get());
    root->game = c;
    stage->step([&] {
      root->addChild(made);
      c->gotoAndStop(2);
    });
  }
  // As the shell's play handler: startFun, then "main".
  void play() {
    stage->step([&] {
      c->startFun();
      c->gametimeStart = true;
      c->gotoAndStop("main");
    });
  }
  // As the shell's continue handler.
  void cont() {
    stage->step([&] {
      c->loadFun();
      c->GoFun();
    });
  }
  void run(const std::function<void()>& fn) { stage->step(fn); }
  void advance(stage::Ms ms) { stage->advance(ms); }

  // A press and release at the object's origin, through the stage's hit test and input gate.
  void touch(const stage::DisplayObject& obj) {
    const stage::Point p = obj.localToStage({0, 0});
    stage->pointerDown(p);
    stage->pointerUp(p);
  }
  void touchIcon(int id) { touch(*c->icon(id)); }

  FakeStore& store() { return stores.stores[std::string("VornEscape") + std::to_string(game_)]; }
  controller::RecordView rec() const { return controller::recordOf(game_); }
  stage::Clip& ntxt() { return *c->ntxt(); }

  FakeSound sound;
  FakeStores stores;
  NoNetwork network;
  NoBrowser browser;
  platform::Lifecycle lifecycle;
  NoAds ads;
  platform::Services services{sound, stores, network, browser, lifecycle, ads};
  stage::ClassRegistry registry;
  stage::Library library;
  std::unique_ptr<stage::Stage> stage;
  TestRoot* root = nullptr;
  stage::Clip* clip = nullptr;
  controller::GameController* c = nullptr;

 private:
  int game_;
};

}  // namespace ctrl_test

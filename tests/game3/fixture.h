#pragma once
// Game 3's clips on the shipped content: a controller on a stage of its own, record states set
// directly, and touches through the stage's hit test and input gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/loader.h"
#include "controller/harness.h"
#include "game1/scene.h"
#include "game3/game3.h"

namespace g3test {

using controller::MyVar3;

class Game3 : public ::testing::Test {
 protected:
  void SetUp() override {
    controller::resetRecords();
    controller::registerClasses(registry, services);
    game3::registerClasses(registry);
    registry.add("TestRoot", [this](stage::Stage& s, const stage::SymbolDef* d) {
      return std::make_shared<ctrl_test::TestRoot>(s, d);
    });
    library = content3();
    stage::SymbolDef root;
    root.name = root.className = "TestRoot";
    library.symbols["TestRoot"] = root;
    library.app.root = "TestRoot";
    ASSERT_EQ(content::validate(library, registry), "");
    stage_ = std::make_unique<stage::Stage>(library, registry);
    stage_->start("TestRoot");
    root_ = dynamic_cast<ctrl_test::TestRoot*>(stage_->root());
    auto made = stage_->create("Vorn3");
    game_ = dynamic_cast<controller::GameController*>(made.get());
    root_->game = game_;
    stage_->step([&] {
      root_->addChild(made);
      game_->gotoAndStop(2);
      game_->startFun();
      game_->gotoAndStop("f6");  // a scene frame without a scene: the common children exist
    });
  }
  void TearDown() override { controller::resetRecords(); }

  // The shipped controller and scenes of game 3, parsed once per test binary.
  static const stage::Library& content3() {
    static const stage::Library lib = [] {
      stage::Library l;
      for (const char* f : {"game3.json", "game3-scenes.json"}) {
        const std::string path = std::string(VORN_TEST_DIR) + "/../content/" + f;
        EXPECT_EQ(content::parseSymbols(ctrl_test::readFile(path), f, l), "") << f;
      }
      return l;
    }();
    return lib;
  }

  static const char* label(int scene) {
    static const char* labels[] = {"", "main", "f1", "f2", "f3", "f4", "f5"};
    return labels[scene];
  }
  // Shows the scene frame of scene s, creating its holder afresh (as a scene change or a continue).
  void show(int s) {
    stage_->step([&] { game_->gotoAndStop("f6"); });
    stage_->step([&] { game_->gotoAndStop(label(s)); });
  }
  // Puts the items into the inventory (newest first), none selected, and lays the strip out.
  void hold(std::vector<int> items) {
    MyVar3::array = std::move(items);
    stage_->step([&] {
      game_->panMdFun();
      for (int id = 1; id <= MyVar3::total; ++id) game_->icon(id)->setX(-500);
      game_->loopFun();
    });
  }
  bool held(int id) const {
    for (int a : MyVar3::array)
      if (a == id) return true;
    return false;
  }
  game1::SceneViewClip& view(int s) {
    return *game_->clip("dor" + std::to_string(s))->childAs<game1::SceneViewClip>("dor");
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
  // Selects a held item: its icon must lie on the strip's first page.
  void select(int id) {
    touch(game_->icon(id));
    ASSERT_EQ(game_->icon(id)->currentFrame(), 2) << "item " << id << " not selected";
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

  ctrl_test::FakeSound sound;
  ctrl_test::FakeStores stores;
  ctrl_test::NoNetwork network;
  ctrl_test::NoBrowser browser;
  platform::Lifecycle lifecycle;
  ctrl_test::NoAds ads;
  platform::Services services{sound, stores, network, browser, lifecycle, ads};
  stage::ClassRegistry registry;
  stage::Library library;
  std::unique_ptr<stage::Stage> stage_;
  ctrl_test::TestRoot* root_ = nullptr;
  controller::GameController* game_ = nullptr;
};

}  // namespace g3test

#pragma once
// A controller on a small stage of its own (see support/game_fixture.h) with all three games' shipped
// content, driven as the shell drives it: level button, Play, Continue.
#include <functional>
#include <string>

#include "game1/game1.h"
#include "game2/game2.h"
#include "game3/game3.h"
#include "support/game_fixture.h"

namespace ctrl_test {

using namespace test_support;

// Whether the controller's scene frames bring their scene holders (the games' own clips).
enum class Scenes { Without, With };

class Harness : public TestStage {
 public:
  // Scenes::Without takes the scene holders off the controller's timeline, so that what a test sees is
  // the controller's own doing and not a scene view's (which hides the arrows and reopens close-ups).
  explicit Harness(int game, Scenes scenes = Scenes::Without) : game_(game) {
    // The scenes files name the games' clip classes.
    game1::registerClasses(registry, records);
    game2::registerClasses(registry, records);
    game3::registerClasses(registry, records);
    library = shippedContent();
    if (scenes == Scenes::Without) {
      // The holders keep their names (the controller needs them) but hold nothing.
      library.symbols["HarnessEmpty"].name = "HarnessEmpty";
      for (auto& p : library.symbols["Vorn" + std::to_string(game)].children)
        if (p.name.starts_with("dor")) p.symbol = "HarnessEmpty";
    }
    EXPECT_EQ(startStage(), "");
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
  controller::RecordView rec() { return controller::recordOf(records, game_); }
  stage::Clip& ntxt() { return *c->ntxt(); }

  std::unique_ptr<stage::Stage>& stage = stage_;
  TestRoot*& root = root_;
  stage::Clip* clip = nullptr;
  controller::GameController* c = nullptr;

 private:
  int game_;
};

}  // namespace ctrl_test

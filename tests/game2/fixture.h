#pragma once
// Game 2's clips on the shipped content: a controller on a stage of its own, record states set
// directly, and touches through the stage's hit test and input gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game2/game2.h"
#include "support/game_fixture.h"

namespace g2test {

using controller::MyVar2;

class Game2 : public test_support::GameFixture {
 protected:
  // On "f6", a scene frame without a scene: the common children exist.
  void SetUp() override { startGame(2, game2::registerClasses, "f6"); }

  // Puts the items into the inventory (newest first) and lays the strip out.
  void hold(std::vector<int> items) {
    v2.array = std::move(items);
    stage_->step([&] {
      for (int id = 1; id <= 32; ++id) game_->icon(id)->setX(-500);
      game_->loopFun();
    });
  }
  void select(int id) { touch(game_->icon(id)); }
};

}  // namespace g2test

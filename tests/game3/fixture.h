#pragma once
// Game 3's clips on the shipped content: a controller on a stage of its own, record states set
// directly, and touches through the stage's hit test and input gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game3/game3.h"
#include "support/game_fixture.h"

namespace g3test {

using controller::MyVar3;

class Game3 : public test_support::GameFixture {
 protected:
  // On "f6", a scene frame without a scene: the common children exist.
  void SetUp() override { startGame(3, game3::registerClasses, "f6"); }

  // Puts the items into the inventory (newest first), none selected, and lays the strip out.
  void hold(std::vector<int> items) {
    v3.array = std::move(items);
    stage_->step([&] {
      game_->panMdFun();
      for (int id = 1; id <= MyVar3::total; ++id) game_->icon(id)->setX(-500);
      game_->loopFun();
    });
  }
  bool held(int id) const {
    for (int a : v3.array)
      if (a == id) return true;
    return false;
  }
  // Selects a held item: its icon must lie on the strip's first page.
  void select(int id) {
    touch(game_->icon(id));
    ASSERT_EQ(game_->icon(id)->currentFrame(), 2) << "item " << id << " not selected";
  }
};

}  // namespace g3test

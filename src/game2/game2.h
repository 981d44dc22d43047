#pragma once
// Entry point of game 2's clip classes.
#include "controller/records.h"
#include "stage/stage.h"

namespace game2 {

// Registers the behaviour classes of game 2's scenes, close-ups and panel pages.
void registerClasses(stage::ClassRegistry& registry, controller::Records& records);

}  // namespace game2

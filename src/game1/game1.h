#pragma once
// Entry point of game 1's clip classes.
#include "controller/records.h"
#include "stage/stage.h"

namespace game1 {

// Registers the behaviour classes of game 1's scenes, close-ups and panel pages.
void registerClasses(stage::ClassRegistry& registry, controller::Records& records);

}  // namespace game1

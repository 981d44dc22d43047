#pragma once
// The kinds every game uses, registered once under one name each. A symbol's game is its content
// file's scope ("game1" …): it picks the game's record and the rules its params are checked by.
#include "controller/records.h"
#include "stage/stage.h"

namespace room {

void registerSharedKinds(stage::ClassRegistry& registry, controller::Records& records);

}  // namespace room

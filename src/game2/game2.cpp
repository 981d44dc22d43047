#include "game2/game2.h"

namespace game2 {

void registerClasses(stage::ClassRegistry&) {}

}  // namespace game2

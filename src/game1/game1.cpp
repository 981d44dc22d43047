#include "game1/game1.h"

namespace game1 {

void registerClasses(stage::ClassRegistry&) {}

}  // namespace game1

#include "game3/game3.h"

namespace game3 {

void registerClasses(stage::ClassRegistry&) {}

}  // namespace game3

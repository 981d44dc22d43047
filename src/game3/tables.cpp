/*
 * Builds the room flag for openArr, index 3, text "open".
 */
#include "game3/tables.h"

namespace game3 {

room::Flag switchFlag(controller::MyVar3& v) { return room::Flag::textEntry(v.openArr, 3, "open"); }

}  // namespace game3

#pragma once
// Game 3's scene views: hotspot count per scene 1..6 (the controller's table).
#include "controller/records.h"

namespace game3 {

inline constexpr const int (&kHotspots)[7] = controller::kSceneHotspots[3];

}  // namespace game3

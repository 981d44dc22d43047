#pragma once
// Game 3's facts the content does not hold yet: the flag of the slide viewer's page.
#include "controller/records.h"
#include "room/flag.h"

namespace game3 {

room::Flag switchFlag(controller::MyVar3& v);  // the page of item 36

// The scene views: hotspot count per scene 1..6 (the controller's table).
inline constexpr const int (&kHotspots)[7] = controller::kSceneHotspots[3];

}  // namespace game3

#pragma once
// Game 3's instances: one row per clip, registered under the row's class name.
#include <vector>

#include "controller/records.h"
#include "game3/kinds.h"

namespace game3 {

// The rows that name flags of the record are built for each run, on that run's record `v`;
// the others are constant tables.
std::vector<MirrorRow> mirrorRows(controller::MyVar3& v);
const OpenerRow& openerRow();
EventAnimRow eventAnimRow(controller::MyVar3& v);
std::vector<DialRow> dialRows(controller::MyVar3& v);
RotationRow rotationRow(controller::MyVar3& v);
ClueRevealRow clueRevealRow(controller::MyVar3& v);
Flag clueFlag(controller::MyVar3& v);    // the page of item 26
ExitRow exitRow(controller::MyVar3& v);
const StripRow& stripRow();

// The scene views: hotspot count per scene 1..6 (the controller's table).
inline constexpr const int (&kHotspots)[7] = controller::kSceneHotspots[3];

}  // namespace game3

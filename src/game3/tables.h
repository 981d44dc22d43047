#pragma once
// Game 3's instances: one row per clip, registered under the row's class name.
#include <vector>

#include "controller/records.h"
#include "game3/kinds.h"

namespace game3 {

const std::vector<MirrorRow>& mirrorRows();
const std::vector<TargetRow>& targetRows();
const TwoStageRow& twoStageRow();
const DoubleUseRow& doubleUseRow();
const std::vector<ChildAnimRow>& childAnimRows();
const OpenerRow& openerRow();
const EventAnimRow& eventAnimRow();
const std::vector<DialRow>& dialRows();
const RotationRow& rotationRow();
const std::vector<SlotRow>& slotRows();
const std::vector<PanelItemRow>& panelItemRows();
const ClueRevealRow& clueRevealRow();
Flag clueFlag();    // the page of item 26
Flag switchFlag();  // the page of item 36
const ExitRow& exitRow();
const StripRow& stripRow();

// The scene views: hotspot count per scene 1..6 (the controller's table).
inline constexpr const int (&kHotspots)[7] = controller::kSceneHotspots[3];

}  // namespace game3

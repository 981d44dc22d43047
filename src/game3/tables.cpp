#include "game3/tables.h"

namespace game3 {

using V = controller::MyVar3;

namespace {

Flag used(V& v, int item) { return Flag::intEntry(v.HitArr, item, 1, 0); }
Flag solved(V& v, int i) { return Flag::textEntry(v.PuzzleArr, i, "Done"); }
Flag opened(V& v, int i) { return Flag::textEntry(v.openArr, i, "open"); }
Flag allUsed(V& v, std::vector<int> items) {
  return {[&v, items] {
            for (int i : items)
              if (v.HitArr.at(i) != 0) return false;
            return true;
          },
          [] {}};
}
Flag both(Flag a, Flag b) {
  return {[a, b] { return a.isSet() && b.isSet(); }, [] {}};
}

}  // namespace


// Scene and close-up in the class name. The done looks of 5/3 and 6/3 picture nothing: their rewards
// would otherwise stay pictured after they were taken.
std::vector<MirrorRow> mirrorRows(V& v) {
  const std::vector<MirrorRow> rows{
      {"G3Mirror1_1", used(v, 9), 0},
      {"G3Mirror1_2", used(v, 17), 18},
      {"G3Mirror1_3", solved(v, 1), 10},
      {"G3Mirror1_4", both(used(v, 12), solved(v, 7)), 16},
      {"G3Mirror2_3", used(v, 22), 23},
      {"G3Mirror2_4", used(v, 15), 24},
      {"G3Mirror2_5", solved(v, 3), 12},
      {"G3Mirror2_6", solved(v, 2), 28},
      {"G3Mirror3_2", solved(v, 8), 30},
      {"G3Mirror3_3", allUsed(v, {23, 31}), 36},
      {"G3Mirror4_1", allUsed(v, {10, 13, 14}), 27},
      {"G3Mirror4_2", allUsed(v, {29, 3, 1, 27, 18, 7}), 0},
      {"G3Mirror4_3", used(v, 28), 20},
      {"G3Mirror5_3", used(v, 2), 0},
      {"G3Mirror5_4", opened(v, 2), 29},
      {"G3Mirror5_5", solved(v, 6), 15},
      {"G3Mirror5_6", used(v, 30), 31},
      {"G3Mirror6_1", solved(v, 4), 13},
      {"G3Mirror6_3", opened(v, 4), 0},
      {"G3Mirror6_4", solved(v, 5), 14},
  };
  return rows;
}

std::vector<TargetRow> targetRows(V& v) {
  const std::vector<TargetRow> rows{
      {"G3Target1_1", 9, used(v, 9), opened(v, 2), 47, 48, {0, 0}},
      {"G3Target1_2", 17, used(v, 17), {}, 26, 27, {18, 2}},
      {"G3Target2_1", 6, used(v, 6), {}, 13, 14, {19, 1}},
      {"G3Target2_2", 20, used(v, 20), opened(v, 4), 18, 19, {21, 2}},
      {"G3Target2_3", 22, used(v, 22), {}, 9, 10, {23, 3}},
      {"G3Target2_4", 15, used(v, 15), {}, 24, 25, {24, 4}},
      {"G3Target3_1", 25, used(v, 25), {}, 6, 7, {26, 1}},
      {"G3Target4_3", 28, used(v, 28), {}, 13, 14, {20, 3}},
      {"G3Target5_4", 9, opened(v, 2), used(v, 9), 14, 15, {29, 4}},
      {"G3Target5_6", 30, used(v, 30), {}, 12, 13, {31, 6}},
      {"G3Target6_3", 20, opened(v, 4), used(v, 20), 14, 15, {25, 3}},
  };
  return rows;
}

const TwoStageRow& twoStageRow() {
  static const TwoStageRow row{"G3Target5_3", 2, 32, 17, "a2", "a3", 31, 32, {33, 3}};
  return row;
}

DoubleUseRow doubleUseRow(V& v) {
  const DoubleUseRow row{"G3Target1_4", 12, used(v, 12), solved(v, 7), 13, 14, {16, 4}};
  return row;
}

const std::vector<ChildAnimRow>& childAnimRows() {
  static const std::vector<ChildAnimRow> rows{{"G3Target1_4S1", 12, 10, false, 11},
                                              {"G3Target1_4S2", 0, 10, true, 10}};
  return rows;
}

const OpenerRow& openerRow() {
  static const OpenerRow row{"G3Opener35", 35, 2, 17, 18};
  return row;
}

EventAnimRow eventAnimRow(V& v) {
  const EventAnimRow row{"G3Event5_2", solved(v, 11), 35, 36};
  return row;
}

// Each success retires the source of its prerequisite: an inspected item or another scene's close-up.
std::vector<DialRow> dialRows(V& v) {
  const std::vector<DialRow> rows{
      {"G3Lock1_3", {6, 4, 1, 5}, Flag::textEntry(v.clueArr, 2, "open"), solved(v, 1), {26, nullptr, 0},
       15, 16, {10, 3}},
      {"G3Lock2_6", {1, 3, 4, 2}, opened(v, 3), solved(v, 2), {36, nullptr, 0}, 19, 20, {28, 6}},
      {"G3Lock2_5", {4, 2, 1, 3}, used(v, 9), solved(v, 3), {0, &v.MArr1, 1}, 15, 16, {12, 5}},
      {"G3Lock5_5", {2, 3, 4, 1}, allUsed(v, {29, 3, 1, 27, 18, 7}), solved(v, 6), {0, &v.MArr4, 2}, 19, 20,
       {15, 5}},
      {"G3Lock6_1", {3, 5, 1}, solved(v, 11), solved(v, 4), {0, &v.MArr5, 2}, 14, 15, {13, 1}},
      {"G3Lock6_4", {8, 6, 3, 7, 2}, solved(v, 9), solved(v, 5), {4, nullptr, 0}, 19, 20, {14, 4}},
  };
  return rows;
}

RotationRow rotationRow(V& v) {
  const RotationRow row{"G3Rotation3_2", {-90, 180, 90, 270}, 30, 0.4, solved(v, 8), 13, 14, {30, 2}};
  return row;
}

const std::vector<SlotRow>& slotRows() {
  static const std::vector<SlotRow> rows{
      {"G3Slots3_3", SlotForm::Plain, "d", {23, 31}, 4, 5, {36, 3}},
      {"G3Slots4_1", SlotForm::Reward, "s", {10, 13, 14}, 0, 3, {27, 1}},
      {"G3Slots4_2", SlotForm::Animate, "s", {29, 3, 1, 27, 18, 7}, 5, 6, {0, 0}},
  };
  return rows;
}

// In the panel's page order (InwArr): items 8, 33, 19, 34 are panel items.
const std::vector<PanelItemRow>& panelItemRows() {
  static const std::vector<PanelItemRow> rows{
      {"G3PageItem8", 8, 5, 32}, {"G3PageItem33", 33, 0, 22}, {"G3PageItem19", 19, 21, 17}, {"G3PageItem34", 34, 16, 35}};
  return rows;
}

ClueRevealRow clueRevealRow(V& v) {
  const ClueRevealRow row{"G3PageReveal4", solved(v, 9), 2, 7, 8};
  return row;
}

Flag clueFlag(V& v) { return Flag::textEntry(v.clueArr, 2, "open"); }
Flag switchFlag(V& v) { return opened(v, 3); }

ExitRow exitRow(V& v) {
  const ExitRow row{24, used(v, 24), 2, 7, 3, 29, 43};
  return row;
}

const StripRow& stripRow() {
  static const StripRow row{373, -4000, 0.5};
  return row;
}

}  // namespace game3

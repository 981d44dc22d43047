#include "game3/tables.h"

namespace game3 {

using V = controller::MyVar3;

namespace {

Flag used(V& v, int item) { return Flag::intEntry(v.HitArr, item, 1, 0); }
Flag solved(V& v, int i) { return Flag::textEntry(v.PuzzleArr, i, "Done"); }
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


// The mirrors whose done look follows more than one flag; the others are configured by the content.
// Scene and close-up in the class name.
std::vector<MirrorRow> mirrorRows(V& v) {
  const std::vector<MirrorRow> rows{
      {"G3Mirror1_4", both(used(v, 12), solved(v, 7)), 16},
      {"G3Mirror3_3", allUsed(v, {23, 31}), 36},
      {"G3Mirror4_1", allUsed(v, {10, 13, 14}), 27},
      {"G3Mirror4_2", allUsed(v, {29, 3, 1, 27, 18, 7}), 0},
  };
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

// The dial lock whose prerequisite is several items used; the others are configured by the content.
std::vector<DialRow> dialRows(V& v) {
  const std::vector<DialRow> rows{
      {"G3Lock5_5", {2, 3, 4, 1}, allUsed(v, {29, 3, 1, 27, 18, 7}), solved(v, 6), {0, &v.MArr4, 2}, 19, 20,
       {15, 5}},
  };
  return rows;
}

RotationRow rotationRow(V& v) {
  const RotationRow row{"G3Rotation3_2", {-90, 180, 90, 270}, 30, 0.4, solved(v, 8), 13, 14, {30, 2}};
  return row;
}

ClueRevealRow clueRevealRow(V& v) {
  const ClueRevealRow row{"G3PageReveal4", solved(v, 9), 2, 7, 8};
  return row;
}

Flag clueFlag(V& v) { return Flag::textEntry(v.clueArr, 2, "open"); }

ExitRow exitRow(V& v) {
  const ExitRow row{24, used(v, 24), 2, 7, 3, 29, 43};
  return row;
}

const StripRow& stripRow() {
  static const StripRow row{373, -4000, 0.5};
  return row;
}

}  // namespace game3

/*
 * Keeps the record's array, the places of the icons and the one selected id in step. Removing an
 * item takes two steps: its id is spliced out and its icon moved off the strip, then loopFun puts
 * the icons still listed on the markers by index. Selecting and clearing end in showSelection,
 * which redraws icons, markers and description from selected_. Once inventrys has registered the
 * presses, each one leaves its icon in anothermov, where coomonremo later finds the item to
 * remove.
 */
#include "controller/inventory_strip.h"

#include <algorithm>

#include "controller/game_controller.h"

namespace controller {

using stage::Clip;
using stage::Value;

namespace {
constexpr double kOffStrip = -500;
constexpr const char* kIconPress = "pannalscontentclicks";
}  // namespace

// With from 1 the first entry stays whatever it holds: value 7 turns {7, 3, 7} into {7, 3}, but
// into {3} with from 0. A list no longer than from is left alone, which keeps begin() + from
// within its bounds.
void spliceValue(std::vector<int>& list, int value, std::size_t from) {
  if (list.size() <= from) return;
  list.erase(std::remove(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), value), list.end());
}

Clip* InventoryStrip::anothermovClip() const {
  auto p = anothermov.lock();
  return p && !p->disposed() ? dynamic_cast<Clip*>(p.get()) : nullptr;
}

void InventoryStrip::inventrys() {
  for (int id = 1; id <= game_.record().total; ++id) {
    auto* ic = game_.icon(id);
    if (!ic) continue;
    ic->props()["id"] = Value(id);
    ic->on(stage::PointerEvent::Press, kIconPress, [this, id](stage::Event&) {
      if (auto* pressed = game_.icon(id)) pannalscontentclicks(*pressed);
    });
  }
}

void InventoryStrip::stopPresses() {
  for (int id = 1; id <= game_.record().total; ++id)
    if (auto* ic = game_.icon(id)) ic->off(stage::PointerEvent::Press, kIconPress);
}

void InventoryStrip::select(int id) {
  selected_ = id;
  showSelection();
}

void InventoryStrip::clearSelection() {
  selected_ = 0;
  showSelection();
}

void InventoryStrip::deselect(int id) {
  if (isSelected(id)) clearSelection();
}

void InventoryStrip::showSelection() {
  RecordView rec = game_.record();
  for (int id = 1; id <= rec.total; ++id)
    if (auto* ic = game_.icon(id)) ic->gotoAndStop(id == selected_ ? 2 : 1);
  const auto at = std::find(rec.array.begin(), rec.array.end(), selected_);
  // A selected id that is not in the list gives -1, which no marker index equals, so no place is
  // highlighted.
  const int place = selected_ != 0 && at != rec.array.end() ? static_cast<int>(at - rec.array.begin()) : -1;
  for (int i = 0; auto* nn = game_.marker(i); ++i) nn->gotoAndStop(i == place ? 2 : 1);
  if (auto* n = game_.ntxt()) {
    if (selected_ != 0) n->gotoAndStop(selected_);
    else n->gotoAndStop("end");
  }
}

void InventoryStrip::closePanel() {
  clearSelection();
  if (auto* p = game_.panel()) p->gotoAndStop(1);
}

void InventoryStrip::pannalscontentclicks(Clip& pressed) {
  game_.playSound("Button");
  anothermov = pressed.shared_from_this();
  pressed.setAlpha(1);

  // An icon without an id counts as 0, and selecting 0 is the same as selecting nothing.
  const auto idIt = pressed.props().find("id");
  const int id = idIt != pressed.props().end() ? idIt->second.asInt() : 0;
  if (isSelected(id)) clearSelection();
  else select(id);

  // A listed item opens its page while the panel is closed; it is not left selected.
  RecordView rec = game_.record();
  if (auto* p = game_.panel(); p && p->currentFrame() == 1) {
    // The search skips entry 0, so a hit opens a page and never the closed frame: an id at index 2
    // goes to frame 3.
    const auto listed = std::find(rec.InwArr.begin() + (rec.InwArr.empty() ? 0 : 1), rec.InwArr.end(), id);
    if (listed != rec.InwArr.end()) {
      clearSelection();
      p->gotoAndStop(static_cast<int>(listed - rec.InwArr.begin()) + 1);
    }
  }

  if (game_.params().badgeAfterPress) {
    BtextFun();
    ntxt_fun();
  }
}

void InventoryStrip::loopFun() {
  const auto& list = game_.record().array;
  for (std::size_t a = 0; a < list.size(); ++a) {
    auto* ic = game_.icon(list[a]);
    auto* nn = game_.marker(static_cast<int>(a));
    if (ic && nn) ic->setPosition(nn->x(), nn->y());
  }
}

void InventoryStrip::ntxt_fun() {
  if (game_.params().game != 1) return;
  if (auto* ic = game_.icon(34))
    if (auto* badge = ic->text("gtxt")) {
      badge->setVisible(true);
      badge->setText(std::to_string(game_.records().v1.woodsCount));
    }
}

void InventoryStrip::coomonremo() {
  game_.playSound("Button");
  Clip* item = anothermovClip();
  if (auto* c = game_.called()) c->setX(kOffStrip);
  RecordView rec = game_.record();
  if (item) {
    const auto idIt = item->props().find("id");
    if (idIt != item->props().end()) spliceValue(rec.array, idIt->second.asInt(), 0);
    // loopFun moves listed icons only, so the icon that leaves has to be moved away here.
    item->setX(kOffStrip);
  }
  loopFun();
  clearSelection();
}

void InventoryStrip::PanelSpliceFun(int id) {
  if (auto* ic = game_.icon(id)) ic->setX(kOffStrip);
  spliceValue(game_.record().array, id, 0);
  clearSelection();
}

void InventoryStrip::BtextFun() {
  RecordView rec = game_.record();
  if (!rec.count || rec.countedItem == 0) return;
  Clip* ic = game_.icon(rec.countedItem);
  // The splice comes before loopFun so that the icons behind the item move up one marker.
  if (*rec.count <= 0) {
    if (ic) ic->setX(kOffStrip);
    spliceValue(rec.array, rec.countedItem, 0);
    loopFun();
    deselect(rec.countedItem);  // an item that left the strip is not selected
  }
  if (ic)
    if (auto* badge = ic->text("gtxt")) {
      badge->setVisible(true);
      badge->setText(std::to_string(*rec.count));
    }
}

}  // namespace controller

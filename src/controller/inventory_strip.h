#pragma once
// The controller's inventory strip: the icons md<id> of `pannals/content` laid out on the markers
// nn<index> from the record's inventory, the selection (none, or one held item) that the icons, the
// highlighted marker and the description `ntxt` show, the presses on the icons, and the items that
// leave it (used up, counted pieces at 0).
#include <memory>
#include <vector>

#include "stage/stage.h"

namespace controller {

class GameController;

// Removes every entry equal to value, scanning from `from` (0 for the inventory, 1 for hotspot lists).
void spliceValue(std::vector<int>& list, int value, std::size_t from);

class InventoryStrip {
 public:
  explicit InventoryStrip(GameController& game) : game_(game) {}

  std::weak_ptr<stage::DisplayObject> anothermov;  // the icon pressed last
  stage::Clip* anothermovClip() const;             // anothermov, while it lives

  int selectedItem() const { return selected_; }
  bool isSelected(int id) const { return id != 0 && selected_ == id; }
  void select(int id);
  void clearSelection();
  void deselect(int id);  // clears the selection when it is id
  void forgetSelection() { selected_ = 0; }  // the title page: nothing selected, nothing shown yet
  void closePanel();      // as a scene change does: nothing selected, the panel on frame 1

  void inventrys();                              // the icons take presses
  void stopPresses();                            // the icons take no more presses (end of play)
  void pannalscontentclicks(stage::Clip& icon);  // a press on an icon
  void loopFun();                                // lay the icons out from the record's inventory
  void coomonremo();                             // the item pressed last is used up
  void PanelSpliceFun(int id);                   // item id leaves; nothing selected
  void BtextFun();                               // the counted item's badge (it leaves at 0)
  void ntxt_fun();                               // game 1: the badge of md34 shows woodsCount

 private:
  void showSelection();

  GameController& game_;
  int selected_ = 0;
};

}  // namespace controller

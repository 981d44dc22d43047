#pragma once
// An item a press takes: a pickup in a scene, or the reward `pt1`/`pt2` on a host's last frame.
#include "room/flag.h"

namespace room {

struct Reward {
  int item = 0;      // item id; 0 with piece 0: no reward
  Flag taken;        // the flag taking it sets (list games: its ObjArr entry when none)
  int piece = 0;     // game 2's black piece n instead of an item (item 1, entry n of the record's pieces)
  int retire = 0;    // hotspot of the host's scene view that taking it retires (0: none)
  int replaces = 0;  // panel pages: the inspected item that leaves the inventory, then the panel closes
  bool any() const { return item != 0 || piece != 0; }
};

}  // namespace room

#pragma once
// The inspect panel `panel` of every game and the close control `pcl` on its pages. Frame 1 of the
// panel is closed; frame i + 1 is the page of the record's InwArr[i]. While a page shows, it covers the
// scene view as a close-up does: nothing in the view takes taps but the back button of an open
// close-up's content; the strip, the arrows and the holder's back button lie outside the view.
#include <string>
#include <vector>

#include "stage/stage.h"

namespace controller {

class InspectPanel : public stage::Clip {
 public:
  InspectPanel(stage::Stage& stage, const stage::SymbolDef* symbol);

  // What the panel of a game with `pages` pages needs: `pcl` on every page.
  static std::vector<stage::NeededChild> needs(int pages);

 private:
  void coverScene(bool covered);
};

// A tap closes the panel as a scene change does: nothing selected, no description, the panel on frame
// 1. The flags stay as they are, so the page opens again in the stage it was left in.
class PanelCloseClip : public stage::Clip {
 public:
  PanelCloseClip(stage::Stage& stage, const stage::SymbolDef* symbol);
};

}  // namespace controller

/*
 * Ties the scene view's input to the panel's frame: whatever moves the panel, the script of the
 * frame it lands on stops it and sets or lifts the limit on the view. A tap on a page's close
 * control goes through the controller's closePanel, whose return to frame 1 lifts the limit again.
 */
#include "controller/inspect_panel.h"

#include "controller/game_controller.h"

namespace controller {

namespace {
constexpr const char* kBackControl = "Down_btn";  // the back button of an open close-up's content
}  // namespace

InspectPanel::InspectPanel(stage::Stage& stage, const stage::SymbolDef* symbol) : Clip(stage, symbol) {
  const int frames = symbol ? symbol->frames : 1;
  for (int f = 1; f <= frames; ++f)
    addFrameScript(f, [this, f] {
      stop();
      coverScene(f > 1);
    });
}

std::vector<stage::NeededChild> InspectPanel::needs(int pages) {
  std::vector<stage::NeededChild> n;
  // Pages start at frame 2, so 3 pages need the control on frames 2, 3 and 4.
  for (int f = 2; f <= pages + 1; ++f) n.push_back({std::to_string(f), "pcl"});
  return n;
}

void InspectPanel::coverScene(bool covered) {
  if (auto* g = controllerOf(*this))
    if (auto* view = g->sceneView()) view->setInputOnlyFor(covered ? kBackControl : "");
}

PanelCloseClip::PanelCloseClip(stage::Stage& stage, const stage::SymbolDef* symbol) : Clip(stage, symbol) {
  addFrameScript(1, [this] {
    stop();
    on(stage::PointerEvent::Tap, "pcl_fun", [this](stage::Event&) {
      if (auto* g = controllerOf(*this)) g->closePanel();
    });
  });
}

}  // namespace controller

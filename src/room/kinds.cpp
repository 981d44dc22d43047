/*
 * Implements the clip behaviour that the games' kinds share: reaching the game from a clip,
 * offering a reward, and the close-up and clue kinds. Both kinds take a row read from params and
 * do their work in frame scripts, so the flags are read again whenever a frame is entered. A
 * close-up on its done frame passes its reward to `armPickup`, which hides it or arms it according
 * to the taken flag.
 */
#include "room/kinds.h"

#include <utility>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/scene.h"

namespace room {

using controller::GameController;
using stage::Clip;
using stage::DisplayObject;
using stage::PointerEvent;

namespace {

// Goes through stage coordinates because the child and the game have different local spaces; a
// child without a parent has its own position taken as the stage position.
void moveCalled1(GameController& g, DisplayObject& pt) {
  if (auto* c1 = g.called1()) {
    const stage::Point at = pt.parent() ? pt.parent()->localToStage({pt.x(), pt.y()}) : stage::Point{pt.x(), pt.y()};
    const stage::Point local = g.stageToLocal(at);
    c1->setPosition(local.x, local.y);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Shared pieces

GameController* GameClip::game() { return controller::controllerOf(*this); }
SceneViewClip* GameClip::view() { return room::viewOf(*this); }
SceneHolderClip* GameClip::holder() { return room::holderOf(*this); }
Clip* GameClip::icon(int item) {
  auto* g = game();
  return g ? g->icon(item) : nullptr;
}
// False as well when the clip has no game, so callers need no null test.
bool GameClip::selected(int item) {
  auto* g = game();
  return g && g->isSelected(item);
}

void armPickup(Clip& host, const Reward& reward, const std::string& child) {
  DisplayObject* pt = host.child(child);
  if (!pt) return;
  if (reward.taken.isSet()) {
    pt->setVisible(false);
    return;
  }
  Clip* h = &host;
  // The press looks the child and the game up again and takes nothing if either is gone. The host
  // is kept as a plain pointer, so it must live as long as the handler.
  pt->on(PointerEvent::Press, "pt1_fun_2", [h, reward, child](stage::Event&) {
    DisplayObject* p = h->child(child);
    GameController* g = controller::controllerOf(*h);
    if (!p || !g) return;
    moveCalled1(*g, *p);
    // Recorded and disarmed before the inventory is touched, so the reward is not offered twice,
    // and the next `armPickup` hides it.
    reward.taken.set();
    p->off(PointerEvent::Press, "pt1_fun_2");
    g->subtakeInv(reward.item);
    // This branch returns early, so `retire` applies only to a reward that replaces nothing.
    if (reward.replaces) {
      // A panel page: the new item takes the inspected one's place and the panel closes.
      g->PanelSpliceFun(reward.replaces);
      p->setVisible(false);
      g->panMdFun();
      if (auto* panel = g->panel()) panel->gotoAndStop(1);
      return;
    }
    if (reward.retire)
      if (auto* v = room::viewOf(*h)) v->arrSpliceFun(reward.retire);
    p->setVisible(false);
  });
}

void startCompletionOverlay(Clip& from) {
  Clip* r = from.root();
  Clip* nMc = r ? r->clip("nMc") : nullptr;
  if (!nMc) return;
  nMc->gotoAndStop(2);
  // `ins` is looked up only after `nMc` has moved to frame 2.
  if (auto* ins = nMc->clip("ins")) ins->gotoAndPlay(2);
}

void showFinalPages(GameController& g) {
  g.EnabledFunc();
  g.allremovedfuns();
  g.gotoAndStop("finalpages");
}

// ---------------------------------------------------------------------------------------------------
// Close-ups and clues

MirrorRow SceneMirrorClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d, const char* child) {
  auto flag = [&](const char* name) { return paramFlag(records, game, d, name); };
  return {.done = flag("done"), .doneFrame = d.intParam("doneFrame"), .later = flag("later"),
          .laterFrame = d.intParam("laterFrame"), .hidesPt = flag("hidesPt"),
          .pickup = {.item = d.intParam("pickup"), .taken = flag("pickupTaken")}, .child = child};
}

std::vector<stage::ParamDecl> SceneMirrorClip::params(int game) {
  using K = stage::ParamDecl::Kind;
  return {flagParam(game, "done"),          {"doneFrame", K::Frame, true},       flagParam(game, "later", true),
          {"laterFrame", K::Frame, true},   flagParam(game, "hidesPt", true),     itemParam(game, "pickup", true),
          flagParam(game, "pickupTaken", true)};
}

// Returns a function so that one check serves either child name. The child is required only if a
// param acts on it: a five-frame symbol with "pickup" and no "doneFrame" needs it on frame 5, the
// same fallback the constructor uses.
std::function<std::vector<stage::NeededChild>(const stage::SymbolDef&)> SceneMirrorClip::needsOf(std::string child) {
  return [child](const stage::SymbolDef& d) -> std::vector<stage::NeededChild> {
    if (!d.params.count("pickup") && !d.params.count("hidesPt")) return {};
    return {{std::to_string(d.intParam("doneFrame", d.frames)), child}};
  };
}

ClueRow ClueClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  return {paramFlag(records, game, d, "seen"), d.intParam("frame", 1)};
}

std::vector<stage::ParamDecl> ClueClip::params(int game) {
  return {flagParam(game, "seen"), {"frame", stage::ParamDecl::Kind::Frame, true}};
}

SceneMirrorClip::SceneMirrorClip(stage::Stage& s, const stage::SymbolDef* d, MirrorRow row)
    : GameClip(s, d), row_(std::move(row)) {
  // Must come before the scripts are added, since the done script is registered under this frame
  // number.
  if (!row_.doneFrame && d) row_.doneFrame = d->frames;
  addFrameScript(1, [this] {
    stop();
    if (row_.done.isSet()) gotoAndStop(row_.doneFrame);
  });
  addFrameScript(row_.doneFrame, [this] {
    stop();
    // The later look wins over the reward: once its flag is set, the clip moves on before anything
    // on the done frame is armed or hidden.
    if (row_.laterFrame && row_.later.isSet()) {
      gotoAndStop(row_.laterFrame);
      return;
    }
    // A real pickup takes precedence, so `hidesPt` is read only when no pickup item is given.
    if (row_.pickup.item) {
      armPickup(*this, row_.pickup, row_.child);
    } else if (row_.hidesPt.isSet()) {
      if (auto* pt = child(row_.child)) pt->setVisible(false);
    }
  });
  if (row_.laterFrame) addFrameScript(row_.laterFrame, [this] { stop(); });
}

ClueClip::ClueClip(stage::Stage& s, const stage::SymbolDef* d, ClueRow row) : GameClip(s, d) {
  // Holds the clip on frame 1, so that it does not play on into the clue frame and set the flag
  // unseen. When the clue is frame 1, the script below does the stopping.
  if (row.frame != 1) addFrameScript(1, [this] { stop(); });
  addFrameScript(row.frame, [this, row] {
    stop();
    row.seen.set();
  });
}

}  // namespace room

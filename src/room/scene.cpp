/*
 * Runs a scene's hotspots and close-ups. A tap on a listed hotspot goes through m_fun1, which
 * marks the close-up as open in the record, to setFun, which raises and shows it; the back button
 * goes through the holder to endFun, which lowers it and rebuilds the hotspots with MoveFun1. The
 * record's HitClip blocks further taps while a close-up is open, and its TopCount lets a rebuild
 * open the same one again.
 */
#include "room/scene.h"

#include <algorithm>

#include "controller/game_controller.h"
#include "room/params.h"

namespace room {

using stage::DisplayObject;
using stage::PointerEvent;
using stage::Value;

// ---------------------------------------------------------------------------------------------------
// Holder

SceneHolderClip::SceneHolderClip(stage::Stage& stage, const stage::SymbolDef* symbol) : Clip(stage, symbol) {
  addFrameScript(1, [this] {
    stop();
    if (auto* b = backButton()) {
      b->setVisible(false);
      b->on(PointerEvent::Tap, "Down_btnFun", [this](stage::Event&) { Down_btnFun(); });
    }
  });
}

SceneViewClip* SceneHolderClip::view() const { return childAs<SceneViewClip>("dor"); }

void SceneHolderClip::showBack(bool shown) {
  if (auto* b = backButton()) b->setVisible(shown);
}

void SceneHolderClip::Down_btnFun() {
  if (auto* g = controller::controllerOf(*this)) g->playSound("Button");
  showBack(false);
  if (auto* v = view()) v->endFun();
}

// ---------------------------------------------------------------------------------------------------
// View

SceneViewClip::SceneViewClip(stage::Stage& stage, const stage::SymbolDef* symbol, SceneViewParams params)
    : Clip(stage, symbol), params_(params) {
  addFrameScript(1, [this] {
    stop();
    MoveFun1();
  });
  expose("mclip", [this] { return mclip_ ? Value("m" + std::to_string(mclip_)) : Value(); });
  expose("dclip", [this] { return dclip_ ? Value("d" + std::to_string(dclip_)) : Value(); });
}

// For 2 hotspots this asks for d1, m1, d2 and m2, all on frame 1.
std::vector<stage::NeededChild> SceneViewClip::needs(int hotspots) {
  std::vector<stage::NeededChild> n;
  for (int k = 1; k <= hotspots; ++k) {
    n.push_back({"1", "d" + std::to_string(k)});
    n.push_back({"1", "m" + std::to_string(k)});
  }
  return n;
}

controller::GameController* SceneViewClip::game() const {
  return controller::controllerOf(const_cast<SceneViewClip&>(*this));
}

// Looks at the direct parent only, so a view placed elsewhere has no holder and callers must test
// for null; holderOf climbs the whole chain.
SceneHolderClip* SceneViewClip::holder() const { return dynamic_cast<SceneHolderClip*>(parent()); }

void SceneViewClip::showArrows(bool shown) const {
  auto* g = game();
  if (!g) return;
  if (auto* r = g->Right_btn()) r->setVisible(shown);
  if (auto* l = g->Left_btn()) l->setVisible(shown);
}

// Works in two passes: first each hotspot is numbered and parked on frame 2, then the listed ones
// go back to frame 1 and get their tap. A hotspot missing from the list therefore stays on frame
// 2.
void SceneViewClip::MoveFun1() {
  auto* g = game();
  if (!g) return;
  controller::RecordView rec = g->record();
  for (int k = 1; k <= params_.hotspots; ++k)
    if (auto* d = hotspot(k)) {
      d->gotoAndStop(2);
      d->props()["num"] = Value(k);
    }

  bool reopened = false;
  // A copy: reopening runs content scripts that may edit the list.
  const controller::IntList entries = list();
  // Entry 0 is not a hotspot; arrSpliceFun leaves it in place too.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const int k = entries[i];
    auto* d = hotspot(k);
    auto* m = closeup(k);
    if (!d || !m) continue;
    d->gotoAndStop(1);
    d->on(PointerEvent::Tap, "m_fun1", [this, k](stage::Event&) { m_fun1(k); });
    // The close-up already open and raised keeps the resting depth it stored when it opened.
    const bool openNow = k == mclip_ && m->currentFrame() == 2;
    // Storing the depth of a raised close-up would lose its resting place: one resting at 4 among
    // 10 children is raised to 9, and endFun would then put it back at 9.
    if (!openNow) m->props()["ind"] = Value(childIndex(*m));
    if (rec.TopCount >= 1 && rec.TopCount == k) {
      reopened = true;
      // Repeats the steps of m_fun1 instead of calling it, because m_fun1 returns at once when the
      // saved HitClip is already true.
      mclip_ = k;
      dclip_ = k;
      d->gotoAndStop(2);
      rec.HitClip = true;
      showArrows(false);
      if (auto* h = holder()) h->showBack(true);
      setFun();
    }
  }
  // A saved TopCount that names a close-up no longer listed would block every hotspot: forget it.
  if (!reopened && rec.TopCount >= 1) {
    rec.TopCount = 0;
    rec.HitClip = false;
  }
}

void SceneViewClip::m_fun1(int k) {
  auto* g = game();
  if (!g) return;
  controller::RecordView rec = g->record();
  if (rec.HitClip) return;
  auto* d = hotspot(k);
  auto* m = closeup(k);
  // Tested before anything is written; otherwise HitClip could block the scene with no close-up
  // open.
  if (!d || !m) return;
  d->gotoAndStop(2);
  mclip_ = k;
  dclip_ = k;
  rec.TopCount = k;
  rec.HitClip = true;
  showArrows(false);
  if (auto* h = holder()) h->showBack(true);
  // Comes last because frame 2 may run content scripts: if one calls arrSpliceFun, which clears
  // TopCount and HitClip, later writes here would undo that.
  setFun();
}

void SceneViewClip::setFun() {
  auto* m = closeup(mclip_);
  if (!m) return;
  setChildIndex(*m, numChildren() - 1);
  m->gotoAndStop(2);
}

void SceneViewClip::endFun() {
  auto* g = game();
  if (!g) return;
  controller::RecordView rec = g->record();
  // Must be cleared before MoveFun1 runs below, or the rebuild would open the same close-up again.
  rec.TopCount = 0;
  showArrows(true);
  if (auto* h = holder()) h->showBack(false);
  for (int k = 1; k <= params_.hotspots; ++k)
    if (auto* m = closeup(k)) m->gotoAndStop(1);
  if (auto* m = closeup(mclip_)) {
    auto it = m->props().find("ind");
    // The clamp covers children removed since the depth was stored: a stored 9 with 6 children
    // left becomes 5.
    if (it != m->props().end()) setChildIndex(*m, std::clamp(it->second.asInt(), 0, numChildren() - 1));
  }
  rec.HitClip = false;
  MoveFun1();
}

// mclip_ is kept, so a later endFun still puts the close-up back at its stored depth.
void SceneViewClip::arrSpliceFun(int k) {
  if (auto* g = game()) {
    controller::RecordView rec = g->record();
    rec.TopCount = 0;
    rec.HitClip = false;
  }
  auto& l = list();
  // The size test keeps begin() + 1 valid on an empty list. Every copy of k goes: {0, 3, 5, 3}
  // without 3 becomes {0, 5}.
  if (l.size() > 1) l.erase(std::remove(l.begin() + 1, l.end(), k), l.end());
  // MoveFun1 adds taps but removes none, so the retired hotspot's tap has to be dropped here.
  if (auto* d = hotspot(k)) d->off(PointerEvent::Tap, "m_fun1");
}

void SceneViewClip::addObjFun(int k) {
  list().push_back(k);
  MoveFun1();
}

void SceneViewClip::playSceneChild(const std::string& name) {
  if (auto* c = clip(name)) c->gotoAndPlay(2);
}

// ---------------------------------------------------------------------------------------------------

SceneViewClip* viewOf(DisplayObject& obj) {
  // The search starts at obj itself, so a view passed in is its own answer.
  for (DisplayObject* o = &obj; o; o = o->parent())
    if (auto* v = dynamic_cast<SceneViewClip*>(o)) return v;
  return nullptr;
}

SceneHolderClip* holderOf(DisplayObject& obj) {
  for (DisplayObject* o = &obj; o; o = o->parent())
    if (auto* h = dynamic_cast<SceneHolderClip*>(o)) return h;
  return nullptr;
}

}  // namespace room

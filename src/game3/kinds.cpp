#include "game3/kinds.h"

#include <cmath>

#include "controller/game_controller.h"
#include "game1/scene.h"

namespace game3 {

using controller::MyVar3;
using stage::Clip;
using stage::Event;
using stage::PointerEvent;
using stage::Value;

namespace {

constexpr stage::Ms kOpenDelay = 200;

bool used(int item) { return MyVar3::HitArr.at(item) == 0; }
bool taken(int item) { return MyVar3::ObjArr.at(item) == 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Base

Clip* G3Clip::icon(int item) {
  auto* g = game();
  return g ? g->icon(item) : nullptr;
}

void G3Clip::armPickup(const RewardRow& reward) {
  auto* pt = child("pt2");
  if (!pt || reward.item == 0) return;
  if (taken(reward.item)) {
    pt->setVisible(false);
    return;
  }
  pt->on(PointerEvent::Press, "pt2_fun", [this, reward](Event&) {
    auto* g = game();
    auto* p = child("pt2");
    if (!g || !p) return;
    if (MyVar3::array.size() > static_cast<std::size_t>(MyVar3::INVCount)) return;
    p->setVisible(false);
    MyVar3::ObjArr.at(reward.item) = 0;
    if (reward.replaces) g->PanelSpliceFun(reward.replaces);
    g->subtakeInv(reward.item);
    if (reward.retire)
      if (auto* v = view()) v->arrSpliceFun(reward.retire);
    p->off(PointerEvent::Press, "pt2_fun");
    if (reward.replaces)
      if (auto* panel = g->panel()) panel->gotoAndStop(1);  // disposes this page after the step
  });
}

void G3Clip::armUse(const char* area, int item, std::function<void()> use) {
  auto* a = child(area);
  if (!a) return;
  a->on(PointerEvent::Tap, "use", [this, item, use = std::move(use)](Event&) {
    if (selected(item)) use();
  });
}

void G3Clip::disarm(const char* area) {
  if (auto* a = child(area)) a->off(PointerEvent::Tap, "use");
}

// ---------------------------------------------------------------------------------------------------
// Pickups and mirrors

PickupClip::PickupClip(stage::Stage& s, const stage::SymbolDef* d, PickupRow row) : G3Clip(s, d) {
  addFrameScript(1, [this, row] {
    stop();
    Bcount2 = row.item;
    armPickup({row.item, 0});
  });
  expose("Bcount2", [this] { return Value(Bcount2); });
}

MirrorClip::MirrorClip(stage::Stage& s, const stage::SymbolDef* d, MirrorRow row) : G3Clip(s, d) {
  addFrameScript(1, [this, done = row.done] {
    stop();
    if (done.isSet()) gotoAndStop(3);
  });
  addFrameScript(3, [this, picture = row.picture] {
    stop();
    if (picture && taken(picture))
      if (auto* pt = child("pt2")) pt->setVisible(false);
  });
}

// ---------------------------------------------------------------------------------------------------
// Targets

TargetClip::TargetClip(stage::Stage& s, const stage::SymbolDef* d, TargetRow row) : G3Clip(s, d), row_(std::move(row)) {
  addFrameScript(1, [this] {
    stop();
    Hcount1 = row_.item;
    if (row_.flag.isSet()) {
      gotoAndStop(row_.last);
      return;
    }
    armUse("mc1", row_.item, [this] { use(); });
  });
  addFrameScript(row_.on, [this] {
    inputOn();
    if (row_.other.exists())
      if (auto* ic = icon(row_.item)) ic->setAlpha(1);
  });
  addFrameScript(row_.last, [this] {
    stop();
    armPickup(row_.reward);
  });
  expose("Hcount1", [this] { return Value(Hcount1); });
}

void TargetClip::use() {
  auto* g = game();
  if (!g) return;
  disarm("mc1");
  row_.flag.set();
  auto* ic = icon(row_.item);
  if (ic) ic->gotoAndStop(1);
  // A shared item stays held, invisible, until its other target has been used too.
  if (!row_.other.exists() || row_.other.isSet()) g->coomonremo();
  else if (ic) ic->setAlpha(0);
  g->DisabledFunc();
  gotoAndPlay(2);
}

TwoStageTargetClip::TwoStageTargetClip(stage::Stage& s, const stage::SymbolDef* d, TwoStageRow row)
    : G3Clip(s, d), row_(row) {
  addFrameScript(1, [this] {
    stop();
    Hcount1 = row_.item1;
    if (used(row_.item1)) {
      gotoAndStop(row_.wait);
      return;
    }
    if (auto* l = child("d1")) l->setAlpha(0);
    armUse("mc1", row_.item1, [this] { use(row_.item1, "d1", [this] { gotoAndPlay(2); }); });
  });
  addFrameScript(row_.on1, [this] { inputOn(); });
  addFrameScript(row_.wait, [this] {
    stop();
    Hcount2 = row_.item2;
    if (used(row_.item2)) {
      gotoAndStop(row_.last);
      return;
    }
    if (auto* l = child("d2")) l->setAlpha(0);
    armUse("mc2", row_.item2, [this] { use(row_.item2, "d2", [this] { gotoAndPlay(row_.second); }); });
  });
  addFrameScript(row_.on2, [this] { inputOn(); });
  addFrameScript(row_.last, [this] {
    stop();
    armPickup(row_.reward);
  });
  expose("Hcount1", [this] { return Value(Hcount1); });
  expose("Hcount2", [this] { return Value(Hcount2); });
}

void TwoStageTargetClip::use(int item, const char* layer, std::function<void()> then) {
  auto* g = game();
  if (!g) return;
  disarm(item == row_.item1 ? "mc1" : "mc2");
  MyVar3::HitArr.at(item) = 0;
  if (auto* ic = icon(item)) ic->gotoAndStop(1);
  g->coomonremo();
  g->DisabledFunc();
  fade(layer, 1, std::move(then));
}

DoubleUseTargetClip::DoubleUseTargetClip(stage::Stage& s, const stage::SymbolDef* d, DoubleUseRow row)
    : G3Clip(s, d), row_(std::move(row)) {
  addFrameScript(1, [this] {
    stop();
    Hcount1 = row_.item;
    if (row_.first.isSet() && row_.second.isSet()) {
      gotoAndStop(row_.last);
      return;
    }
    armUse("mc1", row_.item, [this] { use(); });
  });
  addFrameScript(row_.on, [this] { inputOn(); });
  addFrameScript(row_.last, [this] {
    stop();
    armPickup(row_.reward);
  });
  expose("Hcount1", [this] { return Value(Hcount1); });
}

void DoubleUseTargetClip::use() {
  auto* g = game();
  if (!g) return;
  auto* ic = icon(row_.item);
  if (!row_.first.isSet()) {
    row_.first.set();
    if (ic) {
      ic->gotoAndStop(1);
      ic->setAlpha(0);
    }
    g->DisabledFunc();
    if (auto* s1 = clip("s1")) s1->gotoAndPlay(2);
    return;
  }
  row_.second.set();
  if (ic) ic->gotoAndStop(1);
  g->coomonremo();
  g->DisabledFunc();
  if (auto* s2 = clip("s2")) s2->gotoAndPlay(2);
}

ChildAnimClip::ChildAnimClip(stage::Stage& s, const stage::SymbolDef* d, ChildAnimRow row) : G3Clip(s, d) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(row.last, [this] { stop(); });
  addFrameScript(row.cue, [this, row] {
    if (row.item) {
      inputOn();
      if (auto* ic = icon(row.item)) ic->setAlpha(1);
    }
    if (row.playsParent)
      if (auto* p = parent()) p->gotoAndPlay(2);
  });
}

OpenerClip::OpenerClip(stage::Stage& s, const stage::SymbolDef* d, OpenerRow row) : G3Clip(s, d) {
  addFrameScript(1, [this, row] {
    stop();
    Hcount1 = row.item;
    if (used(row.item)) {
      gotoAndStop(row.last);
      return;
    }
    if (auto* l = child("d1")) l->setAlpha(0);
    armUse("mc1", row.item, [this, row] {
      auto* g = game();
      if (!g) return;
      disarm("mc1");
      MyVar3::HitArr.at(row.item) = 0;
      if (auto* ic = icon(row.item)) ic->gotoAndStop(1);
      g->coomonremo();
      if (auto* v = view()) v->addObjFun(row.hotspot);
      g->DisabledFunc();
      fade("d1", 1, [this] { gotoAndPlay(2); });
    });
  });
  addFrameScript(row.on, [this] { inputOn(); });
  addFrameScript(row.last, [this] { stop(); });
  expose("Hcount1", [this] { return Value(Hcount1); });
}

EventAnimationClip::EventAnimationClip(stage::Stage& s, const stage::SymbolDef* d, EventAnimRow row) : G3Clip(s, d) {
  addFrameScript(1, [this, row] {
    stop();
    if (row.started.isSet()) {
      gotoAndStop(row.last);
      return;
    }
    row.started.set();
    inputOff();
    gotoAndPlay(2);
  });
  addFrameScript(row.on, [this] { inputOn(); });
  addFrameScript(row.last, [this] { stop(); });
}

ClickableClip::ClickableClip(stage::Stage& s, const stage::SymbolDef* d) : G3Clip(s, d) {
  addFrameScript(1, [this] {
    stop();
    setInputEnabled(true);
  });
}

// ---------------------------------------------------------------------------------------------------
// Dial locks

DialPuzzleClip::DialPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, DialRow row) : G3Clip(s, d), row_(std::move(row)) {
  addFrameScript(1, [this] {
    stop();
    if (row_.solved.isSet()) {
      gotoAndStop(row_.last);
      return;
    }
    if (auto* rc = child("rc"))
      rc->on(PointerEvent::Tap, "rc_fun", [this](Event&) {
        showBack(false);
        gotoAndStop(2);
      });
  });
  addFrameScript(2, [this] {
    stop();
    if (auto* b = child("Down_btn"))
      b->on(PointerEvent::Tap, "Down_btn_fun", [this](Event&) {
        showBack(true);
        gotoAndStop(1);
      });
    crctArr.assign(1, 0);
    crctArr.insert(crctArr.end(), row_.solution.begin(), row_.solution.end());
    game2::DialSet::arm(*this, *this, static_cast<int>(row_.solution.size()), [this] { DiscountFun(); });
  });
  addFrameScript(3, [this] { showBack(true); });
  addFrameScript(row_.on, [this] { inputOn(); });
  addFrameScript(row_.last, [this] {
    stop();
    armPickup(row_.reward);
  });
}

void DialPuzzleClip::DiscountFun() {
  const std::vector<int> faces(crctArr.begin() + 1, crctArr.end());
  if (!game2::DialSet::matches(*this, faces) || !row_.prerequisite.isSet()) return;

  auto* g = game();
  if (!g) return;
  row_.solved.set();
  g->DisabledFunc();
  if (row_.effect.removeItem) {
    g->PanelSpliceFun(row_.effect.removeItem);
    g->loopFun();
  }
  if (row_.effect.list) g->MarrSpliceFun40(row_.effect.hotspot, *row_.effect.list);
  game2::DialSet::disarm(*this, static_cast<int>(row_.solution.size()));
  later(kOpenDelay, [this] { gotoAndPlay(3); });
}

// ---------------------------------------------------------------------------------------------------
// Rotation puzzle

RotationPuzzleClip::RotationPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, RotationRow row)
    : G3Clip(s, d), row_(std::move(row)) {
  addFrameScript(1, [this] {
    stop();
    if (row_.solved.isSet()) {
      gotoAndStop(row_.last);
      return;
    }
    if (auto* rc = child("rc"))
      rc->on(PointerEvent::Tap, "rc_fun", [this](Event&) {
        showBack(false);
        gotoAndStop(2);
      });
  });
  addFrameScript(2, [this] {
    stop();
    if (auto* b = child("Down_btn"))
      b->on(PointerEvent::Tap, "Down_btn_fun", [this](Event&) {
        showBack(true);
        gotoAndStop(1);
      });
    startFun();
  });
  addFrameScript(3, [this] { showBack(true); });
  addFrameScript(row_.on, [this] { inputOn(); });
  addFrameScript(row_.last, [this] {
    stop();
    armPickup(row_.reward);
  });
  expose("mclip", [this] { return Value(mclip); });
  expose("curpos", [this] { return Value(curpos); });
}

int RotationPuzzleClip::angle(const stage::DisplayObject& piece) {
  return static_cast<int>(stage::DisplayObject::normaliseRotation(std::round(piece.rotation())));
}

void RotationPuzzleClip::startFun() {
  for (int i = 1; i <= static_cast<int>(row_.start.size()); ++i) {
    auto* m = child("m" + std::to_string(i));
    if (!m) continue;
    m->setRotation(row_.start[i - 1]);
    m->on(PointerEvent::Tap, "m_fun", [this, i](Event&) { m_fun(i); });
  }
}

void RotationPuzzleClip::m_fun(int i) {
  auto* m = child("m" + std::to_string(i));
  if (!m) return;
  mclip = i;
  curpos = angle(*m) + row_.step;
  inputOff();
  stage::TweenTo to;
  to.rotation = curpos;
  stage().tween(*m, row_.seconds, to, stage::Ease::QuadOut, [this] { endFun1(); });
}

void RotationPuzzleClip::endFun1() {
  inputOn();
  const int n = static_cast<int>(row_.start.size());
  for (int i = 1; i <= n; ++i) {
    auto* m = child("m" + std::to_string(i));
    if (!m || angle(*m) != 0) return;
  }
  row_.solved.set();
  for (int i = 1; i <= n; ++i)
    if (auto* m = child("m" + std::to_string(i))) m->off(PointerEvent::Tap, "m_fun");
  inputOff();
  later(kOpenDelay, [this] { gotoAndPlay(3); });
}

// ---------------------------------------------------------------------------------------------------
// Item-slot puzzles

ItemSlotPuzzleClip::ItemSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, SlotRow row)
    : G3Clip(s, d), row_(std::move(row)) {
  const bool inner = row_.form != SlotForm::Plain;
  addFrameScript(1, [this, inner] {
    stop();
    if (complete()) {
      gotoAndStop(row_.last);
      return;
    }
    if (!inner) {
      showSlots();
      if (auto* mc = child("mc1")) mc->on(PointerEvent::Tap, "fill", [this](Event&) { fill(); });
      return;
    }
    if (auto* rc = child("rc"))
      rc->on(PointerEvent::Tap, "rc_fun", [this](Event&) {
        showBack(false);
        gotoAndStop(2);
      });
  });
  if (inner)
    addFrameScript(2, [this] {
      stop();
      showSlots();
      if (auto* mc = child("mc1")) mc->on(PointerEvent::Tap, "fill", [this](Event&) { fill(); });
      if (auto* b = child("Down_btn"))
        b->on(PointerEvent::Tap, "Down_btn_fun", [this](Event&) {
          showBack(true);
          gotoAndStop(1);
        });
    });
  if (row_.form == SlotForm::Animate)
    addFrameScript(3, [this] {
      showBack(true);
      inputOff();
    });
  if (row_.form != SlotForm::Reward) addFrameScript(row_.on, [this] { inputOn(); });
  addFrameScript(row_.last, [this] {
    stop();
    armPickup(row_.reward);
  });
}

bool ItemSlotPuzzleClip::complete() const {
  for (int item : row_.items)
    if (!used(item)) return false;
  return true;
}

void ItemSlotPuzzleClip::showSlots() {
  for (std::size_t i = 0; i < row_.items.size(); ++i)
    if (auto* slot = child(row_.prefix + std::to_string(i + 1))) slot->setAlpha(used(row_.items[i]) ? 1 : 0);
}

void ItemSlotPuzzleClip::fill() {
  auto* g = game();
  if (!g) return;
  for (std::size_t i = 0; i < row_.items.size(); ++i) {
    const int item = row_.items[i];
    if (!selected(item) || used(item)) continue;
    MyVar3::HitArr.at(item) = 0;
    if (auto* ic = icon(item)) ic->gotoAndStop(1);
    g->coomonremo();
    g->DisabledFunc();
    fade(row_.prefix + std::to_string(i + 1), 1, [this] { fadeEnd(); });
    return;
  }
}

void ItemSlotPuzzleClip::fadeEnd() {
  switch (row_.form) {
    case SlotForm::Plain:
      if (complete()) gotoAndPlay(2);
      else inputOn();
      break;
    case SlotForm::Reward:
      inputOn();
      if (complete()) {
        showBack(true);
        gotoAndStop(row_.last);
      }
      break;
    case SlotForm::Animate:
      inputOn();
      if (complete()) gotoAndPlay(3);
      break;
  }
}

// ---------------------------------------------------------------------------------------------------
// Panel pages

PanelItemClip::PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, PanelItemRow row) : G3Clip(s, d), row_(row) {
  if (row_.use == 0) {
    addFrameScript(1, [this] { rewardFrame(); });
  } else {
    addFrameScript(1, [this] {
      stop();
      Hcount1 = row_.use;
      Bcount2 = row_.item;
      if (used(row_.use)) {
        gotoAndStop(2);
        return;
      }
      if (auto* l = child("d1")) l->setAlpha(0);
      armUse("mc1", row_.use, [this] {
        auto* g = game();
        if (!g) return;
        disarm("mc1");
        MyVar3::HitArr.at(row_.use) = 0;
        if (auto* ic = icon(row_.use)) ic->gotoAndStop(1);
        g->coomonremo();
        g->DisabledFunc();
        fade("d1", 1, [this] {
          inputOn();
          gotoAndStop(2);
        });
      });
    });
    addFrameScript(2, [this] { rewardFrame(); });
  }
  expose("Hcount1", [this] { return Value(Hcount1); });
  expose("Bcount2", [this] { return Value(Bcount2); });
}

void PanelItemClip::rewardFrame() {
  stop();
  Bcount2 = row_.item;
  armPickup({row_.item, 0, row_.old});
}

PanelCloseClip::PanelCloseClip(stage::Stage& s, const stage::SymbolDef* d) : G3Clip(s, d) {
  addFrameScript(1, [this] {
    stop();
    on(PointerEvent::Tap, "pcl_fun", [this](Event&) {
      auto* g = game();
      if (!g) return;
      g->panMdFun();
      if (auto* n = g->ntxt()) n->gotoAndStop("end");
      if (auto* p = g->panel()) p->gotoAndStop(1);
    });
  });
}

ClueRevealClip::ClueRevealClip(stage::Stage& s, const stage::SymbolDef* d, ClueRevealRow row) : G3Clip(s, d) {
  // The flag is not tested: every showing offers the tap and replays the reveal.
  addFrameScript(1, [this, flag = row.flag] {
    stop();
    if (auto* mc = child("mc1"))
      mc->on(PointerEvent::Tap, "reveal", [this, flag](Event&) {
        flag.set();
        gotoAndPlay(2);
      });
  });
  addFrameScript(row.off, [this] { inputOff(); });
  addFrameScript(row.on, [this] { inputOn(); });
  addFrameScript(row.last, [this] { stop(); });
}

ClueClip::ClueClip(stage::Stage& s, const stage::SymbolDef* d, Flag flag) : G3Clip(s, d) {
  addFrameScript(1, [this, flag] {
    stop();
    flag.set();
  });
}

FadeSwitchClip::FadeSwitchClip(stage::Stage& s, const stage::SymbolDef* d, Flag flag) : G3Clip(s, d) {
  addFrameScript(1, [this, flag] {
    stop();
    if (flag.isSet()) {
      gotoAndStop(2);
      return;
    }
    if (auto* l = child("d1")) l->setAlpha(0);
    if (auto* mc = child("mc1"))
      mc->on(PointerEvent::Tap, "switch", [this, flag](Event&) {
        flag.set();
        inputOff();
        fade("d2", 0);
        fade("d1", 1, [this] {
          inputOn();
          gotoAndStop(2);
        });
      });
  });
  addFrameScript(2, [this] { stop(); });
}

// ---------------------------------------------------------------------------------------------------
// Exit

ExitDoorClip::ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, ExitRow row) : G3Clip(s, d) {
  addFrameScript(1, [this, row] {
    stop();
    if (row.used.isSet()) gotoAndStop(row.ending);
  });
  addFrameScript(row.escape, [this] {
    auto* g = game();
    if (!g) return;
    g->DisabledFunc();
    if (auto* r = g->Right_btn()) r->setVisible(false);
    if (auto* l = g->Left_btn()) l->setVisible(false);
    showBack(false);
  });
  addFrameScript(row.overlay, [this] {
    stop();
    auto* r = root();
    auto* nMc = r ? r->clip("nMc") : nullptr;
    if (!nMc) return;
    nMc->gotoAndStop(2);
    if (auto* ins = nMc->clip("ins")) ins->gotoAndPlay(2);
  });
  addFrameScript(row.ending, [this] {
    stop();
    auto* g = game();
    if (!g) return;
    // A continued game whose exit was used ends here, while the game is still being resumed: finish
    // after the resume has returned, so that the tick it starts is stopped with the others and the
    // scene is removed outside its own frame scripts.
    stage().setTimeout(0, [g] {
      g->EnabledFunc();
      g->allremovedfuns();
      g->gotoAndStop("finalpages");
    }, g);  // dropped with the game if it is removed first
  });
}

ExitLockClip::ExitLockClip(stage::Stage& s, const stage::SymbolDef* d, ExitRow row) : G3Clip(s, d) {
  addFrameScript(1, [this, row] {
    stop();
    Hcount1 = row.item;
    if (row.used.isSet()) {
      gotoAndStop(row.lockLast);
      return;
    }
    armUse("mc1", row.item, [this, row] {
      auto* g = game();
      if (!g) return;
      disarm("mc1");
      row.used.set();
      if (auto* ic = icon(row.item)) ic->gotoAndStop(1);
      g->coomonremo();
      if (auto* v = view()) v->arrSpliceFun(row.hotspot);
      g->DisabledFunc();
      gotoAndPlay(2);
    });
  });
  addFrameScript(row.lockLast, [this, row] {
    stop();
    // Only the lock's own animation starts the escape; shown as a done look it stays still.
    if (enteredByPlayback())
      if (auto* door = parent()) door->gotoAndPlay(row.escape);
  });
  expose("Hcount1", [this] { return Value(Hcount1); });
}

// ---------------------------------------------------------------------------------------------------
// Scrolling strip

InventoryStrip::InventoryStrip(stage::Stage& s, const stage::SymbolDef* d, StripRow row) : G3Clip(s, d), row_(row) {
  addFrameScript(1, [this] {
    stop();
    attach();
  });
}

void InventoryStrip::attach() {
  auto* c = content();
  if (!c) return;
  if (auto* up = child("Up_Arr"); up && c->y() > row_.lowest)
    up->on(PointerEvent::Press, "upFun", [this](Event&) {
      if (auto* cc = content(); cc && cc->y() > row_.lowest) scroll(-row_.step);
    });
  if (auto* down = child("Down_Arr"); down && c->y() <= 0)
    down->on(PointerEvent::Tap, "downFun", [this](Event&) {
      if (auto* cc = content(); cc && cc->y() < 0) scroll(row_.step);
    });
}

void InventoryStrip::scroll(double by) {
  auto* c = content();
  if (!c) return;
  inputOff();
  stage::TweenTo to;
  to.y = c->y() + by;
  stage().tween(*c, row_.seconds, to, stage::Ease::QuadOut, [this] {
    inputOn();
    attach();
  });
}

}  // namespace game3

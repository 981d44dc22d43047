/*
 * Starts a level from a tapped button, or opens the unlock dialog when level 2 or 3 is still
 * locked. startFun tags the buttons with their numbers, m_load holds the tapped button weakly and
 * puts its number in myVar.ntmc, and Yes_Tween works from that stored number. While a live button
 * is held further taps do nothing, so both answers of the dialog let it go.
 */
#include "shell/level_select.h"

#include <string>

#include "shell/ads.h"

namespace shell {

using stage::Event;
using stage::PointerEvent;
using stage::Value;

namespace {
int levelOf(const stage::DisplayObject& button) {
  // A button that startFun has not tagged counts as level 0, which m_load's default case lets go
  // at once.
  auto it = button.props().find("num");
  return it == button.props().end() ? 0 : it->second.asInt();
}
}  // namespace

LevelSelect::LevelSelect(Ads& ads) : ads_(ads) {
  ads.expose("LevelAdShow2", [this] { return Value(LevelAdShow2); });
  ads.expose("LevelAdShow3", [this] { return Value(LevelAdShow3); });
  ads.expose("tmc", [this] {
    auto t = tmc_.lock();
    return t && !t->disposed() ? Value(t->name()) : Value();
  });
}

void LevelSelect::reset() {
  LevelAdShow2 = false;
  LevelAdShow3 = false;
}

void LevelSelect::startFun(int first, int last) {
  auto* lmc = ads_.clip("lmc");
  if (!lmc) return;
  for (int i = first; i <= last; ++i) {
    if (auto* b = lmc->child("m" + std::to_string(i))) {
      // m_load and heldLevel read the level back from this property, so it must be set before a
      // tap can arrive.
      b->props()["num"] = Value(i);
      b->on(PointerEvent::Tap, "shell.m_load", [this](Event& e) { m_load(e); });
    }
    if (auto* m = lmc->clip("m1")) m->gotoAndStop(1);
    if (auto* m = lmc->clip("m2")) m->gotoAndStop(2);
    if (auto* m = lmc->clip("m3")) m->gotoAndStop(2);
  }
}

void LevelSelect::m_load(Event& e) {
  if (auto t = tmc_.lock(); t && !t->disposed()) return;  // dialog open or a game held
  auto* btn = e.currentTarget;
  if (!btn) return;
  tmc_ = btn->weak_from_this();
  ads_.myVar.ntmc = levelOf(*btn);
  // With level 2 locked, a tap on m2 sets ntmc to 2 and opens the dialog; after Yes_Tween the same
  // tap reaches SourceMovie.
  switch (ads_.myVar.ntmc) {
    case 1: SourceMovie(); break;
    case 2: LevelAdShow2 ? SourceMovie() : Ad_Show_Func(); break;
    case 3: LevelAdShow3 ? SourceMovie() : Ad_Show_Func(); break;
    default: tmc_.reset(); break;
  }
}

void LevelSelect::Ad_Show_Func() {
  auto* d = ads_.clip("level_ad");
  if (!d) return;
  d->setPosition(0, Ads::kDialogShownY);
  if (auto* y = d->child("levelYes")) y->on(PointerEvent::Tap, "shell.Yes_Tween", [this](Event&) { Yes_Tween(); });
  if (auto* n = d->child("levelNo")) n->on(PointerEvent::Tap, "shell.No_Tween", [this](Event&) { No_Tween(); });
}

void LevelSelect::Yes_Tween() {
  if (ads_.myVar.ntmc == 2) LevelAdShow2 = true;
  if (ads_.myVar.ntmc == 3) LevelAdShow3 = true;
  if (auto* lmc = ads_.clip("lmc"))
    if (auto* m = lmc->clip("m" + std::to_string(ads_.myVar.ntmc))) m->gotoAndStop(1);
  // Yes only unlocks: with the button let go, the player's next tap on it starts the level.
  tmc_.reset();
  if (auto* d = ads_.clip("level_ad")) {
    d->setPosition(0, Ads::kDialogHiddenY);
    if (auto* y = d->child("levelYes")) y->off(PointerEvent::Tap, "shell.Yes_Tween");
  }
}

void LevelSelect::No_Tween() {
  tmc_.reset();
  if (auto* d = ads_.clip("level_ad")) {
    d->setPosition(0, Ads::kDialogHiddenY);
    if (auto* n = d->child("levelNo")) n->off(PointerEvent::Tap, "shell.No_Tween");
  }
}

void LevelSelect::SourceMovie() { ads_.LoadCompleteFun(); }

int LevelSelect::heldLevel() const {
  auto t = tmc_.lock();
  return t ? levelOf(*t) : 0;
}

}  // namespace shell

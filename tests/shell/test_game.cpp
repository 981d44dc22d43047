/*
 * Implements a small game clip for the shell to open, pause, save and close. Frame scripts drive
 * it: title() resets the flags, scene() starts the clock and music, and finalFrame() wipes the
 * save and calls the host's ListenerFun() again. The flag once ties them together: scene() sets
 * it, the other two and startFun() clear it, and saveFun() writes nothing while it is false.
 */
#include "shell/test_game.h"

#include <algorithm>
#include <memory>
#include <string>

namespace shelltest {

using stage::Value;

TestGame::TestGame(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services)
    : Clip(stage, symbol), svc_(services) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { title(); });
  addFrameScript("main", [this] { scene(); });
  addFrameScript("f1", [this] { scene(); });
  addFrameScript("finalpages", [this] { finalFrame(); });
  addFrameScript("playpage", [this] { stop(); });

  exposePlayState(*this);
  expose("saves", [this] { return Value(saves); });
  expose("startCalls", [this] { return Value(startCalls); });
  expose("clockTicks", [this] { return Value(clockTicks); });
  expose("clockShown", [this] { return Value(clockShown); });
}

// The symbol's name keeps the levels' saves apart: Vorn1 uses "ShellTestVorn1".
platform::Store& TestGame::store() const { return svc_.stores.open("ShellTest" + symbol()->name); }

void TestGame::title() {
  mutStart = bg_mut = ef_mut = gametimePause = gameStatus = timedeactive = gametimeStart = false;
  stop();
  if (auto* load = clip("loadbtn")) {
    auto last = store().get("lastFrame");
    // Frame 1 offers Continue and needs a saved scene; otherwise the button shows frame 2.
    load->gotoAndStop(store().holdsAnyKey() && last && last->asInt() >= 1 ? 1 : 2);
  }
  if (auto* h = host()) h->ListenerFun();
  score = 0;
  once = false;
}

void TestGame::scene() {
  stop();
  store().set("lastFrame", Value(currentFrame()));
  if (auto* r = child("right_btn")) r->on(stage::PointerEvent::Press, "game.right", [this](stage::Event&) { gotoAndStop("f1"); });
  if (auto* e = child("exit_btn")) e->on(stage::PointerEvent::Tap, "game.exit", [this](stage::Event&) { startExit(); });
  // Both "main" and "f1" run this script, so without the guard a change of scene would start a
  // second clock.
  if (once) return;
  once = true;
  setInputEnabled(true);
  gid = stage().setInterval(1000, [this] {
    score += 7;
    ++clockTicks;
    advanceClock();
  }, this);
  if (!bg_mut) BgonFun();
}

// What an exit clip does: the game's input off, then the shell's completion overlay.
void TestGame::startExit() {
  setInputEnabled(false);
  auto* nMc = root() ? root()->clip("nMc") : nullptr;
  if (!nMc) return;
  nMc->gotoAndStop(2);
  if (auto* ins = nMc->clip("ins")) ins->gotoAndPlay(2);
}

void TestGame::finalFrame() {
  stop();
  setInputEnabled(true);
  // The total has to be shown before the score is reset below.
  if (auto* t = text("total_txt")) t->setText(std::to_string(score));
  score = 0;
  once = false;
  gametimeStart = false;
  store().clear();
  stage().clearTimer(tInt);
  gameStatus = true;
  svc_.sound.stopAll();
  if (auto* h = host()) h->ListenerFun();
  if (auto* again = child("again_btn"))
    again->on(stage::PointerEvent::Press, "game.again", [this](stage::Event&) {
      gametimeStart = false;
      gotoAndStop("playpage");
    });
}

void TestGame::startFun() {
  ++startCalls;
  score = 0;
  once = false;
  store().clear();
}

void TestGame::loadFun() {
  if (auto t = store().get("timeCnt")) timeCnt = t->asReal();
  if (auto s = store().get("score")) score = s->asInt();
}

void TestGame::GoFun() {
  auto last = store().get("lastFrame");
  // With no saved frame this goes to frame 4, the "main" scene.
  gotoAndStop(last ? last->asInt() : 4);
}

// Only a run in progress is saved, and flush() comes last so that all three values are written
// together.
void TestGame::saveFun() {
  if (!once) return;
  ++saves;
  auto& s = store();
  s.set("lastFrame", Value(currentFrame()));
  s.set("timeCnt", Value(timeCnt));
  s.set("score", Value(score));
  s.flush();
}

void TestGame::BgonFun() { svc_.sound.playLooped("bgSound"); }

bool TestGame::musicPlaying() const {
  const auto names = svc_.sound.playing();
  return std::find(names.begin(), names.end(), "bgSound") != names.end();
}

void registerTestGame(stage::ClassRegistry& registry, platform::Services& services) {
  // The factory keeps a reference to services, which must outlive the registry's use of it.
  registry.add("TestGame", [&services](stage::Stage& s, const stage::SymbolDef* d) {
    return std::make_shared<TestGame>(s, d, services);
  });
}

}  // namespace shelltest

/*
 * Drives one game's timeline through frame scripts: the title frame resets the run, Play or
 * Continue prepares the record, and the scene frames wire the arrows and remember progress. The
 * final frame shows the score and wipes the run. What differs between the three games sits in
 * GameParams, so the Vorn classes add only a few record checks and splices. The `once` flag ties
 * it together: the first recording scene frame sets it during set-up, saving requires it, and the
 * title and final frames clear it. Strip, flight and clock work is passed on to the owned parts.
 */
#include "controller/game_controller.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace controller {

using stage::Clip;
using stage::DisplayObject;
using stage::Value;

namespace {

// Null when the root of the display tree is not a ShellHost, so callers test the result before
// using it.
shell::ShellHost* hostOf(const DisplayObject& obj) { return dynamic_cast<shell::ShellHost*>(obj.root()); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Parameters

const SceneFrameRow* GameParams::scene(int frame) const {
  for (const auto& r : scenes)
    if (r.frame == frame) return &r;
  return nullptr;
}

// Any number other than 1 takes the second branch, so games 2 and 3 share one table. They differ
// only in the `game == 2` and `game == 3` expressions: game 3 shows the left arrow on frame 7 and
// records frame 11, game 2 does neither. The labels in a row are jump targets: on "f1" the right
// arrow leads to "f2" and the left one to "main". On "f8" both lead to "f6".
GameParams GameParams::forGame(int game) {
  GameParams p;
  p.game = game;
  if (game == 1) {
    p.finalFrame = 9;
    p.stopsOnFrame3 = true;
    p.clearsTIntAtEnd = true;
    p.hidesRightFirstOnMain = true;
    p.badgeAfterPress = true;
    p.holders = 5;
    //          frame label  right left  showR showL gated records
    p.scenes = {{4, "main", "f1", "", true, false, true, true},
                {5, "f1", "f2", "main", true, true, false, true},
                {6, "f2", "f3", "f1", true, true, false, true},
                {7, "f3", "f4", "f2", true, false, false, true},
                {8, "f4", "f5", "f3", true, false, false, true}};
  } else {
    p.finalFrame = 12;
    p.hidesPickupClip = game == 2;
    p.badgeInSetup = game == 2;
    p.holders = 6;
    p.scenes = {{4, "main", "f1", "", true, false, true, true},
                {5, "f1", "f2", "main", true, true, true, true},
                {6, "f2", "f3", "f1", true, true, true, true},
                {7, "f3", "f4", "f2", true, game == 3, true, true},
                {8, "f4", "f5", "f3", true, true, true, true},
                {9, "f5", "f6", "f4", true, true, true, true},
                {10, "f6", "f8", "f5", true, true, false, true},
                {11, "f8", "f6", "f6", true, true, false, game == 3}};
  }
  return p;
}

// ---------------------------------------------------------------------------------------------------
// Construction: frame scripts and inspector fields only.

GameController::GameController(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services,
                               Records& records, GameParams params)
    : Clip(stage, symbol), services_(services), records_(records), params_(std::move(params)) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { titleFrame(); });
  if (params_.stopsOnFrame3) addFrameScript(3, [this] { stop(); });
  for (const auto& row : params_.scenes) {
    const int frame = row.frame;
    // Captures the frame number and looks the row up when the script runs, so no script holds a
    // reference into the `scenes` vector.
    addFrameScript(frame, [this, frame] {
      if (const auto* r = params_.scene(frame)) sceneFrame(*r);
    });
  }
  addFrameScript(params_.finalFrame, [this] { finalFrame(); });

  exposePlayState(*this);
  expose("Rstr", [this] { return Value(Rstr); });
  expose("Tstr", [this] { return Value(Tstr); });
  expose("array", [this] { return Value(stage::List(layoutList().begin(), layoutList().end())); });
  clock_.exposeTo(*this);
  expose("anothermov", [this] {
    auto* c = anothermovClip();
    return c ? Value(c->name()) : Value();
  });
  expose("zm", [this] { return Value(flight_.zm); });
  expose("selected", [this] { return strip_.selectedItem() ? Value(strip_.selectedItem()) : Value(); });
  expose("bgSndObj", [this] { return bgSndObj ? Value(*bgSndObj) : Value(); });
  expose("bgChannel", [this] { return Value(bgChannel); });
  expose("subSoundObj", [this] { return subSoundObj ? Value(*subSoundObj) : Value(); });
  expose("subSoundChannel", [this] { return Value(subSoundChannel); });
}

GameController::~GameController() = default;

platform::Store& GameController::store() const { return openStore(params_.game, services_.stores); }

// The strip order lives in one of two places: the controller's own `array` in a new game, the
// record's `array` after loadFun. Go through this method rather than the field, or a resumed game
// reads the wrong list. The result is a reference, so changes land in whichever list is active.
std::vector<int>& GameController::layoutList() { return arrayIsRecord ? record().array : array; }

// ---------------------------------------------------------------------------------------------------
// Children

Clip* GameController::pannals() const { return clip("pannals"); }
// Icons and markers hang two levels down, in pannals > content. A missing link at either level
// gives null, which icon() and marker() pass on.
Clip* GameController::content() const {
  auto* p = pannals();
  return p ? p->clip("content") : nullptr;
}
// Icons are found by item id and markers by position: icon(7) is the clip "md7", marker(0) is
// "nn0".
Clip* GameController::icon(int id) const {
  auto* c = content();
  return c ? c->clip("md" + std::to_string(id)) : nullptr;
}
Clip* GameController::marker(int index) const {
  auto* c = content();
  return c ? c->clip("nn" + std::to_string(index)) : nullptr;
}
DisplayObject* GameController::Right_btn() const { return child("Right_btn"); }
DisplayObject* GameController::Left_btn() const { return child("Left_btn"); }
DisplayObject* GameController::Down_btn() const { return child("Down_btn"); }
Clip* GameController::panel() const { return clip("panel"); }
Clip* GameController::ntxt() const { return clip("ntxt"); }
Clip* GameController::called() const { return clip("called"); }
Clip* GameController::called1() const { return clip("called1"); }
Clip* GameController::drops() const { return clip("drops"); }
stage::TextField* GameController::timer_txt() const { return text("timer_txt"); }
Clip* GameController::anothermovClip() const { return strip_.anothermovClip(); }
// Tries dor1, dor2 and so on up to the game's holder count and returns the "dor" clip inside the
// first holder that has one. Null when no holder on the current frame has such a clip.
Clip* GameController::sceneView() const {
  for (int k = 1; k <= params_.holders; ++k)
    if (auto* holder = clip("dor" + std::to_string(k)))
      if (auto* view = holder->clip("dor")) return view;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Title frame, Play, Continue, save

void GameController::titleFrame() {
  mutStart = bg_mut = ef_mut = gametimePause = gameStatus = timedeactive = gametimeStart = false;
  Rstr.clear();
  Tstr.clear();
  flight_.zm = 0;

  stop();
  if (auto* b = child("play_btn")) b->setVisible(true);

  // Continue is offered only for a store whose "lastFrame" names a scene frame that records itself,
  // so a damaged store can never send the controller to its title, final or idle frame.
  platform::Store& so = store();
  if (auto* load = clip("loadbtn")) {
    if (!so.holdsAnyKey()) {
      load->gotoAndStop(2);
    } else {
      auto last = so.get("lastFrame");
      // The order of the tests matters: the value must exist and be an integer before asInt reads
      // it.
      const bool resumable = last && last->isInt() && isRecordingSceneFrame(params_.game, last->asInt());
      if (!resumable)
        spdlog::warn("store {}: \"lastFrame\" is {}, not a scene frame; nothing to continue", record().storeName,
                     last ? stage::toString(*last) : "missing");
      load->gotoAndStop(resumable ? 1 : 2);
    }
  }
  // When saves cannot be written, the room page says so with the reason.
  if (auto* note = text("saveNote")) note->setText(platform::saveProblemNotice(services_.stores));

  if (auto* host = hostOf(*this)) host->ListenerFun();

  // Empties only the controller's own list and points layoutList back to it; the record's list
  // stays untouched until startFun or loadFun.
  array.clear();
  arrayIsRecord = false;
  clock_.reset();
  score = 0;
  // Lets the set-up in coomonfunscalls run again for the next game, and makes saveFun do nothing
  // until it has.
  once = false;
  strip_.forgetSelection();
}

// Resets the run's own values but, unlike titleFrame, leaves the mute flags, the arrow targets and
// the selection alone.
void GameController::resetvaribl() {
  array = {};
  arrayIsRecord = false;
  clock_.reset();
  score = 0;
  once = false;
}

void GameController::startFun() {
  playSound("Button");
  resetvaribl();
  record().reset_fun();
  store().clear();
}

// Fills the record first, then takes the two values kept outside it, time and score, from the same
// store. A missing or unusable score is not assigned here, so it stays at the 0 that titleFrame
// set.
void GameController::loadFun() {
  platform::Store& so = store();
  loadRecord(records_, params_.game, so);
  arrayIsRecord = true;

  auto t = so.get("timeCnt");
  // Both ends of the range count: 0 and 480 are kept, while -1, 480.5 or a NaN fall through to
  // 480.
  if (t && t->isNumber() && t->asReal() >= 0 && t->asReal() <= 480) {
    timeCnt = t->asReal();
  } else {
    if (t) spdlog::warn("store {}: \"timeCnt\" holds {}; the countdown starts at 480", record().storeName,
                        stage::toString(*t));
    timeCnt = 480;
  }
  auto s = so.get("score");
  if (s && s->isInt() && s->asInt() >= 0) {
    score = s->asInt();
  } else if (s) {
    spdlog::warn("store {}: \"score\" holds {}; using 0", record().storeName, stage::toString(*s));
  }
}

// Relies on loadFun having filled the record. The frame is tested again here, because the record's
// value decides the jump, not the store's value that titleFrame looked at.
void GameController::GoFun() {
  int frame = record().lastFrame;
  if (!isRecordingSceneFrame(params_.game, frame)) {
    spdlog::warn("store {}: cannot resume on frame {}; showing \"main\"", record().storeName, frame);
    frame = frameOf("main");
  }
  gotoAndStop(frame);
}

void GameController::saveFun() {
  // Before the set-up there is no running game, so a save from the title frame cannot overwrite a
  // stored one with reset values. After finalFrame the flag is clear again and the emptied store
  // stays empty.
  if (!once) return;
  platform::Store& so = store();
  saveRecord(records_, params_.game, so);
  so.set("timeCnt", Value(timeCnt));
  so.set("score", Value(score));
  so.flush();
}

// ---------------------------------------------------------------------------------------------------
// Scene frames and the one-time set-up

void GameController::sceneFrame(const SceneFrameRow& row) {
  stop();
  // On "main" the set-up runs before the arrows are handled. A game resumed on a later frame gets
  // it from the call at the end instead; `once` turns the second call into a no-op.
  if (row.frame == 4) coomonfunscalls();

  RecordView rec = record();
  // Only ever shows an arrow, never hides one. A gated arrow is shown only while TopCount is 0;
  // otherwise its visibility stays as it was.
  auto show = [&](DisplayObject* arrow, bool gated) {
    if (!arrow) return;
    if (!gated || rec.TopCount == 0) arrow->setVisible(true);
  };
  // Game 1's first scene sets the right arrow both ways, so a non-zero TopCount hides it here,
  // which `show` would not do.
  if (row.frame == 4 && params_.hidesRightFirstOnMain) {
    if (auto* r = Right_btn()) r->setVisible(rec.TopCount == 0);
  } else if (row.showRight) {
    show(Right_btn(), row.gated);
  }
  if (row.showLeft) show(Left_btn(), row.gated);

  if (auto* r = Right_btn()) r->on(stage::PointerEvent::Press, "Right_btnFun", [this](stage::Event&) { Right_btnFun(); });
  if (row.frame >= 5)
    if (auto* l = Left_btn()) l->on(stage::PointerEvent::Press, "Left_btnFun", [this](stage::Event&) { Left_btnFun(); });

  Rstr = row.right;
  // Frame 4 keeps the previous Tstr. Coming back from "f1" it still holds "main", the current
  // frame, so showWhereItLeads puts a two-frame left arrow on its second frame.
  if (row.frame >= 5) Tstr = row.left;
  showWhereItLeads(Right_btn(), Rstr);
  showWhereItLeads(Left_btn(), Tstr);

  // A frame that does not record leaves lastFrame alone: in game 2, going from frame 10 to frame
  // 11 keeps 10 as the place to resume.
  if (!row.records) return;
  rec.lastFrame = row.frame;
  store().set("lastFrame", Value(row.frame));
  coomonfunscalls();
}

// An arrow with a second frame shows it where a press would stay on this frame (no target, this very
// frame, or a label the timeline lacks): there it is not drawn, though it still takes the press.
void GameController::showWhereItLeads(DisplayObject* arrow, const std::string& target) {
  // A null arrow, one that is not a clip and one with a single frame are all left as they are.
  auto* c = dynamic_cast<stage::Clip*>(arrow);
  if (!c || c->totalFrames() < 2) return;
  const int to = target.empty() ? 0 : frameOf(target);
  c->gotoAndStop(to != 0 && to != currentFrame() ? 1 : 2);
}

void GameController::coomonfunscalls() {
  // Scene frames call this on each visit; without the guard every visit would start another clock
  // and restart the music.
  if (once) return;
  EnabledFunc();
  if (auto* b = child("BlackTween")) b->setVisible(false);
  if (auto* b = child("BlackTween1")) b->setVisible(false);
  once = true;
  startMusic();
  // Keep the id: allremovedfuns needs it to stop this timer.
  gid = PlayClock::start(*this);
  if (auto* r = Right_btn()) r->on(stage::PointerEvent::Press, "Right_btnFun", [this](stage::Event&) { Right_btnFun(); });
  if (auto* l = Left_btn()) l->on(stage::PointerEvent::Press, "Left_btnFun", [this](stage::Event&) { Left_btnFun(); });
  if (auto* d = Down_btn()) d->on(stage::PointerEvent::Press, "Down_btnFun", [this](stage::Event&) { Down_btnFun(); });
  if (auto* n = ntxt()) n->gotoAndStop("end");

  inventrys();
  const auto& list = layoutList();
  // Places each listed icon on the marker of its position: a list of {4, 9} puts md4 on nn0 and
  // md9 on nn1. An entry whose icon or marker is missing is skipped, and later entries do not move
  // up.
  for (std::size_t a = 0; a < list.size(); ++a) {
    auto* ic = icon(list[a]);
    auto* nn = marker(static_cast<int>(a));
    if (ic && nn) ic->setPosition(nn->x(), nn->y());
  }
  if (params_.badgeInSetup) BtextFun();
}

// Drops the selected item before leaving, which Left_btnFun does not do. An empty target still
// plays the sound but stays on the frame.
void GameController::Right_btnFun() {
  clearSelection();
  playSound("Button");
  if (!Rstr.empty()) gotoAndStop(std::string_view(Rstr));
}

void GameController::Left_btnFun() {
  playSound("Button");
  if (!Tstr.empty()) gotoAndStop(std::string_view(Tstr));
}

void GameController::Down_btnFun() { playSound("Button"); }

// ---------------------------------------------------------------------------------------------------
// Final frame and end of play

void GameController::finalFrame() {
  stop();
  EnabledFunc();
  // Must come before resetvaribl, which sets the score to 0.
  if (auto* t = text("total_txt")) t->setText(std::to_string(score));
  resetvaribl();
  record().reset_fun();
  // Empties the store, so the title frame finds nothing to continue after a finished game.
  FinResetFun();
  if (auto* host = hostOf(*this)) host->ListenerFun();
  if (auto* again = child("again_btn"))
    again->on(stage::PointerEvent::Press, "again_btnFun", [this](stage::Event&) {
      gametimeStart = false;
      gotoAndStop("playpage");
    });
}

void GameController::FinResetFun() {
  gametimeStart = false;
  store().clear();
  stage().clearTimer(tInt);
  gameStatus = true;
  services_.sound.stopAll();
}

// Stops the timers and strip presses but, unlike FinResetFun, keeps the store and the sounds. The
// tInt timer is cleared only in game 1.
void GameController::allremovedfuns() {
  stage().clearTimer(gid);
  if (params_.clearsTIntAtEnd) stage().clearTimer(tInt);
  gameStatus = true;
  strip_.stopPresses();
}

void GameController::DisabledFunc() { setInputEnabled(false); }
void GameController::EnabledFunc() { setInputEnabled(true); }

// ---------------------------------------------------------------------------------------------------
// Inventory strip and pickup flight: the operations clips call, carried out by the owned parts

void GameController::inventrys() { strip_.inventrys(); }
void GameController::select(int id) { strip_.select(id); }
void GameController::clearSelection() { strip_.clearSelection(); }
void GameController::deselect(int id) { strip_.deselect(id); }
void GameController::closePanel() { strip_.closePanel(); }
void GameController::pannalscontentclicks(Clip& pressed) { strip_.pannalscontentclicks(pressed); }
void GameController::loopFun() { strip_.loopFun(); }
void GameController::panMdFun() { strip_.clearSelection(); }
void GameController::ntxt_fun() { strip_.ntxt_fun(); }
void GameController::coomonremo() { strip_.coomonremo(); }
void GameController::PanelSpliceFun(int id) { strip_.PanelSpliceFun(id); }
void GameController::BtextFun() { strip_.BtextFun(); }

// These do nothing by default, so shared code can call them in any game. Vorn1 supplies the three
// numbered splices on its own record, Vorn2 the three checks further down.
void GameController::MarrSpliceFun2(int) {}
void GameController::MarrSpliceFun3(int) {}
void GameController::MarrSpliceFun5(int) {}
void GameController::MarrSpliceFun40(int value, IntList& list) { spliceValue(list, value, 1); }
void GameController::stn_fun() {}
void GameController::kn_fun() {}
void GameController::frn_fun() {}

void GameController::subtakeInv(DisplayObject& clip, int id) {
  // Only game 2 hides the clip that was picked up; in the other games it stays visible as the
  // flight starts.
  if (params_.hidesPickupClip) clip.setVisible(false);
  subtakeInv(id);
}

void GameController::subtakeInv1(DisplayObject& clip, int id) {
  if (params_.hidesPickupClip) clip.setVisible(false);
  subtakeInv1(id);
}

void GameController::subtakeInv(int id) { flight_.subtakeInv(id); }
void GameController::subtakeInv1(int id) { flight_.subtakeInv1(id); }
void GameController::forloop2(Clip& picture) { flight_.forloop2(picture); }
void GameController::funloop() { flight_.funloop(); }

// ---------------------------------------------------------------------------------------------------
// Clock, score and sound

void GameController::gametimer() { PlayClock::second(*this); }

void GameController::advanceClock() { clock_.advance(timer_txt()); }

void GameController::playSound(const std::string& name) {
  // While effects are muted nothing is recorded either, so subSoundObj keeps the name of the last
  // effect sent to the sound service.
  if (ef_mut) return;
  subSoundObj = name;
  subSoundChannel = services_.sound.play(name);
}

void GameController::startMusic() {
  // Set before the mute test, so that BgonFun knows what to play if the game began with the music
  // muted.
  bgSndObj = "bgSound";
  if (bg_mut) return;
  services_.sound.stopAll();
  bgChannel = services_.sound.playLooped(*bgSndObj);
}

// Does nothing until startMusic has named the track. It neither tests bg_mut nor stops what is
// playing, so that is up to the caller.
void GameController::BgonFun() {
  if (!bgSndObj) return;
  bgChannel = services_.sound.playLooped(*bgSndObj);
}

// Compares by name with what the sound service reports as playing, not by bgChannel.
bool GameController::musicPlaying() const {
  if (!bgSndObj) return false;
  const auto names = services_.sound.playing();
  return std::find(names.begin(), names.end(), *bgSndObj) != names.end();
}

// ---------------------------------------------------------------------------------------------------
// The three controllers

Vorn1::Vorn1(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services, Records& records)
    : GameController(stage, symbol, services, records, GameParams::forGame(1)) {}
void Vorn1::MarrSpliceFun2(int value) { spliceValue(records_.v1.MArr2, value, 1); }
void Vorn1::MarrSpliceFun3(int value) { spliceValue(records_.v1.MArr3, value, 1); }
void Vorn1::MarrSpliceFun5(int value) { spliceValue(records_.v1.MArr5, value, 1); }

Vorn2::Vorn2(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services, Records& records)
    : GameController(stage, symbol, services, records, GameParams::forGame(2)) {}

// Acts only when all three entries are open, so it can be called after each one in any order: with
// 3 and 5 open nothing happens until 4 is too. A non-zero HitArr entry blocks it. The indexes in
// these three checks are fixed, so openArr needs at least 10 entries and HitArr at least 24.
void Vorn2::stn_fun() {
  const auto& o = records_.v2.openArr;
  if (o[3] == "open" && o[4] == "open" && o[5] == "open" && records_.v2.HitArr[10] == 0) coomonremo();
}
void Vorn2::kn_fun() {
  if (records_.v2.openArr[6] == "open" && records_.v2.HitArr[16] == 0) coomonremo();
}
void Vorn2::frn_fun() {
  if (records_.v2.openArr[8] == "open" && records_.v2.openArr[9] == "open" && records_.v2.HitArr[23] == 0) coomonremo();
}

Vorn3::Vorn3(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services, Records& records)
    : GameController(stage, symbol, services, records, GameParams::forGame(3)) {}

// Walks up from the object itself, so a controller passed in returns itself, and otherwise the
// nearest one above it. Null when the chain of parents holds none.
GameController* controllerOf(DisplayObject& obj) {
  for (DisplayObject* o = &obj; o; o = o->parent())
    if (auto* c = dynamic_cast<GameController*>(o)) return c;
  return nullptr;
}

}  // namespace controller

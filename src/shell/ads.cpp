/*
 * Runs the shell's pages and hosts one game at a time. Frames 1 to 3 lead from loading to the
 * level select on frame 4, where LoadCompleteFun() creates the chosen game and puts it into `red`.
 * The shell keeps only a weak reference, so handlers ask runningGame() first and do nothing when
 * it is null. Button handlers change the run flags, start or stop the play ticks and call
 * ListenerFun() again when the game shows another frame. hmeyes_Fun() and NextLev_fun() both end a
 * game through removeGame().
 */
#include "shell/ads.h"

#include <functional>
#include <memory>
#include <utility>

#include <spdlog/spdlog.h>

namespace shell {

using stage::Event;
using stage::PointerEvent;
using stage::TimerId;
using stage::Value;

namespace {
constexpr stage::Ms kOpenBlock = 100;  // input block after a game was opened
constexpr double kPanelOpenY = 0;
constexpr double kSlideSeconds = 0.02;
}  // namespace

// Null when the object's root is not an Ads clip.
Ads* adsOf(const stage::DisplayObject& obj) { return dynamic_cast<Ads*>(obj.root()); }

Ads::Ads(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services)
    : Clip(stage, symbol), svc_(services) {
  addFrameScript(1, [this] { frame1(); });
  addFrameScript(2, [this] { frame2(); });
  addFrameScript(3, [this] { frame3(); });
  addFrameScript(4, [this] { frame4(); });

  expose("FinalAdShow", [this] { return Value(FinalAdShow); });
  expose("nArr", [this] {
    stage::List l;
    for (const auto& n : nArr) l.emplace_back(n);
    return Value(std::move(l));
  });
  expose("currentSWF", [this] {
    auto c = currentSWF_.lock();
    // The controller's symbol, as named in nArr.
    return c && !c->disposed() && c->symbol() ? Value(c->symbol()->name) : Value();
  });

  adClient_.AdMobExample();
}

Ads::~Ads() = default;

// The result is a bare pointer that owns nothing. Ask again after any call that may have removed
// the game, as loadbtn_fun() and onResume() do. A disposed clip counts as no game even while
// something still refers to it.
RunningGame* Ads::runningGame() {
  auto c = currentSWF_.lock();
  if (!c || c->disposed()) return nullptr;
  return dynamic_cast<RunningGame*>(c.get());
}

bool Ads::shows(const stage::Clip& c, const char* label) {
  // A label the clip lacks must not match, hence the test for a frame above 0.
  int f = c.frameOf(label);
  return f > 0 && c.currentFrame() == f;
}

bool Ads::showsFinal(RunningGame& g) const { return shows(g.gameClip(), "finalpages"); }

void Ads::clearTimer(TimerId& id) {
  stage().clearTimer(id);
  id = 0;
}

// ---- Timeline -----------------------------------------------------------------------------------

void Ads::frame1() {
  stop();
  network_.watch();
  // Exact-fit scaling and touch-point input are the front end's.
  ticks_.gametimeStart = false;

  std::weak_ptr<bool> token = lifeToken_;
  auto& life = svc_.lifecycle;
  life.onActivate([this, token] { if (alive(token)) onResume(); });
  life.onActivate([this, token] { if (alive(token)) handleActivate(); });
  life.onDeactivate([this, token] { if (alive(token)) handleDeactivate(); });
  life.onKey([this, token](platform::KeyEvent& e) { if (alive(token)) exitDialog_.handleKeys(e); });
  svc_.browser.onFailure([this, token](const std::string& url) { if (alive(token)) links_.linkFailed(url); });
}

void Ads::wireTitleButtons() {
  if (auto* b = child("more_btn")) links_.wireMoreButton(*b);
  // rateBtn has no action.
}

void Ads::frame2() {
  stop();
  if (auto* b = child("play_btn")) b->on(PointerEvent::Press, "shell.title", [this](Event&) { gotoAndStop(3); });
  wireTitleButtons();
}

void Ads::frame3() {
  stop();
  if (auto* b = child("next_btns")) b->on(PointerEvent::Press, "shell.second", [this](Event&) { gotoAndStop(4); });
  wireTitleButtons();
}

void Ads::frame4() {
  stop();
  nArr = {"", "Vorn1", "Vorn2", "Vorn3"};
  // Forgets the game but does not take it off `red`; removeGame() does that.
  currentSWF_.reset();
  levelSelect_.reset();
  adClient_.banner_new();
  if (auto* p = child("popUp")) p->setVisible(false);
  if (auto* h = child("HomeMc")) h->setVisible(false);
  network_.isConnectionOn();
}

bool Ads::showsMain() const { return shows(*this, "main"); }

void Ads::DisabledFunc() { setInputEnabled(false); }
void Ads::EnabledFunc() { setInputEnabled(true); }

void Ads::playSound(const std::string& name) { lastChannel_ = svc_.sound.play(name); }

// ---- Running-game host ---------------------------------------------------------------------------

void Ads::LoadCompleteFun() {
  auto* red = clip("red");
  const int level = myVar.ntmc;
  std::shared_ptr<stage::Clip> game;
  // Levels index nArr directly, with its empty entry 0 shut out: four entries allow levels 1 to 3,
  // and 0 or 4 leaves `game` null and ends in the error branch.
  if (red && level >= 1 && level < static_cast<int>(nArr.size())) game = stage().create(nArr[level]);
  if (!game || !dynamic_cast<RunningGame*>(game.get())) {
    // Content without the controller class: leave the level select usable.
    spdlog::error("shell: level {} has no game controller", level);
    levelSelect_.release();
    return;
  }
  // currentSWF_ is weak and keeps nothing alive, so the local pointer must hold the game until
  // `red` has taken it.
  currentSWF_ = game;
  red->addChild(game);
  red->setVisible(true);  // its backdrop takes the taps that the game lets through
  game->gotoAndStop(2);
  DisabledFunc();
  // Input stays off for 100 ms and the game's buttons are wired only after that. The game is
  // looked up again because it may have gone meanwhile, but input comes back either way.
  stage().setTimeout(kOpenBlock, [this] {
    EnabledFunc();
    if (runningGame()) ListenerFun();
  }, this);
}

void Ads::removeGame() {
  links_.walkthroughOver();
  // Locking before the reset keeps the clip alive through removeChild() below, even if `red` held
  // the last other reference.
  auto game = currentSWF_.lock();
  currentSWF_.reset();
  levelSelect_.release();
  if (auto* red = clip("red")) {
    if (game && game->parent() == red) red->removeChild(*game);
    red->setVisible(false);
  }
  // The countdown belongs to the game that ran: the room pages show none.
  if (auto* t = text("SampTxt")) t->setText("");
}

void Ads::ListenerFun() {
  RunningGame* g = runningGame();
  if (!g) return;
  stage::Clip& game = g->gameClip();
  auto wire = [&](const char* name, PointerEvent ev, const char* key, std::function<void()> fn) {
    // Buttons absent from the current frame are skipped, which lets one function serve the title,
    // the scenes and the final page. It has to run again after a frame change to reach the buttons
    // that came with the new frame.
    if (auto* b = game.child(name)) b->on(ev, key, [fn = std::move(fn)](Event&) { fn(); });
  };
  wire("play_btn", PointerEvent::Tap, "shell.play_fun", [this] { play_fun(); });
  if (auto* b = game.child("more_btn")) links_.wireMoreButton(*b);
  wire("mute_btn", PointerEvent::Tap, "shell.muteFun", [this] { muteFun(); });
  wire("rateBtn", PointerEvent::Tap, "shell.rtnpage", [this] { rtnpage(); });
  wire("hm_btn", PointerEvent::Tap, "shell.nc_Fun", [this] { nc_Fun(); });
  wire("next_btns", PointerEvent::Tap, "shell.nxtpage", [this] { nxtpage(); });
  wire("walk_btn", PointerEvent::Tap, "shell.walk_fun", [this] { links_.walk_fun(); });
  wire("nxtset", PointerEvent::Tap, "shell.NextLev_fun", [this] { NextLev_fun(); });
  // Loading is offered only on the game's frame 2, and only while the button itself stands on its
  // frame 1.
  if (game.currentFrame() == 2)
    if (auto* lb = game.clip("loadbtn"); lb && lb->currentFrame() == 1)
      wire("loadbtn", PointerEvent::Tap, "shell.loadbtn_fun", [this] { loadbtn_fun(); });
  if (showsFinal(*g)) wire("again_btn", PointerEvent::Press, "shell.playNow", [this] { playNow(); });
}

void Ads::play_fun() {
  RunningGame* g = runningGame();
  if (!g) return;
  g->startFun();
  myVar.monopen = true;
  // The timer id is carried in `score` across the jump to "main" and handed to keepScoreTick()
  // afterwards; keep the two calls on either side of the jump.
  const TimerId score = ticks_.beginRun(*g);
  ticks_.gametimeStart = true;
  g->gameClip().gotoAndStop("main");
  ticks_.keepScoreTick(score);
  ListenerFun();  // the scene's own buttons work from its first showing
}

void Ads::loadbtn_fun() {
  RunningGame* g = runningGame();
  if (!g) return;
  g->gametimeStart = true;
  ticks_.gametimeStart = true;
  ticks_.restartCountdown(*g);
  myVar.monopen = true;
  // A score tick already running on the title page (the sound panel closed there) would be
  // overwritten in `gid` by the saved scene's clock and run on unstoppable.
  clearTimer(g->gid);
  g->loadFun();
  g->GoFun();
  // loadFun() and GoFun() run the game's own code, so the pointer is fetched anew before it is
  // used again.
  if (!(g = runningGame())) return;
  ticks_.scoreIntoGid(*g);  // in place of the clock the set-up just started
  ListenerFun();
}

void Ads::nxtpage() {
  RunningGame* g = runningGame();
  if (!g) return;
  myVar.monopen = true;
  // A new run: the end of the last one (from the final page) and its pauses are over.
  g->gameStatus = false;
  // Left true, it would let the next onResume() start the ticks again, and the music unless muted,
  // for a pause that belonged to the old run.
  g->timedeactive = false;
  links_.walkthroughOver();
  // The last run's kept tick goes before beginRun() supplies a new one, so the two do not overlap.
  ticks_.dropKeptScoreTick();
  const TimerId score = ticks_.beginRun(*g);
  g->gameClip().gotoAndStop("main");
  ticks_.keepScoreTick(score);
  ListenerFun();
}

void Ads::nc_Fun() {
  if (auto* h = clip("HomeMc")) {
    showSaveNote(*h, "Your progress is saved.");
    h->setVisible(true);
  }
  // Play only pauses here. Yes saves and leaves in hmeyes_Fun(), while No starts the ticks again
  // in hmeno_Fun().
  stopPlayTicks();
}

void Ads::showSaveNote(stage::Clip& dialog, const char* saved) {
  // Saves that cannot be written are not announced as saved.
  if (auto* note = dialog.text("saveNote")) {
    const std::string problem = platform::saveProblemNotice(svc_.stores);
    note->setText(problem.empty() ? saved : problem);
  }
}

void Ads::resetSoundToggles() {
  // Moves the toggles' pictures only. Callers clear bg_mut and ef_mut themselves, and both must
  // change together or the panel would show the wrong state.
  if (auto* panel = clip("mute_bg")) {
    if (auto* b = panel->clip("bg_snd")) b->gotoAndStop(1);
    if (auto* e = panel->clip("e_snd")) e->gotoAndStop(1);
  }
}

void Ads::hmeyes_Fun() {
  if (auto* h = child("HomeMc")) h->setVisible(false);
  RunningGame* g = runningGame();
  if (!g) return;
  g->mutStart = g->gametimePause = g->bg_mut = g->ef_mut = g->gametimeStart = false;
  resetSoundToggles();
  stopPlayTicks();
  myVar.monopen = false;
  svc_.sound.stopAll();
  g->gameClip().stop();
  // Saving has to come before removeGame(), which takes the game off `red` and may end its life,
  // leaving g dangling.
  g->saveFun();
  removeGame();
}

void Ads::hmeno_Fun() {
  if (auto* h = child("HomeMc")) h->setVisible(false);
  // A game whose gametimeStart is off had no play time to pause, so closing the dialog starts
  // none.
  if (RunningGame* g = runningGame(); g && g->gametimeStart) startPlayTicks();
}

// Leaves the game much as hmeyes_Fun() does, but without calling saveFun().
void Ads::NextLev_fun() {
  RunningGame* g = runningGame();
  if (!g) return;
  g->mutStart = g->gametimePause = g->bg_mut = g->ef_mut = false;
  resetSoundToggles();
  stopPlayTicks();
  myVar.monopen = false;
  g->gametimeStart = false;
  g->gameClip().stop();
  removeGame();
}

void Ads::playNow() { ListenerFun(); }

void Ads::startPlayTicks() {
  links_.walkthroughOver();
  ticks_.startPlayTicks();
}

// ---- Completion overlay --------------------------------------------------------------------------

void Ads::AdEndFun() {
  if (!FinalAdShow) return;
  // The request is used up even when no game runs, so each setting of the flag gives at most one
  // jump to the final page.
  FinalAdShow = false;
  if (RunningGame* g = runningGame()) g->gameClip().gotoAndStop("finalpages");
}

stage::Clip* Ads::completionAnimation() const {
  // Null when the overlay is absent, stands on another frame than "a2" or has no `ins`.
  auto* nMc = clip("nMc");
  return nMc && shows(*nMc, "a2") ? nMc->clip("ins") : nullptr;
}

bool Ads::completionRunning() const {
  auto* ins = completionAnimation();
  return ins && ins->currentFrame() > 1;
}

// ---- Pause and resume ----------------------------------------------------------------------------

void Ads::handleDeactivate() {
  if (RunningGame* g = runningGame()) {
    // No null check is needed on the animation: completionRunning() is true only when it exists.
    if (completionRunning()) completionAnimation()->stop();
    svc_.sound.stopAll();
    // timedeactive marks a pause made here, so onResume() does not start ticks for a game that was
    // not being timed.
    if (g->gametimeStart) {
      g->timedeactive = true;
      stopPlayTicks();
    }
    if (g->once) g->saveFun();
  }
  if (currentFrame() == 1)
    if (auto* loader = clip("mainloadmc"); loader && loader->currentFrame() > 1) loader->stop();
}

void Ads::onResume() {
  if (currentFrame() == 1)
    if (auto* loader = clip("mainloadmc"); loader && loader->currentFrame() > 1) loader->play();
  if (RunningGame* g = runningGame()) {
    if (completionRunning()) completionAnimation()->play();
    // Music and ticks return separately. With the sound panel open, gametimePause is true: the
    // music comes back unless bg_mut is set, but the ticks stay stopped. While the network pause
    // holds, neither is started here.
    if (g->timedeactive && g->gametimeStart && !myVar.monVal) {
      links_.walkthroughOver();
      if (!g->bg_mut) g->BgonFun();
      if (!g->gametimePause) startPlayTicks();
    }
    // Looked up again since the calls above may have ended the game. The mark is cleared even when
    // nothing was restarted.
    if ((g = runningGame())) g->timedeactive = false;
  }
}

void Ads::handleActivate() { svc_.lifecycle.keepAwake(true); }

// ---- Sound panel ---------------------------------------------------------------------------------

void Ads::muteFun() {
  RunningGame* g = runningGame();
  auto* panel = clip("mute_bg");
  // mutStart is true while the panel slides in, so a second tap during the slide is ignored.
  if (!g || !panel || g->mutStart) return;
  g->mutStart = true;
  g->gametimePause = true;
  // Input stays off until mutTween() runs at the end of the slide.
  DisFunc();
  stopPlayTicks();
  stage().tween(*panel, kSlideSeconds, stage::TweenTo{}.moveTo(0, kPanelOpenY), stage::Ease::QuadOut,
                [this] { mutTween(); });
}

void Ads::mutTween() {
  // The game may be gone by now, but input must be given back regardless or the whole shell would
  // stay locked.
  if (RunningGame* g = runningGame()) g->mutStart = false;
  EnFunc();
}

}  // namespace shell

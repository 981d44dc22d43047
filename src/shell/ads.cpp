#include "shell/ads.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <spdlog/spdlog.h>

namespace shell {

using stage::Event;
using stage::PointerEvent;
using stage::TimerId;
using stage::Value;

namespace {

constexpr stage::Ms kTick = 1000;       // every play tick
constexpr stage::Ms kOpenBlock = 100;   // input block after a game was opened
constexpr stage::Ms kOfflineDelay = 10; // network loss: overlay and pause follow this much later
constexpr double kCountdownStart = 480;
constexpr int kScorePerTick = 7;
constexpr double kDialogShownY = 0, kDialogHiddenY = -800;
constexpr double kPanelOpenY = 0;
constexpr double kSlideSeconds = 0.02;
constexpr stage::Ms kNoticeMs = 10000;  // how long the link notice stays unless tapped away
const char* const kAdNetwork = "AdMob";

// Handler keys: one key per shell handler, so that wiring again changes nothing.
const char* const kMoreKey = "shell.morebtn_fun";

bool shows(const stage::Clip& c, const char* label) {
  int f = c.frameOf(label);
  return f > 0 && c.currentFrame() == f;
}

bool showsFinal(RunningGame& g) { return shows(g.gameClip(), "finalpages"); }

}  // namespace

Ads* adsOf(const stage::DisplayObject& obj) { return dynamic_cast<Ads*>(obj.root()); }

Ads::Ads(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services)
    : Clip(stage, symbol), svc_(services) {
  addFrameScript(1, [this] { frame1(); });
  addFrameScript(2, [this] { frame2(); });
  addFrameScript(3, [this] { frame3(); });
  addFrameScript(4, [this] { frame4(); });

  _adUnitId = VORN_BANNER_UNIT;
  _rewardedVideoUnitId = VORN_REWARDED_UNIT;

  auto flag = [this](const char* name, bool Ads::*m) { expose(name, [this, m] { return Value(this->*m); }); };
  auto text = [this](const char* name, std::string Ads::*m) { expose(name, [this, m] { return Value(this->*m); }); };
  flag("LevelAdShow2", &Ads::LevelAdShow2);
  flag("LevelAdShow3", &Ads::LevelAdShow3);
  flag("gametimeStart", &Ads::gametimeStart);
  flag("gameInterPause", &Ads::gameInterPause);
  flag("hasWifi", &Ads::hasWifi);
  flag("FinalAdShow", &Ads::FinalAdShow);
  flag("_setupComplete", &Ads::_setupComplete);
  flag("_adView", &Ads::_adView);
  flag("_rewardedVideoAd", &Ads::_rewardedVideoAd);
  text("my_VIDEO_ID1", &Ads::my_VIDEO_ID1);
  text("my_VIDEO_ID2", &Ads::my_VIDEO_ID2);
  text("my_VIDEO_ID3", &Ads::my_VIDEO_ID3);
  text("_adUnitId", &Ads::_adUnitId);
  text("_rewardedVideoUnitId", &Ads::_rewardedVideoUnitId);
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
  expose("tmc", [this] {
    auto t = tmc_.lock();
    return t && !t->disposed() ? Value(t->name()) : Value();
  });
  expose("keptScoreTick", [this] { return Value(static_cast<int>(keptScoreTick_)); });

  AdMobExample();
}

Ads::~Ads() = default;

RunningGame* Ads::runningGame() {
  auto c = currentSWF_.lock();
  if (!c || c->disposed()) return nullptr;
  return dynamic_cast<RunningGame*>(c.get());
}

// ---- Timeline -----------------------------------------------------------------------------------

void Ads::frame1() {
  stop();
  hasWifi = false;
  if (auto* p = child("popUp")) p->setVisible(false);

  // Platform notices can outlive this clip (a relaunch in the same process): each checks the token.
  std::weak_ptr<bool> token = lifeToken_;
  svc_.network.onChange([this, token] { if (alive(token)) onNetwork_ChangeHandler(); });

  my_VIDEO_ID1 = VORN_WALKTHROUGH1_URL;
  my_VIDEO_ID2 = VORN_WALKTHROUGH2_URL;
  my_VIDEO_ID3 = VORN_WALKTHROUGH3_URL;
  // Exact-fit scaling and touch-point input are the front end's.

  gameInterPause = false;
  gametimeStart = false;

  auto& life = svc_.lifecycle;
  life.onActivate([this, token] { if (alive(token)) onResume(); });
  life.onActivate([this, token] { if (alive(token)) handleActivate(); });
  life.onDeactivate([this, token] { if (alive(token)) handleDeactivate(); });
  life.onKey([this, token](platform::KeyEvent& e) { if (alive(token)) handleKeys(e); });
  svc_.browser.onFailure([this, token](const std::string& url) { if (alive(token)) linkFailed(url); });
}

void Ads::wireTitleButtons() {
  if (auto* b = child("more_btn")) b->on(PointerEvent::Tap, kMoreKey, [this](Event&) { morebtn_fun(); });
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
  currentSWF_.reset();
  LevelAdShow2 = false;
  LevelAdShow3 = false;
  banner_new();
  if (auto* p = child("popUp")) p->setVisible(false);
  if (auto* h = child("HomeMc")) h->setVisible(false);
  isConnectionOn();
}

bool Ads::showsMain() const { return shows(*this, "main"); }

void Ads::DisabledFunc() { setInputEnabled(false); }
void Ads::EnabledFunc() { setInputEnabled(true); }

void Ads::playSound(const std::string& name) { lastChannel_ = svc_.sound.play(name); }

// ---- Level select and unlock dialog -------------------------------------------------------------

void Ads::startFun(int first, int last) {
  auto* lmc = clip("lmc");
  if (!lmc) return;
  for (int i = first; i <= last; ++i) {
    if (auto* b = lmc->child("m" + std::to_string(i))) {
      b->props()["num"] = Value(i);
      b->on(PointerEvent::Tap, "shell.m_load", [this](Event& e) { m_load(e); });
    }
    if (auto* m = lmc->clip("m1")) m->gotoAndStop(1);
    if (auto* m = lmc->clip("m2")) m->gotoAndStop(2);
    if (auto* m = lmc->clip("m3")) m->gotoAndStop(2);
  }
}

void Ads::m_load(Event& e) {
  if (auto t = tmc_.lock(); t && !t->disposed()) return;  // dialog open or a game held
  auto* btn = e.currentTarget;
  if (!btn) return;
  tmc_ = btn->weak_from_this();
  auto it = btn->props().find("num");
  MyVar::ntmc = it == btn->props().end() ? 0 : it->second.asInt();
  switch (MyVar::ntmc) {
    case 1: SourceMovie(); break;
    case 2: LevelAdShow2 ? SourceMovie() : Ad_Show_Func(); break;
    case 3: LevelAdShow3 ? SourceMovie() : Ad_Show_Func(); break;
    default: tmc_.reset(); break;
  }
}

void Ads::Ad_Show_Func() {
  auto* d = clip("level_ad");
  if (!d) return;
  d->setPosition(0, kDialogShownY);
  if (auto* y = d->child("levelYes")) y->on(PointerEvent::Tap, "shell.Yes_Tween", [this](Event&) { Yes_Tween(); });
  if (auto* n = d->child("levelNo")) n->on(PointerEvent::Tap, "shell.No_Tween", [this](Event&) { No_Tween(); });
}

void Ads::Yes_Tween() {
  if (MyVar::ntmc == 2) LevelAdShow2 = true;
  if (MyVar::ntmc == 3) LevelAdShow3 = true;
  if (auto* lmc = clip("lmc"))
    if (auto* m = lmc->clip("m" + std::to_string(MyVar::ntmc))) m->gotoAndStop(1);
  tmc_.reset();
  if (auto* d = clip("level_ad")) {
    d->setPosition(0, kDialogHiddenY);
    if (auto* y = d->child("levelYes")) y->off(PointerEvent::Tap, "shell.Yes_Tween");
  }
}

void Ads::No_Tween() {
  tmc_.reset();
  if (auto* d = clip("level_ad")) {
    d->setPosition(0, kDialogHiddenY);
    if (auto* n = d->child("levelNo")) n->off(PointerEvent::Tap, "shell.No_Tween");
  }
}

void Ads::SourceMovie() { LoadCompleteFun(); }

// ---- Running-game host ---------------------------------------------------------------------------

void Ads::LoadCompleteFun() {
  auto* red = clip("red");
  const int level = MyVar::ntmc;
  std::shared_ptr<stage::Clip> game;
  if (red && level >= 1 && level < static_cast<int>(nArr.size())) game = stage().create(nArr[level]);
  if (!game || !dynamic_cast<RunningGame*>(game.get())) {
    // Content without the controller class: leave the level select usable.
    spdlog::error("shell: level {} has no game controller", level);
    tmc_.reset();
    return;
  }
  currentSWF_ = game;
  red->addChild(game);
  red->setVisible(true);  // its backdrop takes the taps that the game lets through
  game->gotoAndStop(2);
  DisabledFunc();
  stage().setTimeout(kOpenBlock, [this] {
    EnabledFunc();
    if (runningGame()) ListenerFun();
  }, this);
}

void Ads::removeGame() {
  walkthroughPaused_ = false;
  auto game = currentSWF_.lock();
  currentSWF_.reset();
  tmc_.reset();
  if (auto* red = clip("red")) {
    if (game && game->parent() == red) red->removeChild(*game);
    red->setVisible(false);
  }
}

void Ads::ListenerFun() {
  RunningGame* g = runningGame();
  if (!g) return;
  stage::Clip& game = g->gameClip();
  auto wire = [&](const char* name, PointerEvent ev, const char* key, void (Ads::*fn)()) {
    if (auto* b = game.child(name)) b->on(ev, key, [this, fn](Event&) { (this->*fn)(); });
  };
  wire("play_btn", PointerEvent::Tap, "shell.play_fun", &Ads::play_fun);
  wire("more_btn", PointerEvent::Tap, kMoreKey, &Ads::morebtn_fun);
  wire("mute_btn", PointerEvent::Tap, "shell.muteFun", &Ads::muteFun);
  wire("rateBtn", PointerEvent::Tap, "shell.rtnpage", &Ads::rtnpage);
  wire("hm_btn", PointerEvent::Tap, "shell.nc_Fun", &Ads::nc_Fun);
  wire("next_btns", PointerEvent::Tap, "shell.nxtpage", &Ads::nxtpage);
  wire("walk_btn", PointerEvent::Tap, "shell.walk_fun", &Ads::walk_fun);
  wire("nxtset", PointerEvent::Tap, "shell.NextLev_fun", &Ads::NextLev_fun);
  if (game.currentFrame() == 2)
    if (auto* lb = game.clip("loadbtn"); lb && lb->currentFrame() == 1)
      wire("loadbtn", PointerEvent::Tap, "shell.loadbtn_fun", &Ads::loadbtn_fun);
  if (showsFinal(*g)) wire("again_btn", PointerEvent::Press, "shell.playNow", &Ads::playNow);
}

void Ads::play_fun() {
  RunningGame* g = runningGame();
  if (!g) return;
  g->startFun();
  MyVar::monopen = true;
  g->timeCnt = kCountdownStart;
  g->gametimeStart = true;
  initAds();
  clearTimer(g->gid);
  const TimerId score = startScoreTick(*g);
  g->gid = score;
  gametimeStart = true;
  g->gameClip().gotoAndStop("main");
  keepScoreTick(score);
  ListenerFun();  // the scene's own buttons work from its first showing
}

void Ads::loadbtn_fun() {
  RunningGame* g = runningGame();
  if (!g) return;
  g->gametimeStart = true;
  gametimeStart = true;
  restartCountdown(*g);
  MyVar::monopen = true;
  // A score tick already running on the title page (the sound panel closed there) would be
  // overwritten in `gid` by the saved scene's clock and run on unstoppable.
  clearTimer(g->gid);
  g->loadFun();
  g->GoFun();
  if (!(g = runningGame())) return;
  clearTimer(g->gid);  // the clock the set-up just started
  g->gid = startScoreTick(*g);
  ListenerFun();
}

void Ads::nxtpage() {
  RunningGame* g = runningGame();
  if (!g) return;
  MyVar::monopen = true;
  g->timeCnt = kCountdownStart;
  g->gametimeStart = true;
  // A new run: the end of the last one (from the final page) and its pauses are over.
  g->gameStatus = false;
  g->timedeactive = false;
  walkthroughPaused_ = false;
  initAds();
  clearTimer(g->gid);
  clearTimer(keptScoreTick_);
  const TimerId score = startScoreTick(*g);
  g->gid = score;
  g->gameClip().gotoAndStop("main");
  keepScoreTick(score);
  ListenerFun();
}

void Ads::morebtn_fun() { openLink(VORN_DEVELOPER_URL); }

void Ads::PrivacyFun() { openLink(VORN_PRIVACY_URL); }

bool Ads::openLink(const std::string& url) {
  if (svc_.browser.open(url)) return true;
  linkFailed(url);
  return false;
}

// No browser took the address (none found, or its opener failed later): the player sees the address,
// and play that the walkthrough paused goes on.
void Ads::linkFailed(const std::string& url) {
  spdlog::warn("shell: no browser opened {}; the address is shown in the app", url);
  showLinkNotice(url);
  resumeAfterWalkthrough();
}

void Ads::showLinkNotice(const std::string& url) {
  auto* notice = clip("linkNotice");
  if (!notice) return;
  if (auto* t = notice->text("url")) t->setText(url);
  notice->setVisible(true);
  notice->on(PointerEvent::Tap, "shell.linkNotice", [this](Event&) { hideLinkNotice(); });
  clearTimer(noticeTimer_);
  noticeTimer_ = stage().setTimeout(kNoticeMs, [this] {
    noticeTimer_ = 0;
    hideLinkNotice();
  }, this);
}

void Ads::hideLinkNotice() {
  clearTimer(noticeTimer_);
  if (auto* notice = clip("linkNotice")) notice->setVisible(false);
}

// As a return from the browser would: the music if it is on, the ticks unless the sound panel is open.
void Ads::resumeAfterWalkthrough() {
  if (!walkthroughPaused_) return;
  walkthroughPaused_ = false;
  RunningGame* g = runningGame();
  if (!g || !g->gametimeStart || g->timedeactive || MyVar::monVal) return;
  if (!g->bg_mut && !g->musicPlaying()) g->BgonFun();
  if (!g->gametimePause) startPlayTicks();
}

void Ads::nc_Fun() {
  if (auto* h = clip("HomeMc")) {
    // Saves that cannot be written are not announced as saved.
    if (auto* note = h->text("saveNote")) {
      std::string problem = platform::saveProblemNotice(svc_.stores);
      note->setText(problem.empty() ? "Your progress is saved." : problem);
    }
    h->setVisible(true);
  }
  stopPlayTicks();
}

void Ads::resetSoundToggles() {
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
  MyVar::monopen = false;
  svc_.sound.stopAll();
  g->gameClip().stop();
  g->saveFun();
  removeGame();
}

void Ads::hmeno_Fun() {
  if (auto* h = child("HomeMc")) h->setVisible(false);
  if (RunningGame* g = runningGame(); g && g->gametimeStart) startPlayTicks();
}

void Ads::NextLev_fun() {
  RunningGame* g = runningGame();
  if (!g) return;
  g->mutStart = g->gametimePause = g->bg_mut = g->ef_mut = false;
  resetSoundToggles();
  stopPlayTicks();
  MyVar::monopen = false;
  g->gametimeStart = false;
  g->gameClip().stop();
  removeGame();
}

const std::string& Ads::videoId(int level) const {
  static const std::string none;
  switch (level) {
    case 1: return my_VIDEO_ID1;
    case 2: return my_VIDEO_ID2;
    case 3: return my_VIDEO_ID3;
    default: return none;
  }
}

void Ads::walk_fun() {
  int level = 0;
  if (auto t = tmc_.lock()) {
    auto it = t->props().find("num");
    if (it != t->props().end()) level = it->second.asInt();
  }
  // Play pauses only when the video is on its way; without a browser it goes on under the notice.
  if (!openLink(videoId(level))) return;
  stopPlayTicks();
  svc_.sound.stopAll();
  walkthroughPaused_ = true;
}

void Ads::playNow() { ListenerFun(); }

// ---- Completion overlay --------------------------------------------------------------------------

void Ads::AdEndFun() {
  if (!FinalAdShow) return;
  FinalAdShow = false;
  if (RunningGame* g = runningGame()) g->gameClip().gotoAndStop("finalpages");
}

// ---- Play ticks ----------------------------------------------------------------------------------

// The ticks belong to the running game's clip: they go with it when it is removed.
TimerId Ads::startCountdown(RunningGame& g) {
  return stage().setInterval(kTick, [this] { timerFun(); }, &g.gameClip());
}

TimerId Ads::startScoreTick(RunningGame& g) {
  auto self = std::make_shared<TimerId>(0);
  *self = stage().setInterval(kTick, [this, self] { gametimer(*self); }, &g.gameClip());
  return *self;
}

void Ads::restartCountdown(RunningGame& g) {
  clearTimer(g.tInt);
  g.tInt = startCountdown(g);
}

void Ads::clearTimer(TimerId& id) {
  stage().clearTimer(id);
  id = 0;
}

// A score tick that the first scene's clock displaced from `gid` runs on as the kept score tick;
// there is never more than one.
void Ads::keepScoreTick(TimerId id) {
  RunningGame* g = runningGame();
  if (!g || g->gid == id || !stage().timerRunning(id)) return;
  if (keptScoreTick_ != id) clearTimer(keptScoreTick_);
  keptScoreTick_ = id;
}

void Ads::stopPlayTicks() {
  if (RunningGame* g = runningGame()) {
    clearTimer(g->tInt);
    clearTimer(g->gid);
  }
  clearTimer(keptScoreTick_);
}

void Ads::startPlayTicks() {
  walkthroughPaused_ = false;
  stopPlayTicks();
  RunningGame* g = runningGame();
  if (!g) return;
  g->tInt = startCountdown(*g);
  g->gid = startScoreTick(*g);
}

void Ads::initAds() {
  RunningGame* g = runningGame();
  if (!g) return;
  if (!g->gameStatus) {
    g->timeCnt = kCountdownStart;
    restartCountdown(*g);
  } else {
    clearTimer(g->tInt);
  }
}

void Ads::showCountdown(double seconds) {
  if (auto* t = text("SampTxt")) t->setText(std::to_string(static_cast<long long>(std::lround(seconds))));
}

void Ads::timerFun() {
  RunningGame* g = runningGame();
  if (!g) return;
  if (showsFinal(*g)) clearTimer(g->tInt);
  if (g->gametimeStart && gametimeStart && !gameInterPause && !g->gameStatus) {
    g->timeCnt -= 1;
    showCountdown(g->timeCnt);
    if (g->timeCnt <= 0) {
      g->timeCnt = kCountdownStart;
      restartCountdown(*g);
    }
  }
}

void Ads::gametimer(TimerId self) {
  ListenerFun();
  RunningGame* g = runningGame();
  if (!g) return;
  if (showsFinal(*g)) {
    if (auto* b = g->gameClip().child("more_btn")) b->on(PointerEvent::Tap, kMoreKey, [this](Event&) { morebtn_fun(); });
    clearTimer(g->gid);
    clearTimer(keptScoreTick_);
  }
  auto* nMc = clip("nMc");
  const bool onAdv = nMc && shows(*nMc, "adv");
  const bool playing = g->gametimeStart && gametimeStart && !gameInterPause;
  if (playing && !onAdv) g->score += kScorePerTick;
  // While the game's own clock runs it moves the clock text; once this tick has taken its place in
  // `gid` (a pause and resume, Continue), this tick does.
  if (playing && self == g->gid) g->advanceClock();
}

// ---- Pause and resume ----------------------------------------------------------------------------

stage::Clip* Ads::completionAnimation() const {
  auto* nMc = clip("nMc");
  return nMc && shows(*nMc, "a2") ? nMc->clip("ins") : nullptr;
}

bool Ads::completionRunning() const {
  auto* ins = completionAnimation();
  return ins && ins->currentFrame() > 1;
}

void Ads::handleDeactivate() {
  if (RunningGame* g = runningGame()) {
    if (completionRunning()) completionAnimation()->stop();
    svc_.sound.stopAll();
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
    if (g->timedeactive && g->gametimeStart && !MyVar::monVal) {
      walkthroughPaused_ = false;
      if (!g->bg_mut) g->BgonFun();
      if (!g->gametimePause) startPlayTicks();
    }
    if ((g = runningGame())) g->timedeactive = false;
  }
}

void Ads::handleActivate() { svc_.lifecycle.keepAwake(true); }

void Ads::isConnectionOn() {
  if (auto list = svc_.network.interfaces(); list && !list->empty())
    hasWifi = std::any_of(list->begin(), list->end(), [](const platform::NetworkInterface& i) { return i.active; });

  if (hasWifi) {
    if (auto* p = child("popUp")) p->setVisible(false);
    if (gameInterPause) {
      gameInterPause = false;
      if (gametimeStart) banner_new();
    }
    // Back before the loss took effect: nothing was paused, so nothing resumes (no second music loop).
    // A further loss notice during the pause re-arms the delay; the pause itself has happened.
    const bool pausedYet = networkPaused_;
    networkPaused_ = false;
    clearTimer(offlineDelay_);
    if (MyVar::monVal) {
      MyVar::monVal = false;
      RunningGame* g = runningGame();
      if (pausedYet && g && (g->once || MyVar::monopen) && !g->gameStatus && !g->timedeactive && !showsFinal(*g)) {
        if (!g->bg_mut) g->BgonFun();
        if (!g->gametimePause) startPlayTicks();
      }
    }
  } else if (showsMain()) {
    MyVar::monVal = true;
    gameInterPause = true;
    if (stage().timerRunning(offlineDelay_)) return;  // a loss already on its way
    offlineDelay_ = stage().setTimeout(kOfflineDelay, [this] {
      offlineDelay_ = 0;
      networkPaused_ = true;
      if (auto* p = child("popUp")) p->setVisible(true);
      svc_.sound.stopAll();
      if (runningGame()) stopPlayTicks();
    }, this);
  }
}

// Saves the run under way first, as going to the background does.
void Ads::okBtnFun() {
  if (RunningGame* g = runningGame(); g && g->once) g->saveFun();
  svc_.lifecycle.quit();
}

// ---- Sound panel ---------------------------------------------------------------------------------

void Ads::muteFun() {
  RunningGame* g = runningGame();
  auto* panel = clip("mute_bg");
  if (!g || !panel || g->mutStart) return;
  g->mutStart = true;
  g->gametimePause = true;
  DisFunc();
  stopPlayTicks();
  stage().tween(*panel, kSlideSeconds, stage::TweenTo{}.moveTo(0, kPanelOpenY), stage::Ease::QuadOut,
                [this] { mutTween(); });
}

void Ads::mutTween() {
  if (RunningGame* g = runningGame()) g->mutStart = false;
  EnFunc();
}

// ---- Exit dialog and hardware keys ---------------------------------------------------------------

void Ads::handleKeys(platform::KeyEvent& e) {
  if (currentFrame() == 1) {
    svc_.lifecycle.quit();
    return;
  }
  using platform::Key;
  if (e.key == Key::Back || e.key == Key::Menu || e.key == Key::Search) {
    e.preventDefault();
    destroyAd();
    ExitAdFun();
  }
}

void Ads::ETween1() {
  RunningGame* g = runningGame();
  if (g && completionRunning()) completionAnimation()->stop();
  if (g && g->musicPlaying()) musicBeforeExitDialog_ = true;  // a second Back keeps what the first saw
  svc_.sound.stopAll();
  auto* d = clip("ext_level");
  if (!d) return;
  d->setPosition(0, kDialogShownY);
  if (auto* y = d->child("exYes")) y->on(PointerEvent::Tap, "shell.ETween2", [this](Event&) { ETween2(); });
  if (auto* n = d->child("exNo")) n->on(PointerEvent::Tap, "shell.ETween3", [this](Event&) { ETween3(); });
}

void Ads::ETween2() {
  if (auto* d = clip("ext_level")) {
    if (auto* y = d->child("exYes")) y->off(PointerEvent::Tap, "shell.ETween2");
    d->setPosition(0, kDialogHiddenY);
  }
  if (showsMain())
    if (RunningGame* g = runningGame()) g->saveFun();
  svc_.lifecycle.quit();
}

void Ads::ETween3() {
  if (showsMain()) banner_new();
  if (runningGame() && completionRunning()) completionAnimation()->play();
  if (auto* d = clip("ext_level")) {
    if (auto* n = d->child("exNo")) n->off(PointerEvent::Tap, "shell.ETween3");
    d->setPosition(0, kDialogHiddenY);
  }
  // The music the dialog silenced comes back (one loop), unless it was switched off, a network pause
  // holds, the app is in the background, or something has started it again already.
  const bool musicBefore = std::exchange(musicBeforeExitDialog_, false);
  RunningGame* g = runningGame();
  if (musicBefore && g && g->gametimeStart && !g->bg_mut && !MyVar::monVal && !g->timedeactive && !g->musicPlaying())
    g->BgonFun();
}

// ---- Advertising client --------------------------------------------------------------------------

void Ads::AdMobExample() {
  auto& ads = svc_.ads;
  if (!ads.isSupported() || !ads.supportsNetwork(kAdNetwork)) {
    spdlog::info("ads: service not supported; running without ads");
    return;
  }
  ads.setup(kAdNetwork);
  std::weak_ptr<bool> token = lifeToken_;
  ads.onInitialised([this, token] { if (alive(token)) initialisedHandler(); });
  ads.initialise();
}

void Ads::initialisedHandler() {
  if (_setupComplete) return;  // one rewarded video per run, even if the notice comes again
  _setupComplete = true;
  preloadRewardAd();
}

void Ads::rewardedVideo_load() {
  auto& ads = svc_.ads;
  if (!ads.rewardedSupported()) return;
  if (!_rewardedVideoAd) {
    ads.createRewarded(_rewardedVideoUnitId);
    _rewardedVideoAd = true;
  }
  ads.loadRewarded();
}

void Ads::createAdView() {
  auto& ads = svc_.ads;
  if (!ads.isSupported() || !_setupComplete) return;
  destroyAd();
  if (!ads.createBanner()) {
    spdlog::info("ads: no banner view");
    return;
  }
  _adView = true;
  ads.setBannerUnit(_adUnitId);
  ads.setBannerAdaptive();
  ads.alignBannerBottomCentre();
  ads.loadBanner();
  ads.showBanner();
}

void Ads::destroyAd() {
  if (!_adView) return;
  svc_.ads.destroyBanner();
  _adView = false;
}

}  // namespace shell

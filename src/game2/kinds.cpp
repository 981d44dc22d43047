#include "game2/kinds.h"

#include <algorithm>

namespace game2 {

using controller::GameController;
using controller::MyVar2;
using stage::DisplayObject;
using stage::PointerEvent;
using stage::Value;

namespace {

constexpr const char* kTap = "tap";
constexpr const char* kRewardPress = "pt2_fun_2";
constexpr double kFade = 0.3;

bool open(const controller::TextList& l, int i) { return i < static_cast<int>(l.size()) && l[i] == "open"; }
bool held(int id) { return std::find(MyVar2::array.begin(), MyVar2::array.end(), id) != MyVar2::array.end(); }
const Lists& lists2() { return listsOf<MyVar2>(); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Helpers

void G2Clip::showBack(bool shown) {
  if (auto* h = holder()) h->showBack(shown);
}

void G2Clip::release(int id, std::optional<double> alpha) {
  if (auto* g = game()) g->deselect(id);
  if (auto* ic = icon(id); ic && alpha) ic->setAlpha(*alpha);
}

void G2Clip::consume(Use use, const Flag& other) {
  auto* g = game();
  if (!g) return;
  switch (use) {
    case Use::AtOnce: g->coomonremo(); break;
    case Use::Shared:
    case Use::SharedHidden:
      if (other.isSet()) g->coomonremo();
      break;
    case Use::Stn: g->stn_fun(); break;
    case Use::Kn: g->kn_fun(); break;
    case Use::Frn: g->frn_fun(); break;
  }
}

void G2Clip::inputOff() {
  if (auto* g = game()) g->DisabledFunc();
}
void G2Clip::inputOn() {
  if (auto* g = game()) g->EnabledFunc();
}

void G2Clip::onTap(const std::string& name, std::function<void()> fn) {
  if (auto* c = child(name)) c->on(PointerEvent::Tap, kTap, [fn = std::move(fn)](stage::Event&) { fn(); });
}
void G2Clip::offTap(const std::string& name) {
  if (auto* c = child(name)) c->off(PointerEvent::Tap, kTap);
}

void G2Clip::armOpen() {
  onTap("rc", [this] {
    showBack(false);
    gotoAndStop(2);
  });
}
void G2Clip::armClose() {
  onTap("Down_btn", [this] {
    showBack(true);
    gotoAndStop(1);
  });
}

void G2Clip::useOn(const std::string& area, int item, Flag done, std::function<void()> then) {
  onTap(area, [this, area, item, done, then = std::move(then)] {
    if (!selected(item)) return;
    offTap(area);
    done.set();
    release(item);
    consume(Use::AtOnce);
    then();
  });
}

void G2Clip::fadeIn(const std::string& layer, std::function<void()> then) {
  inputOff();
  fade(layer, 1, std::move(then));
}

void G2Clip::addOpenFrame(std::function<bool()> done, int last) {
  addFrameScript(1, [this, done = std::move(done), last] {
    stop();
    if (done()) {
      gotoAndStop(last);
      return;
    }
    armOpen();
  });
}

void G2Clip::addCloseUp(std::function<bool()> done, int last, std::function<void()> arm) {
  addOpenFrame(std::move(done), last);
  addFrameScript(2, [this, arm = std::move(arm)] {
    stop();
    armClose();
    arm();
  });
  addFrameScript(3, [this] { showBack(true); });
}

void G2Clip::addRewardFrame(int last, Reward r) {
  addFrameScript(last, [this, r = std::move(r)] {
    stop();
    armReward(r);
  });
}

void G2Clip::later(int ms, std::function<void()> fn) { stage().setTimeout(ms, std::move(fn), this); }

void G2Clip::fade(const std::string& name, double to, std::function<void()> done) {
  auto* c = child(name);
  if (!c) {
    if (done) done();
    return;
  }
  stage::TweenTo t;
  t.alpha = to;
  stage().tween(*c, kFade, t, stage::Ease::QuadOut, std::move(done));
}

void G2Clip::setAlphaOf(const std::string& name, double a) {
  if (auto* c = child(name)) c->setAlpha(a);
}

void G2Clip::exposeStages(std::vector<int> items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int id = items[i];
    expose("Hcount" + std::to_string(i + 1), [id] { return Value(id); });
  }
}

void G2Clip::exposeReward(const Reward& r) {
  if (r.piece) expose("Bcount1", [] { return Value(1); });
  else if (r.item) expose("Bcount2", [id = r.item] { return Value(id); });
}

void G2Clip::exposeSolution(const std::vector<int>& faces) {
  stage::List list{Value("")};
  for (int f : faces) list.push_back(Value(f));
  expose("crctArr", [list] { return Value(list); });
}

bool G2Clip::rewardTaken(const Reward& r) const {
  if (r.piece) return MyVar2::BlackArr[r.piece] == 0;
  if (r.taken.exists()) return r.taken.isSet();
  return rec_.ObjArr[r.item] == 0;
}

void G2Clip::armReward(const Reward& r) {
  auto* pt = child("pt2");
  if (!pt || !r.any()) return;
  if (rewardTaken(r)) {
    pt->setVisible(false);
    return;
  }
  pt->on(PointerEvent::Press, kRewardPress, [this, r](stage::Event&) { takeReward(r); });
}

void G2Clip::takeReward(const Reward& r) {
  auto* g = game();
  auto* pt = child("pt2");
  if (!g || !pt) return;
  if (r.piece) {
    // Black pieces: no inventory-length guard; the first held piece brings item 1 into the strip.
    if (r.spliceFirst) g->PanelSpliceFun(r.spliceFirst);
    MyVar2::BlackArr[r.piece] = 0;
    const bool first = MyVar2::BlackCount <= 0;
    MyVar2::BlackCount += 1;
    if (first) {
      g->subtakeInv(*pt, 1);
    } else {
      // The short animation shows `drops` as it stands; give it its resting look first.
      if (auto* f = g->drops()) {
        f->setAlpha(1);
        f->setScale(1);
      }
      g->subtakeInv1(*pt, 1);
    }
  } else {
    if (static_cast<int>(rec_.array.size()) > rec_.INVCount) return;
    pt->setVisible(false);
    if (r.taken.exists()) r.taken.set();
    else rec_.ObjArr[r.item] = 0;
    if (r.spliceFirst) g->PanelSpliceFun(r.spliceFirst);
    g->subtakeInv(*pt, r.item);
  }
  pt->off(PointerEvent::Press, kRewardPress);
  if (r.retire)
    if (auto* v = view()) v->arrSpliceFun(r.retire);
  if (r.closesPanel)
    if (auto* p = g->panel()) p->gotoAndStop(1);  // disposes this page after the step
}

// ---------------------------------------------------------------------------------------------------
// Pickups and mirrors

PickupClip::PickupClip(stage::Stage& s, const stage::SymbolDef* d, int item, const Lists& rec)
    : G2Clip(s, d, rec) {
  expose("Bcount2", [this] { return Value(Bcount2); });
  addFrameScript(1, [this, item] {
    stop();
    Bcount2 = item;
    armReward(Reward{.item = item});
  });
}

game1::MirrorRow closeupRow(Cond finished, Cond pictureTaken) {
  return {.done = Flag(std::move(finished), {}),
          .hidesPt = pictureTaken ? Flag(std::move(pictureTaken), {}) : Flag(),
          .child = "pt2"};
}

ThreeStageCloseupClip::ThreeStageCloseupClip(stage::Stage& s, const stage::SymbolDef* d) : G2Clip(s, d, lists2()) {
  addFrameScript(1, [this] {
    stop();
    if (open(MyVar2::openArr, 3) && open(MyVar2::openArr, 6)) gotoAndStop(3);
  });
  addFrameScript(3, [this] {
    stop();
    if (MyVar2::HitArr[21] == 0) gotoAndStop(4);
  });
  addFrameScript(4, [this] {
    stop();
    if (open(MyVar2::closeArr, 2))
      if (auto* pt = child("pt2")) pt->setVisible(false);
  });
}

ExitCloseupClip::ExitCloseupClip(stage::Stage& s, const stage::SymbolDef* d, Cond finished) : G2Clip(s, d, lists2()) {
  const int last = d->frames;
  addFrameScript(1, [this, finished, last] {
    stop();
    if (finished()) gotoAndStop(last);
  });
  // Reached only by a continued game saved after the exit was used: straight to the final frame.
  addFrameScript(last, [this] {
    stop();
    if (auto* g = game()) game1::showFinalPages(*g);
  });
}

// ---------------------------------------------------------------------------------------------------
// Item targets

ItemTargetClip::ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, TargetRow row, const Lists& rec)
    : G2Clip(s, d, rec), row_(std::move(row)) {
  exposeStages({row_.item});
  exposeReward(row_.reward);
  addFrameScript(1, [this] {
    stop();
    if (row_.flag.isSet()) gotoAndStop(row_.last);
    else onTap("mc1", [this] { mc1_fun(); });
  });
  addFrameScript(row_.on, [this] {
    inputOn();
    if (row_.use != Use::AtOnce)
      if (auto* ic = icon(row_.item)) ic->setAlpha(1);
  });
  addRewardFrame(row_.last, row_.reward);
}

void ItemTargetClip::mc1_fun() {
  if (!selected(row_.item)) return;
  offTap("mc1");
  row_.flag.set();
  const bool hidden = row_.use == Use::Shared ? !row_.other.isSet() : row_.use != Use::AtOnce;
  release(row_.item, hidden ? std::optional<double>(0) : std::nullopt);
  consume(row_.use, row_.other);
  inputOff();
  gotoAndPlay(2);
}

StagedTargetClip::StagedTargetClip(stage::Stage& s, const stage::SymbolDef* d, StagedRow row)
    : G2Clip(s, d, lists2()), row_(std::move(row)) {
  exposeStages(row_.item2 ? std::vector<int>{row_.item1, row_.item2} : std::vector<int>{row_.item1});
  exposeReward(row_.reward);
  addFrameScript(1, [this] {
    awaitItem(row_.flag1.isSet(), 2, "mc1", row_.item1, row_.flag1, [this] {
      fadeIn("d2", [this] {
        inputOn();
        gotoAndStop(2);
      });
    }, "d2");
  });
  if (row_.item2) {
    addFrameScript(2, [this] {
      stop();
      if (row_.flag2.isSet()) {
        gotoAndStop(row_.last);
        return;
      }
      if (row_.fade2) setAlphaOf("d1", 0);
      onTap("mc2", [this] { mc2_fun(); });
    });
    if (row_.on)
      addFrameScript(row_.on, [this] {
        if (row_.use2 != Use::AtOnce)
          if (auto* ic = icon(row_.item2)) ic->setAlpha(1);
        inputOn();
      });
  }
  addRewardFrame(row_.last, row_.reward);
}

void StagedTargetClip::mc2_fun() {
  if (!selected(row_.item2)) return;
  offTap("mc2");
  row_.flag2.set();
  const bool shared = row_.use2 != Use::AtOnce;
  release(row_.item2, shared ? std::optional<double>(0) : std::nullopt);
  consume(row_.use2);
  inputOff();
  if (row_.fade2) fade("d1", 1, [this] { gotoAndPlay(3); });  // input stays off through the animation
  else gotoAndPlay(3);
}

// ---------------------------------------------------------------------------------------------------
// The three-stage target

ThreeStageTargetClip::ThreeStageTargetClip(stage::Stage& s, const stage::SymbolDef* d) : G2Clip(s, d, lists2()) {
  exposeStages({5, 10, 16, 21});
  exposeReward(Reward{.item = 23});
  auto bothUsed = [] { return open(MyVar2::openArr, 3) && open(MyVar2::openArr, 6); };
  addFrameScript(1, [this] {
    awaitItem(MyVar2::HitArr[5] == 0, "a2", "mc1", 5, hitFlag(5), [this] {
      inputOff();
      gotoAndPlay(2);
    });
  });
  addFrameScript(18, [this] { inputOn(); });
  addFrameScript("a2", [this, bothUsed] {
    stop();
    if (bothUsed()) {
      gotoAndStop("a4");
      return;
    }
    if (!open(MyVar2::openArr, 3)) {
      setAlphaOf("d1", 0);
      onTap("mc2", [this] { mc2_fun(); });
    }
    if (!open(MyVar2::openArr, 6)) {
      setAlphaOf("d2", 0);
      onTap("mc2", [this] { mc2_fun(); });
    }
  });
  addFrameScript("a3", [this] {
    inputOff();
    handBack();
  });
  addFrameScript(28, [this] {
    if (auto* g = game()) g->loopFun();
  });
  addFrameScript(32, [this] { inputOn(); });
  addFrameScript("a4", [this] {
    stop();
    // A game saved between the use of the second item and the hand-back gets its items here.
    if (!enteredByPlayback() && handBack())
      if (auto* g = game()) g->loopFun();
    awaitItem(MyVar2::HitArr[21] == 0, "a5", "mc3", 21, hitFlag(21), [this] { gotoAndStop("a5"); });
  });
  addFrameScript("a5", [this] {
    stop();
    armReward(Reward{.item = 23, .retire = 1, .taken = Flag::textEntry(MyVar2::closeArr, 2, "open")});
  });
}

bool ThreeStageTargetClip::handBack() {
  const auto& o = MyVar2::openArr;
  auto& a = MyVar2::array;
  bool changed = false;
  const bool tenDone = open(o, 5) && open(o, 4) && open(o, 3) && MyVar2::HitArr[10] == 0;
  if (!tenDone && !held(10)) {
    a.insert(a.begin(), 10);
    changed = true;
  }
  const bool sixteenDone = open(o, 6) && MyVar2::HitArr[16] == 0;
  if (!sixteenDone && !held(16)) {
    a.insert(a.begin(), 16);
    changed = true;
  }
  return changed;
}

void ThreeStageTargetClip::mc2_fun() {
  const char* picture = nullptr;
  if (selected(10)) {
    MyVar2::openArr[3] = "open";
    release(10);
    picture = "d1";
  } else if (selected(16)) {
    MyVar2::openArr[6] = "open";
    release(16);
    picture = "d2";
  } else {
    return;
  }
  consume(Use::AtOnce);
  inputOff();
  // The items come back at the tap that completes the pair, so no save can catch them missing.
  if (open(MyVar2::openArr, 3) && open(MyVar2::openArr, 6)) handBack();
  fade(picture, 1, [this] { fadeEnd(); });
}

void ThreeStageTargetClip::fadeEnd() {
  inputOn();
  if (open(MyVar2::openArr, 3) && open(MyVar2::openArr, 6)) {
    inputOff();
    gotoAndPlay("a3");
  }
}

// ---------------------------------------------------------------------------------------------------
// Dials and locks

void DialSet::arm(G2Clip& owner, stage::Clip& on, int n, std::function<void()> check) {
  stage::Clip* host = &on;
  G2Clip* o = &owner;
  for (int i = 1; i <= n; ++i) {
    auto* dial = on.clip("d" + std::to_string(i));
    if (!dial) continue;
    dial->on(PointerEvent::Tap, "FunCall", [host, o, i, check](stage::Event&) {
      if (auto* g = o->game()) g->playSound("click");
      if (auto* dl = host->clip("d" + std::to_string(i))) dl->nextFrame();
      check();
    });
  }
}

void DialSet::disarm(stage::Clip& on, int n) {
  for (int i = 1; i <= n; ++i)
    if (auto* dial = on.clip("d" + std::to_string(i))) dial->off(PointerEvent::Tap, "FunCall");
}

bool DialSet::matches(const stage::Clip& on, const std::vector<int>& solution) {
  int count = 0;
  for (std::size_t i = 0; i < solution.size(); ++i) {
    auto* dial = on.clip("d" + std::to_string(i + 1));
    if (dial && dial->currentFrame() == solution[i]) ++count;
  }
  return count == static_cast<int>(solution.size());
}

DialPuzzleClip::DialPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, LockRow row, const Lists& rec)
    : G2Clip(s, d, rec), row_(std::move(row)) {
  exposeSolution(row_.solution);
  exposeReward(row_.reward);
  addCloseUp([this] { return row_.solved.isSet(); }, row_.last, [this] {
    solved_ = false;
    DialSet::arm(*this, *this, static_cast<int>(row_.solution.size()), [this] { check(); });
  });
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

void DialPuzzleClip::check() {
  if (solved_ || !DialSet::matches(*this, row_.solution) || !row_.prereq()) return;
  solved_ = true;
  row_.solved.set();
  auto* g = game();
  if (!g) return;
  g->DisabledFunc();
  if (row_.effect) row_.effect(*g);
  DialSet::disarm(*this, static_cast<int>(row_.solution.size()));
  later(200, [this] { gotoAndPlay(3); });
}

// ---------------------------------------------------------------------------------------------------
// The ring

namespace {
constexpr int kStartFaces[7] = {0, 2, 1, 3, 4, 5, 6};
constexpr int kButtonFaces[5] = {0, 1, 4, 2, 5};
bool neighbours(int a, int b) {
  const int d = (a - b + 6) % 6;
  return d == 1 || d == 5;
}
}  // namespace

SwapPuzzleClip::SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d) : G2Clip(s, d, lists2()) {
  expose("rCount", [this] { return Value(rCount_); });
  expose("temp", [this] { return temp_ ? Value("m" + std::to_string(temp_)) : Value(); });
  expose("secondclip", [this] { return second_ ? Value("m" + std::to_string(second_)) : Value(); });
  expose("correctCount", [this] { return Value(correctCount_); });
  exposeReward(Reward{.item = 28});
  addOpenFrame([] { return MyVar2::PuzzleArr[8] == "Done"; }, 20);
  addFrameScript(2, [this] {
    stop();
    temp_ = second_ = correctCount_ = rCount_ = 0;
    dead_ = false;
    for (int k = 1; k <= 4; ++k) {
      if (auto* r = clip("r" + std::to_string(k))) r->gotoAndStop(1);
      if (auto* l = clip("s" + std::to_string(k))) l->gotoAndStop(1);
    }
    if (MyVar2::PuzzleArr[8] != "Done") later(2, [this] { MoveFun1(); });
    armClose();
  });
  addFrameScript(3, [this] { showBack(true); });
  addFrameScript(19, [this] { inputOn(); });
  addRewardFrame(20, Reward{.item = 28, .retire = 2});
}

void SwapPuzzleClip::MoveFun1() {
  for (int i = 1; i <= 6; ++i) {
    auto* m = piece(i);
    if (!m) continue;
    m->gotoAndStop(kStartFaces[i]);
    home_[i] = {m->x(), m->y(), m->rotation()};
    m->setGlow(std::nullopt);
    m->on(PointerEvent::Tap, "fun1", [this, i](stage::Event&) { fun1(i); });
  }
  for (int k = 1; k <= 4; ++k)
    if (auto* r = clip("r" + std::to_string(k)))
      r->on(PointerEvent::Tap, "r_fun1", [this, k](stage::Event&) { r_fun1(k); });
}

void SwapPuzzleClip::fun1(int i) {
  if (dead_ || second_) return;
  stage::Glow glow{0xFFFF00, 1, 4, 4, 3, 2};
  if (!temp_) {
    temp_ = i;
    if (auto* m = piece(i)) m->setGlow(glow);
    return;
  }
  if (i == temp_ || !neighbours(temp_, i)) return;
  second_ = i;
  auto* a = piece(temp_);
  auto* b = piece(second_);
  if (!a || !b) return;
  b->setGlow(glow);
  if (temp_ == 1 || second_ == 1)
    if (auto* mk = clip("d1")) mk->gotoAndStop(1);
  fm_[temp_] = a->currentFrame();
  fm_[second_] = b->currentFrame();
  inputOff();
  const Home ha = home_[temp_], hb = home_[second_];
  stage::TweenTo ta = stage::TweenTo{}.moveTo(hb.x, hb.y);
  ta.rotation = hb.rot;
  stage::TweenTo tb = stage::TweenTo{}.moveTo(ha.x, ha.y);
  tb.rotation = ha.rot;
  stage().tween(*a, 0.4, ta, stage::Ease::QuadOut, [this] { endFun(); });
  stage().tween(*b, 0.4, tb, stage::Ease::QuadOut, [this] { endFun(); });
}

void SwapPuzzleClip::endFun() {
  if (++correctCount_ < 2) return;
  correctCount_ = 0;
  if (auto* mk = clip("d1")) mk->gotoAndStop(2);
  for (int i : {temp_, second_}) {
    if (auto* m = piece(i)) {
      m->setPosition(home_[i].x, home_[i].y);
      m->setRotation(home_[i].rot);
      m->setGlow(std::nullopt);
    }
  }
  if (auto* a = piece(temp_)) a->gotoAndStop(fm_[second_]);
  if (auto* b = piece(second_)) b->gotoAndStop(fm_[temp_]);
  temp_ = second_ = 0;
  inputOn();
}

void SwapPuzzleClip::r_fun1(int k) {
  if (dead_ || !open(MyVar2::openArr, 10)) return;
  auto* m1 = piece(1);
  if (rCount_ != k - 1 || !m1 || m1->currentFrame() != kButtonFaces[k]) return;
  ++rCount_;
  if (auto* l = clip("s" + std::to_string(k))) l->gotoAndStop(2);
  if (auto* r = clip("r" + std::to_string(k))) r->gotoAndStop(2);
  if (k < 4) return;
  MyVar2::PuzzleArr[8] = "Done";
  auto* g = game();
  if (!g) return;
  g->DisabledFunc();
  g->PanelSpliceFun(29);
  g->loopFun();
  dead_ = true;
  for (int i = 1; i <= 6; ++i)
    if (auto* m = piece(i)) m->off(PointerEvent::Tap, "fun1");
  for (int b = 1; b <= 4; ++b)
    if (auto* r = clip("r" + std::to_string(b))) r->off(PointerEvent::Tap, "r_fun1");
  later(300, [this] { gotoAndPlay(3); });
}

// ---------------------------------------------------------------------------------------------------
// Click-order puzzles

ClickOrderPuzzleClip::ClickOrderPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, ClickRow row)
    : G2Clip(s, d, lists2()), row_(std::move(row)) {
  expose("str", [this] { return Value(str); });
  expose("str1", [this] { return Value(str1); });
  exposeReward(row_.reward);
  auto solved = [this] { return MyVar2::PuzzleArr[row_.puzzle] == "Done"; };
  if (row_.inner) {
    addCloseUp(solved, row_.last, [this] { start(); });
  } else {
    addFrameScript(1, [this] {
      stop();
      start();
    });
  }
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

void ClickOrderPuzzleClip::start() {
  str.clear();
  str1 = row_.answer;
  if (MyVar2::PuzzleArr[row_.puzzle] == "Done") {
    gotoAndStop(row_.last);
    return;
  }
  dead_ = false;
  later(2, [this] {
    for (int b = 1; b <= row_.buttons; ++b) {
      const std::string name = "m" + std::to_string(b);
      onTap(name, [this, name] { tap(name); });
    }
  });
}

void ClickOrderPuzzleClip::tap(const std::string& name) {
  if (dead_) return;
  str += name;
  if (str != str1 || !row_.cond()) return;
  dead_ = true;
  MyVar2::PuzzleArr[row_.puzzle] = "Done";
  auto* g = game();
  if (!g) return;
  if (row_.inputOffAtSuccess) g->DisabledFunc();
  if (row_.effect) row_.effect(*g);
  later(row_.delay, [this] { gotoAndPlay(row_.playFrom); });
}

// ---------------------------------------------------------------------------------------------------
// Slot puzzles

namespace {
const std::vector<int> kPieceSolution{3, 2, 1, 4};  // the dial stage behind the black-piece slots
}  // namespace

ItemSlotPuzzleClip::ItemSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, ItemSlotRow row)
    : G2Clip(s, d, lists2()), row_(std::move(row)) {
  exposeStages(row_.items);
  exposeReward(row_.reward);
  addCloseUp([this] { return allUsed(); }, row_.last, [this] {
    for (std::size_t i = 0; i < row_.items.size(); ++i)
      setAlphaOf("s" + std::to_string(i + 1), MyVar2::HitArr[row_.items[i]] == 0 ? 1 : 0);
    onTap("mc1", [this] { mc1_fun(); });
  });
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

bool ItemSlotPuzzleClip::allUsed() const {
  return std::all_of(row_.items.begin(), row_.items.end(), [](int id) { return MyVar2::HitArr[id] == 0; });
}

void ItemSlotPuzzleClip::mc1_fun() {
  for (std::size_t i = 0; i < row_.items.size(); ++i) {
    const int id = row_.items[i];
    if (!selected(id)) continue;
    MyVar2::HitArr[id] = 0;
    release(id);
    consume(Use::AtOnce);
    inputOff();
    fade("s" + std::to_string(i + 1), 1, [this] { fadeEnd(); });
    return;
  }
}

void ItemSlotPuzzleClip::fadeEnd() {
  inputOn();
  if (!allUsed()) return;
  showBack(true);
  inputOff();
  gotoAndPlay(3);
}

PieceSlotPuzzleClip::PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d) : G2Clip(s, d, lists2()) {
  exposeStages({1});
  exposeSolution(kPieceSolution);
  exposeReward(Reward{.item = 29});
  addOpenFrame([] { return MyVar2::PuzzleArr[6] == "Done"; }, 16);
  addFrameScript(2, [this] {
    stop();
    armClose();
    if (allPlaced()) {
      gotoAndStop(3);
      return;
    }
    for (int n = 7; n <= 10; ++n) setAlphaOf("s" + std::to_string(n), MyVar2::BlackArr[n] == 0 ? 1 : 0);
    onTap("mc1", [this] { mc1_fun(); });
  });
  addFrameScript(3, [this] {
    stop();
    armClose();
    solved_ = false;
    DialSet::arm(*this, *this, 4, [this] { check(); });
  });
  addFrameScript(4, [this] { showBack(true); });
  addFrameScript(15, [this] { inputOn(); });
  addRewardFrame(16, Reward{.item = 29, .retire = 2});
}

bool PieceSlotPuzzleClip::allPlaced() {
  for (int n = 7; n <= 10; ++n)
    if (MyVar2::BlackArr[n] != 0) return false;
  return true;
}

void PieceSlotPuzzleClip::mc1_fun() {
  auto* g = game();
  if (!g || !selected(1)) return;
  release(1);
  int slot = 7;
  while (slot <= 10 && MyVar2::BlackArr[slot] == 0) ++slot;
  if (slot > 10) return;
  MyVar2::BlackArr[slot] = 0;
  MyVar2::BlackCount -= 1;
  g->BtextFun();
  g->DisabledFunc();
  fade("s" + std::to_string(slot), 1, [this] {
    inputOn();
    if (allPlaced()) gotoAndStop(3);
  });
}

void PieceSlotPuzzleClip::check() {
  if (solved_ || !DialSet::matches(*this, kPieceSolution) || !open(MyVar2::openArr, 8)) return;
  solved_ = true;
  MyVar2::PuzzleArr[6] = "Done";
  auto* g = game();
  if (!g) return;
  g->DisabledFunc();
  g->MarrSpliceFun40(4, MyVar2::MArr1);
  DialSet::disarm(*this, 4);
  later(200, [this] { gotoAndPlay(4); });
}

// ---------------------------------------------------------------------------------------------------
// Switches, reveals, click-through, exit

FadeSwitchClip::FadeSwitchClip(stage::Stage& s, const stage::SymbolDef* d, SwitchRow row, const Lists& rec)
    : G2Clip(s, d, rec) {
  addFrameScript(1, [this, row] {
    stop();
    if (row.flag.isSet()) {
      gotoAndStop(2);
      return;
    }
    setAlphaOf(row.after, 0);
    onTap(row.area, [this, row] {
      offTap(row.area);
      row.flag.set();
      inputOff();
      fade(row.before, 0);
      fade(row.after, 1, [this] {
        inputOn();
        gotoAndStop(2);
      });
    });
  });
  addFrameScript(2, [this] { stop(); });
}

ClueRevealClip::ClueRevealClip(stage::Stage& s, const stage::SymbolDef* d, Flag first, Flag second) : G2Clip(s, d, lists2()) {
  addFrameScript(1, [this, first] {
    stop();
    if (first.isSet()) {
      gotoAndStop("a2");
      return;
    }
    onTap("mc1", [this, first] {
      first.set();
      gotoAndPlay(2);
    });
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(12, [this] { inputOn(); });
  addFrameScript("a2", [this] {
    stop();
    onTap("mc2", [this] { gotoAndStop("a3"); });
  });
  addFrameScript("a3", [this, second] {
    stop();
    second.set();
  });
}

ClickThroughClip::ClickThroughClip(stage::Stage& s, const stage::SymbolDef* d) : G2Clip(s, d, lists2()) {
  addFrameScript(1, [this] { setInputEnabled(false); });
}

ExitDoorClip::ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d) : G2Clip(s, d, lists2()) {
  exposeStages({30, 17});
  addFrameScript(1, [this] {
    awaitItem(MyVar2::HitArr[30] == 0, "a2", "mc1", 30, hitFlag(30), [this] {
      inputOff();
      gotoAndPlay(2);
    });
  });
  addFrameScript(2, [this] { inputOff(); });
  addFrameScript(21, [this] { inputOn(); });
  addFrameScript("a2", [this] {
    stop();
    useOn("mc2", 17, hitFlag(17), [this] {
      if (auto* v = view()) v->arrSpliceFun(2);
      inputOff();
      gotoAndPlay("a3");
    });
  });
  addFrameScript("a3", [this] { inputOff(); });
  addFrameScript(75, [this] {
    stop();
    game1::startCompletionOverlay(*this);
  });
}

}  // namespace game2

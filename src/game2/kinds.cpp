#include "game2/kinds.h"

#include <algorithm>

namespace game2 {

using controller::GameController;
using stage::DisplayObject;
using stage::PointerEvent;
using stage::Value;

namespace {

bool open(const controller::TextList& l, int i) { return i < static_cast<int>(l.size()) && l[i] == "open"; }
bool held(const controller::IntList& array, int id) { return std::find(array.begin(), array.end(), id) != array.end(); }

}  // namespace
ThreeStageCloseupClip::ThreeStageCloseupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records) : ListClip(s, d, lists2(records)) {
  addFrameScript(1, [this] {
    stop();
    if (open(v2().openArr, 3) && open(v2().openArr, 6)) gotoAndStop(3);
  });
  addFrameScript(3, [this] {
    stop();
    if (v2().HitArr[21] == 0) gotoAndStop(4);
  });
  addFrameScript(4, [this] {
    stop();
    if (open(v2().closeArr, 2))
      if (auto* pt = child("pt2")) pt->setVisible(false);
  });
}

ExitCloseupClip::ExitCloseupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, Cond finished) : ListClip(s, d, lists2(records)) {
  const int last = d->frames;
  addFrameScript(1, [this, finished, last] {
    stop();
    if (finished()) gotoAndStop(last);
  });
  // Reached only by a continued game saved after the exit was used: straight to the final frame.
  addFrameScript(last, [this] {
    stop();
    if (auto* g = game()) room::showFinalPages(*g);
  });
}

StagedTargetClip::StagedTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, StagedRow row)
    : ListClip(s, d, lists2(records)), row_(std::move(row)) {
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

StagedRow StagedTargetClip::rowOf(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return room::paramFlag(records, 2, d, name); };
  auto fade = d.params.find("fade2");
  return {.item1 = d.intParam("item1"), .flag1 = flag("flag1"), .item2 = d.intParam("item2"), .flag2 = flag("flag2"),
          .use2 = useNamed(d.textParam("use2")), .fade2 = fade != d.params.end() && fade->second.asBool(),
          .on = d.intParam("on"), .last = d.intParam("last", 2), .reward = rewardOf(d)};
}

std::vector<stage::ParamDecl> StagedTargetClip::params() {
  using K = stage::ParamDecl::Kind;
  auto p = rewardParams(2);
  p.insert(p.end(), {room::itemParam(2, "item1"), room::flagParam(2, "flag1"), room::itemParam(2, "item2", true),
                     room::flagParam(2, "flag2", true), useParam("use2", true), {"fade2", K::Bool, true},
                     {"on", K::Frame, true}, {"last", K::Frame, true}});
  return p;
}

std::vector<stage::NeededChild> StagedTargetClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n{{"1", "mc1"}, {"1", "d2"}};
  if (d.intParam("item2")) n.push_back({"2", "mc2"});
  if (auto f = d.params.find("fade2"); f != d.params.end() && f->second.asBool()) n.push_back({"2", "d1"});
  if (d.intParam("reward") || d.intParam("piece")) n.push_back({std::to_string(d.intParam("last", 2)), "pt2"});
  return n;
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

ThreeStageTargetClip::ThreeStageTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records) : ListClip(s, d, lists2(records)) {
  exposeStages({5, 10, 16, 21});
  exposeReward(Reward{.item = 23});
  auto bothUsed = [this] { return open(v2().openArr, 3) && open(v2().openArr, 6); };
  addFrameScript(1, [this] {
    awaitItem(v2().HitArr[5] == 0, "a2", "mc1", 5, hitFlag(5), [this] {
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
    if (!open(v2().openArr, 3)) {
      setAlphaOf("d1", 0);
      onTap("mc2", [this] { mc2_fun(); });
    }
    if (!open(v2().openArr, 6)) {
      setAlphaOf("d2", 0);
      onTap("mc2", [this] { mc2_fun(); });
    }
  });
  addFrameScript("a3", [this] {
    inputOff();
    handBack(v2());
  });
  addFrameScript(28, [this] {
    if (auto* g = game()) g->loopFun();
  });
  addFrameScript(32, [this] { inputOn(); });
  addFrameScript("a4", [this] {
    stop();
    // A game saved between the use of the second item and the hand-back gets its items here.
    if (!enteredByPlayback() && handBack(v2()))
      if (auto* g = game()) g->loopFun();
    awaitItem(v2().HitArr[21] == 0, "a5", "mc3", 21, hitFlag(21), [this] { gotoAndStop("a5"); });
  });
  addFrameScript("a5", [this] {
    stop();
    armReward(Reward{.item = 23, .retire = 1, .taken = Flag::textEntry(v2().closeArr, 2, "open")});
  });
}

bool ThreeStageTargetClip::handBack(controller::MyVar2& v) {
  const auto& o = v.openArr;
  auto& a = v.array;
  bool changed = false;
  const bool tenDone = open(o, 5) && open(o, 4) && open(o, 3) && v.HitArr[10] == 0;
  if (!tenDone && !held(a, 10)) {
    a.insert(a.begin(), 10);
    changed = true;
  }
  const bool sixteenDone = open(o, 6) && v.HitArr[16] == 0;
  if (!sixteenDone && !held(a, 16)) {
    a.insert(a.begin(), 16);
    changed = true;
  }
  return changed;
}

void ThreeStageTargetClip::mc2_fun() {
  const char* picture = nullptr;
  if (selected(10)) {
    v2().openArr[3] = "open";
    release(10);
    picture = "d1";
  } else if (selected(16)) {
    v2().openArr[6] = "open";
    release(16);
    picture = "d2";
  } else {
    return;
  }
  consume(Use::AtOnce);
  inputOff();
  // The items come back at the tap that completes the pair, so no save can catch them missing.
  if (open(v2().openArr, 3) && open(v2().openArr, 6)) handBack(v2());
  fade(picture, 1, [this] { fadeEnd(); });
}

void ThreeStageTargetClip::fadeEnd() {
  inputOn();
  if (open(v2().openArr, 3) && open(v2().openArr, 6)) {
    inputOff();
    gotoAndPlay("a3");
  }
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

SwapPuzzleClip::SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records) : ListClip(s, d, lists2(records)) {
  expose("rCount", [this] { return Value(rCount_); });
  expose("temp", [this] { return temp_ ? Value("m" + std::to_string(temp_)) : Value(); });
  expose("secondclip", [this] { return second_ ? Value("m" + std::to_string(second_)) : Value(); });
  expose("correctCount", [this] { return Value(correctCount_); });
  exposeReward(Reward{.item = 28});
  addOpenFrame([this] { return v2().PuzzleArr[8] == "Done"; }, 20);
  addFrameScript(2, [this] {
    stop();
    temp_ = second_ = correctCount_ = rCount_ = 0;
    dead_ = false;
    for (int k = 1; k <= 4; ++k) {
      if (auto* r = clip("r" + std::to_string(k))) r->gotoAndStop(1);
      if (auto* l = clip("s" + std::to_string(k))) l->gotoAndStop(1);
    }
    if (v2().PuzzleArr[8] != "Done") later(2, [this] { MoveFun1(); });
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
  if (dead_ || !open(v2().openArr, 10)) return;
  auto* m1 = piece(1);
  if (rCount_ != k - 1 || !m1 || m1->currentFrame() != kButtonFaces[k]) return;
  ++rCount_;
  if (auto* l = clip("s" + std::to_string(k))) l->gotoAndStop(2);
  if (auto* r = clip("r" + std::to_string(k))) r->gotoAndStop(2);
  if (k < 4) return;
  v2().PuzzleArr[8] = "Done";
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

ClickOrderPuzzleClip::ClickOrderPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ClickRow row)
    : ListClip(s, d, lists2(records)), row_(std::move(row)) {
  expose("str", [this] { return Value(str); });
  expose("str1", [this] { return Value(str1); });
  exposeReward(row_.reward);
  auto solved = [this] { return v2().PuzzleArr[row_.puzzle] == "Done"; };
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
  if (v2().PuzzleArr[row_.puzzle] == "Done") {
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
  v2().PuzzleArr[row_.puzzle] = "Done";
  auto* g = game();
  if (!g) return;
  if (row_.inputOffAtSuccess) g->DisabledFunc();
  if (row_.effect) row_.effect(*g);
  later(row_.delay, [this] { gotoAndPlay(row_.playFrom); });
}

// ---------------------------------------------------------------------------------------------------
// Slot puzzles

ItemSlotPuzzleClip::ItemSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ItemSlotRow row)
    : ListClip(s, d, lists2(records)), row_(std::move(row)) {
  exposeStages(row_.items);
  exposeReward(row_.reward);
  addCloseUp([this] { return allUsed(); }, row_.last, [this] {
    for (std::size_t i = 0; i < row_.items.size(); ++i)
      setAlphaOf("s" + std::to_string(i + 1), v2().HitArr[row_.items[i]] == 0 ? 1 : 0);
    onTap("mc1", [this] { mc1_fun(); });
  });
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

bool ItemSlotPuzzleClip::allUsed() const {
  return std::all_of(row_.items.begin(), row_.items.end(), [this](int id) { return v2().HitArr[id] == 0; });
}

void ItemSlotPuzzleClip::mc1_fun() {
  for (std::size_t i = 0; i < row_.items.size(); ++i) {
    const int id = row_.items[i];
    if (!selected(id)) continue;
    v2().HitArr[id] = 0;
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

PieceSlotPuzzleClip::PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records,
                                         PieceSlotRow row)
    : ListClip(s, d, lists2(records)), row_(std::move(row)) {
  exposeStages({1});
  exposeSolution(row_.solution);
  exposeReward(Reward{.item = row_.reward.item});
  addOpenFrame([this] { return row_.solved.isSet(); }, row_.last);
  addFrameScript(2, [this] {
    stop();
    armClose();
    if (allPlaced()) {
      gotoAndStop(3);
      return;
    }
    for (int n : row_.slots) setAlphaOf("s" + std::to_string(n), v2().BlackArr[n] == 0 ? 1 : 0);
    onTap("mc1", [this] { mc1_fun(); });
  });
  addFrameScript(3, [this] {
    stop();
    armClose();
    solved_ = false;
    DialSet::arm(*this, *this, 4, [this] { check(); });
  });
  addFrameScript(4, [this] { showBack(true); });
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

bool PieceSlotPuzzleClip::allPlaced() const {
  return std::all_of(row_.slots.begin(), row_.slots.end(), [this](int n) { return v2().BlackArr[n] == 0; });
}

void PieceSlotPuzzleClip::mc1_fun() {
  auto* g = game();
  if (!g || !selected(1)) return;
  release(1);
  auto slot = std::find_if(row_.slots.begin(), row_.slots.end(), [this](int n) { return v2().BlackArr[n] != 0; });
  if (slot == row_.slots.end()) return;
  v2().BlackArr[*slot] = 0;
  v2().BlackCount -= 1;
  g->BtextFun();
  g->DisabledFunc();
  fade("s" + std::to_string(*slot), 1, [this] {
    inputOn();
    if (allPlaced()) gotoAndStop(3);
  });
}

void PieceSlotPuzzleClip::check() {
  if (solved_ || !DialSet::matches(*this, row_.solution) || !row_.needs.isSet()) return;
  solved_ = true;
  row_.solved.set();
  auto* g = game();
  if (!g) return;
  g->DisabledFunc();
  if (row_.inScene) g->MarrSpliceFun40(row_.solvedRetires, *row_.inScene);
  DialSet::disarm(*this, 4);
  later(200, [this] { gotoAndPlay(4); });
}

// ---------------------------------------------------------------------------------------------------
// Reveals, exit

ClueRevealClip::ClueRevealClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, Flag first, Flag second) : ListClip(s, d, lists2(records)) {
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

ExitDoorClip::ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records) : ListClip(s, d, lists2(records)) {
  exposeStages({30, 17});
  addFrameScript(1, [this] {
    awaitItem(v2().HitArr[30] == 0, "a2", "mc1", 30, hitFlag(30), [this] {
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
    room::startCompletionOverlay(*this);
  });
}

}  // namespace game2

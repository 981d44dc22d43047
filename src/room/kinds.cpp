#include "room/kinds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/scene.h"

namespace room {

using controller::GameController;
using stage::Clip;
using stage::DisplayObject;
using stage::PointerEvent;

namespace {

constexpr const char* kTap = "tap";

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
  pt->on(PointerEvent::Press, "pt1_fun_2", [h, reward, child](stage::Event&) {
    DisplayObject* p = h->child(child);
    GameController* g = controller::controllerOf(*h);
    if (!p || !g) return;
    moveCalled1(*g, *p);
    reward.taken.set();
    p->off(PointerEvent::Press, "pt1_fun_2");
    g->subtakeInv(reward.item);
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
  if (auto* ins = nMc->clip("ins")) ins->gotoAndPlay(2);
}

void showFinalPages(GameController& g) {
  g.EnabledFunc();
  g.allremovedfuns();
  g.gotoAndStop("finalpages");
}

PickupClip::PickupClip(stage::Stage& s, const stage::SymbolDef* d, Reward row) : GameClip(s, d) {
  addFrameScript(1, [this, row] {
    stop();
    armPickup(*this, row);
  });
}

namespace {
constexpr int kMostHotspots = 7;  // the most a scene view of any game has
}  // namespace

PickupClip::PickupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game)
    : PickupClip(s, d, Reward{.item = d->intParam("item"), .taken = paramFlag(records, game, *d, "taken"),
                              .retire = d->intParam("retire")}) {}

std::vector<stage::ParamDecl> PickupClip::params(int game) {
  return {itemParam(game), flagParam(game, "taken"), intParam("retire", true, 0, kMostHotspots)};
}

CountedRow CountedPickupClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  return {paramFlag(records, game, d, "taken"), controller::recordOf(records, game).count, d.intParam("item")};
}

std::vector<stage::ParamDecl> CountedPickupClip::params(int game) { return {itemParam(game), flagParam(game, "taken")}; }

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

CountedPickupClip::CountedPickupClip(stage::Stage& s, const stage::SymbolDef* d, CountedRow row)
    : GameClip(s, d), row_(std::move(row)) {
  addFrameScript(1, [this] {
    stop();
    auto* pt = child("pt1");
    if (!pt) return;
    if (row_.taken.isSet()) {
      pt->setVisible(false);
      return;
    }
    pt->on(PointerEvent::Press, "pt1_fun", [this](stage::Event&) { take(); });
  });
}

void CountedPickupClip::take() {
  auto* g = game();
  auto* pt = child("pt1");
  if (!g || !pt) return;
  row_.taken.set();
  const bool first = *row_.count <= 0;
  *row_.count += 1;
  if (first) g->subtakeInv(row_.item);
  else g->subtakeInv1(row_.item);
  pt->off(PointerEvent::Press, "pt1_fun");
  pt->setVisible(false);
}

SceneMirrorClip::SceneMirrorClip(stage::Stage& s, const stage::SymbolDef* d, MirrorRow row)
    : GameClip(s, d), row_(std::move(row)) {
  if (!row_.doneFrame && d) row_.doneFrame = d->frames;
  addFrameScript(1, [this] {
    stop();
    if (row_.done.isSet()) gotoAndStop(row_.doneFrame);
  });
  addFrameScript(row_.doneFrame, [this] {
    stop();
    if (row_.laterFrame && row_.later.isSet()) {
      gotoAndStop(row_.laterFrame);
      return;
    }
    if (row_.pickup.item) {
      armPickup(*this, row_.pickup, row_.child);
    } else if (row_.hidesPt.isSet()) {
      if (auto* pt = child(row_.child)) pt->setVisible(false);
    }
  });
  if (row_.laterFrame) addFrameScript(row_.laterFrame, [this] { stop(); });
}

ClueClip::ClueClip(stage::Stage& s, const stage::SymbolDef* d, ClueRow row) : GameClip(s, d) {
  if (row.frame != 1) addFrameScript(1, [this] { stop(); });
  addFrameScript(row.frame, [this, row] {
    stop();
    row.seen.set();
  });
}

// ---------------------------------------------------------------------------------------------------
// Staged item use

StepClip::StepClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, std::vector<int> hookFrames)
    : GameClip(s, d), row_(std::move(row)) {
  std::set<int> frames(hookFrames.begin(), hookFrames.end());
  for (const auto& st : row_.steps) frames.insert(st.frame);
  frames.insert(row_.off.begin(), row_.off.end());
  frames.insert(row_.on.begin(), row_.on.end());
  for (const auto& [f, flag] : row_.sets) frames.insert(f);
  if (row_.end) frames.insert(row_.end);
  for (int f : frames) addFrameScript(f, [this, f] { runFrame(f); });
}

int StepClip::sharedItem() const {
  for (const auto& st : row_.steps)
    if (st.shared.exists()) return st.item;
  return 0;
}

void StepClip::runFrame(int frame) {
  auto* g = game();
  const bool off = std::find(row_.off.begin(), row_.off.end(), frame) != row_.off.end();
  const bool on = std::find(row_.on.begin(), row_.on.end(), frame) != row_.on.end();
  if (g && off) g->DisabledFunc();
  if (g && on) {
    g->EnabledFunc();
    if (int shared = sharedItem())
      if (auto* ic = g->icon(shared)) ic->setAlpha(1);
  }
  frameHook(frame);
  if (disposed() || currentFrame() != frame) return;
  for (const auto& [f, flag] : row_.sets)
    if (f == frame) flag.set();
  for (const auto& st : row_.steps) {
    if (st.frame != frame) continue;
    stop();
    const Flag& skip = st.skip.exists() ? st.skip : st.done;
    if (skip.isSet() && st.skipTo) {
      gotoAndStop(st.skipTo);
      return;
    }
    arm(st);
    return;
  }
  if (frame == row_.end) {
    stop();
    endFrame();
  }
}

void StepClip::arm(const Step& st) {
  auto* area = child(st.area);
  if (!area) return;
  const Step* step = &st;  // rows live as long as the clip
  area->on(PointerEvent::Tap, kTap, [this, step](stage::Event&) { use(*step); });
}

void StepClip::use(const Step& st) {
  auto* g = game();
  if (!g) return;
  if (st.item) {
    if (!selected(st.item)) return;
    if (st.needs.exists() && !st.needs.isSet()) return;
  }
  if (auto* area = child(st.area)) area->off(PointerEvent::Tap, kTap);
  st.done.set();
  if (st.item) {
    auto* ic = g->icon(st.item);
    g->deselect(st.item);
    if (st.shared.exists()) {
      if (ic) ic->setAlpha(0);
      if (st.done.isSet() && st.shared.isSet()) g->coomonremo();
    } else {
      g->coomonremo();
    }
    if (st.effect) st.effect(*this);
    g->panMdFun();
  } else if (st.effect) {
    st.effect(*this);
  }
  if (disposed()) return;
  if (st.play) gotoAndPlay(st.go);
  else gotoAndStop(st.go);
}

StepRow oneUse(int item, Flag done, int on, int end, Flag shared) {
  return StepRow{{Step{.frame = 1, .area = "mc", .item = item, .done = std::move(done), .skipTo = end, .go = 2,
                       .play = true, .shared = std::move(shared)}},
                 {2}, {on}, {}, end};
}

ItemTargetClip::ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward)
    : StepClip(s, d, std::move(row)), reward_(std::move(reward)) {}

ItemTargetClip::ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game)
    : ItemTargetClip(s, d,
                     oneUse(d->intParam("item"), paramFlag(records, game, *d, "done"), d->intParam("on"),
                            d->intParam("end"),
                            paramFlag(records, game, *d, "shared")),
                     Reward{.item = d->intParam("reward"),
                            .taken = paramFlag(records, game, *d, "rewardTaken"),
                            .retire = d->intParam("retire")}) {}

std::vector<stage::ParamDecl> ItemTargetClip::params(int game) {
  using K = stage::ParamDecl::Kind;
  return {itemParam(game),          flagParam(game, "done"),        {"on", K::Frame},
          {"end", K::Frame},        flagParam(game, "shared", true), itemParam(game, "reward", true),
          flagParam(game, "rewardTaken", true), intParam("retire", true, 0, kMostHotspots)};
}

std::vector<stage::NeededChild> ItemTargetClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n{{"1", "mc"}};
  if (d.intParam("reward")) n.push_back({std::to_string(d.intParam("end")), "pt1"});
  return n;
}

void ItemTargetClip::endFrame() {
  if (reward_.item) armPickup(*this, reward_);
}

// ---------------------------------------------------------------------------------------------------
// Openers and scene animations

OpenerClip::OpenerClip(stage::Stage& s, const stage::SymbolDef* d, OpenerRow row)
    : StepClip(s, d, row.steps), row_(std::move(row)) {}

void OpenerClip::frameHook(int frame) {
  if (std::find(row_.steps.on.begin(), row_.steps.on.end(), frame) == row_.steps.on.end()) return;
  finish();
}

void OpenerClip::finish() {
  auto* v = view();
  if (!v) return;
  v->arrSpliceFun(row_.retire);
  if (!row_.child.empty()) v->playSceneChild(row_.child);
  v->endFun();
}

void OpenerClip::endFrame() {
  // Shown done while its hotspot is still listed: a game saved during the animation was continued.
  // Complete the end steps that had not happened, once the rebuild that reopened it has finished.
  auto* v = view();
  if (!v) return;
  const auto& l = v->list();
  if (std::find(l.begin() + (l.empty() ? 0 : 1), l.end(), row_.retire) == l.end()) return;
  stage().setTimeout(0, [this] {
    auto* view = this->view();
    auto* g = game();
    if (!view || !g) return;
    g->EnabledFunc();
    if (auto shared = sharedItem())
      if (auto* ic = g->icon(shared)) ic->setAlpha(1);
    view->arrSpliceFun(row_.retire);
    if (!row_.child.empty() && !row_.childOpen.isSet()) view->playSceneChild(row_.child);
    view->endFun();
  }, this);
}

SceneAnimationClip::SceneAnimationClip(stage::Stage& s, const stage::SymbolDef* d, SceneAnimationRow row)
    : StepClip(s, d, StepRow{{}, {3}, {row.on}, {{2, row.open}}, row.end}, {1}), row_(std::move(row)) {}

SceneAnimationRow SceneAnimationClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  const bool goesToF2 = d.params.count("goesToF2") && d.params.at("goesToF2").asBool();
  return {.open = paramFlag(records, game, d, "open"), .on = d.intParam("on"), .end = d.intParam("end"),
          .goesToF2 = goesToF2,
          .reward = {.item = d.intParam("reward"),
                     .taken = paramFlag(records, game, d, "rewardTaken")}};
}

std::vector<stage::ParamDecl> SceneAnimationClip::params(int game) {
  using K = stage::ParamDecl::Kind;
  return {flagParam(game, "open"),         {"on", K::Frame},        {"end", K::Frame}, {"goesToF2", K::Bool, true},
          itemParam(game, "reward", true), flagParam(game, "rewardTaken", true)};
}

std::vector<stage::NeededChild> SceneAnimationClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n;
  const std::string end = std::to_string(d.intParam("end"));
  if (d.params.count("goesToF2") && d.params.at("goesToF2").asBool()) n.push_back({end, "mc"});
  if (d.intParam("reward")) n.push_back({end, "pt1"});
  return n;
}

void SceneAnimationClip::frameHook(int frame) {
  if (frame != 1) return;
  stop();
  if (row_.open.isSet()) gotoAndStop(row_.end);
}

void SceneAnimationClip::endFrame() {
  if (row_.goesToF2) {
    if (auto* mc = child("mc"))
      mc->on(PointerEvent::Tap, kTap, [this](stage::Event&) {
        if (auto* g = game()) g->gotoAndStop("f2");
      });
  }
  if (row_.reward.item) armPickup(*this, row_.reward);
}

// ---------------------------------------------------------------------------------------------------
// Exit door

ExitDoorClip::ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, ExitRow row)
    : StepClip(s, d, row.steps, {row.hideBackFrame, row.overlayFrame}), row_(std::move(row)) {}

void ExitDoorClip::frameHook(int frame) {
  if (frame == row_.hideBackFrame) {
    if (auto* h = holder()) h->showBack(false);
  }
  if (frame == row_.overlayFrame) {
    stop();
    startCompletionOverlay(*this);
  }
}

void ExitDoorClip::endFrame() {
  if (auto* g = game()) showFinalPages(*g);
}

// ---------------------------------------------------------------------------------------------------
// Dial locks

DialPuzzleClip::DialPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, DialRow row)
    : StepClip(s, d, row.steps, {row.dialsFrame, row.showBackFrame}), row_(std::move(row)) {
  expose("Dclip", [this] { return dclip_ ? stage::Value("d" + std::to_string(dclip_)) : stage::Value(); });
}

void DialPuzzleClip::frameHook(int frame) {
  if (frame == row_.showBackFrame && row_.showBackFrame)
    if (auto* h = holder()) h->showBack(true);
  if (frame != row_.dialsFrame) return;
  stop();
  if (row_.form == DialForm::ItemStage && row_.solved.isSet()) {
    gotoAndStop(steps().end);
    return;
  }
  DiscountFun();
  if (row_.form != DialForm::ItemStage)
    if (auto* own = child("Down_btn"))
      own->on(PointerEvent::Tap, "Down_btn_fun", [this](stage::Event&) {
        if (auto* h = holder()) h->showBack(true);
        gotoAndStop(1);
      });
}

void DialPuzzleClip::DiscountFun() {
  for (int i = 1; i < static_cast<int>(row_.solution.size()); ++i)
    if (auto* dial = child("d" + std::to_string(i)))
      dial->on(PointerEvent::Tap, "FunCall", [this, i](stage::Event&) { FunCall(i); });
}

void DialPuzzleClip::FunCall(int i) {
  auto* g = game();
  if (!g) return;
  dclip_ = i;
  if (row_.click) g->playSound("click");
  DiscountFunDone(i);
}

void DialPuzzleClip::DiscountFunDone(int i) {
  auto* dial = clip("d" + std::to_string(i));
  if (!dial) return;
  // Faces do not wrap: a dial on its last face stays there, and the check still runs.
  if (dial->currentFrame() < dial->totalFrames()) dial->gotoAndStop(dial->currentFrame() + 1);
  if (solvedNow()) success();
}

bool DialPuzzleClip::solvedNow() {
  for (int i = 1; i < static_cast<int>(row_.solution.size()); ++i) {
    auto* dial = clip("d" + std::to_string(i));
    if (!dial || dial->currentFrame() != row_.solution[i]) return false;
  }
  return !row_.prerequisite.exists() || row_.prerequisite.isSet();
}

void DialPuzzleClip::success() {
  auto* g = game();
  auto disarm = [this] {
    for (int i = 1; i < static_cast<int>(row_.solution.size()); ++i)
      if (auto* dial = child("d" + std::to_string(i))) dial->off(PointerEvent::Tap, "FunCall");
  };
  switch (row_.form) {
    case DialForm::Template:
      row_.solved.set();
      g->loopFun();
      if (row_.effect) row_.effect(*g);
      disarm();
      stage().setTimeout(200, [this] { gotoAndPlay(row_.openFrom); }, this);
      break;
    case DialForm::InputOffAtOnce:
      disarm();
      row_.solved.set();
      g->loopFun();
      g->DisabledFunc();
      stage().setTimeout(200, [this] { gotoAndPlay(row_.openFrom); }, this);
      break;
    case DialForm::ItemStage:
      disarm();
      row_.solved.set();
      if (row_.effect) row_.effect(*g);
      g->loopFun();
      gotoAndPlay(row_.openFrom);
      break;
  }
}

void DialPuzzleClip::endFrame() { armPickup(*this, row_.reward); }

// ---------------------------------------------------------------------------------------------------
// Pipe (rotation) puzzle

RotationPuzzleClip::RotationPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, RotationRow row)
    : StepClip(s, d, row.steps, {2, row.showBackFrame}), row_(std::move(row)) {
  expose("mclip", [this] { return mclip_ ? stage::Value("m" + std::to_string(mclip_)) : stage::Value(); });
}

void RotationPuzzleClip::frameHook(int frame) {
  if (frame == row_.showBackFrame)
    if (auto* h = holder()) h->showBack(true);
  if (frame == 2) {
    stop();
    rotates();
  }
}

int RotationPuzzleClip::angle(int piece) {
  auto* p = child("m" + std::to_string(piece));
  return p ? static_cast<int>(std::lround(p->rotation())) : 0;
}

void RotationPuzzleClip::rotates() {
  for (const auto& [piece, deg] : row_.start)
    if (auto* p = child("m" + std::to_string(piece))) {
      p->setRotation(deg);
      p->on(PointerEvent::Tap, "on_rotates", [this, piece = piece](stage::Event&) { on_rotates(piece); });
    }
  for (int f = 2; f <= row_.segments; ++f)
    if (auto* seg = child("f" + std::to_string(f))) {
      seg->setVisible(false);
      seg->setInputEnabled(false);
    }
  checks();
  if (auto* own = child("Down_btn"))
    own->on(PointerEvent::Tap, "Down_btn_fun", [this](stage::Event&) {
      if (auto* h = holder()) h->showBack(true);
      gotoAndStop(1);
    });
}

void RotationPuzzleClip::on_rotates(int piece) {
  auto* g = game();
  auto* p = child("m" + std::to_string(piece));
  if (!g || !p) return;
  mclip_ = piece;
  g->DisabledFunc();
  stage::TweenTo to;
  to.rotation = p->rotation() + row_.step;
  stage().tween(*p, row_.seconds, to, stage::Ease::QuadOut, [this] { enable(); });
}

void RotationPuzzleClip::enable() {
  if (auto* g = game()) g->EnabledFunc();
  checks();
}

void RotationPuzzleClip::checks() {
  for (const auto& rule : row_.flow) {
    bool shown = true;
    for (const auto& [piece, deg] : rule.pieces) shown = shown && angle(piece) == deg;
    if (auto* seg = child("f" + std::to_string(rule.segment))) seg->setVisible(shown);
  }
  bool solved = true;
  for (const auto& [piece, deg] : row_.start) solved = solved && angle(piece) == 0;
  for (int piece : row_.fixed) solved = solved && angle(piece) == 0;
  if (!solved || currentFrame() != 2) return;
  for (int f : row_.solvedShown)
    if (auto* seg = child("f" + std::to_string(f))) seg->setVisible(true);
  for (int f : row_.solvedHidden)
    if (auto* seg = child("f" + std::to_string(f))) seg->setVisible(false);
  for (const auto& [piece, deg] : row_.start)
    if (auto* p = child("m" + std::to_string(piece))) p->off(PointerEvent::Tap, "on_rotates");
  row_.solved.set();
  if (auto* g = game()) {
    g->loopFun();
    g->DisabledFunc();
  }
  stage().setTimeout(200, [this] { gotoAndPlay(row_.openFrom); }, this);
}

void RotationPuzzleClip::endFrame() { armPickup(*this, row_.reward); }

// ---------------------------------------------------------------------------------------------------
// Tile (swap) puzzle

SwapPuzzleClip::SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, SwapRow row)
    : StepClip(s, d, row.steps, {row.tilesFrame}), row_(std::move(row)) {
  auto tileName = [](int i) { return i ? stage::Value("m" + std::to_string(i)) : stage::Value(); };
  expose("temp", [this, tileName] { return tileName(temp_); });
  expose("secondclip", [this, tileName] { return tileName(secondclip_); });
  expose("correctCount", [this] { return stage::Value(correctCount_); });
}

void SwapPuzzleClip::frameHook(int frame) {
  if (frame != row_.tilesFrame) return;
  stop();
  temp_ = secondclip_ = correctCount_ = 0;
  if (row_.solved.isSet()) {
    gotoAndStop(steps().end);
    return;
  }
  lovefun();
}

void SwapPuzzleClip::lovefun() {
  const int n = static_cast<int>(row_.start.size()) - 1;
  tiles_.assign(n + 1, Tile{});
  for (int i = 1; i <= n; ++i) {
    auto* t = tile(i);
    if (!t) continue;
    t->gotoAndStop(row_.start[i]);
    t->props()["num"] = stage::Value(i);
    tiles_[i] = Tile{t->x(), t->y(), false, 0};
    t->setGlow(std::nullopt);
    t->on(PointerEvent::Tap, "funs", [this, i](stage::Event&) { funs(i); });
  }
}

void SwapPuzzleClip::funs(int i) {
  if (tiles_[i].select || secondclip_) return;
  stage::Glow glow{0x00FFFF, 1, 15, 15, 3, 2};
  if (!temp_) {
    temp_ = i;
    tiles_[i].select = true;
    tile(i)->setGlow(glow);
    return;
  }
  const auto& nb = row_.next[temp_];
  if (std::find(nb.begin(), nb.end(), i) == nb.end()) return;
  secondclip_ = i;
  tiles_[i].select = true;
  tile(i)->setGlow(glow);
  Clip* a = tile(temp_);
  Clip* b = tile(secondclip_);
  tiles_[temp_].fm = a->currentFrame();
  tiles_[secondclip_].fm = b->currentFrame();
  stage().tween(*a, row_.seconds, stage::TweenTo{}.moveTo(tiles_[secondclip_].dx, tiles_[secondclip_].dy),
                stage::Ease::QuadOut, [this] { endFun(); });
  stage().tween(*b, row_.seconds, stage::TweenTo{}.moveTo(tiles_[temp_].dx, tiles_[temp_].dy), stage::Ease::QuadOut,
                [this] { endFun(); });
}

void SwapPuzzleClip::endFun() {
  if (++correctCount_ < 2) return;
  Clip* a = tile(temp_);
  Clip* b = tile(secondclip_);
  a->setPosition(tiles_[temp_].dx, tiles_[temp_].dy);
  b->setPosition(tiles_[secondclip_].dx, tiles_[secondclip_].dy);
  a->setGlow(std::nullopt);
  b->setGlow(std::nullopt);
  tiles_[temp_].select = tiles_[secondclip_].select = false;
  a->gotoAndStop(tiles_[secondclip_].fm);
  b->gotoAndStop(tiles_[temp_].fm);
  temp_ = secondclip_ = correctCount_ = 0;
  checkFun();
}

void SwapPuzzleClip::checkFun() {
  const int n = static_cast<int>(row_.start.size()) - 1;
  for (int i = 1; i <= n; ++i)
    if (!tile(i) || tile(i)->currentFrame() != i) return;
  for (int i = 1; i <= n; ++i) tile(i)->off(PointerEvent::Tap, "funs");
  row_.solved.set();
  stage().setTimeout(200, [this] { gotoAndPlay(row_.openFrom); }, this);
}

void SwapPuzzleClip::endFrame() { armPickup(*this, row_.reward); }

// ---------------------------------------------------------------------------------------------------
// Panel pages

PanelItemClip::PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward,
                             std::vector<int> hooks)
    : StepClip(s, d, std::move(row), std::move(hooks)), reward_(std::move(reward)) {}

namespace {

std::vector<int> framesIf(int frame) { return frame ? std::vector<int>{frame} : std::vector<int>{}; }

}  // namespace

PanelItemClip::PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game)
    : PanelItemClip(s, d,
                    StepRow{{Step{.frame = 1,
                                  .item = d->intParam("item"),
                                  .done = paramFlag(records, game, *d, "done"),
                                  .skipTo = d->intParam("skipTo"),
                                  .go = 2,
                                  .play = d->params.count("play") && d->params.at("play").asBool()}},
                            framesIf(d->intParam("off")), framesIf(d->intParam("on")), {}, d->intParam("end")},
                    Reward{.item = d->intParam("reward"),
                           .taken = paramFlag(records, game, *d, "rewardTaken"),
                           .replaces = d->intParam("replaces")}) {}

std::vector<stage::ParamDecl> PanelItemClip::params(int game) {
  using K = stage::ParamDecl::Kind;
  return {itemParam(game),        flagParam(game, "done"),    {"skipTo", K::Frame},    {"play", K::Bool, true},
          {"off", K::Frame, true}, {"on", K::Frame, true},      {"end", K::Frame},       itemParam(game, "reward"),
          flagParam(game, "rewardTaken"), itemParam(game, "replaces")};
}

std::vector<stage::NeededChild> PanelItemClip::needsOf(const stage::SymbolDef& d) {
  return {{"1", "mc"}, {std::to_string(d.intParam("end")), "pt1"}};
}

void PanelItemClip::endFrame() { armPickup(*this, reward_); }

WheelPuzzleClip::WheelPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward,
                                 WheelRow wheels)
    : PanelItemClip(s, d, std::move(row), std::move(reward), {wheels.stage}), wheels_(std::move(wheels)) {}

void WheelPuzzleClip::frameHook(int frame) {
  if (frame != wheels_.stage) return;
  stop();
  if (wheels_.solved.isSet()) {
    gotoAndStop(steps().end);
    return;
  }
  for (int n = 1; n <= wheels_.wheels; ++n)
    if (auto* b = child("d" + std::to_string(n))) {
      b->props()["num"] = stage::Value(n);
      b->on(PointerEvent::Tap, kTap, [this, n](stage::Event&) { turn(n); });
    }
}

void WheelPuzzleClip::turn(int n) {
  if (auto* w = clip("m" + std::to_string(n)))
    if (w->currentFrame() < w->totalFrames()) w->gotoAndStop(w->currentFrame() + 1);
  for (int k = 1; k <= wheels_.wheels; ++k) {
    auto* w = clip("m" + std::to_string(k));
    if (!w || w->currentFrame() != wheels_.target) return;
  }
  for (int k = 1; k <= wheels_.wheels; ++k)
    if (auto* b = child("d" + std::to_string(k))) b->off(PointerEvent::Tap, kTap);
  wheels_.solved.set();
  if (auto* g = game()) {
    g->loopFun();
    if (wheels_.effect) wheels_.effect(*g);
  }
  gotoAndPlay(std::string_view(wheels_.playFrom));
}

PieceSlotPuzzleClip::PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward,
                                         SlotRow slots)
    : PanelItemClip(s, d, std::move(row), std::move(reward), {slots.stage}), slots_(std::move(slots)) {}

void PieceSlotPuzzleClip::frameHook(int frame) {
  if (frame != slots_.stage) return;
  stop();
  if (slots_.all.isSet()) {
    gotoAndStop(steps().end);
    return;
  }
  for (std::size_t i = 0; i < slots_.filled.size(); ++i)
    if (slots_.filled[i].isSet())
      if (auto* s = clip("s" + std::to_string(i + 1))) s->gotoAndStop(s->totalFrames());
  if (disposed() || currentFrame() != frame) return;
  if (auto* mc2 = child("mc2")) mc2->on(PointerEvent::Tap, kTap, [this](stage::Event&) { place(); });
}

void PieceSlotPuzzleClip::place() {
  auto* g = game();
  if (!g || !selected(slots_.item)) return;
  // Each placement deselects the piece, so the next one is placed by selecting it again.
  g->clearSelection();
  for (std::size_t i = 0; i < slots_.filled.size(); ++i) {
    if (slots_.filled[i].isSet()) continue;
    slots_.filled[i].set();
    *slots_.count -= 1;
    g->BtextFun();
    if (auto* s = clip("s" + std::to_string(i + 1))) s->gotoAndStop(2);
    return;
  }
}

void PieceSlotPuzzleClip::checks() {
  for (const auto& f : slots_.filled)
    if (!f.isSet()) return;
  if (slots_.all.isSet()) return;
  slots_.all.set();
  gotoAndPlay(slots_.playFrom);
}

PieceSlotClip::PieceSlotClip(stage::Stage& s, const stage::SymbolDef* d) : GameClip(s, d) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] {
    stop();
    if (auto* p = dynamic_cast<PieceSlotPuzzleClip*>(parent())) p->checks();
  });
}

// ---------------------------------------------------------------------------------------------------
// The kinds' params

namespace {

using stage::ParamDecl;
using stage::Value;

std::optional<int> wholeNumber(std::string_view s) {
  int n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return n;
}

std::vector<std::string> wordsOf(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

// The texts of a Texts param: one text, or each of a list.
std::vector<std::string> textsOf(const stage::SymbolDef& d, const std::string& name) {
  std::vector<std::string> t;
  auto it = d.params.find(name);
  if (it == d.params.end()) return t;
  for (const auto& v : it->second.isList() ? it->second.asList() : stage::List{it->second}) t.push_back(v.asText());
  return t;
}

std::vector<int> intsOf(const stage::SymbolDef& d, const std::string& name) {
  std::vector<int> n;
  auto it = d.params.find(name);
  if (it != d.params.end())
    for (const auto& v : it->second.asList()) n.push_back(v.asInt());
  return n;
}

bool boolOf(const stage::SymbolDef& d, const std::string& name) {
  auto it = d.params.find(name);
  return it != d.params.end() && it->second.asBool();
}

// One staged use: "item N on AREA at F sets FLAG shows|plays G" or "tap on AREA at F sets FLAG shows|plays G".
struct Use {
  int item = 0;
  std::string area, flag;
  int frame = 0, go = 0;
  bool play = false;
};

constexpr const char* kUseForm = "\"item N on AREA at F sets FLAG shows G\" (or plays G; \"tap on …\" for a press)";

std::optional<Use> useOf(const std::string& text) {
  const auto w = wordsOf(text);
  Use u;
  std::size_t i = 0;
  if (w.size() == 10 && w[0] == "item") {
    auto n = wholeNumber(w[1]);
    if (!n) return std::nullopt;
    u.item = *n;
    i = 2;
  } else if (w.size() == 9 && w[0] == "tap") {
    i = 1;
  } else {
    return std::nullopt;
  }
  if (w[i] != "on" || w[i + 2] != "at" || w[i + 4] != "sets" || (w[i + 6] != "shows" && w[i + 6] != "plays"))
    return std::nullopt;
  auto f = wholeNumber(w[i + 3]);
  auto g = wholeNumber(w[i + 7]);
  if (!f || !g || *f < 1 || *g < 1) return std::nullopt;
  u.area = w[i + 1];
  u.frame = *f;
  u.flag = w[i + 5];
  u.play = w[i + 6] == "plays";
  u.go = *g;
  return u;
}

std::vector<Use> usesIn(const stage::SymbolDef& d, const std::string& name) {
  std::vector<Use> uses;
  for (const auto& t : textsOf(d, name))
    if (auto u = useOf(t)) uses.push_back(*u);
  return uses;
}

// A piece at an angle, "m2=180".
std::optional<std::pair<int, int>> pieceAt(const std::string& w) {
  const auto eq = w.find('=');
  if (w.size() < 4 || w[0] != 'm' || eq == std::string::npos) return std::nullopt;
  auto p = wholeNumber(std::string_view(w).substr(1, eq - 1));
  auto a = wholeNumber(std::string_view(w).substr(eq + 1));
  if (!p || !a || *p < 1) return std::nullopt;
  return std::pair{*p, *a};
}

// A water segment and the pieces it needs, "f5: m2=0 m4=180".
std::optional<FlowRule> flowOf(const std::string& text) {
  const auto w = wordsOf(text);
  if (w.size() < 2 || w[0].size() < 3 || w[0][0] != 'f' || w[0].back() != ':') return std::nullopt;
  auto seg = wholeNumber(std::string_view(w[0]).substr(1, w[0].size() - 2));
  if (!seg || *seg < 1) return std::nullopt;
  FlowRule r{*seg, {}};
  for (std::size_t i = 1; i < w.size(); ++i) {
    auto p = pieceAt(w[i]);
    if (!p) return std::nullopt;
    r.pieces.push_back(*p);
  }
  return r;
}

ParamDecl formParam(std::string name, bool (*valid)(const std::string&), std::string form) {
  return {std::move(name), ParamDecl::Kind::Texts, false, [valid, form](const Value& v) {
            if (valid(v.asText())) return std::string();
            return "has \"" + v.asText() + "\", which is not of the form " + form;
          }};
}

template <class R>
controller::IntList& listOf(R& r, int scene) {
  controller::IntList* lists[] = {&r.MArr1, &r.MArr2, &r.MArr3, &r.MArr4, &r.MArr5, &r.MArr6};
  return *lists[scene - 1];
}

Reward rewardOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  return {.item = d.intParam("reward"), .taken = paramFlag(records, game, d, "rewardTaken"),
          .retire = d.intParam("retire")};
}

std::vector<ParamDecl> rewardParams(int game) {
  return {itemParam(game, "reward"), flagParam(game, "rewardTaken"), intParam("retire", false, 1, kMostHotspots)};
}

std::vector<ParamDecl> joined(std::vector<ParamDecl> a, std::vector<ParamDecl> b) {
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  return a;
}

std::string frameName(int f) { return std::to_string(f); }

// A page's use (PanelItemClip's, with lists of input frames) and its reward.
StepRow pageSteps(controller::Records& records, int game, const stage::SymbolDef& d) {
  return StepRow{{Step{.frame = 1, .item = d.intParam("item"), .done = paramFlag(records, game, d, "done"),
                       .skipTo = d.intParam("skipTo"), .go = 2, .play = boolOf(d, "play")}},
                 intsOf(d, "off"), intsOf(d, "on"), {}, d.intParam("end")};
}

Reward pageReward(controller::Records& records, int game, const stage::SymbolDef& d) {
  return {.item = d.intParam("reward"), .taken = paramFlag(records, game, d, "rewardTaken"),
          .replaces = d.intParam("replaces")};
}

std::vector<ParamDecl> pageParams(int game) {
  using K = ParamDecl::Kind;
  return {itemParam(game),          flagParam(game, "done"),          {"skipTo", K::Frame},
          {"play", K::Bool, true},  {"off", K::IntList, true},        {"on", K::IntList, true},
          {"end", K::Frame},        itemParam(game, "reward"),        flagParam(game, "rewardTaken"),
          itemParam(game, "replaces")};
}

std::vector<stage::NeededChild> pageNeeds(const stage::SymbolDef& d) {
  return {{"1", "mc"}, {frameName(d.intParam("end")), "pt1"}};
}

}  // namespace

Step ownBackEntry(Flag solved, int end) {
  return Step{.frame = 1, .area = "mc", .skip = std::move(solved), .skipTo = end, .go = 2, .effect = [](StepClip& c) {
                if (auto* h = room::holderOf(c)) h->showBack(false);
              }};
}

std::vector<Step> itemStage(int item, Flag used, int stageFrame) {
  return {Step{.frame = 1, .area = "mc", .skip = used, .skipTo = stageFrame, .go = 2},
          Step{.frame = 2, .area = "mc1", .item = item, .done = used, .skipTo = stageFrame, .go = stageFrame}};
}

ParamDecl usesParam(int game, std::string name) {
  return {std::move(name), ParamDecl::Kind::Texts, false, [game](const Value& v) {
            const auto u = useOf(v.asText());
            if (!u) return "has \"" + v.asText() + "\", which is not of the form " + kUseForm;
            if (u->item)
              if (auto p = itemParam(game).check(Value(u->item)); !p.empty()) return "\"" + v.asText() + "\": item " + p;
            if (auto p = flagParam(game, "sets").check(Value(u->flag)); !p.empty()) return "\"" + v.asText() + "\" " + p;
            return std::string();
          }};
}

std::vector<Step> usesOf(controller::Records& records, int game, const stage::SymbolDef& d, int end,
                         const std::string& name) {
  const auto uses = usesIn(d, name);
  std::vector<Step> steps;
  for (std::size_t i = 0; i < uses.size(); ++i) {
    const Use& u = uses[i];
    steps.push_back(Step{.frame = u.frame, .area = u.area, .item = u.item, .done = namedFlag(records, game, u.flag),
                         .skipTo = i + 1 < uses.size() ? uses[i + 1].frame : end, .go = u.go, .play = u.play});
  }
  return steps;
}

std::vector<stage::NeededChild> usesNeeds(const stage::SymbolDef& d, const std::string& name) {
  std::vector<stage::NeededChild> n;
  for (const auto& u : usesIn(d, name)) n.push_back({frameName(u.frame), u.area});
  return n;
}

ParamDecl sceneHotspotsParam(int game, std::string name, bool one) {
  return {std::move(name), ParamDecl::Kind::IntList, true, [game, one](const Value& v) {
            const auto& l = v.asList();
            const int scene = l.empty() ? 0 : l[0].asInt();
            bool ok = l.size() >= 2 && (!one || l.size() == 2) && scene >= 1 && scene <= controller::kSceneCount[game];
            for (std::size_t i = 1; ok && i < l.size(); ++i)
              ok = l[i].asInt() >= 1 && l[i].asInt() <= controller::kSceneHotspots[game][scene];
            if (ok) return std::string();
            return "is " + stage::toString(v) + ", which is not [scene, hotspot" + (one ? "" : ", …") +
                   "] of one of the game's scene views";
          }};
}

controller::IntList& sceneList(controller::Records& records, int game, int scene) {
  if (game == 2) return listOf(records.v2, scene);
  if (game == 3) return listOf(records.v3, scene);
  return listOf(records.v1, scene);
}

std::function<void(GameController&)> successEffectOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  if (const int id = d.intParam("spend")) return [id](GameController& g) { g.PanelSpliceFun(id); };
  auto it = d.params.find("retireIn");
  if (it == d.params.end()) return {};
  auto* list = &sceneList(records, game, it->second.asList()[0].asInt());
  const int hotspot = it->second.asList()[1].asInt();
  return [list, hotspot](GameController& g) { g.MarrSpliceFun40(hotspot, *list); };
}

std::vector<ParamDecl> successEffectParams(int game) {
  return {itemParam(game, "spend", true), sceneHotspotsParam(game, "retireIn", true)};
}

OpenerRow OpenerClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return paramFlag(records, game, d, name); };
  const int end = d.intParam("end");
  OpenerRow row{.retire = d.intParam("retire"), .child = d.textParam("child"), .childOpen = flag("childOpen")};
  auto uses = usesOf(records, game, d, end);
  if (uses.empty()) return row;
  if (uses.front().item) {
    uses.front().shared = flag("shared");
    uses.front().needs = flag("needs");
  }
  const int hotspot = d.intParam("activates");
  controller::IntList* list = nullptr;
  std::vector<int> listed = intsOf(d, "addsTo");
  if (!listed.empty()) {
    list = &sceneList(records, game, listed.front());
    listed.erase(listed.begin());
  }
  if (hotspot || list)
    uses.back().effect = [hotspot, list, listed](StepClip& c) {
      if (list && c.game()) list->insert(list->end(), listed.begin(), listed.end());
      if (hotspot)
        if (auto* v = room::viewOf(c)) v->addObjFun(hotspot);
    };
  const int off = d.intParam("off", uses.back().go);
  row.steps = StepRow{std::move(uses), {off}, {d.intParam("on")}, {}, end};
  return row;
}

std::vector<ParamDecl> OpenerClip::params(int game, std::vector<std::string> children) {
  using K = ParamDecl::Kind;
  return {usesParam(game),
          flagParam(game, "shared", true),
          flagParam(game, "needs", true),
          {"off", K::Frame, true},
          {"on", K::Frame},
          {"end", K::Frame},
          intParam("retire", false, 1, kMostHotspots),
          choiceParam("child", std::move(children), true),
          flagParam(game, "childOpen", true),
          intParam("activates", true, 1, kMostHotspots),
          sceneHotspotsParam(game, "addsTo", false)};
}

std::vector<stage::NeededChild> OpenerClip::needsOf(const stage::SymbolDef& d) { return usesNeeds(d); }

ExitRow ExitDoorClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  const int end = d.intParam("end");
  auto uses = usesOf(records, game, d, end);
  std::vector<Step> steps;
  if (!uses.empty())
    steps.push_back(Step{.frame = 1, .area = "mc", .skip = uses[0].done,
                         .skipTo = uses.size() > 1 ? uses[1].frame : end, .go = uses[0].frame});
  steps.insert(steps.end(), uses.begin(), uses.end());
  return {.steps = StepRow{std::move(steps), intsOf(d, "off"), intsOf(d, "on"), {}, end},
          .hideBackFrame = d.intParam("hideBack"), .overlayFrame = d.intParam("overlay")};
}

std::vector<ParamDecl> ExitDoorClip::params(int game) {
  using K = ParamDecl::Kind;
  return {usesParam(game), {"off", K::IntList}, {"on", K::IntList}, {"end", K::Frame}, {"hideBack", K::Frame},
          {"overlay", K::Frame}};
}

std::vector<stage::NeededChild> ExitDoorClip::needsOf(const stage::SymbolDef& d) {
  auto n = usesNeeds(d);
  n.insert(n.begin(), {"1", "mc"});
  return n;
}

RotationRow RotationPuzzleClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  RotationRow r;
  r.solved = paramFlag(records, game, d, "solved");
  const int end = d.intParam("end");
  r.steps = StepRow{{ownBackEntry(r.solved, end)}, {}, {d.intParam("on")}, {}, end};
  for (const auto& t : textsOf(d, "start"))
    if (auto p = pieceAt(t)) r.start.push_back(*p);
  r.fixed = intsOf(d, "fixed");
  r.segments = d.intParam("segments");
  for (const auto& t : textsOf(d, "flow"))
    if (auto f = flowOf(t)) r.flow.push_back(*f);
  r.solvedShown = intsOf(d, "solvedShown");
  r.solvedHidden = intsOf(d, "solvedHidden");
  r.openFrom = d.intParam("openFrom");
  r.showBackFrame = d.intParam("showBack");
  r.reward = rewardOf(records, game, d);
  return r;
}

std::vector<ParamDecl> RotationPuzzleClip::params(int game) {
  using K = ParamDecl::Kind;
  return joined({flagParam(game, "solved"),
                 formParam("start", [](const std::string& t) { return pieceAt(t).has_value(); }, "\"m2=180\""),
                 {"fixed", K::IntList, true},
                 intParam("segments", false, 1),
                 formParam("flow", [](const std::string& t) { return flowOf(t).has_value(); }, "\"f5: m2=0 m4=180\""),
                 {"solvedShown", K::IntList},
                 {"solvedHidden", K::IntList},
                 {"on", K::Frame},
                 {"end", K::Frame},
                 {"openFrom", K::Frame},
                 {"showBack", K::Frame}},
                rewardParams(game));
}

std::vector<stage::NeededChild> RotationPuzzleClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n{{"1", "mc"}, {frameName(d.intParam("end")), "pt1"}};
  auto piece = [&](int p) { n.push_back({"2", "m" + std::to_string(p)}); };
  for (const auto& t : textsOf(d, "start"))
    if (auto p = pieceAt(t)) piece(p->first);
  for (int p : intsOf(d, "fixed")) piece(p);
  for (int f = 1; f <= d.intParam("segments"); ++f) n.push_back({"2", "f" + std::to_string(f)});
  n.push_back({"2", "Down_btn"});
  return n;
}

SwapRow SwapPuzzleClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  SwapRow r;
  r.tilesFrame = d.intParam("tiles");
  r.steps = StepRow{itemStage(d.intParam("item"), paramFlag(records, game, d, "used"), r.tilesFrame),
                    {d.intParam("off")}, {d.intParam("on")}, {}, d.intParam("end")};
  r.start = intsOf(d, "start");
  r.start.insert(r.start.begin(), 0);
  const int n = static_cast<int>(r.start.size()) - 1;
  const int columns = d.intParam("columns");
  r.next.assign(n + 1, {});
  for (int i = 1; i <= n; ++i) {
    const int c = (i - 1) % columns;
    if (c > 0) r.next[i].push_back(i - 1);
    if (c < columns - 1 && i + 1 <= n) r.next[i].push_back(i + 1);
    if (i - columns >= 1) r.next[i].push_back(i - columns);
    if (i + columns <= n) r.next[i].push_back(i + columns);
  }
  r.solved = paramFlag(records, game, d, "solved");
  r.openFrom = d.intParam("openFrom");
  r.reward = rewardOf(records, game, d);
  return r;
}

std::vector<ParamDecl> SwapPuzzleClip::params(int game) {
  using K = ParamDecl::Kind;
  auto eachFaceOnce = [](const Value& v) {
    std::vector<int> faces;
    for (const auto& f : v.asList()) faces.push_back(f.asInt());
    std::sort(faces.begin(), faces.end());
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (faces[i] != static_cast<int>(i) + 1)
        return "is " + stage::toString(v) + ", which does not show each face 1 to " + std::to_string(faces.size()) + " once";
    return std::string();
  };
  return joined({itemParam(game),
                 flagParam(game, "used"),
                 {"tiles", K::Frame},
                 {"start", K::IntList, false, eachFaceOnce},
                 intParam("columns", false, 1),
                 flagParam(game, "solved"),
                 {"off", K::Frame},
                 {"on", K::Frame},
                 {"end", K::Frame},
                 {"openFrom", K::Frame}},
                rewardParams(game));
}

std::vector<stage::NeededChild> SwapPuzzleClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n{{"1", "mc"}, {"2", "mc1"}, {frameName(d.intParam("end")), "pt1"}};
  for (std::size_t i = 1; i <= intsOf(d, "start").size(); ++i)
    n.push_back({frameName(d.intParam("tiles")), "m" + std::to_string(i)});
  return n;
}

WheelPuzzleClip::WheelPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game)
    : WheelPuzzleClip(s, d, pageSteps(records, game, *d), pageReward(records, game, *d),
                      WheelRow{.stage = d->intParam("stage"), .wheels = d->intParam("wheels"),
                               .target = d->intParam("target"), .solved = paramFlag(records, game, *d, "solved"),
                               .effect = successEffectOf(records, game, *d), .playFrom = d->textParam("playFrom")}) {}

std::vector<ParamDecl> WheelPuzzleClip::params(int game) {
  using K = ParamDecl::Kind;
  return joined(pageParams(game), {{"stage", K::Frame},
                                   intParam("wheels", false, 1),
                                   intParam("target", false, 1),
                                   flagParam(game, "solved"),
                                   sceneHotspotsParam(game, "retireIn", true),
                                   {"playFrom", K::Text}});
}

std::vector<stage::NeededChild> WheelPuzzleClip::needsOf(const stage::SymbolDef& d) {
  auto n = pageNeeds(d);
  n.push_back(stage::neededLabel(d.textParam("playFrom")));
  for (int k = 1; k <= d.intParam("wheels"); ++k) {
    n.push_back({frameName(d.intParam("stage")), "d" + std::to_string(k)});
    n.push_back({frameName(d.intParam("stage")), "m" + std::to_string(k)});
  }
  return n;
}

PieceSlotPuzzleClip::PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records,
                                         int game)
    : PieceSlotPuzzleClip(s, d, pageSteps(records, game, *d), pageReward(records, game, *d), [&] {
        SlotRow r{.stage = d->intParam("slots"), .all = paramFlag(records, game, *d, "all"),
                  .count = controller::recordOf(records, game).count, .item = d->intParam("piece"),
                  .playFrom = d->intParam("playFrom")};
        for (const auto& name : textsOf(*d, "filled")) r.filled.push_back(namedFlag(records, game, name));
        return r;
      }()) {}

std::vector<ParamDecl> PieceSlotPuzzleClip::params(int game) {
  using K = ParamDecl::Kind;
  return joined(pageParams(game), {{"slots", K::Frame},
                                   flagParam(game, "filled"),
                                   flagParam(game, "all"),
                                   itemParam(game, "piece"),
                                   {"playFrom", K::Frame}});
}

std::vector<stage::NeededChild> PieceSlotPuzzleClip::needsOf(const stage::SymbolDef& d) {
  auto n = pageNeeds(d);
  const std::string slots = frameName(d.intParam("slots"));
  n.push_back({slots, "mc2"});
  for (std::size_t k = 1; k <= textsOf(d, "filled").size(); ++k) n.push_back({slots, "s" + std::to_string(k)});
  return n;
}

}  // namespace room

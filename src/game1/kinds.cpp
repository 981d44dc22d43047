#include "game1/kinds.h"

#include <algorithm>
#include <utility>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/scene.h"

namespace game1 {

using controller::GameController;
using stage::ParamDecl;
using stage::PointerEvent;

// ---------------------------------------------------------------------------------------------------
// Pickups

PickupClip::PickupClip(stage::Stage& s, const stage::SymbolDef* d, Reward row) : GameClip(s, d) {
  addFrameScript(1, [this, row] {
    stop();
    armPickup(*this, row);
  });
}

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

// ---------------------------------------------------------------------------------------------------
// Item targets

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

TargetRow twoStepRow(controller::Records& records, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return paramFlag(records, 1, d, name); };
  auto on = [&](const char* name) { return d.params.count(name) && d.params.at(name).asBool(); };
  auto frames = [&](const char* name) {
    std::vector<int> f;
    for (const auto& v : d.params.at(name).asList()) f.push_back(v.asInt());
    return f;
  };
  const bool swap = on("swap");
  const int stageFrame = d.intParam("stage");
  const int end = d.intParam("end");
  TargetRow row{.steps = StepRow{{Step{.frame = 1, .area = swap ? "mc1" : "mc", .item = d.intParam("item1"),
                                       .done = flag("done1"), .skipTo = stageFrame, .go = 2, .play = on("play1")},
                                  Step{.frame = stageFrame, .area = swap ? "mc" : "mc1", .item = d.intParam("item2"),
                                       .done = flag("done2"), .skipTo = end, .go = stageFrame + 1,
                                       .play = on("play2")}},
                                 frames("off"), frames("on"), {}, end},
                .reward = {.item = d.intParam("reward"), .taken = flag("rewardTaken"), .retire = d.intParam("retire")}};
  if (d.params.count("clue")) row.steps.sets.push_back({d.intParam("clueFrame"), flag("clue")});
  return row;
}

std::vector<stage::ParamDecl> twoStepParams() {
  using K = stage::ParamDecl::Kind;
  return {{"swap", K::Bool, true},
          itemParam(1, "item1"),
          flagParam(1, "done1"),
          {"play1", K::Bool, true},
          {"stage", K::Frame},
          itemParam(1, "item2", true),
          flagParam(1, "done2", true),
          {"play2", K::Bool, true},
          {"off", K::IntList},
          {"on", K::IntList},
          {"end", K::Frame, true},
          flagParam(1, "clue", true),
          {"clueFrame", K::Frame, true},
          itemParam(1, "reward", true),
          flagParam(1, "rewardTaken", true),
          intParam("retire", true, 1, 7)};
}

std::vector<stage::NeededChild> twoStepNeeds(const stage::SymbolDef& d) {
  const bool swap = d.params.count("swap") && d.params.at("swap").asBool();
  std::vector<stage::NeededChild> n{{"1", swap ? "mc1" : "mc"}, {std::to_string(d.intParam("stage")), swap ? "mc" : "mc1"}};
  if (d.intParam("reward") && d.intParam("end")) n.push_back({std::to_string(d.intParam("end")), "pt1"});
  return n;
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

// ---------------------------------------------------------------------------------------------------
// Panel pages

PanelItemClip::PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward,
                             std::vector<int> hooks)
    : StepClip(s, d, std::move(row), std::move(hooks)), reward_(std::move(reward)) {}

namespace {

std::vector<int> framesIf(int frame) { return frame ? std::vector<int>{frame} : std::vector<int>{}; }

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

}  // namespace game1

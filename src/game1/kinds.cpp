/*
 * Builds the clickable pieces of game 1's scenes from the params of the symbol each one is placed
 * with. Static methods declare those params, name the children that must exist on given frames,
 * and turn the values into a row of frames and flags. The row then drives the clip: the staged
 * kinds hand its steps to StepClip and add their own work in `frameHook` and `endFrame`, while the
 * pickups work from a script on frame 1. Progress is written to flags of the game's record, and a
 * clip built later reads them to decide which state to show.
 */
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
  // `row` is captured by copy because the script runs after the constructor's parameter is gone.
  addFrameScript(1, [this, row] {
    stop();
    armPickup(*this, row);
  });
}

PickupClip::PickupClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game)
    : PickupClip(s, d, Reward{.item = d->intParam("item"), .taken = paramFlag(records, game, *d, "taken"),
                              .retire = d->intParam("retire")}) {}

// `retire` may be left out or be 0 here, whereas the item target's range starts at 1.
std::vector<stage::ParamDecl> PickupClip::params(int game) {
  return {itemParam(game), flagParam(game, "taken"), intParam("retire", true, 0, kMostHotspots)};
}

// `count` points into the record, so the counted pieces of a game share one number. The record has
// to outlive the clip.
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
    // A piece taken earlier is hidden and gets no handler, so it cannot be counted twice.
    if (row_.taken.isSet()) {
      pt->setVisible(false);
      return;
    }
    pt->on(PointerEvent::Press, "pt1_fun", [this](stage::Event&) { take(); });
  });
}

// Takes the piece: marks its flag, raises the shared count and tells the game. The flag and count
// are left alone when the game or `pt1` is missing, so a failed take can be repeated.
void CountedPickupClip::take() {
  auto* g = game();
  auto* pt = child("pt1");
  if (!g || !pt) return;
  row_.taken.set();
  // Read before the increment, because it selects the inventory call. With a count of 0 the piece
  // is the first, the count becomes 1 and subtakeInv runs; the next piece finds 1, makes it 2 and
  // goes to subtakeInv1.
  const bool first = *row_.count <= 0;
  *row_.count += 1;
  if (first) g->subtakeInv(row_.item);
  else g->subtakeInv1(row_.item);
  // The handler goes together with the visibility, so a further press cannot raise the count
  // again.
  pt->off(PointerEvent::Press, "pt1_fun");
  pt->setVisible(false);
}

// ---------------------------------------------------------------------------------------------------
// Item targets

ItemTargetClip::ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward)
    : StepClip(s, d, std::move(row)), reward_(std::move(reward)) {}

namespace {

// A target's staged uses from its params, the item of the first shared with another use when `shared`
// names that use's flag, and the clue flag set on its frame.
StepRow targetSteps(controller::Records& records, int game, const stage::SymbolDef& d) {
  const int end = d.intParam("end");
  std::vector<Step> uses = usesOf(records, game, d, end);
  // The guard matters because front() on an empty vector is undefined.
  if (!uses.empty()) uses.front().shared = paramFlag(records, game, d, "shared");
  StepRow row{std::move(uses), intsOf(d, "off"), intsOf(d, "on"), {}, end};
  // The clue is optional; without it no flag is set on a frame.
  if (d.params.count("clue")) row.sets.push_back({d.intParam("clueFrame"), paramFlag(records, game, d, "clue")});
  return row;
}

}  // namespace

ItemTargetClip::ItemTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game)
    : ItemTargetClip(s, d, targetSteps(records, game, *d), rewardOf(records, game, *d)) {}

std::vector<stage::ParamDecl> ItemTargetClip::params(int game) {
  using K = stage::ParamDecl::Kind;
  // `end` and `reward` are both optional, so a target can be used without giving anything back.
  return {usesParam(game),
          {"off", K::IntList},
          {"on", K::IntList},
          {"end", K::Frame, true},
          flagParam(game, "shared", true),
          flagParam(game, "clue", true),
          {"clueFrame", K::Frame, true},
          itemParam(game, "reward", true),
          flagParam(game, "rewardTaken", true),
          intParam("retire", true, 1, kMostHotspots)};
}

std::vector<stage::NeededChild> ItemTargetClip::needsOf(const stage::SymbolDef& d) {
  auto n = usesNeeds(d);
  // `pt1` is demanded only when there is a reward and a frame to show it on. With `reward` set and
  // `end` 12, the child needed is `pt1` on frame 12.
  if (d.intParam("reward") && d.intParam("end")) n.push_back({std::to_string(d.intParam("end")), "pt1"});
  return n;
}

// A reward item of 0 means the target gives nothing, so `pt1` is not armed.
void ItemTargetClip::endFrame() {
  if (reward_.item) armPickup(*this, reward_);
}

// ---------------------------------------------------------------------------------------------------
// Openers and scene animations

OpenerClip::OpenerClip(stage::Stage& s, const stage::SymbolDef* d, OpenerRow row)
    : StepClip(s, d, row.steps), row_(std::move(row)) {}

// Reaching one of the `on` frames, where input comes back, counts as the end of the opening; the
// other frames are ignored.
void OpenerClip::frameHook(int frame) {
  if (std::find(row_.steps.on.begin(), row_.steps.on.end(), frame) == row_.steps.on.end()) return;
  finish();
}

// Applies the opener's result to the scene view: retires its own hotspot, starts the follow-up
// child if there is one, then calls endFun. endFrame() repeats this order for a continued game.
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
  // The list's first entry is skipped because it is not compared as a hotspot. With the list {4,
  // 2, 5} and `retire` 4, the search covers 2 and 5, finds nothing and returns. An empty list is
  // searched from begin(), since begin() + 1 would be out of range. Not finding the hotspot means
  // finish() has already done its work.
  if (std::find(l.begin() + (l.empty() ? 0 : 1), l.end(), row_.retire) == l.end()) return;
  // View and game are looked up again inside the callback, because it runs later and either may be
  // gone by then.
  stage().setTimeout(0, [this] {
    auto* view = this->view();
    auto* g = game();
    if (!view || !g) return;
    g->EnabledFunc();
    if (auto shared = sharedItem())
      if (auto* ic = g->icon(shared)) ic->setAlpha(1);
    view->arrSpliceFun(row_.retire);
    // The child's own flag tells whether its animation has already run; without this test it would
    // be played a second time.
    if (!row_.child.empty() && !row_.childOpen.isSet()) view->playSceneChild(row_.child);
    view->endFun();
  }, this);
}

// Turns the params into the opener's row. The first use gets the conditions and the last use gets
// the effect; with a single use both land on the same step.
OpenerRow OpenerClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  auto flag = [&](const char* name) { return paramFlag(records, game, d, name); };
  const int end = d.intParam("end");
  OpenerRow row{.retire = d.intParam("retire"), .child = d.textParam("child"), .childOpen = flag("childOpen")};
  auto uses = usesOf(records, game, d, end);
  // The code below calls front() and back(), so a symbol without uses leaves here with empty
  // steps.
  if (uses.empty()) return row;
  // `shared` and `needs` are attached only when the first use takes an item.
  if (uses.front().item) {
    uses.front().shared = flag("shared");
    uses.front().needs = flag("needs");
  }
  const int hotspot = d.intParam("activates");
  controller::IntList* list = nullptr;
  std::vector<int> listed = intsOf(d, "addsTo");
  if (!listed.empty()) {
    // The first number picks the scene's list and the rest are hotspots: [3, 5, 6] appends 5 and 6
    // to MArr[3]. The number is erased so that it is not added as a hotspot itself.
    list = controller::recordOf(records, game).MArr[listed.front()];
    listed.erase(listed.begin());
  }
  if (hotspot || list)
    uses.back().effect = [hotspot, list, listed](StepClip& c) {
      // Hotspots are appended without looking for duplicates, so the effect should run once per
      // game.
      if (list && c.game()) list->insert(list->end(), listed.begin(), listed.end());
      if (hotspot)
        if (auto* v = room::viewOf(c)) v->addObjFun(hotspot);
    };
  // Must be computed before `uses` is moved into the row on the next line. If the last use goes to
  // frame 8 and `off` is absent, input is switched off on frame 8.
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

SceneAnimationClip::SceneAnimationClip(stage::Stage& s, const stage::SymbolDef* d, SceneAnimationRow row)
    : StepClip(s, d, StepRow{{}, {3}, {row.on}, {{2, row.open}}, row.end}, {1}), row_(std::move(row)) {}

SceneAnimationRow SceneAnimationClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d) {
  // count() comes first because at() throws when the key is absent.
  const bool goesToF2 = d.params.count("goesToF2") && d.params.at("goesToF2").asBool();
  return {.open = paramFlag(records, game, d, "open"), .on = d.intParam("on"), .end = d.intParam("end"),
          .goesToF2 = goesToF2,
          .reward = rewardOf(records, game, d)};
}

std::vector<stage::ParamDecl> SceneAnimationClip::params(int game) {
  using K = stage::ParamDecl::Kind;
  return {flagParam(game, "open"),         {"on", K::Frame},        {"end", K::Frame}, {"goesToF2", K::Bool, true},
          itemParam(game, "reward", true), flagParam(game, "rewardTaken", true)};
}

// Asks for just the end-frame children that endFrame() will use: `mc` for the door, `pt1` for a
// reward.
std::vector<stage::NeededChild> SceneAnimationClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> n;
  const std::string end = std::to_string(d.intParam("end"));
  if (d.params.count("goesToF2") && d.params.at("goesToF2").asBool()) n.push_back({end, "mc"});
  if (d.intParam("reward")) n.push_back({end, "pt1"});
  return n;
}

// Frame 1 is the waiting state. The clip stays there until something else plays it from frame 2,
// where `open` gets set; once that flag is set, a rebuilt clip jumps straight to its last frame.
void SceneAnimationClip::frameHook(int frame) {
  if (frame != 1) return;
  stop();
  if (row_.open.isSet()) gotoAndStop(row_.end);
}

void SceneAnimationClip::endFrame() {
  if (row_.goesToF2) {
    if (auto* mc = child("mc"))
      mc->on(PointerEvent::Tap, kTap, [this](stage::Event&) {
        // The game is fetched at the tap, not when the handler is added, so a missing game simply
        // makes the tap do nothing.
        if (auto* g = game()) g->gotoAndStop("f2");
      });
  }
  if (row_.reward.item) armPickup(*this, row_.reward);
}

// ---------------------------------------------------------------------------------------------------
// Exit door

ExitDoorClip::ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, ExitRow row)
    : StepClip(s, d, row.steps, {row.hideBackFrame, row.overlayFrame}), row_(std::move(row)) {}

// The two tests are independent, so both actions run if the params give the same frame. The clip
// is stopped before the overlay starts so that it does not play on underneath.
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

// Puts an extra step in front of the door's uses that leads from frame 1 to the current stage.
// With uses on frames 2 and 5, `mc` goes to 2, or the step skips to 5 once the first use is done.
// With a single use it skips to `end`.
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

// `mc` on frame 1 belongs to the step rowOf() adds, which is not among the uses, so it is added
// here.
std::vector<stage::NeededChild> ExitDoorClip::needsOf(const stage::SymbolDef& d) {
  auto n = usesNeeds(d);
  n.insert(n.begin(), {"1", "mc"});
  return n;
}

}  // namespace game1

/*
 * Runs pages of the inspect panel where an item is used on frame 1, an optional puzzle follows,
 * and a reward waits on the last frame. PanelItemClip supplies the item step and the reward; the
 * two puzzle pages derive from it and add one hooked stage frame. That frame either skips to the
 * end when the puzzle's flag is set or arms its controls, and solving it sets the flag and plays
 * on towards the reward. Slot clips report back to their page through checks() when they reach
 * frame 2.
 */
#include "game1/pages.h"

#include <utility>

#include "controller/game_controller.h"
#include "controller/records.h"
#include "room/scene.h"

namespace game1 {

using controller::GameController;
using stage::ParamDecl;
using stage::PointerEvent;

// ---------------------------------------------------------------------------------------------------
// Panel pages

PanelItemClip::PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward,
                             std::vector<int> hooks)
    : StepClip(s, d, std::move(row), std::move(hooks)), reward_(std::move(reward)) {}

namespace {

// A page's use: `item` on `mc` sets `done` and goes to frame 2 (playing when `play`), skipping to
// `skipTo` once done; `off` and `on` (lists) switch the input; `end`, the last frame.
StepRow pageSteps(controller::Records& records, int game, const stage::SymbolDef& d) {
  // Using the item leads to frame 2, and once `done` is set the page goes to `skipTo`. For a
  // puzzle page `skipTo` should lead to its stage frame or later, since frameHook() there decides
  // whether the puzzle is still open.
  return StepRow{{Step{.frame = 1, .item = d.intParam("item"), .done = paramFlag(records, game, d, "done"),
                       .skipTo = d.intParam("skipTo"), .go = 2, .play = boolOf(d, "play")}},
                 intsOf(d, "off"), intsOf(d, "on"), {}, d.intParam("end")};
}

std::vector<ParamDecl> pageParams(int game) {
  using K = ParamDecl::Kind;
  return {itemParam(game),          flagParam(game, "done"),          {"skipTo", K::Frame},
          {"play", K::Bool, true},  {"off", K::IntList, true},        {"on", K::IntList, true},
          {"end", K::Frame},        itemParam(game, "reward"),        flagParam(game, "rewardTaken"),
          itemParam(game, "replaces")};
}

// `pt1` is always demanded because the page's reward param is not optional, which is also why
// endFrame() arms it without a test.
std::vector<stage::NeededChild> pageNeeds(const stage::SymbolDef& d) {
  return {{"1", "mc"}, {frameName(d.intParam("end")), "pt1"}};
}

}  // namespace

PanelItemClip::PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game)
    : PanelItemClip(s, d, pageSteps(records, game, *d), rewardOf(records, game, *d)) {}

std::vector<stage::ParamDecl> PanelItemClip::params(int game) { return pageParams(game); }

std::vector<stage::NeededChild> PanelItemClip::needsOf(const stage::SymbolDef& d) { return pageNeeds(d); }

void PanelItemClip::endFrame() { armPickup(*this, reward_); }

WheelPuzzleClip::WheelPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward,
                                 WheelRow wheels)
    : PanelItemClip(s, d, std::move(row), std::move(reward), {wheels.stage}), wheels_(std::move(wheels)) {}

// Arms the knobs when the stage frame is reached, or passes over the puzzle if it was solved
// before. The return after the jump matters: the loop below would otherwise look for knobs on the
// last frame.
void WheelPuzzleClip::frameHook(int frame) {
  if (frame != wheels_.stage) return;
  stop();
  if (wheels_.solved.isSet()) {
    gotoAndStop(steps().end);
    return;
  }
  for (int n = 1; n <= wheels_.wheels; ++n)
    if (auto* b = child("d" + std::to_string(n))) {
      // Leaves the knob's number on the clip as a property; the handler below uses its own
      // captured `n`.
      b->props()["num"] = stage::Value(n);
      b->on(PointerEvent::Tap, kTap, [this, n](stage::Event&) { turn(n); });
    }
}

// Moves wheel `n` one face on, then tests the whole set. With three wheels and target 7, faces 7,
// 6, 7 become 7, 7, 7 on a tap of knob 2 and the puzzle is solved.
void WheelPuzzleClip::turn(int n) {
  if (auto* w = clip("m" + std::to_string(n)))
    if (w->currentFrame() < w->totalFrames()) w->gotoAndStop(w->currentFrame() + 1);
  for (int k = 1; k <= wheels_.wheels; ++k) {
    auto* w = clip("m" + std::to_string(k));
    // A missing wheel counts as a wrong face, so an incomplete page never solves itself.
    if (!w || w->currentFrame() != wheels_.target) return;
  }
  // Knobs are released first, so taps while the page plays on cannot run the success steps again.
  for (int k = 1; k <= wheels_.wheels; ++k)
    if (auto* b = child("d" + std::to_string(k))) b->off(PointerEvent::Tap, kTap);
  wheels_.solved.set();
  if (auto* g = game()) {
    g->loopFun();
    if (wheels_.effect) wheels_.effect(*g);
  }
  // `playFrom` is a label here, not a frame number; the string_view selects that form of the call.
  gotoAndPlay(std::string_view(wheels_.playFrom));
}

PieceSlotPuzzleClip::PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, StepRow row, Reward reward,
                                         SlotRow slots)
    : PanelItemClip(s, d, std::move(row), std::move(reward), {slots.stage}), slots_(std::move(slots)) {}

// Restores the slots from their flags before accepting new pieces. Filled slots go to their last
// frame, which shows them as already placed.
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
  // Sending a slot to its last frame can run its frame 2 script, which calls checks(). If the
  // flags were all set but `all` was not, that call moves this page on, so `mc2` must not be armed
  // afterwards.
  if (disposed() || currentFrame() != frame) return;
  if (auto* mc2 = child("mc2")) mc2->on(PointerEvent::Tap, kTap, [this](stage::Event&) { place(); });
}

// Puts one selected piece into the first free slot. With s1 filled and a count of 2, the tap fills
// s2 and leaves 1.
void PieceSlotPuzzleClip::place() {
  auto* g = game();
  if (!g || !selected(slots_.item)) return;
  // Each placement deselects the piece, so the next one is placed by selecting it again.
  g->clearSelection();
  for (std::size_t i = 0; i < slots_.filled.size(); ++i) {
    if (slots_.filled[i].isSet()) continue;
    // The flag is set before the slot is sent to frame 2, because the script there calls checks(),
    // which reads these flags. The count is lowered before BtextFun for the same kind of reason:
    // the game is told after the number has changed.
    slots_.filled[i].set();
    *slots_.count -= 1;
    g->BtextFun();
    if (auto* s = clip("s" + std::to_string(i + 1))) s->gotoAndStop(2);
    return;
  }
}

// Called by each slot that reaches frame 2, so it may run several times for one page. The test of
// `all` lets just one of those calls start the closing animation.
void PieceSlotPuzzleClip::checks() {
  for (const auto& f : slots_.filled)
    if (!f.isSet()) return;
  if (slots_.all.isSet()) return;
  slots_.all.set();
  gotoAndPlay(slots_.playFrom);
}

// A slot is passive: frame 1 is empty, frame 2 is filled. The cast lets the clip sit under another
// kind of parent, where it merely stops.
PieceSlotClip::PieceSlotClip(stage::Stage& s, const stage::SymbolDef* d) : GameClip(s, d) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] {
    stop();
    if (auto* p = dynamic_cast<PieceSlotPuzzleClip*>(parent())) p->checks();
  });
}

// Reads the page's common params and the wheels' own from the same symbol, then hands over to the
// row constructor.
WheelPuzzleClip::WheelPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, int game)
    : WheelPuzzleClip(s, d, pageSteps(records, game, *d), rewardOf(records, game, *d),
                      WheelRow{.stage = d->intParam("stage"), .wheels = d->intParam("wheels"),
                               .target = d->intParam("target"), .solved = paramFlag(records, game, *d, "solved"),
                               .effect = successEffectOf(records, game, *d), .playFrom = d->textParam("playFrom")}) {}

// Adds the wheel params to the common ones. `wheels` and `target` start at 1, since the success
// test passes at once with no wheels and frames are counted from 1.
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
  // Knobs and wheels come in pairs: with `wheels` 3 the stage frame needs d1 to d3 and m1 to m3.
  for (int k = 1; k <= d.intParam("wheels"); ++k) {
    n.push_back({frameName(d.intParam("stage")), "d" + std::to_string(k)});
    n.push_back({frameName(d.intParam("stage")), "m" + std::to_string(k)});
  }
  return n;
}

PieceSlotPuzzleClip::PieceSlotPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records,
                                         int game)
    : PieceSlotPuzzleClip(s, d, pageSteps(records, game, *d), rewardOf(records, game, *d), [&] {
        SlotRow r{.stage = d->intParam("slots"), .all = paramFlag(records, game, *d, "all"),
                  .count = controller::recordOf(records, game).count, .item = d->intParam("piece"),
                  .playFrom = d->intParam("playFrom")};
        // Order is meaningful: the first name is the flag of s1, the second that of s2. Reordering
        // the param would show saved pieces in other slots.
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

// The number of slots is the number of names in `filled`, so adding a flag there also requires
// another slot clip on the stage frame.
std::vector<stage::NeededChild> PieceSlotPuzzleClip::needsOf(const stage::SymbolDef& d) {
  auto n = pageNeeds(d);
  const std::string slots = frameName(d.intParam("slots"));
  n.push_back({slots, "mc2"});
  for (std::size_t k = 1; k <= textsOf(d, "filled").size(); ++k) n.push_back({slots, "s" + std::to_string(k)});
  return n;
}

}  // namespace game1

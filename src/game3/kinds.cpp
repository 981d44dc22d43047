/*
 * Gives game 3's clips their behaviour by hanging scripts on numbered or labelled frames of their
 * timelines; the rows passed to the constructors supply items, flags and frames. Targets wait on a
 * stopped frame for a tap or an item, record the progress in a flag, then play on, and later
 * frames give input back and arm the reward. Because the flag is set before the animation runs, a
 * clip shown again can jump straight to its finished frame. The exit works as a pair: the lock, a
 * child of the door, restarts its parent's timeline at the escape frame. The rotation puzzle and
 * the inventory strip move their pieces with tweens and keep input off until each tween has ended.
 */
#include "game3/kinds.h"

#include <cmath>

#include "controller/game_controller.h"
#include "room/scene.h"

namespace game3 {

using stage::Clip;
using stage::Event;
using stage::PointerEvent;
using stage::Value;

namespace {

// Pause between the last piece of the rotation puzzle coming to rest and the opening animation;
// input stays off throughout.
constexpr stage::Ms kOpenDelay = 200;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Targets

TwoStageTargetClip::TwoStageTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, TwoStageRow row)
    : G3Clip(s, d, records), row_(row) {
  // Frame 2 is played from the fade's end callback, so the picture d1 is fully in before the
  // timeline moves on.
  addFrameScript(1, [this] {
    Hcount1 = row_.item1;
    awaitItem(used(row_.item1), row_.wait, "mc1", row_.item1, hitFlag(row_.item1),
              [this] { fadeIn("d1", [this] { gotoAndPlay(2); }); }, "d1");
  });
  addFrameScript(row_.on1, [this] { inputOn(); });
  // The second stage mirrors the first, but its finished frame is `last` and it plays on from the
  // label `second` instead of frame 2.
  addFrameScript(row_.wait, [this] {
    Hcount2 = row_.item2;
    awaitItem(used(row_.item2), row_.last, "mc2", row_.item2, hitFlag(row_.item2),
              [this] { fadeIn("d2", [this] { gotoAndPlay(row_.second); }); }, "d2");
  });
  addFrameScript(row_.on2, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
  expose("Hcount1", [this] { return Value(Hcount1); });
  expose("Hcount2", [this] { return Value(Hcount2); });
}

DoubleUseTargetClip::DoubleUseTargetClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, DoubleUseRow row)
    : G3Clip(s, d, records), row_(std::move(row)) {
  addFrameScript(1, [this] {
    stop();
    Hcount1 = row_.item;
    // Both flags are needed for the finished look. With only `first` set the clip stays here with
    // its tap armed, and the next use takes the second branch of use().
    if (row_.first.isSet() && row_.second.isSet()) {
      gotoAndStop(row_.last);
      return;
    }
    onTap("mc1", [this] {
      if (selected(row_.item)) use();
    });
  });
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
  expose("Hcount1", [this] { return Value(Hcount1); });
}

// Spends the item in two steps, with `first` deciding which one this is. Without a game it returns
// before touching a flag, so no use is lost. Neither branch gives input back itself: that is left
// to the frames the lamps s1 and s2 lead to, a ChildAnimClip's `cue` or the target's own `on`.
void DoubleUseTargetClip::use() {
  auto* g = game();
  if (!g) return;
  if (!row_.first.isSet()) {
    row_.first.set();
    release(row_.item, 0);
    g->DisabledFunc();
    if (auto* s1 = clip("s1")) s1->gotoAndPlay(2);
    return;
  }
  row_.second.set();
  release(row_.item);
  g->coomonremo();
  g->DisabledFunc();
  if (auto* s2 = clip("s2")) s2->gotoAndPlay(2);
}

ChildAnimClip::ChildAnimClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ChildAnimRow row) : G3Clip(s, d, records) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(row.last, [this] { stop(); });
  // The row is captured by value because the constructor's parameter is gone by the time the frame
  // plays. An item of 0 skips the icon and the input; `playsParent` is tested separately, so a row
  // may do either or both.
  addFrameScript(row.cue, [this, row] {
    if (row.item) {
      inputOn();
      if (auto* ic = icon(row.item)) ic->setAlpha(1);
    }
    if (row.playsParent)
      if (auto* p = parent()) p->gotoAndPlay(2);
  });
}

OpenerClip::OpenerClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, OpenerRow row) : G3Clip(s, d, records) {
  addFrameScript(1, [this, row] {
    Hcount1 = row.item;
    awaitItem(used(row.item), row.last, "mc1", row.item, hitFlag(row.item), [this, row] {
      // The hotspot is added at the moment of use, not on the `last` frame, so showing the
      // finished look again does not add it a second time.
      if (auto* v = view()) v->addObjFun(row.hotspot);
      fadeIn("d1", [this] { gotoAndPlay(2); });
    }, "d1");
  });
  addFrameScript(row.on, [this] { inputOn(); });
  addFrameScript(row.last, [this] { stop(); });
  expose("Hcount1", [this] { return Value(Hcount1); });
}

EventAnimationClip::EventAnimationClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, EventAnimRow row) : G3Clip(s, d, records) {
  addFrameScript(1, [this, row] {
    stop();
    if (row.started.isSet()) {
      gotoAndStop(row.last);
      return;
    }
    // Set before playing, so an animation left halfway counts as seen and the next showing goes to
    // `last`.
    row.started.set();
    inputOff();
    gotoAndPlay(2);
  });
  addFrameScript(row.on, [this] { inputOn(); });
  addFrameScript(row.last, [this] { stop(); });
}

// Holds frame 1 and accepts input on the clip itself; it registers no handler of its own.
ClickableClip::ClickableClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records) : G3Clip(s, d, records) {
  addFrameScript(1, [this] {
    stop();
    setInputEnabled(true);
  });
}

// ---------------------------------------------------------------------------------------------------
// Rotation puzzle

RotationPuzzleClip::RotationPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, RotationRow row)
    : G3Clip(s, d, records), row_(std::move(row)) {
  addCloseUp([this] { return row_.solved.isSet(); }, row_.last, [this] { startFun(); });
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
  expose("mclip", [this] { return Value(mclip); });
  expose("curpos", [this] { return Value(curpos); });
}

// Rounds before converting to int, because a tween may end a fraction off: 89.9999 must read as
// 90, where plain truncation would give 89 and the test against 0 could fail in the same way.
int RotationPuzzleClip::angle(const stage::DisplayObject& piece) {
  return static_cast<int>(stage::DisplayObject::normaliseRotation(std::round(piece.rotation())));
}

// Puts the pieces at their start angles and arms their taps. Turns made earlier are not stored, so
// an unsolved puzzle begins afresh. Pieces count from 1, the list from 0: m1 takes start[0].
void RotationPuzzleClip::startFun() {
  for (int i = 1; i <= static_cast<int>(row_.start.size()); ++i) {
    auto* m = child("m" + std::to_string(i));
    if (!m) continue;
    m->setRotation(row_.start[i - 1]);
    m->on(PointerEvent::Tap, "m_fun", [this, i](Event&) { m_fun(i); });
  }
}

void RotationPuzzleClip::m_fun(int i) {
  auto* m = child("m" + std::to_string(i));
  if (!m) return;
  mclip = i;
  // The target is worked out from the angle at rest, which is why input goes off for the turn: a
  // tap halfway through a 90 degree step would read 45 and aim at 135, off the grid.
  curpos = angle(*m) + row_.step;
  inputOff();
  stage::TweenTo to;
  to.rotation = curpos;
  stage().tween(*m, row_.seconds, to, stage::Ease::QuadOut, [this] { endFun1(); });
}

// Runs after every turn. Input comes back first, so the early return leaves the puzzle playable.
// It is solved when every piece reads 0: with step 90, a piece starting at 90 needs three taps. A
// missing piece counts as not solved.
void RotationPuzzleClip::endFun1() {
  inputOn();
  const int n = static_cast<int>(row_.start.size());
  for (int i = 1; i <= n; ++i) {
    auto* m = child("m" + std::to_string(i));
    if (!m || angle(*m) != 0) return;
  }
  // Saved before the pause and the opening, so leaving during either keeps the puzzle solved. The
  // taps come off and input goes off again, to return on the `on` frame.
  row_.solved.set();
  for (int i = 1; i <= n; ++i)
    if (auto* m = child("m" + std::to_string(i))) m->off(PointerEvent::Tap, "m_fun");
  inputOff();
  later(kOpenDelay, [this] { gotoAndPlay(3); });
}

// ---------------------------------------------------------------------------------------------------
// Panel pages

PanelItemClip::PanelItemClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, PanelItemRow row) : G3Clip(s, d, records), row_(row) {
  // With no item to use, the page has a single working frame and offers its item at once;
  // otherwise frame 1 waits for the item and frame 2 makes the offer.
  if (row_.use == 0) {
    addFrameScript(1, [this] { rewardFrame(); });
  } else {
    addFrameScript(1, [this] {
      Hcount1 = row_.use;
      Bcount2 = row_.item;
      awaitItem(used(row_.use), 2, "mc1", row_.use, hitFlag(row_.use), [this] {
        fadeIn("d1", [this] {
          // This clip has no frame that gives input back, so the end of the fade does it before
          // showing the reward.
          inputOn();
          gotoAndStop(2);
        });
      }, "d1");
    });
    addFrameScript(2, [this] { rewardFrame(); });
  }
  expose("Hcount1", [this] { return Value(Hcount1); });
  expose("Bcount2", [this] { return Value(Bcount2); });
}

// Shared by both layouts. It sets Bcount2 itself, since with `use` 0 no other script does, and the
// reward takes the place of the inspected item `old`.
void PanelItemClip::rewardFrame() {
  stop();
  Bcount2 = row_.item;
  armReward(room::Reward{.item = row_.item, .replaces = row_.old});
}

ClueRevealClip::ClueRevealClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ClueRevealRow row) : G3Clip(s, d, records) {
  // The flag is not tested: every showing offers the tap and replays the reveal.
  addFrameScript(1, [this, flag = row.flag] {
    stop();
    if (auto* mc = child("mc1"))
      mc->on(PointerEvent::Tap, "reveal", [this, flag](Event&) {
        flag.set();
        gotoAndPlay(2);
      });
  });
  addFrameScript(row.off, [this] { inputOff(); });
  addFrameScript(row.on, [this] { inputOn(); });
  addFrameScript(row.last, [this] { stop(); });
}

// ---------------------------------------------------------------------------------------------------
// Exit

ExitDoorClip::ExitDoorClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ExitDoorRow row) : G3Clip(s, d, records) {
  addFrameScript(1, [this, row] {
    stop();
    // `used` is set by the lock, so a door built after the exit was used skips the escape and goes
    // to the ending.
    if (row.used.isSet()) gotoAndStop(row.ending);
  });
  // Entered from the lock's last frame. It takes away the side arrows and the way back, so the
  // player cannot leave the scene while the door plays on to the overlay.
  addFrameScript(row.escape, [this] {
    auto* g = game();
    if (!g) return;
    g->DisabledFunc();
    if (auto* r = g->Right_btn()) r->setVisible(false);
    if (auto* l = g->Left_btn()) l->setVisible(false);
    showBack(false);
  });
  addFrameScript(row.overlay, [this] {
    stop();
    room::startCompletionOverlay(*this);
  });
  addFrameScript(row.ending, [this] {
    stop();
    auto* g = game();
    if (!g) return;
    // A continued game whose exit was used ends here, while the game is still being resumed: finish
    // after the resume has returned, so that the tick it starts is stopped with the others and the
    // scene is removed outside its own frame scripts.
    stage().setTimeout(0, [g] { room::showFinalPages(*g); }, g);  // dropped with the game if it is removed first
  });
}

ExitLockClip::ExitLockClip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, ExitLockRow row) : G3Clip(s, d, records) {
  addFrameScript(1, [this, row] {
    Hcount1 = row.item;
    // `used` serves both as the test for the finished look and as the flag the item sets; the door
    // reads the same flag on its frame 1.
    awaitItem(row.used.isSet(), row.last, "mc1", row.item, row.used, [this, row] {
      if (auto* v = view()) v->arrSpliceFun(row.hotspot);
      inputOff();
      gotoAndPlay(2);
    });
  });
  addFrameScript(row.last, [this, row] {
    stop();
    // Only the lock's own animation starts the escape; shown as a done look it stays still.
    if (enteredByPlayback())
      if (auto* door = parent()) door->gotoAndPlay(row.escape);
  });
  expose("Hcount1", [this] { return Value(Hcount1); });
}

// ---------------------------------------------------------------------------------------------------
// Scrolling strip

InventoryStrip::InventoryStrip(stage::Stage& s, const stage::SymbolDef* d, controller::Records& records, StripRow row) : G3Clip(s, d, records), row_(row) {
  addFrameScript(1, [this] {
    stop();
    attach();
  });
}

// Arms the arrows that can act at the present position, and runs again after each scroll because
// that position has changed: at `lowest` the up arrow is not armed until a scroll down has ended.
// The handlers test again, since they outlive the position they were armed at.
void InventoryStrip::attach() {
  auto* c = content();
  if (!c) return;
  if (auto* up = child("Up_Arr"); up && c->y() > row_.lowest)
    up->on(PointerEvent::Press, "upFun", [this](Event&) {
      // The position before the step is tested. With step 80 and lowest -240, y goes 0, -80, -160,
      // -240 and stops; a lowest of -200 allows the same three steps.
      if (auto* cc = content(); cc && cc->y() > row_.lowest) scroll(-row_.step);
    });
  if (auto* down = child("Down_Arr"); down && c->y() <= 0)
    down->on(PointerEvent::Tap, "downFun", [this](Event&) {
      if (auto* cc = content(); cc && cc->y() < 0) scroll(row_.step);
    });
}

// Moves the content by `by` px, negative for up. Input is off during the tween, so no second
// scroll starts from a position in between, which would leave the content out of step.
void InventoryStrip::scroll(double by) {
  auto* c = content();
  if (!c) return;
  inputOff();
  stage::TweenTo to;
  to.y = c->y() + by;
  stage().tween(*c, row_.seconds, to, stage::Ease::QuadOut, [this] {
    inputOn();
    attach();
  });
}

}  // namespace game3

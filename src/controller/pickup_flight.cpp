/*
 * Runs a pickup as a chain of tweens in which each end callback starts the next leg, and both
 * kinds of pickup end in forloop2 and then funloop. The record's list changes at the start, while
 * the strip is laid out only on landing. The callbacks fetch the clips from the controller again,
 * since a frame may lack them by then. Input comes back when the last pulse ends.
 */
#include "controller/pickup_flight.h"

#include "controller/game_controller.h"

namespace controller {

using stage::Clip;

namespace {
constexpr double kOffStrip = -500;
constexpr stage::Point kMiddle{390, 200};
constexpr stage::Point kStripEntry{40, 90};
constexpr double kIconRest = 74.2;  // the new icon's y in the strip
}  // namespace

void PickupFlight::start() {
  game_.DisabledFunc();
  game_.playSound("object");
}

void PickupFlight::subtakeInv(int id) {
  start();
  RecordView rec = game_.record();
  // The new id goes first because funloop takes the front of the list as the icon to pulse.
  rec.array.insert(rec.array.begin(), id);
  game_.clearSelection();
  if (auto* ic = game_.icon(id)) ic->setY(kIconRest);

  Clip* pic = game_.called();
  Clip* flash = game_.drops();
  if (!pic || !flash) {  // not on a scene frame: lay out and give input back at once
    game_.loopFun();
    game_.EnabledFunc();
    return;
  }
  stage::Stage& st = game_.stage();
  const stage::Point at = game_.stageToLocal(st.lastPointer());
  pic->setAlpha(1);
  pic->setVisible(true);
  pic->gotoAndStop(id);
  pic->setPosition(at.x, at.y);
  pic->setScale(0);
  flash->setPosition(kMiddle.x, kMiddle.y);
  flash->setAlpha(0);
  flash->setScale(1.2);

  if (auto* c = game_.content()) {
    stage::TweenTo top;
    top.y = 0;
    st.tween(*c, 0.2, top);
  }
  // Both tweens of the first leg end here: the first raises zm to 1 and returns, the second makes
  // it 2 and goes on. Resetting zm lets the next pickup count from 0.
  auto join = [this] {
    if (++zm < 2) return;
    zm = 0;
    Clip* p = game_.called();
    Clip* f = game_.drops();
    if (!p || !f) return;
    f->setPosition(p->x(), p->y());
    f->setScale(1.2);
    stage::TweenTo bounce;
    bounce.alpha = 1;
    bounce.scale(1);
    game_.stage().tween(*f, 0.3, bounce, stage::Ease::BounceOut, [this] {
      game_.stage().setTimeout(100, [this] {
        if (auto* f2 = game_.drops()) f2->setX(kOffStrip);
        // Input has no nesting count, so this repeated switch-off is still undone by the one
        // EnabledFunc in funloop.
        game_.DisabledFunc();
        Clip* p2 = game_.called();
        if (!p2) return;
        game_.stage().tween(*p2, 0.4, stage::TweenTo{}.moveTo(kStripEntry.x, kStripEntry.y).scale(0.4),
                            stage::Ease::SineIn, [this] {
                              if (auto* p3 = game_.called()) forloop2(*p3);
                            });
      }, &game_);
    });
  };
  stage::TweenTo fade;
  fade.alpha = 0.7;
  st.tween(*flash, 0.3, fade, stage::Ease::QuadOut, join);
  st.tween(*pic, 0.3, stage::TweenTo{}.moveTo(kMiddle.x, kMiddle.y).scale(1.5), stage::Ease::QuadOut, join);
}

// Neither the list nor the count changes here; the badge catches up when forloop2 calls BtextFun.
void PickupFlight::subtakeInv1(int id) {
  start();
  game_.clearSelection();
  Clip* pic = game_.called();
  if (!pic) {
    game_.EnabledFunc();
    return;
  }
  pic->setAlpha(1);
  pic->setVisible(true);
  pic->gotoAndStop(id);
  pic->setPosition(kMiddle.x, kMiddle.y);
  pic->setScale(1);
  if (auto* f = game_.drops()) f->setPosition(kMiddle.x, kMiddle.y);
  game_.stage().tween(*pic, 0.4, stage::TweenTo{}.scale(1.8), stage::Ease::QuadOut, [this] {
    Clip* p = game_.called();
    if (!p) return;
    game_.stage().tween(*p, 0.4, stage::TweenTo{}.scale(1), stage::Ease::QuadOut, [this] {
      if (auto* p2 = game_.called()) forloop2(*p2);
    });
  });
}

// The picture keeps its frame, from which funloop tells which item landed. BtextFun runs first so
// that a counted item at 0 has left the list before the layout and the pulse.
void PickupFlight::forloop2(Clip& picture) {
  picture.setX(kOffStrip);
  picture.setScale(1);
  if (auto* f = game_.drops()) f->setX(kOffStrip);
  game_.BtextFun();
  funloop();
}

void PickupFlight::funloop() {
  game_.loopFun();
  RecordView rec = game_.record();
  Clip* pic = game_.called();
  Clip* pulse = nullptr;
  stage::Ease ease = stage::Ease::BounceOut;
  double from = 0.8;
  // With countedItem 34 and the picture on frame 34, icon 34 grows from 0.4; another picture makes
  // the front icon bounce from 0.8.
  if (rec.countedItem != 0 && pic && pic->currentFrame() == rec.countedItem) {
    pulse = game_.icon(rec.countedItem);
    ease = stage::Ease::QuadOut;
    from = 0.4;
  } else if (!rec.array.empty()) {
    pulse = game_.icon(rec.array.front());
  }
  if (!pulse) {
    game_.EnabledFunc();
    return;
  }
  pulse->setScale(from);
  game_.stage().tween(*pulse, 0.5, stage::TweenTo{}.scale(1), ease, [this] { game_.EnabledFunc(); });
}

}  // namespace controller

/*
 * Runs a two-tap swap in which clips slide but keep their numbers and homes. arm() records each
 * piece's resting pose and its tap listener. tap() then fills first_ and second_, and a set
 * second_ turns further taps away while the two slides run. Both tweens end in landed(), which
 * puts the clips back home, exchanges their frames and clears the pick before it reports the swap.
 */
#include "room/swaps.h"

#include <utility>

namespace room {

using stage::PointerEvent;
using stage::Value;

namespace {
constexpr double kSlide = 0.4;  // seconds
}  // namespace

std::function<bool(int a, int b)> gridNeighbours(int pieces, int columns) {
  return [pieces, columns](int a, int b) {
    const int c = (a - 1) % columns;
    // Column checks stop a row from wrapping: with 9 pieces in 3 columns, piece 3 has c = 2, so 4
    // is refused while 2 and 6 are accepted.
    return (c > 0 && b == a - 1) || (c < columns - 1 && b == a + 1 && b <= pieces) || (b == a - columns && b >= 1) ||
           (b == a + columns && b <= pieces);
  };
}

std::function<bool(int a, int b)> ringNeighbours(int pieces) {
  return [pieces](int a, int b) {
    // Adding `pieces` keeps the remainder from going negative: for a = 1, b = 6 of 6 it is 1, so
    // the ends of the ring meet.
    const int d = (a - b + pieces) % pieces;
    return d == 1 || d == pieces - 1;
  };
}

SwapSet::SwapSet(stage::Clip& owner, SwapPieces row) : owner_(owner), row_(std::move(row)), home_(row_.pieces + 1) {}

void SwapSet::expose() {
  auto name = [](int i) { return i ? Value("m" + std::to_string(i)) : Value(); };
  owner_.expose("temp", [this, name] { return name(first_); });
  owner_.expose("secondclip", [this, name] { return name(second_); });
  owner_.expose("correctCount", [this] { return Value(slides_); });
}

void SwapSet::clear() { first_ = second_ = slides_ = 0; }

void SwapSet::arm(const std::vector<int>& faces) {
  for (int i = 1; i <= row_.pieces; ++i) {
    auto* m = piece(i);
    if (!m) continue;
    m->gotoAndStop(faces[i - 1]);
    // Homes are read from where the pieces stand now, so arming belongs to a moment when none is
    // sliding.
    home_[i] = {m->x(), m->y(), m->rotation()};
    m->setGlow(std::nullopt);
    m->on(PointerEvent::Tap, row_.tap, [this, i](stage::Event&) { tap(i); });
  }
}

void SwapSet::disarm() {
  for (int i = 1; i <= row_.pieces; ++i)
    if (auto* m = piece(i)) m->off(PointerEvent::Tap, row_.tap);
}

void SwapSet::tap(int i) {
  if (second_ || i == first_) return;
  if (!first_) {
    first_ = i;
    if (auto* m = piece(i)) m->setGlow(row_.glow);
    return;
  }
  // A tap on a piece that is no neighbour keeps the first pick and its glow.
  if (!row_.neighbours(first_, i)) return;
  second_ = i;
  auto* a = piece(first_);
  auto* b = piece(second_);
  if (!a || !b) return;
  b->setGlow(row_.glow);
  faceFirst_ = a->currentFrame();
  faceSecond_ = b->currentFrame();
  if (row_.sliding) row_.sliding(first_, second_);
  auto toward = [](const Home& h) {
    auto to = stage::TweenTo{}.moveTo(h.x, h.y);
    to.rotation = h.rot;
    return to;
  };
  owner_.stage().tween(*a, kSlide, toward(home_[second_]), stage::Ease::QuadOut, [this] { landed(); });
  owner_.stage().tween(*b, kSlide, toward(home_[first_]), stage::Ease::QuadOut, [this] { landed(); });
}

void SwapSet::landed() {
  // The first slide to end is only counted; the work waits for the second.
  if (++slides_ < 2) return;
  for (int i : {first_, second_})
    if (auto* m = piece(i)) {
      m->setPosition(home_[i].x, home_[i].y);
      m->setRotation(home_[i].rot);
      m->setGlow(std::nullopt);
    }
  // With faces 4 and 7 at the start, the first piece now shows 7 and the second 4.
  if (auto* a = piece(first_)) a->gotoAndStop(faceSecond_);
  if (auto* b = piece(second_)) b->gotoAndStop(faceFirst_);
  // Cleared before the callback, so swapped() finds no pick and taps are accepted again.
  clear();
  if (row_.swapped) row_.swapped();
}

}  // namespace room

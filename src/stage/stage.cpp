/*
 * Runs the display list in time: builds clips from library symbols, fires timers, ends tweens,
 * ticks frames and sends pointer events to listeners. Time moves through advance, which takes the
 * earliest due event, sets now_ to it and runs its callback before looking for the next. Creation,
 * advancing and pointer handling run inside step, because scripts and listeners may remove objects
 * that are still in use; retire parks those in graveyard_ and finishStep lets them go. Timers and
 * tweens draw their order from the shared counter seq_, which settles ties at one instant.
 */
#include "stage/stage.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace stage {

double ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::SineIn: return 1 - std::cos(t * 3.14159265358979323846 / 2);
    // Four parabolas joined end to end, each touching 1 at its edges. For t = 0.5 the second
    // applies: t becomes 0.5 - 1.5 / 2.75 = -0.04545, and 7.5625 * t * t + 0.75 gives 0.765625.
    case Ease::BounceOut: {
      const double n = 7.5625, d = 2.75;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
      if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
      t -= 2.625 / d;
      return n * t * t + 0.984375;
    }
  }
  return t;
}

// ---- ClassRegistry ------------------------------------------------------------------------------

void ClassRegistry::add(const std::string& name, ClipFactory make, std::vector<NeededChild> needs) {
  // Replaces the whole entry, so adding a name again drops whatever declareParams stored for it.
  classes_[name] = ClassInfo{std::move(make), std::move(needs)};
}

// Has to follow add for the same name; for a name not yet registered the declaration is silently
// dropped.
void ClassRegistry::declareParams(const std::string& name, std::vector<ParamDecl> params,
                                  std::function<std::vector<NeededChild>(const SymbolDef&)> paramNeeds) {
  auto it = classes_.find(name);
  if (it == classes_.end()) return;
  it->second.params = std::move(params);
  it->second.paramNeeds = std::move(paramNeeds);
}

void ClassRegistry::declareParams(const std::string& name,
                                  ScopedParams paramsOf,
                                  std::function<std::vector<NeededChild>(const SymbolDef&)> paramNeeds) {
  auto it = classes_.find(name);
  if (it == classes_.end()) return;
  it->second.paramsOf = std::move(paramsOf);
  it->second.paramNeeds = std::move(paramNeeds);
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

// ---- Stage --------------------------------------------------------------------------------------

Stage::Stage(const Library& library, const ClassRegistry& registry) : library_(library), registry_(registry) {}

Stage::~Stage() {
  // Break every reference from callbacks into the display list before the objects go.
  timers_.clear();
  tweens_.clear();
  if (root_) root_->disposeTree();
  graveyard_.clear();
}

// Returns null for an unknown symbol. The frame scripts do not run here: new clips are gathered in
// created, and the caller passes that list to runCreated once the tree is built.
std::shared_ptr<DisplayObject> Stage::instantiate(const std::string& symbolName, std::vector<std::weak_ptr<Clip>>& created) {
  const SymbolDef* def = library_.find(symbolName);
  if (!def) {
    spdlog::error("no symbol named \"{}\"", symbolName);
    return nullptr;
  }
  if (def->kind == SymbolDef::Kind::Text) return std::make_shared<TextField>(*this, def);
  std::shared_ptr<Clip> clip;
  if (!def->className.empty()) {
    const ClassInfo* info = registry_.find(def->className);
    if (!info) {
      spdlog::error("symbol \"{}\": class \"{}\" is not registered", symbolName, def->className);
    } else {
      clip = info->make(*this, def);
    }
  }
  // An unregistered class, or a factory that returned null, still yields a plain clip, so the
  // symbol shows without its behaviour.
  if (!clip) clip = std::make_shared<Clip>(*this, def);
  clip->setName(symbolName);
  // Pushed before buildInitial adds the children, so a parent stands ahead of its descendants in
  // the list.
  created.push_back(clip);
  clip->buildInitial(created);
  return clip;
}

// Gives null for an unknown symbol and also for a text symbol. The clip comes back without a
// parent, its first-frame scripts already run.
std::shared_ptr<Clip> Stage::create(const std::string& symbol) {
  std::vector<std::weak_ptr<Clip>> created;
  auto obj = instantiate(symbol, created);
  auto clip = std::dynamic_pointer_cast<Clip>(obj);
  if (!clip) return nullptr;
  step([&] { clip->runCreated(created); });
  return clip;
}

Clip& Stage::start(const std::string& rootSymbol) {
  std::vector<std::weak_ptr<Clip>> created;
  auto obj = instantiate(rootSymbol, created);
  root_ = std::dynamic_pointer_cast<Clip>(obj);
  // Without a usable root symbol an empty clip stands in, so the returned reference is valid.
  if (!root_) root_ = std::make_shared<Clip>(*this, nullptr);
  noteChange();
  step([&] { root_->runCreated(created); });
  return *root_;
}

// The object must already be marked disposed, since the filters below go by that flag. They sweep
// every timer and tween, so those of disposed descendants leave in the same pass.
void Stage::retire(std::shared_ptr<DisplayObject> obj) {
  // Timers and tweens aimed at a disposed object go with it.
  std::erase_if(timers_, [](const Timer& t) {
    // The flag tells a timer made without an owner, which stays, from one whose owner has since
    // been destroyed; both have an empty weak pointer.
    if (!t.owned) return false;
    auto o = t.owner.lock();
    return !o || o->disposed();
  });
  std::erase_if(tweens_, [](const Tween& t) {
    auto o = t.obj.lock();
    return !o || o->disposed();
  });
  graveyard_.push_back(std::move(obj));
  if (depth_ == 0) finishStep();
}

// Steps nest: a listener that calls create enters a second one, and the graveyard is left alone
// when that inner step returns.
void Stage::step(const std::function<void()>& fn) {
  ++depth_;
  fn();
  --depth_;
  if (depth_ == 0) finishStep();
}

void Stage::finishStep() {
  // The list is moved out first, so a destructor that retires something more does not alter the
  // vector being emptied.
  auto dead = std::move(graveyard_);
  graveyard_.clear();
  dead.clear();
}

TimerId Stage::setInterval(Ms period, std::function<void()> fn, DisplayObject* owner) {
  // A period of 0 would leave the timer due at the same instant after each run, and the loop in
  // advance would not end.
  period = std::max<Ms>(period, 1);
  TimerId id = nextTimer_++;
  Timer t{id, now_ + period, period, seq_++, std::move(fn), {}, owner != nullptr};
  if (owner) t.owner = owner->weak_from_this();
  timers_.push_back(std::move(t));
  return id;
}

TimerId Stage::setTimeout(Ms delay, std::function<void()> fn, DisplayObject* owner) {
  TimerId id = nextTimer_++;
  // Period 0 marks a one-shot. A zero or negative delay is due now, so a timeout set from a
  // callback during advance still runs within that same advance.
  Timer t{id, now_ + std::max<Ms>(delay, 0), 0, seq_++, std::move(fn), {}, owner != nullptr};
  if (owner) t.owner = owner->weak_from_this();
  timers_.push_back(std::move(t));
  return id;
}

void Stage::clearTimer(TimerId id) {
  if (id == 0) return;
  std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

// A one-shot is erased before its callback runs, so it reads as not running there, while an
// interval still reads as running.
bool Stage::timerRunning(TimerId id) const {
  return id != 0 && std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

// Start values are the object's transform at this call. If x and y are already moving and a new
// tween asks for x, the old one carries on with y alone.
void Stage::tween(DisplayObject& obj, double seconds, TweenTo to, Ease e, std::function<void()> done) {
  if (obj.disposed()) return;
  // A new tween takes its properties from any running tween on the same object.
  for (auto& tw : tweens_) {
    if (tw.obj.lock().get() != &obj) continue;
    if (to.x) tw.to.x.reset();
    if (to.y) tw.to.y.reset();
    if (to.scaleX) tw.to.scaleX.reset();
    if (to.scaleY) tw.to.scaleY.reset();
    if (to.alpha) tw.to.alpha.reset();
    if (to.rotation) tw.to.rotation.reset();
  }
  // A tween that has lost its last property goes together with its done callback, which then does
  // not run.
  std::erase_if(tweens_, [](const Tween& t) {
    return !t.to.x && !t.to.y && !t.to.scaleX && !t.to.scaleY && !t.to.alpha && !t.to.rotation;
  });
  Ms dur = std::max<Ms>(0, static_cast<Ms>(std::llround(seconds * 1000)));
  tweens_.push_back(Tween{seq_++, obj.weak_from_this(), now_, now_ + dur, e, obj.transform(), to, std::move(done)});
  if (dur == 0) {
    // Finishes at once, but inside the usual order: at the next advance of zero or more.
  }
}

void Stage::updateTween(Tween& tw, Ms at) const {
  auto obj = tw.obj.lock();
  if (!obj || obj->disposed()) return;
  // A zero-length tween would divide by zero, so it counts as complete.
  double k = tw.end > tw.start ? double(at - tw.start) / double(tw.end - tw.start) : 1.0;
  double v = at >= tw.end ? 1.0 : ease(tw.ease, k);
  // For x from 100 to 200 over 400 ms, QuadOut at 100 ms has k = 0.25 and v = 0.25 * 1.75 =
  // 0.4375, giving 143.75. At the end the target itself is written, free of rounding.
  auto lerp = [v](double a, double b) { return a + (b - a) * v; };
  if (tw.to.x) obj->setX(at >= tw.end ? *tw.to.x : lerp(tw.from.x, *tw.to.x));
  if (tw.to.y) obj->setY(at >= tw.end ? *tw.to.y : lerp(tw.from.y, *tw.to.y));
  if (tw.to.scaleX) obj->setScaleX(at >= tw.end ? *tw.to.scaleX : lerp(tw.from.scaleX, *tw.to.scaleX));
  if (tw.to.scaleY) obj->setScaleY(at >= tw.end ? *tw.to.scaleY : lerp(tw.from.scaleY, *tw.to.scaleY));
  if (tw.to.alpha) obj->setAlpha(at >= tw.end ? *tw.to.alpha : lerp(tw.from.alpha, *tw.to.alpha));
  // Interpolates the plain numbers without seeking the shorter way round: 170 to 190 passes
  // through 180 and ends stored as -170, whereas 170 to -170 turns back through 0.
  if (tw.to.rotation) obj->setRotation(at >= tw.end ? *tw.to.rotation : lerp(tw.from.rotation, *tw.to.rotation));
}

void Stage::collectPlaying(Clip& c, std::vector<std::weak_ptr<Clip>>& out) {
  if (c.disposed()) return;
  if (c.playing()) out.push_back(std::static_pointer_cast<Clip>(c.shared_from_this()));
  for (auto& ch : c.children_) {
    if (auto* cc = dynamic_cast<Clip*>(ch.get())) collectPlaying(*cc, out);
  }
}

void Stage::frameTick() {
  ++ticks_;
  // Tweens move between their ends at frame ticks.
  for (auto& tw : tweens_) {
    // A tween ending at this very instant is left to advance, which writes its final values and
    // calls done.
    if (now_ < tw.end) updateTween(tw, now_);
  }
  if (!root_) return;
  // Playing clips are listed before any moves, as frame scripts can add, remove or stop others.
  // Hence the second check on each below, and clips created during this tick wait for the next
  // one.
  std::vector<std::weak_ptr<Clip>> playing;
  collectPlaying(*root_, playing);
  for (auto& w : playing) {
    auto c = w.lock();
    if (!c || c->disposed() || !c->playing()) continue;
    if (c->lastGotoMs_ == now_) continue;  // already sent somewhere at this instant
    // Playback wraps from the last frame to frame 1.
    int next = c->frame_ < c->totalFrames() ? c->frame_ + 1 : 1;
    c->gotoFrame(next, true);
  }
}

namespace {
bool anyPlaying(const Clip& c) {
  if (c.disposed()) return false;
  if (c.playing()) return true;
  return std::any_of(c.children().begin(), c.children().end(), [](const auto& ch) {
    auto* cc = dynamic_cast<const Clip*>(ch.get());
    return cc && anyPlaying(*cc);
  });
}
}  // namespace

Ms Stage::nextTickAt() const {
  const double fps = library_.app.fps > 0 ? library_.app.fps : 30;
  // Worked out from the tick count rather than by adding a rounded interval, so no error builds
  // up: at 30 fps ticks fall at 33, 66 and 100 ms.
  return static_cast<Ms>(std::floor(double(ticks_ + 1) * 1000.0 / fps));
}

// Empty when no timer is set, no tween runs and no clip plays. Tweens and playing clips ask for
// the next frame tick.
std::optional<Ms> Stage::nextDue() const {
  std::optional<Ms> due;
  for (const auto& t : timers_)
    if (!due || t.due < *due) due = t.due;
  if (!tweens_.empty() || (root_ && anyPlaying(*root_))) due = std::min(due.value_or(INT64_MAX), nextTickAt());
  return due;
}

void Stage::advance(Ms ms) {
  // A negative span counts as zero, which still runs whatever is due now.
  Ms target = now_ + std::max<Ms>(ms, 0);
  step([&] {
    for (;;) {
      Ms nextTick = nextTickAt();
      // The earliest timer or tween end that is due.
      const Timer* timer = nullptr;
      for (const auto& t : timers_) {
        if (!timer || t.due < timer->due || (t.due == timer->due && t.seq < timer->seq)) timer = &t;
      }
      const Tween* tw = nullptr;
      for (const auto& t : tweens_) {
        if (!tw || t.end < tw->end || (t.end == tw->end && t.seq < tw->seq)) tw = &t;
      }
      Ms due = std::min({timer ? timer->due : INT64_MAX, tw ? tw->end : INT64_MAX, nextTick});
      if (due > target) break;
      now_ = std::max(now_, due);
      // At one instant timers and tween ends go in seq_ order, and the frame tick comes after them
      // all.
      bool timerFirst = timer && timer->due == due && (!tw || tw->end > due || timer->seq < tw->seq);
      if (timer && timer->due == due && timerFirst) {
        TimerId id = timer->id;
        auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
        // Copied because the callback may clear this timer or add others, either of which changes
        // timers_ while it runs.
        std::function<void()> fn = it->fn;
        if (it->period > 0) {
          // Rescheduled before the call, so clearing the timer from its own callback works.
          // Counting from the due time avoids drift, and the new seq puts it behind others due at
          // the same instant.
          it->due += it->period;
          it->seq = seq_++;
        } else {
          timers_.erase(it);
        }
        fn();
      } else if (tw && tw->end == due) {
        std::uint64_t seq = tw->seq;
        auto it = std::find_if(tweens_.begin(), tweens_.end(), [seq](const Tween& t) { return t.seq == seq; });
        // Taken out of tweens_ before done runs, so that callback can start a new tween on the
        // same object.
        Tween done = std::move(*it);
        tweens_.erase(it);
        updateTween(done, due);
        auto obj = done.obj.lock();
        if (obj && !obj->disposed() && done.done) done.done();
      } else {
        frameTick();
      }
      // Frees removed objects after each event instead of holding them for the whole span.
      finishStep();
    }
    now_ = target;
  });
}

// Searches depth first from the topmost child down, trying a clip's own looks after its children.
// A non-null only names the gate in force: a matching object lifts it for its subtree, and an
// object's own gate replaces it.
DisplayObject* Stage::hitIn(DisplayObject& obj, Point p, const std::string* only) const {
  if (obj.disposed() || !obj.visible() || !obj.inputEnabled()) return nullptr;
  auto* clip = dynamic_cast<Clip*>(&obj);
  if (!clip) return nullptr;  // text fields lend nothing unless their clip's looks say so
  if (only && obj.name() == *only) only = nullptr;  // inside an object the gate above lets through
  if (!obj.inputOnlyFor().empty()) only = &obj.inputOnlyFor();
  for (int i = clip->numChildren() - 1; i >= 0; --i) {
    DisplayObject* ch = clip->childAt(i);
    if (auto* tf = dynamic_cast<TextField*>(ch)) {
      (void)tf;
      continue;
    }
    if (DisplayObject* hit = hitIn(*ch, p, only)) return hit;
  }
  // The gate is still in force here, so this object's looks do not count.
  if (only) return nullptr;
  auto looks = clip->currentLooks();
  if (looks.empty()) return nullptr;
  Point local = clip->stageToLocal(p);
  for (auto it = looks.rbegin(); it != looks.rend(); ++it) {
    const Look& l = **it;
    if (!l.hittable) continue;
    bool in = false;
    switch (l.kind) {
      case Look::Kind::Rect:
      case Look::Kind::RoundRect:
      case Look::Kind::Text:
      case Look::Kind::Image:
        in = local.x >= l.x && local.x <= l.x + l.w && local.y >= l.y && local.y <= l.y + l.h;
        break;
      case Look::Kind::Ellipse: {
        double rx = l.w / 2, ry = l.h / 2;
        // A flat ellipse cannot be hit, and its radius must not become a divisor.
        if (rx <= 0 || ry <= 0) break;
        double dx = (local.x - (l.x + rx)) / rx, dy = (local.y - (l.y + ry)) / ry;
        in = dx * dx + dy * dy <= 1;
        break;
      }
      case Look::Kind::Polygon: {
        const auto& pts = l.points;
        // Counts edges crossed to the right of the point; an odd count means inside. In a square
        // from 0 to 10, the point (5, 5) crosses the edge at x = 10 but not the one at x = 0, so
        // it is in. The first test demands differing y values, so the division is never by zero.
        for (size_t a = 0, b = pts.size() - 1; a < pts.size(); b = a++) {
          if ((pts[a].y > local.y) != (pts[b].y > local.y) &&
              local.x < (pts[b].x - pts[a].x) * (local.y - pts[a].y) / (pts[b].y - pts[a].y) + pts[a].x)
            in = !in;
        }
        break;
      }
      case Look::Kind::Line: break;
    }
    if (in) return clip;
  }
  return nullptr;
}

// True for the pressed clip and each of its ancestors.
bool Stage::held(const DisplayObject& obj) const {
  auto down = downTarget_.lock();
  for (const DisplayObject* o = down.get(); o; o = o->parent())
    if (o == &obj) return true;
  return false;
}

DisplayObject* Stage::hitTest(Point stagePos) const {
  return root_ ? hitIn(*root_, stagePos) : nullptr;
}

namespace {
// The chain from the target up to the root, kept alive for the dispatch.
std::vector<std::shared_ptr<DisplayObject>> chainOf(DisplayObject* target) {
  std::vector<std::shared_ptr<DisplayObject>> chain;
  for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->shared_from_this());
  return chain;
}
}  // namespace

void Stage::pointerDown(Point p) {
  pointer_ = p;
  step([&] {
    DisplayObject* target = hitTest(p);
    if (!downTarget_.expired()) noteChange();  // a held clip's down looks go
    downTarget_.reset();
    if (!target) return;
    // Stored before the listeners run, so held already answers for this press inside them.
    downTarget_ = target->weak_from_this();
    noteChange();  // the clips holding the pointer may show down looks
    Event e{PointerEvent::Press, target, nullptr, p};
    // The chain is fixed before the first listener runs, so removing a clip midway does not cut
    // off its ancestors; disposed members are skipped.
    for (auto& o : chainOf(target)) {
      if (o->disposed()) continue;
      o->dispatch(e);
    }
  });
}

void Stage::pointerUp(Point p) {
  pointer_ = p;
  step([&] {
    auto down = downTarget_.lock();
    // Cleared before the dispatch, so held is false inside Tap listeners.
    downTarget_.reset();
    if (down) noteChange();  // its down looks go
    DisplayObject* target = hitTest(p);
    // A Tap needs press and release on the same deepest clip: pressing one, sliding off and
    // releasing elsewhere sends nothing.
    if (!down || !target || down.get() != target || !target->takesInput()) return;
    Event e{PointerEvent::Tap, target, nullptr, p};
    for (auto& o : chainOf(target)) {
      if (o->disposed()) continue;
      o->dispatch(e);
    }
  });
}

}  // namespace stage

/*
 * Implements the display tree: objects with a transform and keyed listeners, text fields, and
 * clips that build their children from a symbol's timeline. A goto first brings the children in
 * line with the new frame, then runs the frame's scripts, then the first-frame scripts of the
 * children it brought. Scripts may move or remove the clip that runs them, so these steps check
 * for disposal and for later moves. A property written by code no longer follows the timeline, and
 * a removed object is dead for good.
 */
#include "stage/display.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "stage/stage.h"

namespace stage {

namespace {
// One bit for each transform property; codeWritten_ collects them, so 3 means that code has set
// both x and y.
enum Bit : unsigned { BX = 1, BY = 2, BRot = 4, BSX = 8, BSY = 16, BAlpha = 32, BVis = 64 };
}

// The product applies m first and this matrix second. A move by 10 times a scale of 2 takes x = 1
// to 12, not to 22.
Matrix Matrix::operator*(const Matrix& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
          a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverse() const {
  double det = a * d - b * c;
  // A scale of 0 leaves no inverse; undoing only the move keeps the result finite. Otherwise a
  // scale of 2 with tx 10 gives 0.5 and -5, which takes 12 back to 1.
  if (det == 0) return {1, 0, 0, 1, -tx, -ty};
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// ---- DisplayObject ------------------------------------------------------------------------------

DisplayObject::DisplayObject(Stage& stage, const SymbolDef* symbol) : stage_(stage), symbol_(symbol) {}
DisplayObject::~DisplayObject() = default;

// The result lies above -180 and up to 180 inclusive: 270 becomes -90, and -180 becomes 180.
// Infinite and NaN input gives 0.
double DisplayObject::normaliseRotation(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  return r;
}

// Every change to what is drawn is counted on the stage, so a window can draw only when one happened.
void DisplayObject::changed() { stage_.noteChange(); }

namespace {
template <class T>
void assign(T& field, T v, bool& changed) {
  if (field != v) field = v, changed = true;
}
}  // namespace

template <class T>
void DisplayObject::write(T& field, T v, unsigned bit) {
  // Marked before the comparison, so writing the value a property already has also takes it away
  // from the timeline.
  codeWritten_ |= bit;
  if (field == v) return;
  field = v;
  changed();
}

void DisplayObject::setX(double v) { write(t_.x, v, BX); }
void DisplayObject::setY(double v) { write(t_.y, v, BY); }
void DisplayObject::setRotation(double d) { write(t_.rotation, normaliseRotation(d), BRot); }
void DisplayObject::setScaleX(double v) { write(t_.scaleX, v, BSX); }
void DisplayObject::setScaleY(double v) { write(t_.scaleY, v, BSY); }
// Values outside 0 to 1 are clamped before the comparison, so setting 1.5 on an opaque object
// counts no change.
void DisplayObject::setAlpha(double v) { write(t_.alpha, std::clamp(v, 0.0, 1.0), BAlpha); }
void DisplayObject::setVisible(bool v) { write(t_.visible, v, BVis); }

void DisplayObject::setGlow(std::optional<Glow> g) {
  glow_ = g;
  changed();
}

// Ownership goes property by property: after setX alone, y, rotation and the rest still follow the
// motion. However many properties move, one change is counted.
void DisplayObject::applyTimeline(const Transform& t) {
  bool c = false;
  if (!(codeWritten_ & BX)) assign(t_.x, t.x, c);
  if (!(codeWritten_ & BY)) assign(t_.y, t.y, c);
  if (!(codeWritten_ & BRot)) assign(t_.rotation, normaliseRotation(t.rotation), c);
  if (!(codeWritten_ & BSX)) assign(t_.scaleX, t.scaleX, c);
  if (!(codeWritten_ & BSY)) assign(t_.scaleY, t.scaleY, c);
  if (!(codeWritten_ & BAlpha)) assign(t_.alpha, t.alpha, c);
  if (!(codeWritten_ & BVis)) assign(t_.visible, t.visible, c);
  if (c) changed();
}

bool DisplayObject::takesInput() const {
  std::vector<const std::string*> below;  // the names from this object up to the one looked at
  for (const DisplayObject* o = this; o; o = o->parent_) {
    // One hidden, disabled or disposed ancestor is enough to shut out the whole subtree below it.
    if (!o->inputEnabled_ || !o->t_.visible || o->disposed_) return false;
    // An object with inputOnlyFor_ set lets input through only along a child path that contains
    // that name. The object itself is refused too, since its own name joins the list after this
    // test.
    if (!o->inputOnlyFor_.empty() &&
        std::none_of(below.begin(), below.end(), [o](const std::string* n) { return *n == o->inputOnlyFor_; }))
      return false;
    below.push_back(&o->name_);
  }
  return true;
}

Clip* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // The top of a detached tree is not the stage's root, so such objects get null, and onStage is
  // false for them.
  return o == stage_.root() ? stage_.root() : nullptr;
}

bool DisplayObject::onStage() const { return !disposed_ && root() != nullptr; }

// Scales first, then rotates, then moves. At 90 degrees and scale 1 the point (1, 0) lands on (0,
// 1) before the move.
Matrix DisplayObject::localMatrix() const {
  double rad = t_.rotation * 3.14159265358979323846 / 180.0;
  double cs = std::cos(rad), sn = std::sin(rad);
  return {cs * t_.scaleX, sn * t_.scaleX, -sn * t_.scaleY, cs * t_.scaleY, t_.x, t_.y};
}

Matrix DisplayObject::stageMatrix() const {
  Matrix m = localMatrix();
  // Each parent multiplies from the left, so the object's own transform is applied first and the
  // outermost one last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

void DisplayObject::on(PointerEvent ev, const std::string& key, Handler fn) {
  // The first handler under a key stays, which lets frame scripts wire their buttons again on each
  // visit. To replace a handler, call off with the same key first.
  if (disposed_ || hasListener(ev, key)) return;
  listeners_.push_back({ev, key, std::make_shared<Handler>(std::move(fn))});
}

void DisplayObject::off(PointerEvent ev, const std::string& key) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.ev == ev && l.key == key; });
}

bool DisplayObject::hasListener(PointerEvent ev, const std::string& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.ev == ev && l.key == key; });
}

bool DisplayObject::hasAnyListener(PointerEvent ev) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.ev == ev; });
}

void DisplayObject::dispatch(Event& e) {
  // A snapshot: listeners added during dispatch wait for the next event; removed ones do not run.
  std::vector<Listener> snapshot = listeners_;
  e.currentTarget = this;
  for (const Listener& l : snapshot) {
    if (disposed_) return;
    if (l.ev != e.kind) continue;
    // Compared by handler pointer and not by key: a listener taken off and added again under the
    // same key during this event is a new one and waits for the next. The snapshot's shared
    // pointer keeps a handler alive while it removes itself.
    bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.fn == l.fn; });
    if (still) (*l.fn)(e);
  }
}

std::optional<Value> DisplayObject::field(const std::string& name) const {
  // An exposed getter wins over a property of the same name.
  auto it = fields_.find(name);
  if (it != fields_.end()) return it->second();
  auto p = props_.find(name);
  if (p != props_.end()) return p->second;
  return std::nullopt;
}

// Nothing here clears disposed_ again, and on() refuses a disposed object, so its listeners stay
// gone.
void DisplayObject::disposeTree() {
  disposed_ = true;
  listeners_.clear();
  changed();
}

// ---- TextField ----------------------------------------------------------------------------------

TextField::TextField(Stage& stage, const SymbolDef* symbol) : DisplayObject(stage, symbol) {
  if (symbol) {
    style_ = symbol->text;
    text_ = symbol->text.text;
  }
}

void TextField::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  changed();
}

// ---- Clip ---------------------------------------------------------------------------------------

Clip::Clip(Stage& stage, const SymbolDef* symbol) : DisplayObject(stage, symbol) {
  if (symbol && symbol->autoplay) playing_ = true;
}

Clip::~Clip() = default;

// Never below 1, so clamping a frame to 1..total has a valid range even without a symbol.
int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }

std::string Clip::currentLabel() const {
  if (!symbol_) return {};
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, f] : symbol_->labels) {
    // Takes the nearest label at or before the current frame: with labels on 1 and 5, frame 7
    // reports the one on 5. Before the first label the result is empty.
    if (f <= frame_ && f > bestFrame) {
      best = label;
      bestFrame = f;
    }
  }
  return best;
}

int Clip::frameOf(std::string_view label) const {
  // Frames count from 1, so 0 can stand for a label that does not exist.
  return symbol_ ? symbol_->frameOf(std::string(label)) : 0;
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
  // A frame may have several scripts; they run in the order they were added.
  scripts_[frame].push_back(std::move(script));
}

void Clip::addFrameScript(std::string_view label, std::function<void()> script) {
  int f = frameOf(label);
  if (f == 0) {
    spdlog::warn("clip {}: no frame labelled \"{}\" for a script", symbol_ ? symbol_->name : name_, label);
    return;
  }
  addFrameScript(f, std::move(script));
}

void Clip::gotoAndStop(int frame) {
  if (disposed_) return;
  playing_ = false;
  gotoFrame(frame, false);
}

void Clip::gotoAndPlay(int frame) {
  if (disposed_) return;
  playing_ = true;
  gotoFrame(frame, false);
}

void Clip::gotoAndStop(std::string_view label) {
  int f = frameOf(label);
  // An unknown label changes nothing at all: a playing clip plays on.
  if (f == 0) {
    spdlog::debug("clip {}: no frame labelled \"{}\"; stays on {}", name_, label, frame_);
    return;
  }
  gotoAndStop(f);
}

void Clip::gotoAndPlay(std::string_view label) {
  int f = frameOf(label);
  if (f == 0) {
    spdlog::debug("clip {}: no frame labelled \"{}\"; stays on {}", name_, label, frame_);
    return;
  }
  gotoAndPlay(f);
}

void Clip::play() {
  if (!disposed_) playing_ = true;
}

void Clip::stop() { playing_ = false; }

void Clip::nextFrame() {
  if (disposed_) return;
  playing_ = false;
  // On the last frame the clip only stops; it does not wrap round to frame 1.
  if (frame_ < totalFrames()) gotoFrame(frame_ + 1, false);
}

void Clip::prevFrame() {
  if (disposed_) return;
  playing_ = false;
  if (frame_ > 1) gotoFrame(frame_ - 1, false);
}

// Every goto of this class ends here. The order matters: children are in place before the frame's
// script looks them up by name, and their own first-frame scripts run after the parent's.
void Clip::gotoFrame(int frame, bool byPlayback) {
  if (disposed_) return;
  int total = totalFrames();
  // Out-of-range frames land on the nearest end: 12 in a clip of 10 frames goes to 10.
  if (frame < 1 || frame > total) {
    spdlog::debug("clip {}: frame {} out of 1..{}", name_, frame, total);
    frame = std::clamp(frame, 1, total);
  }
  lastGotoMs_ = stage_.now();
  // A goto to the current frame runs no script and rebuilds no child, though its time has been
  // noted above.
  if (frame == frame_) return;
  frame_ = frame;
  // runScript and runCreated compare this count to notice that a script has moved the clip on.
  ++moves_;
  changed();
  // Keep this clip alive through its own scripts, even if one removes it.
  auto self = std::static_pointer_cast<Clip>(shared_from_this());
  std::vector<std::weak_ptr<Clip>> created;
  syncChildren(created);
  bool was = enteredByPlayback_;
  // A script may itself call goto, which sets this flag for its own frame; restoring the old value
  // afterwards keeps the outer frame's reading right.
  enteredByPlayback_ = byPlayback;
  runScript(frame);
  enteredByPlayback_ = was;
  runCreated(created);
}

void Clip::runScript(int frame) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  unsigned movesAtStart = moves_;
  // Copy: a script may add scripts or dispose the clip.
  auto scripts = it->second;
  for (auto& s : scripts) {
    // If the first of two scripts calls a goto, the new frame's scripts run to their end inside
    // that call, moves_ differs on return, and the old frame's second script is dropped.
    if (disposed_ || moves_ != movesAtStart) return;
    s();
  }
}

void Clip::runCreated(std::vector<std::weak_ptr<Clip>>& created) {
  // First-frame scripts of the children this frame brought, parents before children. A child that
  // has gone, or that a goto moved meanwhile, skips its first-frame script.
  for (auto& w : created) {
    auto c = w.lock();
    if (!c || c->disposed_ || c->moves_ != 0 || c->frame_ != 1) continue;
    c->runScript(1);
  }
}

void Clip::syncChildren(std::vector<std::weak_ptr<Clip>>& created) {
  if (!symbol_) return;
  const auto& placements = symbol_->children;
  // Remove the timeline children that the new frame lacks.
  std::vector<std::shared_ptr<DisplayObject>> leaving;
  for (auto& c : children_) {
    int p = c->placement_;
    // Children added by code have placement -1 and stay through every frame change until code
    // removes them.
    if (p < 0) continue;
    const Placement& pl = placements[p];
    if (frame_ < pl.first || frame_ > pl.last) leaving.push_back(c);
  }
  // Collected first and removed here, because removeChild alters the list the loop above walks.
  for (auto& c : leaving) removeChild(*c);
  // Create the new ones and move the persisting ones along their motion.
  for (int p = 0; p < static_cast<int>(placements.size()); ++p) {
    const Placement& pl = placements[p];
    if (frame_ < pl.first || frame_ > pl.last) continue;
    // Matched by placement and not by name: a child that spans both frames keeps its state, while
    // a later placement with the same name gets a new object.
    auto existing = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c->placement_ == p; });
    Transform t = pl.at;
    if (pl.to && pl.last > pl.first) {
      // For a span from frame 10 to 20, frame 15 gives k = 0.5, so x from 0 to 100 stands at 50. A
      // span of one frame is kept out by the test above, which also avoids dividing by zero.
      // Visibility is not interpolated.
      double k = double(frame_ - pl.first) / double(pl.last - pl.first);
      auto lerp = [k](double a, double b) { return a + (b - a) * k; };
      t.x = lerp(pl.at.x, pl.to->x);
      t.y = lerp(pl.at.y, pl.to->y);
      t.rotation = lerp(pl.at.rotation, pl.to->rotation);
      t.scaleX = lerp(pl.at.scaleX, pl.to->scaleX);
      t.scaleY = lerp(pl.at.scaleY, pl.to->scaleY);
      t.alpha = lerp(pl.at.alpha, pl.to->alpha);
    }
    if (existing != children_.end()) {
      (*existing)->applyTimeline(t);
      continue;
    }
    auto obj = stage_.instantiate(pl.symbol, created);
    if (!obj) continue;
    obj->name_ = pl.name;
    obj->placement_ = p;
    obj->setTransformInitial(t);
    obj->inputEnabled_ = pl.inputEnabled;
    obj->parent_ = this;
    // Authored depth: before the first timeline child of a later placement.
    auto pos = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c->placement_ > p; });
    // With placements 0 and 2 present, a new 1 goes between them. Children added by code never
    // match the search, as -1 is not greater than p.
    children_.insert(pos, obj);
  }
}

// Builds frame 1 without running any script; the new clips are left in created so that the caller
// can run theirs once the tree stands.
void Clip::buildInitial(std::vector<std::weak_ptr<Clip>>& created) {
  frame_ = 1;
  syncChildren(created);
}

DisplayObject* Clip::child(std::string_view name) const {
  for (auto& c : children_) {
    // The first live match in child order wins; a disposed child cannot be found by name.
    if (c->name_ == name && !c->disposed_) return c.get();
  }
  return nullptr;
}

DisplayObject* Clip::childAt(int i) const {
  return i >= 0 && i < numChildren() ? children_[i].get() : nullptr;
}

int Clip::childIndex(const DisplayObject& c) const {
  for (int i = 0; i < numChildren(); ++i) {
    if (children_[i].get() == &c) return i;
  }
  return -1;
}

void Clip::setChildIndex(DisplayObject& c, int index) {
  int from = childIndex(c);
  if (from < 0) return;
  // Limited before the erase: with three children, index 5 becomes 2, which is the end of the two
  // that remain and so still a valid place to insert.
  index = std::clamp(index, 0, numChildren() - 1);
  auto keep = children_[from];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
  changed();
}

void Clip::addChild(std::shared_ptr<DisplayObject> c) {
  if (!c || disposed_ || c->disposed_) return;
  // Moving a child between parents only unlinks it: unlike removeChild it disposes nothing, so
  // listeners and state survive.
  if (c->parent_) c->parent_->children_.erase(
      std::remove(c->parent_->children_.begin(), c->parent_->children_.end(), c), c->parent_->children_.end());
  c->parent_ = this;
  // Cuts the tie to any timeline, so no frame change of the new parent will move or remove the
  // child.
  c->placement_ = -1;
  children_.push_back(std::move(c));
  changed();
}

void Clip::removeChild(DisplayObject& c) {
  int i = childIndex(c);
  if (i < 0) return;
  // The list may hold the last reference, so this one keeps the object alive through the erase and
  // the disposal.
  auto keep = children_[i];
  children_.erase(children_.begin() + i);
  // Removal is final: addChild refuses a disposed object, so one that should return must be hidden
  // or moved instead.
  keep->disposeTree();
  stage_.retire(keep);
}

std::vector<const Look*> Clip::currentLooks() const {
  std::vector<const Look*> out;
  if (!symbol_) return out;
  auto covers = [this](const LookSpan& s) { return frame_ >= s.first && frame_ <= s.last; };
  // While the pointer holds this clip, a frame with down looks shows those instead of its others.
  bool down = std::any_of(symbol_->looks.begin(), symbol_->looks.end(),
                          [&](const LookSpan& s) { return s.down && covers(s); }) &&
              stage_.held(*this);
  for (const LookSpan& span : symbol_->looks) {
    // Down looks and ordinary looks never mix: one flag, decided above for the whole frame, picks
    // which kind is listed.
    if (!covers(span) || span.down != down) continue;
    for (const Look& l : span.looks) out.push_back(&l);
  }
  return out;
}

void Clip::disposeTree() {
  DisplayObject::disposeTree();
  playing_ = false;
  // runScript works on a copy, so a script that disposes its own clip can still finish after this.
  scripts_.clear();
  for (auto& c : children_) c->disposeTree();
  // Children stay attached (reads return the last values) but the whole subtree is dead.
}

}  // namespace stage

/*
 * Answers questions about a running App by name, and compares and measures what it finds.
 * resolve() walks a path to a display object, read() turns an expression into a Value, and holds()
 * compares that with an expected one. stageBounds() gives the box that scripts aim their touches
 * at. An absent value comes back as an empty Value, while an error text means the question could
 * not be asked, such as a path that leads nowhere.
 */
#include "automation/inspector.h"

#include <algorithm>
#include <limits>

#include "automation/app.h"
#include "controller/controller.h"
#include "shell/running_game.h"
#include "shell/shell.h"

namespace automation {

using stage::Clip;
using stage::DisplayObject;
using stage::Value;

namespace {

// Two kinds of absence differ here: nullopt means the name is not built in and the caller should
// look further, while an empty Value means it is built in but this object has none. Asking a text
// field for currentFrame therefore ends here with none.
std::optional<Value> displayProperty(const DisplayObject& obj, const std::string& name) {
  auto* clip = dynamic_cast<const Clip*>(&obj);
  if (name == "x") return obj.x();
  if (name == "y") return obj.y();
  if (name == "visible") return obj.visible();
  if (name == "alpha") return obj.alpha();
  if (name == "rotation") return obj.rotation();
  if (name == "scaleX") return obj.scaleX();
  if (name == "scaleY") return obj.scaleY();
  // Reaching this line already proves it; read() answers false when the path fails.
  if (name == "exists") return true;
  if (name == "inputEnabled") return obj.inputEnabled();
  if (name == "takesInput") return obj.takesInput();
  if (name == "currentFrame") return clip ? Value(clip->currentFrame()) : Value();
  if (name == "totalFrames") return clip ? Value(clip->totalFrames()) : Value();
  if (name == "currentLabel") {
    if (!clip) return Value();
    std::string label = clip->currentLabel();
    return label.empty() ? Value() : Value(std::move(label));
  }
  if (name == "text") {
    auto* tf = dynamic_cast<const stage::TextField*>(&obj);
    return tf ? Value(tf->text()) : Value();
  }
  return std::nullopt;
}

// The first match wins: built-in properties, then fields, then dynamic props. A prop called "x" is
// thus never reached, because the position answers first.
Value objectValue(const DisplayObject& obj, const std::string& name) {
  if (auto v = displayProperty(obj, name)) return *v;
  if (auto v = obj.field(name)) return *v;
  auto it = obj.props().find(name);
  return it == obj.props().end() ? Value() : it->second;
}

Value orNone(std::optional<Value> v) { return v ? std::move(*v) : Value(); }

Value fromNames(const std::vector<std::string>& names) {
  stage::List out;
  for (const auto& n : names) out.emplace_back(n);
  return out;
}

void addPoint(std::optional<Rect>& r, stage::Point p) {
  if (!r) {
    // The first point starts a box of zero size, so the origin is not drawn into the bounds by
    // accident.
    r = Rect{p.x, p.y, p.x, p.y};
    return;
  }
  r->left = std::min(r->left, p.x);
  r->top = std::min(r->top, p.y);
  r->right = std::max(r->right, p.x);
  r->bottom = std::max(r->bottom, p.y);
}

// All four corners are needed because the matrix may rotate. A 10 by 10 square turned by 45
// degrees maps the corners (0,0) and (10,10) onto one vertical line, so those two alone would give
// a width of 0.
void addBox(std::optional<Rect>& r, const stage::Matrix& m, double x, double y, double w, double h) {
  addPoint(r, m.apply({x, y}));
  addPoint(r, m.apply({x + w, y}));
  addPoint(r, m.apply({x, y + h}));
  addPoint(r, m.apply({x + w, y + h}));
}

void addLook(std::optional<Rect>& r, const stage::Matrix& m, const stage::Look& l) {
  using K = stage::Look::Kind;
  if (l.kind == K::Line || l.kind == K::Polygon) {
    for (auto p : l.points) addPoint(r, m.apply(p));
  } else {
    addBox(r, m, l.x, l.y, l.w, l.h);
  }
}

// Adds the looks of obj and its visible descendants; only the hittable ones when asked.
void collect(std::optional<Rect>& r, const DisplayObject& obj, bool hittableOnly) {
  // Each object supplies its own matrix to stage coordinates, so the recursion passes none down.
  stage::Matrix m = obj.stageMatrix();
  if (auto* tf = dynamic_cast<const stage::TextField*>(&obj)) {
    // A text field counts by its styled size, not its text, and only in the pass that takes
    // everything.
    if (!hittableOnly) addBox(r, m, 0, 0, tf->style().width, tf->style().height);
    return;
  }
  auto* clip = dynamic_cast<const Clip*>(&obj);
  if (!clip) return;
  for (const stage::Look* l : clip->currentLooks())
    if (!hittableOnly || l->hittable) addLook(r, m, *l);
  // Visibility is tested on children only, so the object asked about is measured even when it is
  // hidden itself.
  for (const auto& child : clip->children())
    if (child && !child->disposed() && child->visible()) collect(r, *child, hittableOnly);
}

}  // namespace

Found resolve(const App& app, const Path& path) {
  if (!app.running()) return {nullptr, path.text() + " names nothing: the app is not running"};
  DisplayObject* at = app.stage().root();
  if (!at) return {nullptr, path.text() + " names nothing: there is no root clip"};
  // A first part of "game" starts at the running game's clip; any other first part stands for the
  // root clip and is not checked against its name. The path must have at least one part.
  if (path.parts.front() == "game") {
    auto* host = dynamic_cast<shell::ShellHost*>(at);
    if (!host) return {nullptr, path.text() + " names nothing: the root clip is not the shell"};
    shell::RunningGame* game = host->runningGame();
    if (!game) return {nullptr, path.text() + " names nothing: no game is running"};
    at = &game->gameClip();
  }
  std::string found = path.parts.front();
  for (std::size_t i = 1; i < path.parts.size(); ++i) {
    const std::string& name = path.parts[i];
    auto* clip = dynamic_cast<Clip*>(at);
    DisplayObject* next = clip ? clip->child(name) : nullptr;
    // A disposed child counts as missing, and so does any child of an object that is not a clip.
    if (!next || next->disposed())
      return {nullptr, path.text() + " names nothing: " + found + " has no child " + name};
    at = next;
    // Kept for the message: if root/a exists but has no b, the error ends in "root/a has no child
    // b".
    found += "/" + name;
  }
  return {at, {}};
}

std::variant<Value, std::string> read(const App& app, const Expr& e) {
  using K = Expr::Kind;
  if (!app.running()) return e.text + ": the app is not running";
  auto& services = app.services();
  Value v;
  switch (e.kind) {
    case K::Object: {
      Found f = resolve(app, e.path);
      if (!f.object) {
        // "exists" is the one name for which a failed path is an answer and not an error. It still
        // needs a running app, which is checked above.
        if (e.name == "exists") { v = false; break; }
        return f.error;
      }
      v = objectValue(*f.object, e.name);
      break;
    }
    case K::MyVar: v = orNone(shell::readMyVar(app.stage().root(), e.name)); break;
    case K::Record: v = orNone(controller::readRecord(app.records(), e.game, e.name)); break;
    case K::Store: v = orNone(services.stores.open(e.name).get(e.key)); break;
    case K::Disk: v = orNone(services.stores.onDisk(e.name, e.key)); break;
    case K::StoreKeys: v = static_cast<int>(services.stores.open(e.name).size()); break;
    case K::DiskKeys: v = static_cast<int>(services.stores.keysOnDisk(e.name)); break;
    case K::SoundPlaying: v = fromNames(services.sound.playing()); break;
    case K::SoundLast: {
      std::string last = app.lastSound();
      // An empty text means no sound was started, so it reads as none; the browser case below does
      // the same.
      v = last.empty() ? Value() : Value(std::move(last));
      break;
    }
    case K::BrowserLast: {
      std::string last = services.browser.last();
      v = last.empty() ? Value() : Value(std::move(last));
      break;
    }
    case K::AdsBanner: v = services.ads.bannerShown(); break;
    case K::AppQuit: v = services.lifecycle.quitRequested(); break;
    case K::Time: {
      stage::Ms now = app.stage().now();
      // A time beyond the int range, from 2147483648 ms on, becomes a double instead of wrapping.
      v = now <= std::numeric_limits<int>::max() ? Value(static_cast<int>(now)) : Value(static_cast<double>(now));
      break;
    }
  }
  for (int i : e.index) {
    // Each index goes one list deeper. Indexing something that is not a list, or past its end,
    // gives none and not an error.
    if (!v.isList() || i >= static_cast<int>(v.asList().size())) return Value();
    // Copied out first, because the entry lives inside the list that the assignment replaces.
    Value entry = v.asList()[i];
    v = std::move(entry);
  }
  return v;
}

// Equality and contains are settled in the first switch; only the four orderings go on to the
// three-way comparison.
bool holds(const Value& actual, Op op, const Value& expected) {
  switch (op) {
    case Op::Eq: return actual == expected;
    case Op::Ne: return !(actual == expected);
    case Op::Contains:
      if (actual.isList())
        return std::any_of(actual.asList().begin(), actual.asList().end(), [&](const Value& e) { return e == expected; });
      if (actual.isText() && expected.isText()) return actual.asText().find(expected.asText()) != std::string::npos;
      return false;
    default: break;
  }
  int cmp = 0;
  if (actual.isNumber() && expected.isNumber()) {
    double a = actual.asReal(), b = expected.asReal();
    cmp = a < b ? -1 : a > b ? 1 : 0;
  } else if (actual.isText() && expected.isText()) {
    // Texts compare character by character, so "10" comes before "9". A text against a number
    // satisfies no ordering at all.
    cmp = actual.asText().compare(expected.asText());
  } else {
    return false;
  }
  switch (op) {
    case Op::Lt: return cmp < 0;
    case Op::Le: return cmp <= 0;
    case Op::Gt: return cmp > 0;
    case Op::Ge: return cmp >= 0;
    default: return false;
  }
}

std::optional<Rect> stageBounds(const DisplayObject& obj) {
  std::optional<Rect> r;
  collect(r, obj, true);
  // The second pass runs only if the first found nothing, so one hittable look is enough to keep
  // decorative looks and text out of the box.
  if (!r) collect(r, obj, false);
  return r;
}

std::string pathOf(const DisplayObject& obj) {
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* o = &obj; o; o = o->parent()) chain.push_back(o);
  std::string out = "root";
  // The chain runs from the object up to its topmost ancestor, which is skipped here because
  // "root" already stands for it. The topmost object itself gives just "root".
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) out += "/" + (*it)->name();
  return out;
}

}  // namespace automation

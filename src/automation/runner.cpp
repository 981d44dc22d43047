/*
 * Plays a parsed script against an App and reports the first failure with its file and line. run()
 * launches the app, then hands each command to the exec overload for its type, where an empty
 * result means success. Commands look objects and services up afresh through the App, because a
 * restart replaces the whole run beneath them. Only the wait commands advance the App's virtual
 * time.
 */
#include "automation/runner.h"

#include <algorithm>
#include <memory>

#include "automation/inspector.h"
#include "frontend/screenshot.h"

namespace automation {

namespace {

platform::Key toKey(KeyName k) {
  switch (k) {
    case KeyName::Back: return platform::Key::Back;
    case KeyName::Menu: return platform::Key::Menu;
    case KeyName::Search: return platform::Key::Search;
    case KeyName::Other: return platform::Key::Other;
  }
  // Reached only by a value outside the enumerators.
  return platform::Key::Other;
}

// Holds references only, so the app, script and options must outlive it; runScript() uses it as a
// temporary within one call.
class ScriptRun {
 public:
  ScriptRun(App& app, const Script& script, const RunOptions& options)
      : app_(app), script_(script), options_(options) {}

  Outcome run() {
    Launch how;
    // Only a Launch in first place sets the options; without one the defaults apply. A Launch
    // further down does nothing, as its exec shows.
    if (!script_.commands.empty())
      if (auto* l = std::get_if<Launch>(&script_.commands.front().action)) how = *l;
    if (auto err = app_.launch(how)) return {1, *err};
    for (const Command& c : script_.commands) {
      line_ = c.line;
      // The overload is chosen at compile time, so a new command type without an exec does not
      // build.
      if (auto failure = std::visit([&](const auto& a) { return exec(a); }, c.action))
        return {1, script_.fileName + ":" + std::to_string(line_) + ": " + *failure};
      if (options_.afterEach) options_.afterEach(c);
    }
    // The screenshots are written while the script goes on; a write that failed fails the run.
    if (shooter_)
      if (auto failed = shooter_->finish()) return {1, script_.fileName + ": could not write " + *failed};
    return {};
  }

 private:
  using Failure = std::optional<std::string>;

  Failure exec(const Launch&) { return std::nullopt; }  // applied before the first command

  Failure exec(const Wait& w) {
    app_.advance(w.ms);
    return std::nullopt;
  }

  // The condition is tested before any time passes, and once more when the timeout is reached, so
  // a timeout of 0 means a single test.
  Failure exec(const WaitUntil& w) {
    stage::Ms waited = 0;
    while (true) {
      auto actual = read(app_, w.expect.expr);
      if (auto* err = std::get_if<std::string>(&actual)) {
        // A path that names nothing may come to name something while time runs.
        if (waited >= w.timeoutMs) return *err + " after " + std::to_string(w.timeoutMs) + " ms";
      } else if (holds(std::get<stage::Value>(actual), w.expect.op, w.expect.value)) {
        return std::nullopt;
      } else if (waited >= w.timeoutMs) {
        return mismatch(w.expect, std::get<stage::Value>(actual)) + " after " + std::to_string(w.timeoutMs) + " ms";
      }
      // The last step is cut to fit: with a 33 ms interval and a 50 ms timeout the tests fall at
      // 0, 33 and 50 ms.
      stage::Ms step = std::min<stage::Ms>(app_.frameInterval(), w.timeoutMs - waited);
      app_.advance(step);
      waited += step;
    }
  }

  Failure exec(const Touch& t) {
    stage::Point at;
    // The point is computed once, so press and release land on the same spot even if the press
    // moves the object.
    if (auto err = centreOf(t.path, at)) return err;
    app_.stage().pointerDown(at);
    app_.stage().pointerUp(at);
    return std::nullopt;
  }

  Failure exec(const Down& d) {
    stage::Point at;
    if (auto err = centreOf(d.path, at)) return err;
    app_.stage().pointerDown(at);
    return std::nullopt;
  }

  Failure exec(const Up&) {
    // Releases where the pointer last was, without resolving a path, so it works even if the
    // pressed object has moved or gone.
    app_.stage().pointerUp(app_.stage().lastPointer());
    return std::nullopt;
  }

  Failure exec(const TouchAt& t) {
    // Takes stage coordinates as given: no object is looked up, so touching an empty spot is no
    // failure.
    app_.stage().pointerDown({t.x, t.y});
    app_.stage().pointerUp({t.x, t.y});
    return std::nullopt;
  }

  Failure exec(const KeyPress& k) {
    auto& lifecycle = app_.services().lifecycle;
    bool prevented = false;
    // The handlers' verdict is carried out of the step, because only an unprevented Back leads to
    // quitting; the other keys have no default action here.
    app_.stage().step([&] { prevented = lifecycle.key(toKey(k.key)); });
    if (!prevented && k.key == KeyName::Back) lifecycle.quit();  // the system's default for Back
    return std::nullopt;
  }

  Failure exec(const Deactivate&) {
    app_.stage().step([&] { app_.services().lifecycle.deactivate(); });
    return std::nullopt;
  }

  Failure exec(const Activate&) {
    app_.stage().step([&] { app_.services().lifecycle.activate(); });
    return std::nullopt;
  }

  Failure exec(const NetworkSet& n) {
    app_.setOnline(n.online);
    return std::nullopt;
  }

  Failure exec(const Restart&) {
    // On failure no run is left, and the script stops here.
    if (auto err = app_.restart()) return "restart: " + *err;
    return std::nullopt;
  }

  Failure exec(const Screenshot& s) {
    std::filesystem::path file = options_.screenshotDir / (s.name + ".png");
    // Created at the first screenshot, so scripts without any never build a painter.
    if (!shooter_) shooter_ = std::make_unique<frontend::Shooter>(app_.contentDir(), app_.stage().app().fontFile);
    // A false result fails this command at once; write errors that show up later are collected by
    // finish() at the end of the run.
    if (!shooter_->saveLater(app_.stage(), file.string(), app_.services().ads.bannerShown()))
      return "could not write " + file.string();
    return std::nullopt;
  }

  Failure exec(const Expect& e) {
    auto actual = read(app_, e.expect.expr);
    // Unlike in WaitUntil, an unresolved path fails immediately, since no time passes that could
    // make it appear.
    if (auto* err = std::get_if<std::string>(&actual)) return *err;
    const auto& v = std::get<stage::Value>(actual);
    if (holds(v, e.expect.op, e.expect.value)) return std::nullopt;
    return mismatch(e.expect, v);
  }

  Failure exec(const ExpectHit& h) {
    // The object is kept for comparison by identity. The test passes if the object hit is the
    // target or lies inside it: for root/a, a hit on root/a/b passes, while a hit on a sibling
    // covering that point fails and is named in the message.
    Found f = resolve(app_, h.path);
    if (!f.object) return f.error;
    stage::Point at;
    if (auto err = centreOf(h.path, at)) return err;
    stage::DisplayObject* hit = app_.stage().hitTest(at);
    for (auto* o = hit; o; o = o->parent())
      if (o == f.object) return std::nullopt;
    return "expected hit " + h.path.text() + ", got " + (hit ? pathOf(*hit) : std::string("nothing"));
  }

  // Finds the middle of the object's bounds: a box from (10,40) to (30,60) gives (20,50). The
  // point is written only on success, so callers must check the result before using it.
  Failure centreOf(const Path& path, stage::Point& at) {
    Found f = resolve(app_, path);
    if (!f.object) return f.error;
    auto bounds = stageBounds(*f.object);
    if (!bounds) return path.text() + " has no looks to touch";
    at = bounds->centre();
    return std::nullopt;
  }

  static std::string mismatch(const Expectation& e, const stage::Value& actual) {
    return "expected " + e.expr.text + " " + std::string(opText(e.op)) + " " + e.valueText + ", got " +
           stage::toString(actual);
  }

  App& app_;
  const Script& script_;
  const RunOptions& options_;
  int line_ = 0;
  std::unique_ptr<frontend::Shooter> shooter_;  // one off-screen painter for every shot of the run
};

}  // namespace

Outcome runScript(App& app, const Script& script, const RunOptions& options) {
  return ScriptRun(app, script, options).run();
}

}  // namespace automation

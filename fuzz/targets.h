#pragma once
// The bodies of the fuzz targets, shared with the hardening tests that replay every input that
// once failed. Each takes arbitrary bytes and aborts (through check) when an invariant breaks;
// a crash or a sanitizer report is a finding too.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "automation/script.h"
#include "content/loader.h"
#include "platform/sound_library.h"
#include "platform/value_codec.h"
#include "stage/stage.h"

namespace fuzz {

[[noreturn]] inline void fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "invariant broken: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

inline void check(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok) fail(what, detail);
}

inline int lineCount(std::string_view text) {
  int n = 1;
  for (char c : text) n += c == '\n';
  return n;
}

// A script parses into commands on increasing lines, or one error that names the file and a line
// of the text.
inline void scriptTarget(std::string_view text) {
  const std::string file = "fuzz.play";
  auto r = automation::parseScript(text, file);
  check(r.ok() != r.error.has_value(), "script: exactly one of script and error");
  if (r.error) {
    check(r.error->fileName == file, "script: error names the file", r.error->text());
    check(r.error->line >= 1 && r.error->line <= lineCount(text), "script: error line inside the text", r.error->text());
    check(!r.error->message.empty(), "script: error has a message");
    return;
  }
  int last = 0;
  for (const auto& c : r.script->commands) {
    check(c.line > last && c.line <= lineCount(text), "script: command lines increase");
    last = c.line;
  }
}

// Behaviour classes for the content target: one needing a child on every frame, one on a frame
// number, one on a label; all plain clips on the stage.
inline const stage::ClassRegistry& contentRegistry() {
  static const stage::ClassRegistry registry = [] {
    stage::ClassRegistry r;
    r.add<stage::Clip>("Every", {{"*", "a"}});
    r.add<stage::Clip>("OnTwo", {{"2", "b"}, {"1", "a"}});
    r.add<stage::Clip>("OnLabel", {{"main", "a"}});
    r.add<stage::Clip>("Plain");
    return r;
  }();
  return registry;
}

// How many display objects an instance of each symbol brings, over all its placements, up to
// `cap`. The library has no cycles (it validated).
inline long instanceCount(const stage::Library& lib, const std::string& symbol, long cap,
                          std::map<std::string, long>& known) {
  if (auto it = known.find(symbol); it != known.end()) return it->second;
  long n = 1;
  if (const auto* def = lib.find(symbol))
    for (const auto& pl : def->children)
      if (n < cap) n += instanceCount(lib, pl.symbol, cap, known);
  n = std::min(n, cap);
  known[symbol] = n;
  return n;
}

// Content that validated plays on a stage: the root starts, a few frames pass, the pointer goes
// down and up at a few places. Kept to small instance trees (huge ones are a known limit of the
// stage, tried in the hardening tests).
inline void playOnStage(const stage::Library& library) {
  std::map<std::string, long> known;
  if (instanceCount(library, library.app.root, 2000, known) >= 2000) return;
  stage::Stage st(library, contentRegistry());
  stage::Clip& root = st.start(library.app.root);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 5.0}, {100.0, 50.0}}) {
    st.advance(34);
    st.pointerDown({x, y});
    st.hitTest({x, y});
    st.pointerUp({x, y});
  }
  root.gotoAndPlay(root.totalFrames());
  st.advance(34);
  root.gotoAndStop("main");
  root.prevFrame();
}

// A symbol file parses and validates, or gives one message that starts with its file name.
// Content that validated plays on a stage.
inline void contentTarget(std::string_view text) {
  const std::string file = "fuzz.json";
  stage::Library library;
  std::string error = content::parseSymbols(text, file, library);
  // The root is "Root" when there is one, else the first symbol, so that more inputs reach the stage.
  library.app.root = library.find("Root") || library.symbols.empty() ? "Root" : library.symbols.begin()->first;
  if (error.empty()) error = content::validate(library, contentRegistry(), "app.json");
  if (!error.empty())
    check(error.starts_with(file + ":") || error.starts_with(file + " ") || error.starts_with("app.json:"),
          "content: error names the file", error);
  else
    playOnStage(library);
  // The same bytes read as app.json: settings or one message naming the file.
  stage::AppSettings app;
  std::vector<std::string> files;
  std::string appError = content::parseApp(text, "app.json", app, files);
  if (!appError.empty()) check(appError.starts_with("app.json"), "app: error names the file", appError);
}

// A decoded value encodes to bytes that decode to the same encoding again; anything else is
// rejected without a crash.
inline void valueTarget(std::string_view bytes) {
  auto v = platform::decodeValue(bytes);
  if (!v) return;
  std::string again = platform::encodeValue(*v);
  auto w = platform::decodeValue(again);
  check(w.has_value(), "value: re-encoded value decodes");
  check(platform::encodeValue(*w) == again, "value: encoding is stable");
  check(again.size() <= bytes.size(), "value: the shortest encoding is no longer than the input");
}

// A sound file gives its sounds or a std::runtime_error naming the file (anything else escaping is
// a finding). Short sounds are synthesised too.
inline void soundsTarget(std::string_view text) {
  const std::string file = "sounds.json";
  platform::SoundLibrary sounds;
  try {
    sounds = platform::parseSoundLibrary(text, file);
  } catch (const std::runtime_error& e) {
    check(std::string_view(e.what()).starts_with(file + ":"), "sounds: error names the file", e.what());
    return;
  }
  for (const auto& [name, def] : sounds) {
    check(def.durationMs() > 0, "sounds: a sound lasts", name);
    if (def.durationMs() > 2000) continue;
    const int rate = 8000;
    auto samples = platform::synthesise(def, rate);
    check(samples.size() == static_cast<std::size_t>(def.durationMs() * rate / 1000), "sounds: sample count", name);
  }
}

}  // namespace fuzz

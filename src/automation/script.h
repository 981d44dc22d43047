#pragma once
// Headless scripts: one command a line, `#` starts a comment. parseScript turns the text into
// commands or names the first line it cannot read.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "stage/value.h"

namespace automation {

inline constexpr std::size_t kMaxLineLength = 4096;
inline constexpr std::size_t kMaxPathParts = 64;

// Display objects by instance name: parts[0] is "root" (the root clip) or "game" (the running
// game's clip), the rest are direct children by name.
struct Path {
  std::vector<std::string> parts;
  std::string text() const;
};

// What an expectation reads.
struct Expr {
  enum class Kind {
    Object,        // PATH.name: a display property, a behaviour field or a per-instance prop
    MyVar,         // MyVar.name
    Record,        // MyVar<game>.name
    Store,         // store.store.key (memory)
    Disk,          // disk.store.key
    StoreKeys,     // store.store.keys
    DiskKeys,      // disk.store.keys
    SoundPlaying,  // sound.playing
    SoundLast,     // sound.last
    BrowserLast,   // browser.last
    AdsBanner,     // ads.banner
    AppQuit,       // app.quit
    Time,          // time
  };
  Kind kind = Kind::Time;
  Path path;                // Object
  std::string name;         // property, field or member; the store name for the store kinds
  std::string key;          // Store, Disk
  int game = 0;             // Record
  std::vector<int> index;   // trailing [n] entries, applied to a list value in turn
  std::string text;         // as written, for messages
};

enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Contains };
std::string_view opText(Op op);

struct Expectation {
  Expr expr;
  Op op = Op::Eq;
  stage::Value value;
  std::string valueText;  // as written, for messages
};

struct Launch {
  bool offline = false;
  bool noNetworkList = false;
  bool adsUnsupported = false;
  std::optional<int> adsDelayMs;
  bool noBrowser = false;     // no program to open web addresses
  bool browserFails = false;  // the opener starts, then exits with an error
};

struct Wait { int ms = 0; };
struct WaitUntil { Expectation expect; int timeoutMs = 10000; };
struct Touch { Path path; };
struct Down { Path path; };
struct Up {};
struct TouchAt { double x = 0, y = 0; };
enum class KeyName { Back, Menu, Search, Other };
struct KeyPress { KeyName key = KeyName::Other; };
struct Deactivate {};
struct Activate {};
struct NetworkSet { bool online = true; };
struct Restart {};
struct Screenshot { std::string name; };
struct Expect { Expectation expect; };
struct ExpectHit { Path path; };

using Action = std::variant<Launch, Wait, WaitUntil, Touch, Down, Up, TouchAt, KeyPress, Deactivate, Activate,
                            NetworkSet, Restart, Screenshot, Expect, ExpectHit>;

struct Command {
  int line = 0;
  Action action;
};

struct Script {
  std::string fileName;
  std::vector<Command> commands;
};

struct ParseError {
  std::string fileName;
  int line = 0;
  std::string message;
  std::string text() const;  // FILE:LINE: message
};

struct ParseResult {
  std::optional<Script> script;
  std::optional<ParseError> error;
  bool ok() const { return script.has_value(); }
};

ParseResult parseScript(std::string_view text, const std::string& fileName);

// An EXPR as written in a script (also used by tests); an error message when it is not one.
std::variant<Expr, std::string> parseExpr(std::string_view text);
// A VALUE as written in a script: a number, true, false, none, "text" or a list.
std::variant<stage::Value, std::string> parseValue(std::string_view text);

}  // namespace automation

/*
 * Turns the names and numbers in a symbol's params into checked values and working flags. Each
 * declaration carries a check that returns an empty text for a good value and the rest of an error
 * sentence for a bad one. The flag check and the later lookup both go through flagOf, so a name is
 * accepted by the same rules that resolve it. Names for game 1 are looked up in a table; names for
 * games 2 and 3 are split into a list and an index.
 */
#include "room/params.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "controller/records.h"

namespace room {

using stage::ParamDecl;
using stage::Value;

namespace {

// Counted at compile time, so a table change that moves the largest count up or down stops the
// build until the constant follows.
static_assert([] {
  int most = 0;
  for (const auto& game : controller::kSceneHotspots)
    for (int n : game) most = std::max(most, n);
  return most;
}() == kMostHotspots, "kMostHotspots is the most hotspots any scene view has");

// An unknown game has 0 items, so itemParam then refuses every id: no number is both at least 1
// and at most 0.
int itemCount(int game) {
  switch (game) {
    case 1: return controller::MyVar1::total;
    case 2: return controller::MyVar2::total;
    case 3: return controller::MyVar3::total;
    default: return 0;
  }
}

// Game 1's named flags by name, as members of its record (a constant table).
using FlagMember = bool controller::MyVar1::*;
// Member pointers rather than references let one table serve any Records, the run's own or the
// fresh one flagParam makes.
const std::map<std::string, FlagMember>& game1Flags() {
  static const std::map<std::string, FlagMember> flags = {
#define VORN_FLAG_ENTRY(name) {#name, &controller::MyVar1::name},
      VORN_GAME1_FLAGS(VORN_FLAG_ENTRY)
#undef VORN_FLAG_ENTRY
  };
  return flags;
}

// An entry "List[i]" of a list record (games 2 and 3): its list and index, while both exist.
struct Entry {
  std::string list;
  int index = 0;
};
// For "HitArr[9]" the bracket is at position 6, so the list is "HitArr", the digits run from
// position 7 up to the closing bracket at 8, and the index is 9.
std::optional<Entry> entryOf(const std::string& name) {
  const auto open = name.find('[');
  // The npos test must come first: it also catches the empty name, on which back() is undefined.
  if (open == std::string::npos || open == 0 || name.back() != ']') return std::nullopt;
  Entry e{name.substr(0, open)};
  const char* first = name.data() + open + 1;
  const char* last = name.data() + name.size() - 1;
  auto [end, ec] = std::from_chars(first, last, e.index);
  // Refuses "HitArr[]" (no digits), "HitArr[9x]" (text left over) and a number too big for int. A
  // minus sign does parse, so "HitArr[-1]" passes here and is refused by the range test in
  // listFlag.
  if (ec != std::errc{} || end != last) return std::nullopt;
  return e;
}

template <class Record>
std::optional<Flag> listFlag(Record& r, const Entry& e) {
  // Entry 0 is never a flag: a list of size 5 offers the indexes 1 to 4.
  auto inRange = [&](const auto& l) { return e.index >= 1 && e.index < static_cast<int>(l.size()); };
  // Int entries count down: 1 is the unset value and 0 the set one.
  auto ints = [&](controller::IntList& l) -> std::optional<Flag> {
    return inRange(l) ? std::optional<Flag>(Flag::intEntry(l, e.index, 1, 0)) : std::nullopt;
  };
  auto texts = [&](controller::TextList& l, const char* set) -> std::optional<Flag> {
    return inRange(l) ? std::optional<Flag>(Flag::textEntry(l, e.index, set)) : std::nullopt;
  };
  if (e.list == "HitArr") return ints(r.HitArr);
  if (e.list == "ObjArr") return ints(r.ObjArr);
  if (e.list == "PuzzleArr") return texts(r.PuzzleArr, "Done");
  if (e.list == "openArr") return texts(r.openArr, "open");
  if (e.list == "clueArr") return texts(r.clueArr, "open");
  // Both names sit behind one test, so a record with BlackArr must have closeArr too or this does
  // not compile. For a record without BlackArr the two names end in nullopt.
  if constexpr (requires { r.BlackArr; }) {
    if (e.list == "BlackArr") return ints(r.BlackArr);
    if (e.list == "closeArr") return texts(r.closeArr, "open");
  }
  return std::nullopt;
}

// The flag `name` names in game `game`'s record: game 1's named flags; in games 2 and 3 an entry of one
// of the record's lists, "HitArr[9]" (set once item 9 is used), "openArr[8]" ("open"), "PuzzleArr[3]"
// ("Done"), with an index the list has.
std::optional<Flag> flagOf(controller::Records& records, int game, const std::string& name) {
  if (game == 1) {
    auto it = game1Flags().find(name);
    return it == game1Flags().end() ? std::nullopt : std::optional<Flag>(Flag(records.v1.*(it->second)));
  }
  auto e = entryOf(name);
  if (!e) return std::nullopt;
  if (game == 2) return listFlag(records.v2, *e);
  if (game == 3) return listFlag(records.v3, *e);
  return std::nullopt;
}

}  // namespace

ParamDecl itemParam(int game, std::string name, bool optional) {
  return {std::move(name), ParamDecl::Kind::Int, optional, [game](const Value& v) {
            const int n = itemCount(game);
            if (v.asInt() >= 1 && v.asInt() <= n) return std::string();
            return "is " + std::to_string(v.asInt()) + ", which is not an item of game " + std::to_string(game) +
                   " (1 to " + std::to_string(n) + ")";
          }};
}

ParamDecl flagParam(int game, std::string name, bool optional) {
  return {std::move(name), ParamDecl::Kind::Texts, optional, [game](const Value& v) {
            controller::Records fresh;  // whether the name is a flag does not depend on the run
            if (flagOf(fresh, game, v.asText())) return std::string();
            return "names \"" + v.asText() + "\", which is not a flag of MyVar" + std::to_string(game);
          }};
}

ParamDecl intParam(std::string name, bool optional, int low, int high) {
  return {std::move(name), ParamDecl::Kind::Int, optional, [low, high](const Value& v) {
            if (v.asInt() >= low && v.asInt() <= high) return std::string();
            return "is " + std::to_string(v.asInt()) + ", outside " + std::to_string(low) + " to " + std::to_string(high);
          }};
}

ParamDecl choiceParam(std::string name, std::vector<std::string> choices, bool optional) {
  return {std::move(name), ParamDecl::Kind::Text, optional, [choices](const Value& v) {
            for (const auto& c : choices)
              if (v.asText() == c) return std::string();
            std::string all;
            for (const auto& c : choices) all += (all.empty() ? "" : ", ") + c;
            return "is \"" + v.asText() + "\", not one of " + all;
          }};
}

// An unknown name gives a default Flag and no error, so a misspelling is reported only by
// flagParam's check.
Flag namedFlag(controller::Records& records, int game, const std::string& name) {
  return flagOf(records, game, name).value_or(Flag());
}

Flag paramFlag(controller::Records& records, int game, const stage::SymbolDef& d, const std::string& name) {
  auto it = d.params.find(name);
  if (it == d.params.end()) return {};
  if (!it->second.isList()) return namedFlag(records, game, it->second.asText());
  std::vector<Flag> all;
  for (const auto& n : it->second.asList()) all.push_back(namedFlag(records, game, n.asText()));
  // Each function keeps its own copy of the flags. With two names, one set and one not, the result
  // reads as unset, and setting it sets both. An empty list reads as set from the start.
  return {[all] { return std::all_of(all.begin(), all.end(), [](const Flag& f) { return f.isSet(); }); },
          [all] { for (const auto& f : all) f.set(); }};
}

}  // namespace room

/*
 * Describes each game's record as a list of members, each with closures that read it, load a
 * stored value and set its start value. Saving, loading, resetting and inspecting all walk that
 * list, so a member that membersOf leaves out takes part in none of them. The list is rebuilt on
 * each call and its closures point into the record, which must outlive it. List order is also load
 * order, and TopCount depends on it. Stored values are checked before they reach the record; a
 * refused one leaves the member to be put back to its start value.
 */
#include "controller/records.h"

#include <algorithm>
#include <functional>
#include <set>

#include <spdlog/spdlog.h>

namespace controller {

using stage::Value;

namespace {

const int* sceneHotspots(int game) { return kSceneHotspots[game]; }

int sceneCount(int game) { return kSceneCount[game]; }

Value toValue(const IntList& l) {
  stage::List out;
  out.reserve(l.size());
  for (std::size_t i = 0; i < l.size(); ++i) out.push_back(i == 0 ? Value("") : Value(l[i]));
  return out;
}
Value toValue(const TextList& l) {
  stage::List out;
  out.reserve(l.size());
  for (std::size_t i = 0; i < l.size(); ++i) out.push_back(i == 0 ? Value("") : Value(l[i]));
  return out;
}
// Unlike the one-based lists, the inventory holds a real item at index 0, so nothing is replaced
// by "" here.
Value inventoryValue(const IntList& l) {
  stage::List out(l.begin(), l.end());
  return out;
}

// A one-based list of integers from the store: index 0 any value, the rest integers that pass `ok`.
std::optional<IntList> intList(const Value& v, std::optional<std::size_t> length,
                               const std::function<bool(int)>& ok) {
  if (!v.isList()) return std::nullopt;
  const auto& l = v.asList();
  // The length counts the dummy entry too: 120 flags must arrive as 121 entries. Without a length,
  // a list of just the dummy passes and means "no entries".
  if (l.empty() || (length && l.size() != *length)) return std::nullopt;
  // The dummy is set to 0 and the stored entry 0 is never looked at, since the store holds ""
  // there and would fail the integer check.
  IntList out{0};
  for (std::size_t i = 1; i < l.size(); ++i) {
    if (!l[i].isInt() || !ok(l[i].asInt())) return std::nullopt;
    out.push_back(l[i].asInt());
  }
  return out;
}

// Works like intList, but the check also receives the index, because a numbered text is valid only
// in its own place.
std::optional<TextList> textList(const Value& v, std::size_t length,
                                 const std::function<bool(std::size_t, const std::string&)>& ok) {
  if (!v.isList()) return std::nullopt;
  const auto& l = v.asList();
  if (l.size() != length) return std::nullopt;
  TextList out{""};
  for (std::size_t i = 1; i < l.size(); ++i) {
    if (!l[i].isText() || !ok(i, l[i].asText())) return std::nullopt;
    out.push_back(l[i].asText());
  }
  return out;
}

// How a stored value went into its member.
enum class Take {
  Whole,     // as stored
  Repaired,  // its valid part, the rest dropped (and logged)
  Refused,   // not at all: the member is untouched
};

Take taken(bool ok) { return ok ? Take::Whole : Take::Refused; }

// One member of a record: how it reads, whether it is saved, and how a stored value loads into it.
struct Member {
  std::string name;
  // False for constants: recordMember can read them, but save, load and reset pass them by.
  bool saved = true;
  std::function<Value()> read;
  std::function<Take(const Value&)> load;
  std::function<void()> start;  // give the member its start value
};

Member boolMember(const std::string& name, bool& ref) {
  return {name, true, [&ref] { return Value(ref); },
          [&ref](const Value& v) { if (!v.isBool()) return Take::Refused; ref = v.asBool(); return Take::Whole; },
          [&ref] { ref = false; }};
}

// The check is copied into the load closure, because the parameter itself is gone by the time a
// value loads.
Member intMember(const std::string& name, int& ref, std::function<bool(int)> ok) {
  return {name, true, [&ref] { return Value(ref); },
          [&ref, ok](const Value& v) {
            if (!v.isInt() || !ok(v.asInt())) return Take::Refused;
            ref = v.asInt();
            return Take::Whole;
          },
          [&ref] { ref = 0; }};
}

// The inventory from the store: every valid item id in its order; an entry that is not an id of
// the game, or an id held a second time, is dropped and logged.
Take loadInventory(const char* storeName, int total, const Value& v, IntList& into) {
  if (!v.isList()) return Take::Refused;
  IntList ids;
  std::set<int> seen;
  for (const auto& e : v.asList()) {
    const bool id = e.isInt() && e.asInt() >= 1 && e.asInt() <= total;
    // The insert runs for valid ids only, and its second is false for an id already seen, so the
    // first of two copies keeps its place.
    if (id && seen.insert(e.asInt()).second) {
      ids.push_back(e.asInt());
      continue;
    }
    spdlog::warn("store {}: the inventory entry {} is {}; it is dropped", storeName, stage::toString(e),
                 id ? "held twice" : "not an item of this game");
  }
  // With a total of 35, a stored 5, 40, 5, 7 leaves 5, 7: two ids from four entries, so the result
  // is Repaired. A stored empty list is Whole.
  const bool whole = ids.size() == v.asList().size();
  into = std::move(ids);
  return whole ? Take::Whole : Take::Repaired;
}

// Scene s's hotspot list MArr<s> at [s]; null at 0 and past the game's scenes.
template <int G>
std::array<IntList*, 7> sceneLists(GameStateRecord<G>& r) {
  std::array<IntList*, 7> l{nullptr, &r.MArr1, &r.MArr2, &r.MArr3, &r.MArr4, &r.MArr5, &r.MArr6};
  // Game 1 has five scenes, so entry 6 becomes null although the record has an MArr6; with six
  // scenes the loop does not run.
  for (int s = sceneCount(G) + 1; s < 7; ++s) l[s] = nullptr;
  return l;
}

template <int G>
void commonMembers(std::vector<Member>& m, GameStateRecord<G>& r, const char* storeName, int total) {
  m.push_back(intMember("lastFrame", r.lastFrame, [](int f) { return isRecordingSceneFrame(G, f); }));
  // TopCount is checked against the scene of the loaded lastFrame, so it loads after it.
  m.push_back(intMember("TopCount", r.TopCount,
                        [&r](int c) { return c >= 0 && c <= hotspotCount(G, r.lastFrame); }));
  // HitClip loads after TopCount, so loadRecord can correct it only once the whole list has been
  // walked.
  m.push_back(boolMember("HitClip", r.HitClip));
  m.push_back({"array", true, [&r] { return inventoryValue(r.array); },
               [&r, storeName, total](const Value& v) { return loadInventory(storeName, total, v, r.array); },
               [&r] { r.array = IntList{}; }});
  const auto lists = sceneLists(r);
  for (int k = 1; k <= sceneCount(G); ++k) {
    IntList* list = lists[k];
    const int n = sceneHotspots(G)[k];
    // The length is left open because a list need not name every hotspot: game 1's scene 2 has 5
    // hotspots but starts with the four entries 1, 2, 4, 5. Each entry must still lie in 1..n.
    m.push_back({"MArr" + std::to_string(k), true, [list] { return toValue(*list); },
                 [list, n](const Value& v) {
                   auto l = intList(v, std::nullopt, [n](int h) { return h >= 1 && h <= n; });
                   if (l) *list = std::move(*l);
                   return taken(l.has_value());
                 },
                 [list, k] { *list = startMArr(G, k); }});
  }
}

template <int G>
void listMembers(std::vector<Member>& m, ListRecord<G>& r) {
  auto flags = [](const char* name, IntList& ref, int n) {
    return Member{name, true, [&ref] { return toValue(ref); },
                  [&ref, n](const Value& v) {
                    auto l = intList(v, n + 1, [](int f) { return f == 0 || f == 1; });
                    if (l) ref = std::move(*l);
                    return taken(l.has_value());
                  },
                  [&ref, n] { ref = onesList(n); }};
  };
  auto texts = [](const char* name, TextList& ref, int n, bool numbered) {
    return Member{name, true, [&ref] { return toValue(ref); },
                  [&ref, n, numbered](const Value& v) {
                    auto l = textList(v, n + 1, [numbered](std::size_t i, const std::string& t) {
                      // Entry 3 of a numbered list may hold "3" or "Done" but not "4"; the other
                      // lists take just "open" or "close".
                      return numbered ? (t == "Done" || t == std::to_string(i)) : (t == "open" || t == "close");
                    });
                    if (l) ref = std::move(*l);
                    return taken(l.has_value());
                  },
                  [&ref, n, numbered] { ref = numbered ? numberTexts(n) : closeTexts(n); }};
  };
  // These sizes must match the start lists in ListRecord: a saved list of another length is
  // refused on load and replaced by the start list.
  m.push_back(texts("PuzzleArr", r.PuzzleArr, G == 2 ? 9 : 11, true));
  m.push_back(flags("ObjArr", r.ObjArr, 120));
  m.push_back(flags("HitArr", r.HitArr, 120));
  m.push_back(texts("openArr", r.openArr, G == 2 ? 12 : 4, false));
  m.push_back(texts("clueArr", r.clueArr, G == 2 ? 4 : 2, false));
  if constexpr (G == 2) {
    // The downcast holds because listMembers<2> is reached only through membersOf(MyVar2&), so r
    // is the base part of a MyVar2. A bare ListRecord<2> must not be passed here.
    auto& r2 = static_cast<MyVar2&>(r);
    m.push_back(flags("BlackArr", r2.BlackArr, 16));
    m.push_back(intMember("BlackCount", r2.BlackCount, [](int c) { return c >= 0 && c <= 4; }));
    m.push_back(texts("closeArr", r2.closeArr, 2, false));
  }
}

// Its load accepts anything without storing it and its start does nothing, so the constant stays
// as it is even if a caller forgets to test saved.
Member constant(const std::string& name, Value v) {
  return {name, false, [v] { return v; }, [](const Value&) { return Take::Whole; }, [] {}};
}

// The members of one record, bound to it.
std::vector<Member> membersOf(MyVar1& r) {
  std::vector<Member> m;
  commonMembers<1>(m, r, MyVar1::storeName, MyVar1::total);
  m.push_back(intMember("woodsCount", r.woodsCount, [](int c) { return c >= 0 && c <= 4; }));
// The macro turns each flag's identifier into its store key, so renaming a flag makes older saves
// report it as missing and start it at false.
#define VORN_FLAG_MEMBER(name) m.push_back(boolMember(#name, r.name));
  VORN_GAME1_FLAGS(VORN_FLAG_MEMBER)
#undef VORN_FLAG_MEMBER
  m.push_back(constant("total", MyVar1::total));
  m.push_back(constant("Ntotal", MyVar1::Ntotal));
  m.push_back(constant("InwArr", toValue(MyVar1::InwArr)));
  return m;
}
template <int G, class Record>  // MyVar2, MyVar3
std::vector<Member> listRecordMembers(Record& r) {
  std::vector<Member> m;
  commonMembers<G>(m, r, Record::storeName, Record::total);
  listMembers<G>(m, r);
  m.push_back(constant("total", Record::total));
  m.push_back(constant("INVCount", Record::INVCount));
  m.push_back(constant("InwArr", toValue(Record::InwArr)));
  return m;
}
std::vector<Member> membersOf(MyVar2& r) { return listRecordMembers<2>(r); }
std::vector<Member> membersOf(MyVar3& r) { return listRecordMembers<3>(r); }

// Any number other than 1 or 2 selects game 3, so callers must pass 1..3 or check first, as
// recordMember does.
std::vector<Member> members(Records& records, int game) {
  return game == 1 ? membersOf(records.v1) : game == 2 ? membersOf(records.v2) : membersOf(records.v3);
}

template <class Record>
void startAll(Record& r) {
  // Walks the same list as saving does, so whatever is saved is also reset, and the constants are
  // skipped.
  for (const auto& m : membersOf(r))
    if (m.saved) m.start();
}

}  // namespace

void MyVar1::reset_fun() { startAll(*this); }
void MyVar2::reset_fun() { startAll(*this); }
void MyVar3::reset_fun() { startAll(*this); }

void Records::reset() {
  v1.reset_fun();
  v2.reset_fun();
  v3.reset_fun();
}

// The view holds references and pointers into the given Records, and its reset_fun captures the
// record by reference, so it must not outlive them. Writing through the view changes the record
// itself.
RecordView recordOf(Records& records, int game) {
  switch (game) {
    case 1: {
      auto& r = records.v1;
      return {1, MyVar1::storeName, MyVar1::total, MyVar1::InwArr, r.lastFrame,
              r.TopCount, r.HitClip, r.array, &r.woodsCount, 34, [&r] { r.reset_fun(); }, sceneLists(r)};
    }
    case 2: {
      auto& r = records.v2;
      return {2, MyVar2::storeName, MyVar2::total, MyVar2::InwArr, r.lastFrame,
              r.TopCount, r.HitClip, r.array, &r.BlackCount, 1, [&r] { r.reset_fun(); }, sceneLists(r)};
    }
    default: {
      auto& r = records.v3;
      return {3, MyVar3::storeName, MyVar3::total, MyVar3::InwArr, r.lastFrame,
              r.TopCount, r.HitClip, r.array, nullptr, 0, [&r] { r.reset_fun(); }, sceneLists(r)};
    }
  }
}

namespace {
const char* storeNameOf(int game) {
  return game == 1 ? MyVar1::storeName : game == 2 ? MyVar2::storeName : MyVar3::storeName;
}
}  // namespace

platform::Store& openStore(int game, platform::Stores& stores) { return stores.open(storeNameOf(game)); }

void saveRecord(Records& records, int game, platform::Store& store) {
  // A record's constants stay out of the store, so recordKeys names exactly the keys written here.
  for (const auto& m : members(records, game))
    if (m.saved) store.set(m.name, m.read());
}

LoadReport loadRecord(Records& records, int game, const platform::Store& store) {
  LoadReport report;
  const char* name = storeNameOf(game);
  // The walk must keep the list's order: lastFrame is settled, loaded or put back to 0, before
  // TopCount is checked against its scene.
  for (const auto& m : members(records, game)) {
    if (!m.saved) continue;
    auto v = store.get(m.name);
    if (!v) {
      // The record may still hold values from earlier play, so a missing key must set the start
      // value explicitly.
      m.start();
      report.missing.push_back(m.name);
      continue;
    }
    switch (m.load(*v)) {
      case Take::Whole: break;
      case Take::Repaired: report.repaired.push_back(m.name); break;
      case Take::Refused:
        // A refused load left the member untouched, so without this its former value would
        // survive.
        m.start();
        report.replaced.push_back(m.name);
        spdlog::warn("store {}: key {} holds {}, which is not a valid value; using its start value", name,
                     m.name, stage::toString(*v));
        break;
    }
  }
  // A close-up that is open stands together with its number: without a valid number none is open.
  auto lost = [&](const std::vector<std::string>& keys) {
    return std::find(keys.begin(), keys.end(), "TopCount") != keys.end();
  };
  // Runs after the loop because HitClip has its own key and would otherwise overwrite this false
  // with the stored value. A repaired key needs no test here, since only the inventory can be
  // repaired.
  if (lost(report.missing) || lost(report.replaced)) recordOf(records, game).HitClip = false;
  if (!report.missing.empty())
    spdlog::warn("store {}: {} keys missing (first: {}); they keep their start values", name,
                 report.missing.size(), report.missing.front());
  return report;
}

std::vector<std::string> recordKeys(int game) {
  // Binding needs a real record, so a temporary one is built; only strings are copied out of it
  // before it goes.
  Records fresh;  // the names only
  std::vector<std::string> keys;
  for (const auto& m : members(fresh, game))
    if (m.saved) keys.push_back(m.name);
  return keys;
}

bool isRecordingSceneFrame(int game, int frame) {
  switch (game) {
    // Game 1's range covers exactly its five scenes. The ranges of games 2 and 3 run past scene 6
    // on frame 9, and on those later frames hotspotCount gives 0, so the only TopCount that loads
    // there is 0.
    case 1: return frame >= 4 && frame <= 8;
    case 2: return frame >= 4 && frame <= 10;
    case 3: return frame >= 4 && frame <= 11;
    default: return false;
  }
}

int hotspotCount(int game, int frame) {
  const int s = frame - 3;  // scene s stands on frame s + 3
  // Frame 6 of game 2 is scene 3 and gives 4 hotspots; a lastFrame of 0 gives scene -3 and so 0.
  // The game number itself is not checked and must lie in the tables' range.
  if (s < 1 || s > sceneCount(game)) return 0;
  return sceneHotspots(game)[s];
}

std::optional<Value> recordMember(Records& records, int game, const std::string& member) {
  // Needed because members() would answer for game 3 on any other number.
  if (game < 1 || game > 3) return std::nullopt;
  // Constants are found here too, as saved is not tested; an unknown name ends in nullopt.
  for (const auto& m : members(records, game))
    if (m.name == member) return m.read();
  return std::nullopt;
}


}  // namespace controller

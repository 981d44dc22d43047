#pragma once
// The per-game state records MyVar1, MyVar2, MyVar3: plain objects, one set per run of the app
// (`Records`, owned by the run and handed to the classes it registers). The controller and the clips of
// a game read and write their own run's record; only sizes, names and constant tables are static.
//
// One-based lists keep a dummy entry at index 0 (0 in integer lists, "" in text lists) and hold their
// data from index 1; the save store and the inspector show that entry as "". The inventory `array` is
// used from index 0, newest first.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "stage/value.h"

namespace controller {

using IntList = std::vector<int>;
using TextList = std::vector<std::string>;

// Start values, as a new list each call.
// Hotspot list k of a game, dummy at 0.
inline IntList startMArr(int game, int k) {
  switch (game * 10 + k) {
    case 11: return {0, 1, 2, 3, 4, 5, 6};
    case 12: return {0, 1, 2, 4, 5};
    case 13: return {0, 1, 2, 3, 4, 5, 6, 7};
    case 14: return {0, 1, 2, 3, 4, 5};
    case 21: case 23: case 31: case 36: return {0, 1, 2, 3, 4};
    case 22: case 26: case 32: return {0, 1, 2, 3, 4, 5, 6};
    case 24: case 33: case 34: return {0, 1, 2, 3};
    case 25: return {0, 1, 2, 3, 4, 5};
    case 35: return {0, 3, 4, 5, 6};
    default: return {0};  // game 1's MArr5 starts without entries; game 1 has no MArr6
  }
}
inline IntList onesList(int n) { IntList l(n + 1, 1); l[0] = 0; return l; }
inline TextList closeTexts(int n) { TextList l(n + 1, "close"); l[0] = ""; return l; }
inline TextList numberTexts(int n) {
  TextList l{""};
  for (int i = 1; i <= n; ++i) l.push_back(std::to_string(i));
  return l;
}

// Members every game's record has, with their start values. G is the game number.
template <int G>
struct GameStateRecord {
  int lastFrame = 0;
  int TopCount = 0;
  bool HitClip = false;
  IntList array;                  // item ids held, newest at index 0
  IntList MArr1 = startMArr(G, 1);
  IntList MArr2 = startMArr(G, 2);
  IntList MArr3 = startMArr(G, 3);
  IntList MArr4 = startMArr(G, 4);
  IntList MArr5 = startMArr(G, 5);
  IntList MArr6 = startMArr(G, 6);  // games 2 and 3 only (empty and unsaved in game 1)
};

// Game 1's named flags (90, all saved under their own names).
#define VORN_GAME1_FLAGS(X)                                                                             \
  X(open1) X(open2) X(open3) X(open4) X(open5) X(open6) X(open7) X(open8)                               \
  X(puzzlesolved1) X(puzzlesolved2) X(puzzlesolved3) X(puzzlesolved4) X(puzzlesolved5)                  \
  X(puzzlesolved6) X(puzzlesolved7)                                                                     \
  X(seen_1) X(seen_2) X(seen_4)                                                                         \
  X(nife_taken) X(belt_taken) X(liver_taken) X(wood1_taken) X(stone1_taken) X(glass_taken)              \
  X(tool1_taken) X(tool2_taken) X(stick1_taken) X(axe1_taken) X(tool3_taken) X(box1_taken)              \
  X(cutter_taken) X(rollar_taken) X(paper_taken) X(spaner_taken) X(roap1_taken) X(src_taken)            \
  X(magnut_taken) X(magnut1_taken) X(key_taken) X(black2_taken) X(chain_taken) X(sant_taken)            \
  X(piece1_taken) X(wood2_taken) X(lock_taken) X(arr_taken) X(eaty_taken) X(tool4_taken)                \
  X(hammer_taken) X(r1_taken) X(r2_taken) X(lader_taken)                                                \
  X(nife_hitted) X(nife2_hitted) X(belt_hitted) X(liver_hitted) X(wood2_hitted) X(stone1_hitted)        \
  X(glass1_hitted) X(tool1_hitted) X(stick1_hitted) X(axe1_hitted) X(tool3_hitted) X(cutter_hitted)     \
  X(rollar_hitted) X(spaner_hitted) X(roap1_hitted) X(src_hitted) X(mag_hitted) X(key_hitted)           \
  X(black2_hitted) X(chain_hitted) X(sant_hitted) X(piece1_hitted) X(c1_hitted) X(lock_hitted)          \
  X(eaty_hitted) X(tool4_hitted) X(c2_hitted) X(r2_hitted) X(c3_hitted)                                 \
  X(woods1_taken) X(woods2_taken) X(woods3_taken) X(woods4_taken)                                       \
  X(woods1_hitted) X(woods2_hitted) X(woods3_hitted) X(woods4_hitted) X(All_woods)

struct MyVar1 : GameStateRecord<1> {
  static constexpr const char* storeName = "VornEscape1";
  static constexpr int total = 35;
  static constexpr int Ntotal = 25;  // highest slot marker a game-1 panel clip resets
  static inline const IntList InwArr{0, 8, 12, 15, 19, 28, 32};
  int woodsCount = 0;
#define VORN_DECLARE_FLAG(name) bool name = false;
  VORN_GAME1_FLAGS(VORN_DECLARE_FLAG)
#undef VORN_DECLARE_FLAG

  void reset_fun();  // every member back to its start value
};

// Members games 2 and 3 share.
template <int G>
struct ListRecord : GameStateRecord<G> {
  static constexpr int INVCount = 100;
  IntList ObjArr = onesList(120);                    // 1 while item k lies, 0 once taken
  IntList HitArr = onesList(120);                    // 1 until item k is used, 0 after
  TextList PuzzleArr = numberTexts(G == 2 ? 9 : 11); // "k" unsolved, "Done" solved
  TextList openArr = closeTexts(G == 2 ? 12 : 4);    // "close" / "open"
  TextList clueArr = closeTexts(G == 2 ? 4 : 2);     // "close" / "open"
};

struct MyVar2 : ListRecord<2> {
  static constexpr const char* storeName = "VornEscape2";
  static constexpr int total = 32;
  static inline const IntList InwArr{0, 7, 14, 29, 19, 22, 32};
  int BlackCount = 0;
  IntList BlackArr = onesList(16);     // 1..4 pieces taken, 7..10 slots filled (0 = done)
  TextList closeArr = closeTexts(2);  // entry 2: item 23 taken ("open")

  void reset_fun();  // every member back to its start value
};

struct MyVar3 : ListRecord<3> {
  static constexpr const char* storeName = "VornEscape3";
  static constexpr int total = 36;
  static inline const IntList InwArr{0, 8, 33, 19, 34, 4, 26, 36};

  void reset_fun();  // every member back to its start value
};

// The three records of one run. Clips and flags keep references into it, so it stays where it was made.
struct Records {
  Records() = default;
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;

  MyVar1 v1;
  MyVar2 v2;
  MyVar3 v3;

  void reset();  // every record back to its start values (a relaunch)
};

// The members the controller needs of any record of a run, reached by game number (1..3).
struct RecordView {
  int game;
  const char* storeName;
  int total;
  const IntList& InwArr;
  int& lastFrame;
  int& TopCount;
  bool& HitClip;
  IntList& array;
  int* count;        // the counted item's count (woodsCount, BlackCount), or null in game 3
  int countedItem;   // 34, 1, or 0 for none
  std::function<void()> reset_fun;
  std::array<IntList*, 7> MArr;  // scene s's hotspot list MArr<s> at [s]; null at 0 and past the game's scenes
};
RecordView recordOf(Records& records, int game);

// The record's save store of the run that `stores` belong to (opened by name; the same object for the
// whole run, so no record keeps a pointer into one run's stores).
platform::Store& openStore(int game, platform::Stores& stores);

// Writes every saved member of the record into the store's memory (no flush).
void saveRecord(Records& records, int game, platform::Store& store);

// What a load found wrong; every problem was logged and its member given its start value.
struct LoadReport {
  std::vector<std::string> missing;   // keys the store lacked
  std::vector<std::string> replaced;  // keys whose value had the wrong kind or was out of range
  std::vector<std::string> repaired;  // keys whose valid part was kept, the rest dropped
};

// Copies every saved member from the store into the record. A missing key, or a value of the wrong kind
// or out of range, gives the member its start value and is logged; a stored inventory keeps its valid
// entries.
LoadReport loadRecord(Records& records, int game, const platform::Store& store);

// The saved keys of a game's record, in save order (the controller adds "timeCnt" and "score").
std::vector<std::string> recordKeys(int game);

// The scene frames of a game that record themselves under "lastFrame".
bool isRecordingSceneFrame(int game, int frame);

// Number of hotspots of the scene view on a scene frame (0 for a frame without one).
int hotspotCount(int game, int frame);

// The hotspots d1..dN of scene s's view in game g (index [g][s]; 0 where there is no such scene): the
// one place the counts stand. The views are registered with them, the content must hold that many, and
// a save's hotspot lists are checked against them.
inline constexpr int kSceneHotspots[4][7] = {
    {0}, {0, 6, 5, 7, 5, 6}, {0, 4, 6, 4, 3, 5, 6}, {0, 4, 6, 3, 3, 6, 4}};
inline constexpr int kSceneCount[4] = {0, 5, 6, 6};

// The game a content file's scope names ("game1" … "game3"), 0 for any other scope.
inline int gameOfScope(std::string_view scope) {
  for (int g = 1; g <= 3; ++g)
    if (scope == "game" + std::to_string(g)) return g;
  return 0;
}

// A member as the inspector and the store see it (one-based lists with "" at index 0).
std::optional<stage::Value> recordMember(Records& records, int game, const std::string& member);

}  // namespace controller

// The shipped content with one name changed: a label the code goes to, a child it addresses by name or
// a label it sends a child to. Each would leave a game that cannot be won; the loader refuses each with
// its one-line message instead.
#include <gtest/gtest.h>

#include <functional>

#include "content/loader.h"
#include "controller/controller.h"
#include "game1/game1.h"
#include "game2/game2.h"
#include "game3/game3.h"
#include "room/shared_kinds.h"
#include "shell/shell.h"
#include "support/game_fixture.h"

namespace {

// The three games' classes, the shell's and the shared kinds, registered over fake services, with
// the shipped content loaded on top. A test edits `library` and then has content::validate judge
// it against `registry`. The classes are registered before the load because loadLibrary is handed
// the registry. Each instance loads the content again, so an edit made to one does not reach the
// next.
struct Shipped : test_support::FakeServices {
  Shipped() {
    shell::registerClasses(registry, services);
    controller::registerClasses(registry, services, records);
    room::registerSharedKinds(registry, records);
    game1::registerClasses(registry, records);
    game2::registerClasses(registry, records);
    game3::registerClasses(registry, records);
    auto loaded = content::loadLibrary(std::string(VORN_TEST_DIR) + "/../content/app.json", registry);
    // EXPECT rather than ASSERT: a fatal assertion returns with an expression, which a constructor
    // may not do. The body therefore runs on after a failed load.
    EXPECT_EQ(loaded.error, "");
    // The result is optional, so it is moved out only when present; otherwise `library` stays
    // default-constructed.
    if (loaded.library) library = std::move(*loaded.library);
  }
  // Declared before the registry and so destroyed after it, since the class registrations are
  // given these records.
  controller::Records records;
  stage::ClassRegistry registry;
  stage::Library library;
};

// Moves a label's entry to a new key, so its value stays the same and only the name differs. The
// two names must differ, or the erase at the end would remove the label altogether. A failed
// ASSERT leaves this helper only; the calling test goes on and then fails on the message it
// compares.
void renameLabel(stage::SymbolDef& s, const std::string& from, const std::string& to) {
  // Checked first because labels[from] would otherwise create an entry for a misspelt name and
  // copy that.
  ASSERT_TRUE(s.labels.count(from)) << s.name << " " << from;
  s.labels[to] = s.labels[from];
  s.labels.erase(from);
}

// Renames every child entry that carries the name, since a symbol may list one name more than once
// and a single one left over could still satisfy the loader.
void renameChild(stage::SymbolDef& s, const std::string& from, const std::string& to) {
  int renamed = 0;
  // The comma keeps the rename and the count together under the one if.
  for (auto& p : s.children)
    if (p.name == from) p.name = to, ++renamed;
  // No match means the content has changed under the test; without this the edit would do nothing,
  // and the failure would point at the validator instead.
  ASSERT_GT(renamed, 0) << s.name << " " << from;
}

// One row of a table: a change to the library and the refusal it must cause.
struct Edit {
  // Shown only when the row fails, to tell which one it was.
  const char* what;
  std::function<void(stage::Library&)> edit;
  // The whole message, compared for equality, so the file, symbol, class and frame it names are
  // checked as well.
  const char* error;
};

// Each edit, made on a fresh load of the shipped content, is refused with its message.
template <std::size_t N>
void expectRefused(const Edit (&edits)[N]) {
  for (const auto& e : edits) {
    // Built inside the loop so that edits do not pile up: the message must come from this row's
    // change alone. The cost is one full load of the content per row.
    Shipped shipped;
    e.edit(shipped.library);
    EXPECT_EQ(content::validate(shipped.library, shipped.registry), e.error) << e.what;
  }
}

// An edit that sets one param of a symbol.
std::function<void(stage::Library&)> setParam(const char* symbol, const char* param, stage::Value v) {
  // Captures by value, because the returned function runs after setParam has ended; the two names
  // are kept as pointers, so they must outlive it, as string literals do. at() throws on an
  // unknown symbol, while params[param] overwrites a param or adds one the symbol lacks.
  return [=](stage::Library& l) { l.symbols.at(symbol).params[param] = v; };
}

TEST(ShippedContent, LoadsAndRefusesEachNameTheCodeNeedsChanged) {
  // The return type is spelled out because a deduced one would be a plain SymbolDef, and the
  // renames would then change a copy and leave the library as it was.
  auto sym = [](stage::Library& l, const char* name) -> stage::SymbolDef& { return l.symbols.at(name); };
  // Three sorts of message occur here: a class goes to a label its symbol lacks, needs a child on
  // a frame, or sends a child to a label. In the last sort the symbol at fault is not the one
  // edited: G1Desc loses "end", but the message names Vorn1 in game1.json, whose class does the
  // sending.
  const Edit edits[] = {
      {"a scene label", [&](auto& l) { renameLabel(sym(l, "Vorn1"), "f1", "room2"); },
       "game1.json: symbol Vorn1: class \"Vorn1\" goes to label \"f1\", which the symbol lacks"},
      {"the final label", [&](auto& l) { renameLabel(sym(l, "Vorn2"), "finalpages", "final"); },
       "game2.json: symbol Vorn2: class \"Vorn2\" goes to label \"finalpages\", which the symbol lacks"},
      {"a scene holder", [&](auto& l) { renameChild(sym(l, "Vorn3"), "dor2", "door2"); },
       "game3.json: symbol Vorn3: class \"Vorn3\" needs child \"dor2\" on frame 5 (label \"f1\"); the content "
       "lacks it there"},
      {"the description's empty frame", [&](auto& l) { renameLabel(sym(l, "G1Desc"), "end", "none"); },
       "game1.json: symbol Vorn1: class \"Vorn1\" sends child \"ntxt\" to label \"end\", which its symbol G1Desc "
       "lacks"},
      {"a clip's own label", [&](auto& l) { renameLabel(sym(l, "G1Page2"), "ss", "open"); },
       "game1-scenes.json: symbol G1Page2: class \"G1WheelPage\" goes to label \"ss\", which the symbol lacks"},
      {"an area a staged use names", [&](auto& l) { renameChild(sym(l, "G1ExitS5M5"), "mc4", "mc3"); },
       "game1-scenes.json: symbol G1ExitS5M5: class \"G1Exit\" needs child \"mc4\" on frame 31; the content "
       "lacks it there"},
      {"a piece the pipes turn", [&](auto& l) { renameChild(sym(l, "G1PipesS1M3"), "m7", "m9"); },
       "game1-scenes.json: symbol G1PipesS1M3: class \"G1Rotation\" needs child \"m7\" on frame 2; the content "
       "lacks it there"},
      {"a label game 2 plays from", [&](auto& l) { renameLabel(sym(l, "G2ThreeStageTarget"), "a3", "b3"); },
       "game2-scenes.json: symbol G2ThreeStageTarget: class \"G2ThreeStageTarget\" goes to label \"a3\", which the "
       "symbol lacks"},
      {"a page's close control", [&](auto& l) { renameChild(sym(l, "G2Panel"), "pcl", "close"); },
       "game2.json: symbol G2Panel: class \"InspectPanel\" needs child \"pcl\" on frame 2; the content lacks it "
       "there"},
      {"a switch's tap area", [&](auto& l) { renameChild(sym(l, "G3Page7"), "mc1", "mc"); },
       "game3-scenes.json: symbol G3Page7: class \"FadeSwitch\" needs child \"mc1\" on frame 1; the content "
       "lacks it there"},
  };
  for (const auto& e : edits) {
    Shipped shipped;
    // The untouched content must pass first, which proves that the message below comes from the
    // edit. ASSERT stops the whole test here, as later rows would mean nothing.
    ASSERT_EQ(content::validate(shipped.library, shipped.registry), "");
    e.edit(shipped.library);
    EXPECT_EQ(content::validate(shipped.library, shipped.registry), e.error) << e.what;
  }
}

// Game 3's one-instance kinds with one param of the shipped content changed or left out.
TEST(ShippedContent, RefusesEachBadParamOfGame3sKinds) {
  // A short name for the helper, to keep the rows of the table readable.
  const auto set = setParam;
  auto drop = [](const char* symbol, const char* param) {
    // at() throws on an unknown symbol, but erasing an absent param does nothing; the row then
    // fails because validation finds no error.
    return [=](stage::Library& l) { l.symbols.at(symbol).params.erase(param); };
  };
  // The rows sit just past a limit where there is one: hotspot 8 of 1 to 7, frame 9 of 8, item 37
  // of 36. A list's length counts too: five angles in "start" call for a fifth piece, m5. The two
  // "on" rows belong together: G3Slots4_2 must have the param and G3Slots4_1 must not, though both
  // are of class ItemSlot.
  const Edit edits[] = {
      {"a mirror's list naming a non-flag", set("G3Closeup4_2", "done", stage::List{"HitArr[3]", "HitArr[0]"}),
       "game3-scenes.json: symbol G3Closeup4_2: parameter \"done\" names \"HitArr[0]\", which is not a flag of MyVar3"},
      {"the opener's hotspot beyond the view's", set("G3Opener35", "hotspot", 8),
       "game3-scenes.json: symbol G3Opener35: parameter \"hotspot\" is 8, outside 1 to 7"},
      {"the event's flag left out", drop("G3Event5_2", "started"),
       "game3-scenes.json: symbol G3Event5_2: class \"G3EventAnim\" needs parameter \"started\"; the symbol's "
       "params lack it"},
      {"a rotation piece more than placed", set("G3Rotation3_2", "start", stage::List{0, 90, 180, 270, 0}),
       "game3-scenes.json: symbol G3Rotation3_2: class \"G3Rotation\" needs child \"m5\" on frame 2; the content "
       "lacks it there"},
      {"a turn of no time", set("G3Rotation3_2", "ms", 0),
       "game3-scenes.json: symbol G3Rotation3_2: parameter \"ms\" is 0, outside 1 to 10000"},
      {"the reveal's last frame beyond its frames", set("G3Page5", "last", 9),
       "game3-scenes.json: symbol G3Page5: parameter \"last\" is frame 9, outside the symbol's frames 1 to 8"},
      {"the clue's flag misnamed", set("G3Page6", "seen", "clueArr[99]"),
       "game3-scenes.json: symbol G3Page6: parameter \"seen\" names \"clueArr[99]\", which is not a flag of MyVar3"},
      {"the door's ending beyond its frames", set("G3Closeup6_2", "ending", 44),
       "game3-scenes.json: symbol G3Closeup6_2: parameter \"ending\" is frame 44, outside the symbol's frames 1 to 43"},
      {"the exit lock's item not an item", set("G3ExitLock", "item", 37),
       "game3-scenes.json: symbol G3ExitLock: parameter \"item\" is 37, which is not an item of game 3 (1 to 36)"},
      {"a slot puzzle that plays its opening without the frame giving input back", drop("G3Slots4_2", "on"),
       "game3-scenes.json: symbol G3Slots4_2: class \"ItemSlot\" needs parameter \"on\"; the symbol's params lack it"},
      {"a slot puzzle that shows its reward at once given such a frame", set("G3Slots4_1", "on", 2),
       "game3-scenes.json: symbol G3Slots4_1: parameter \"on\" is not one that class \"ItemSlot\" reads"},
      {"the strip's step left out", drop("G3Strip", "step"),
       "game3.json: symbol G3Strip: class \"G3Strip\" needs parameter \"step\"; the symbol's params lack it"},
  };
  // The unedited content is not checked again here; the first test of this suite does that.
  expectRefused(edits);
}

// The kinds every game shares read a symbol's game from its file's scope: its rules and its record.
TEST(ShippedContent, ASharedKindChecksItsParamsByTheGameOfItsFile) {
  // Changes only the symbol's scope. The messages still name game3-scenes.json, so the file they
  // report does not follow from the scope.
  auto rescope = [](const char* symbol, const char* scope) {
    return [=](stage::Library& l) { l.symbols.at(symbol).scope = scope; };
  };
  // Item 34 is valid in game 3, which has 36, and becomes invalid under game 2's limit of 32. In
  // the other two rows the scope itself is refused for the class, whatever the params hold.
  const Edit edits[] = {
      {"an item of game 3 in a file of game 2", rescope("G3Pickup34", "game2"),
       "game3-scenes.json: symbol G3Pickup34: parameter \"item\" is 34, which is not an item of game 2 (1 to 32)"},
      {"a list game's kind in game 1", rescope("G3Pickup34", "game1"),
       "game3-scenes.json: symbol G3Pickup34: class \"Pickup\" is not one for a symbol of scope \"game1\""},
      {"a file of no game", rescope("G3View1", ""),
       "game3-scenes.json: symbol G3View1: class \"View\" is not one for a symbol of scope \"\""},
  };
  expectRefused(edits);
}

// Game 2's own kinds with one param of the shipped content changed or left out.
TEST(ShippedContent, RefusesEachBadParamOfGame2sKinds) {
  const auto set = setParam;
  // List lengths decide which children are needed: seven faces call for m7, five buttons for r5.
  // Slots are counted from 1 in the message, so the 40 at index 2 is reported at slot 3. For
  // "inScenes" the message prints the whole list, not just the scene that is missing.
  const Edit edits[] = {
      {"a ring of more pieces than it shows", set("G2RingPuzzle", "faces", stage::List{2, 1, 3, 4, 5, 6, 1}),
       "game2-scenes.json: symbol G2RingPuzzle: class \"G2Ring\" needs child \"m7\" on frame 2; the content lacks "
       "it there"},
      {"a ring of more buttons than it shows", set("G2RingPuzzle", "buttons", stage::List{1, 4, 2, 5, 3}),
       "game2-scenes.json: symbol G2RingPuzzle: class \"G2Ring\" needs child \"r5\" on frame 2; the content lacks "
       "it there"},
      {"a later look without the picture", set("G2Closeup61", "laterFrame", 3),
       "game2-scenes.json: symbol G2Closeup61: class \"G2StagedCloseup\" needs child \"pt2\" on frame 3; the "
       "content lacks it there"},
      {"a stage item of no game", set("G2ThreeStageTarget", "item2a", 40),
       "game2-scenes.json: symbol G2ThreeStageTarget: parameter \"item2a\" is 40, which is not an item of game 2 "
       "(1 to 32)"},
      {"a condition naming no flag", set("G2ThreeStageTarget", "done2a", stage::List{"openArr[5]", "openArr[13]"}),
       "game2-scenes.json: symbol G2ThreeStageTarget: parameter \"done2a\" names \"openArr[13]\", which is not a "
       "flag of MyVar2"},
      {"a slot's item of no game", set("G2ItemSlotPuzzle", "items", stage::List{20, 12, 40, 4}),
       "game2-scenes.json: symbol G2ItemSlotPuzzle: parameter \"items\" at slot 3 is 40, which is not an item of "
       "game 2 (1 to 32)"},
      {"a reveal's frame outside it", set("G2Page5", "on", 15),
       "game2-scenes.json: symbol G2Page5: parameter \"on\" is frame 15, outside the symbol's frames 1 to 14"},
      {"an exit without its second item", [](auto& l) { l.symbols.at("G2ExitDoor").params.erase("item2"); },
       "game2-scenes.json: symbol G2ExitDoor: class \"G2Exit\" needs parameter \"item2\"; the symbol's params "
       "lack it"},
      {"an exit close-up's flag a number", set("G2Closeup52", "finished", 17),
       "game2-scenes.json: symbol G2Closeup52: parameter \"finished\" must be a text or a list of texts, got 17"},
      {"a puzzle retiring in a scene game 2 lacks", set("G2Click2Clip", "inScenes", stage::List{1, 7}),
       "game2-scenes.json: symbol G2Click2Clip: parameter \"inScenes\" is [1, 7], which names a scene game 2 does "
       "not have"},
  };
  expectRefused(edits);
}

}  // namespace

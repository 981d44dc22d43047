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

struct Shipped : test_support::FakeServices {
  Shipped() {
    shell::registerClasses(registry, services);
    controller::registerClasses(registry, services, records);
    room::registerSharedKinds(registry, records);
    game1::registerClasses(registry, records);
    game2::registerClasses(registry, records);
    game3::registerClasses(registry, records);
    auto loaded = content::loadLibrary(std::string(VORN_TEST_DIR) + "/../content/app.json", registry);
    EXPECT_EQ(loaded.error, "");
    if (loaded.library) library = std::move(*loaded.library);
  }
  controller::Records records;
  stage::ClassRegistry registry;
  stage::Library library;
};

void renameLabel(stage::SymbolDef& s, const std::string& from, const std::string& to) {
  ASSERT_TRUE(s.labels.count(from)) << s.name << " " << from;
  s.labels[to] = s.labels[from];
  s.labels.erase(from);
}

void renameChild(stage::SymbolDef& s, const std::string& from, const std::string& to) {
  int renamed = 0;
  for (auto& p : s.children)
    if (p.name == from) p.name = to, ++renamed;
  ASSERT_GT(renamed, 0) << s.name << " " << from;
}

struct Edit {
  const char* what;
  std::function<void(stage::Library&)> edit;
  const char* error;
};

TEST(ShippedContent, LoadsAndRefusesEachNameTheCodeNeedsChanged) {
  auto sym = [](stage::Library& l, const char* name) -> stage::SymbolDef& { return l.symbols.at(name); };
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
       "game1-scenes.json: symbol G1Page2: class \"G1Page2\" goes to label \"ss\", which the symbol lacks"},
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
    ASSERT_EQ(content::validate(shipped.library, shipped.registry), "");
    e.edit(shipped.library);
    EXPECT_EQ(content::validate(shipped.library, shipped.registry), e.error) << e.what;
  }
}

// The kinds every game shares read a symbol's game from its file's scope: its rules and its record.
TEST(ShippedContent, ASharedKindChecksItsParamsByTheGameOfItsFile) {
  auto rescope = [](const char* symbol, const char* scope) {
    return [=](stage::Library& l) { l.symbols.at(symbol).scope = scope; };
  };
  const Edit edits[] = {
      {"an item of game 3 in a file of game 2", rescope("G3Pickup34", "game2"),
       "game3-scenes.json: symbol G3Pickup34: parameter \"item\" is 34, which is not an item of game 2 (1 to 32)"},
      {"a list game's kind in game 1", rescope("G3Pickup34", "game1"),
       "game3-scenes.json: symbol G3Pickup34: class \"Pickup\" is not one for a symbol of scope \"game1\""},
      {"a file of no game", rescope("G3View1", ""),
       "game3-scenes.json: symbol G3View1: class \"View\" is not one for a symbol of scope \"\""},
  };
  for (const auto& e : edits) {
    Shipped shipped;
    e.edit(shipped.library);
    EXPECT_EQ(content::validate(shipped.library, shipped.registry), e.error) << e.what;
  }
}

// Game 2's own kinds read their facts from params; each mistake in them is refused with its message.
TEST(ShippedContent, RefusesGame2ParamsThatDoNotFitTheirSymbol) {
  auto set = [](const char* symbol, const char* name, stage::Value v) {
    return [=](stage::Library& l) { l.symbols.at(symbol).params[name] = v; };
  };
  const std::string at = "game2-scenes.json: symbol ";
  const struct {
    const char* what;
    std::function<void(stage::Library&)> edit;
    std::string error;
  } edits[] = {
      {"a ring of more pieces than it shows", set("G2RingPuzzle", "faces", stage::List{2, 1, 3, 4, 5, 6, 1}),
       at + "G2RingPuzzle: class \"G2Ring\" needs child \"m7\" on frame 2; the content lacks it there"},
      {"a ring of more buttons than it shows", set("G2RingPuzzle", "buttons", stage::List{1, 4, 2, 5, 3}),
       at + "G2RingPuzzle: class \"G2Ring\" needs child \"r5\" on frame 2; the content lacks it there"},
      {"a later look without the picture", set("G2Closeup61", "laterFrame", 3),
       at + "G2Closeup61: class \"G2StagedCloseup\" needs child \"pt2\" on frame 3; the content lacks it there"},
      {"a stage item of no game", set("G2ThreeStageTarget", "item2a", 40),
       at + "G2ThreeStageTarget: parameter \"item2a\" is 40, which is not an item of game 2 (1 to 32)"},
      {"a condition naming no flag", set("G2ThreeStageTarget", "done2a", stage::List{"openArr[5]", "openArr[13]"}),
       at + "G2ThreeStageTarget: parameter \"done2a\" names \"openArr[13]\", which is not a flag of MyVar2"},
      {"a reveal's frame outside it", set("G2Page5", "on", 15),
       at + "G2Page5: parameter \"on\" is frame 15, outside the symbol's frames 1 to 14"},
      {"an exit without its second item", [](auto& l) { l.symbols.at("G2ExitDoor").params.erase("item2"); },
       at + "G2ExitDoor: class \"G2Exit\" needs parameter \"item2\"; the symbol's params lack it"},
      {"an exit close-up's flag a number", set("G2Closeup52", "finished", 17),
       at + "G2Closeup52: parameter \"finished\" must be a text or a list of texts, got 17"},
  };
  for (const auto& e : edits) {
    Shipped shipped;
    e.edit(shipped.library);
    EXPECT_EQ(content::validate(shipped.library, shipped.registry), e.error) << e.what;
  }
}

}  // namespace

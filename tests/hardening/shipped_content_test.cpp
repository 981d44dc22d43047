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
#include "shell/shell.h"
#include "support/game_fixture.h"

namespace {

struct Shipped : test_support::FakeServices {
  Shipped() {
    shell::registerClasses(registry, services);
    controller::registerClasses(registry, services, records);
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
       "game2-scenes.json: symbol G2ThreeStageTarget: class \"G2Target5\" goes to label \"a3\", which the symbol lacks"},
      {"a page's close control", [&](auto& l) { renameChild(sym(l, "G2Panel"), "pcl", "close"); },
       "game2.json: symbol G2Panel: class \"G2InspectPanel\" needs child \"pcl\" on frame 2; the content lacks it "
       "there"},
      {"a switch's tap area", [&](auto& l) { renameChild(sym(l, "G3Page7"), "mc1", "mc"); },
       "game3-scenes.json: symbol G3Page7: class \"G3FadeSwitch\" needs child \"mc1\" on frame 1; the content "
       "lacks it there"},
  };
  for (const auto& e : edits) {
    Shipped shipped;
    ASSERT_EQ(content::validate(shipped.library, shipped.registry), "");
    e.edit(shipped.library);
    EXPECT_EQ(content::validate(shipped.library, shipped.registry), e.error) << e.what;
  }
}

}  // namespace

// Game 3 against its shipped content: the frames each clip kind scripts exist where its row says,
// and a continued game whose exit was already used ends cleanly.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "automation/app.h"
#include "automation/inspector.h"
#include "automation/runner.h"
#include "automation/script.h"
#include "game3/locks.h"
#include "platform/sqlite_stores.h"

namespace {

using stage::SymbolDef;

// The symbol whose behaviour class is `cls` (each row is used by one symbol).
const SymbolDef* symbolOf(const stage::Library& lib, const std::string& cls) {
  const SymbolDef* found = nullptr;
  for (const auto& [name, def] : lib.symbols)
    if (def.className == cls) {
      // A second match is reported without stopping the search, so the caller then gets whichever
      // matching symbol comes last in the library's order.
      EXPECT_EQ(found, nullptr) << cls << " is used by more than one symbol";
      found = &def;
    }
  return found;
}

// Resolves a placed child in two steps, from instance name to symbol name to definition; null when
// the parent places no child of that name.
const SymbolDef* childSymbol(const stage::Library& lib, const SymbolDef& parent, const std::string& child) {
  for (const auto& p : parent.children)
    if (p.name == child) return lib.find(p.symbol);
  return nullptr;
}

class Shipped : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test reads the library of an app
  // that did not launch.
  void SetUp() override { ASSERT_EQ(app.launch(), std::nullopt); }
  const stage::Library& lib() { return app.stage().library(); }
  automation::App app{automation::AppOptions{}};
};

TEST_F(Shipped, ClipsHaveTheFramesTheirRowsScript) {
  // The param naming each kind's last frame (the one-instance kinds: the symbol using the class).
  struct Case {
    std::string cls;
    std::string lastParam;
  };
  // Each of these classes is looked up through symbolOf, so a second symbol using one fails the
  // test. The door names its final frame "ending" where the others use "last".
  const std::vector<Case> cases{{"G3Opener", "last"}, {"G3EventAnim", "last"}, {"G3Rotation", "last"},
                                {"G3ClueReveal", "last"}, {"G3ExitDoor", "ending"}, {"G3ExitLock", "last"}};
  for (const auto& [name, def] : lib().symbols) {
    if (def.scope != "game3") continue;
    // These classes may be used by several symbols, so each symbol is compared with its own row.
    // Equality catches both a clip too short to reach its scripted end and one with frames left
    // over.
    if (def.className == "ItemTarget" || def.className == "G3ChildAnim" || def.className == "ItemSlot" ||
        def.className == "G3TwoStage" || def.className == "G3DoubleUse") {
      EXPECT_EQ(def.frames, def.intParam("last")) << name;
    } else if (def.className == "Mirror") {
      // A mirror's frames are fixed by its kind: 1 closed, 2 open, 3 the done look.
      EXPECT_EQ(def.frames, 3) << name;
    }
  }
  for (const auto& l : g3test::dialLocks(lib())) {
    ASSERT_NE(lib().find(l.symbol), nullptr) << l.symbol;
    EXPECT_EQ(lib().find(l.symbol)->frames, l.last) << l.symbol;
  }
  for (const auto& c : cases) {
    const SymbolDef* def = symbolOf(lib(), c.cls);
    ASSERT_NE(def, nullptr) << c.cls;
    EXPECT_EQ(def->frames, def->intParam(c.lastParam)) << c.cls;
  }
  const SymbolDef* two = symbolOf(lib(), "G3TwoStage");
  ASSERT_NE(two, nullptr);
  // The params hold labels, resolved here to frames: the clip rests on 18 until the second item is
  // used, and the second animation starts on the very next frame.
  EXPECT_EQ(two->frameOf(two->textParam("wait")), 18);
  EXPECT_EQ(two->frameOf(two->textParam("second")), 19);
}

TEST_F(Shipped, EveryDialReachesItsSolutionFace) {
  const auto locks = g3test::dialLocks(lib());
  // Without the count, a library with no dial locks would pass the loop below unchecked.
  EXPECT_EQ(locks.size(), 6u) << "game 3's dial locks";
  for (const auto& row : locks) {
    const SymbolDef* lock = lib().find(row.symbol);
    ASSERT_NE(lock, nullptr) << row.symbol;
    for (std::size_t i = 0; i < row.solution.size(); ++i) {
      // Solutions count from 0 and dials from d1: for {2, 3, 4, 1}, index 2 is d3, which needs at
      // least 4 frames. Extra faces are allowed.
      const SymbolDef* dial = childSymbol(lib(), *lock, "d" + std::to_string(i + 1));
      ASSERT_NE(dial, nullptr) << row.symbol << " d" << i + 1;
      EXPECT_GE(dial->frames, row.solution[i]) << row.symbol << " d" << i + 1;
      // A dial with a behaviour class or autoplay could leave its face without a tap.
      EXPECT_TRUE(dial->className.empty() && !dial->autoplay) << "dials rest on the face shown";
    }
  }
}

// A save written after item 24 was used: Continue ends the game on entering scene 6, after the resume
// has returned, so the score tick the resume starts is stopped with the game's other ticks.
TEST(ExitUsed, ContinueEndsAtOnceWithoutAStrayScoreTick) {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array, and the path is
  // taken from it only afterwards.
  char tmpl[] = "/tmp/g3-exit-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::filesystem::path dir = tmpl;
  {
    // The inner scope closes this store before the app opens the same directory.
    platform::SqliteStores stores(dir);
    platform::Store& so = stores.open("VornEscape3");
    // The leading entry fills index 0, so item k sits at index k; 24 alone is 0, meaning used.
    stage::List hit{stage::Value("")};
    for (int k = 1; k <= 120; ++k) hit.emplace_back(k == 24 ? 0 : 1);
    so.set("lastFrame", 9);
    so.set("HitArr", stage::Value(hit));
    // Hotspot 2 is absent, as it is once retired.
    so.set("MArr6", stage::Value(stage::List{stage::Value(""), 1, 3, 4}));
    so.set("score", 700);
    so.set("timeCnt", 300);
    ASSERT_TRUE(so.flush());
  }
  automation::AppOptions options;
  options.dataDir = dir;
  automation::App app(options);
  // The door already stands on frame 43 when the scene appears, and the ending follows one wait
  // later. The total must still equal the saved 700, and the save must be emptied.
  auto parsed = automation::parseScript(R"(
wait 7000
touch root/play_btn
wait 300
touch root/next_btns
wait 300
touch root/lmc/m3
wait 300
touch root/level_ad/levelYes
wait 300
touch root/lmc/m3
wait 200
expect game/loadbtn.currentFrame == 1
touch game/loadbtn
expect game.currentFrame == 9
expect game/dor6/dor/m2.currentFrame == 43
wait 1
expect game.currentLabel == "finalpages"
expect game/total_txt.text == "700"
expect root/nMc.currentFrame == 1
expect disk.VornEscape3.keys == 0
)", "exit-used.play");
  ASSERT_TRUE(parsed.ok()) << parsed.error->text();
  auto out = automation::runScript(app, *parsed.script);
  EXPECT_EQ(out.exitCode, 0) << out.message;

  // gid still holds the score tick's timer id after the game has ended, so the stage can be asked
  // whether that timer runs.
  auto expr = automation::parseExpr("game.gid");
  ASSERT_TRUE(std::holds_alternative<automation::Expr>(expr));
  auto gid = automation::read(app, std::get<automation::Expr>(expr));
  ASSERT_TRUE(std::holds_alternative<stage::Value>(gid));
  EXPECT_FALSE(app.stage().timerRunning(static_cast<stage::TimerId>(std::get<stage::Value>(gid).asInt())));
  // The app quits before its data directory is deleted.
  app.quit();
  std::filesystem::remove_all(dir);
}

}  // namespace

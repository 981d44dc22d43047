// Hostile content files through the real loader: every one gives one message that starts with the
// file's name (and the line, for a file that is not JSON), and none crashes.
#include <gtest/gtest.h>

#include <fstream>

#include "content/loader.h"
#include "stage/stage.h"
#include "platform/test_support.h"

namespace fs = std::filesystem;

namespace {

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A registry with one class of each kind of need: on every frame, on a frame number, on a label.
stage::ClassRegistry registry() {
  stage::ClassRegistry r;
  auto none = [](stage::Stage&, const stage::SymbolDef*) { return std::shared_ptr<stage::Clip>(); };
  r.add("Every", none, {{"*", "a"}});
  r.add("OnTwo", none, {{"2", "a"}});
  r.add("OnLabel", none, {{"main", "a"}});
  return r;
}

// Loads app.json naming one symbol file with `text`, the root symbol "Root".
content::LoadResult load(const std::string& text) {
  platform_test::TempDir dir;
  std::ofstream(dir.path() / "app.json") << R"({ "root": "Root", "files": ["bad.json"] })";
  std::ofstream(dir.path() / "bad.json", std::ios::binary) << text;
  return content::loadLibrary(dir.path() / "app.json", registry());
}

std::string symbols(const std::string& body) { return "{ \"symbols\": {" + body + "} }"; }
std::string root(const std::string& members) { return symbols("\"Root\": {" + members + "}"); }

struct BadContent {
  const char* name;
  std::string text;
  const char* prefix;   // how the message starts
  const char* message;  // part of the message
};
void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }


class HostileContent : public ::testing::TestWithParam<BadContent> {};

TEST_P(HostileContent, GivesOneClearError) {
  const auto& c = GetParam();
  auto r = load(c.text);
  ASSERT_FALSE(r.ok()) << c.name;
  EXPECT_TRUE(r.error.starts_with(c.prefix)) << r.error;
  EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;  // one line
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileContent,
    ::testing::Values(
        BadContent{"Empty", "", "bad.json:1: invalid JSON", "unexpected end"},
        BadContent{"NotJson", "{\n\n  symbols: 1 }", "bad.json:3: invalid JSON", "invalid literal"},
        BadContent{"NulByte", std::string("{ \"symbols\": {\n \"Ro\0ot\": {} } }", 31), "bad.json:2: invalid JSON",
                   "control character"},
        BadContent{"InvalidUtf8", "{ \"symbols\": {\n\n \"Ro\xff\": {} } }", "bad.json:3: invalid JSON", "UTF-8"},
        BadContent{"CutUtf8", root("\"frames\": 1, \"class\": \"\xe2\x82\""), "bad.json:1: invalid JSON", "UTF-8"},
        BadContent{"DeepNesting", root("\"frames\": " + repeat("[", 200000) + repeat("]", 200000)),
                   "bad.json: symbol Root: frames", "whole number"},
        BadContent{"DeepUnclosed", "{ \"symbols\": { \"Root\": { \"looks\": " + repeat("[", 200000),
                   "bad.json:1: invalid JSON", "unexpected end"},
        BadContent{"OverlongLine", root("\"class\": \"" + std::string(1 << 20, 'x') + "\""), "bad.json: symbol Root",
                   "is not registered"},
        BadContent{"NumberTooLarge", root("\"frames\": 1e400"), "bad.json:", "number overflow"},
        BadContent{"HugeInteger", root("\"frames\": 99999999999999999999999"), "bad.json:", "frames"},
        BadContent{"IntegerOverInt", root("\"frames\": 2147483648"), "bad.json: symbol Root: frames", "out of range"},
        BadContent{"IntegerUnderInt", root("\"frames\": -2147483649"), "bad.json: symbol Root: frames", "out of range"},
        BadContent{"FramesZero", root("\"frames\": 0"), "bad.json: symbol Root", "frame count 0"},
        BadContent{"FramesNegativeZero", root("\"frames\": -0"), "bad.json: symbol Root", "frame count 0"},
        BadContent{"FramesReal", root("\"frames\": 2.5"), "bad.json: symbol Root: frames", "whole number"},
        BadContent{"FramesText", root("\"frames\": \"3\""), "bad.json: symbol Root: frames", "whole number"},
        BadContent{"UnknownKey", root("\"colour\": \"#fff\""), "bad.json: symbol Root", "unknown key \"colour\""},
        BadContent{"UnknownShapeKey", root("\"looks\": [ { \"shapes\": [ { \"rect\": [0,0,1,1], \"blur\": 2 } ] } ]"),
                   "bad.json: symbol Root: looks[0].shapes[0]", "unknown key \"blur\""},
        BadContent{"UnknownTopKey", "{ \"symbols\": {}, \"version\": 2 }", "bad.json:", "unknown key \"version\""},
        BadContent{"SymbolsNotObject", "{ \"symbols\": [] }", "bad.json: symbols", "an object"},
        BadContent{"RepeatedKey", root("\"frames\": 1, \"frames\": 2"), "bad.json: symbol Root", "given twice"},
        BadContent{"SymbolTwice", symbols("\"Root\": {}, \"Root\": {}"), "bad.json: symbol Root", "defined twice"},
        BadContent{"SelfCycle", symbols("\"Root\": { \"children\": [ { \"symbol\": \"Root\" } ] }"),
                   "bad.json: symbol Root", "contains itself (Root > Root)"},
        BadContent{"LongCycle", symbols("\"Root\": { \"children\": [ { \"symbol\": \"A\" } ] },"
                                        "\"A\": { \"children\": [ { \"symbol\": \"B\" } ] },"
                                        "\"B\": { \"children\": [ { \"symbol\": \"A\" } ] }"),
                   "bad.json: symbol A", "contains itself (A > B > A)"},
        BadContent{"UnknownChild", symbols("\"Root\": { \"children\": [ { \"symbol\": \"Nope\" } ] }"),
                   "bad.json: symbol Root: children[0]", "unknown symbol \"Nope\""},
        BadContent{"SpanPastEnd", symbols("\"Root\": { \"frames\": 2, \"children\": [ { \"symbol\": \"L\", "
                                          "\"frames\": [1, 2147483647] } ] }, \"L\": {}"),
                   "bad.json: symbol Root: children[0]", "outside the symbol's frames 1..2"},
        BadContent{"SpanBackwards", root("\"frames\": 3, \"looks\": [ { \"frames\": [3, 1] } ]"),
                   "bad.json: symbol Root: looks[0]", "first frame after last"},
        BadContent{"LabelOutside", root("\"labels\": { \"end\": -2147483648 }"), "bad.json: symbol Root",
                   "label \"end\""},
        BadContent{"ImageEscapes", root("\"looks\": [ { \"shapes\": [ { \"image\": \"../../etc/passwd\", "
                                        "\"box\": [0,0,1,1] } ] } ]"),
                   "bad.json: symbol Root", "escapes the content folder"},
        BadContent{"ColourBad", root("\"looks\": [ { \"shapes\": [ { \"rect\": [0,0,1,1], \"fill\": \"#ggg\" } ] } ]"),
                   "bad.json: symbol Root", "colour"},
        BadContent{"NeedMissingEveryFrame",
                   symbols("\"Root\": { \"class\": \"Every\", \"frames\": 3, \"children\": [ { \"name\": \"a\", "
                           "\"symbol\": \"L\", \"frames\": [1, 2] } ] }, \"L\": {}"),
                   "bad.json: symbol Root", "frame 3 lacks it"},
        BadContent{"NeedOnMissingLabel", root("\"class\": \"OnLabel\""), "bad.json: symbol Root",
                   "label \"main\", which the symbol lacks"}),
    [](const auto& info) { return std::string(info.param.name); });

// A child placed on every frame of a symbol with the most frames an int holds: the check for a
// child needed on every frame must see it there (it used to overflow past the last frame).
TEST(HostileContentEdges, ChildOnEveryOneOfIntMaxFramesIsFound) {
  auto r = load(symbols(
      "\"Root\": { \"class\": \"Every\", \"frames\": 2147483647, \"children\": [ { \"name\": \"a\", "
      "\"symbol\": \"L\", \"frames\": [1, 2147483647] } ] }, \"L\": {}"));
  EXPECT_EQ(r.error.find("lacks"), std::string::npos) << r.error;
}

// A number beyond the range of a double is a JSON-level problem like a syntax error: the message
// names the line it is on, also when the same characters appear earlier in a text or a comment.
TEST(HostileContentEdges, ANumberTooLargeNamesItsLine) {
  for (std::string number : {"1e400", "-1e999", "1" "000000000000000000000000000000000000000000000000000000000000e300"}) {
    SCOPED_TRACE(number);
    auto r = load("{ \"symbols\": {\n \"Root\": {\n  \"children\": [ { \"symbol\": \"L\",\n   \"x\": " + number +
                  " } ] }, \"L\": {} } }");
    EXPECT_TRUE(r.error.starts_with("bad.json:4: ")) << r.error;
    r = load("// " + number + " is too large\n{ \"symbols\": {\n \"Root\": { \"class\": \"" + number +
             "\",\n  \"frames\": " + number + " } } }");
    EXPECT_TRUE(r.error.starts_with("bad.json:4: ")) << r.error;
  }
}

// n + 1 symbols in one file, each holding `fanOut` placements of the next.
stage::Library chain(int n, int fanOut = 1) {
  stage::Library lib;
  lib.app.root = "S0";
  for (int i = 0; i <= n; ++i) {
    stage::SymbolDef def;
    def.name = "S" + std::to_string(i);
    def.file = "chain.json";
    for (int k = 0; k < fanOut && i < n; ++k) def.children.push_back({.symbol = "S" + std::to_string(i + 1)});
    lib.symbols.emplace(def.name, std::move(def));
  }
  return lib;
}

// A very long chain of symbols, each holding the next: checking it cannot exhaust the call stack.
// It gives one message naming the file and a symbol (too deep to build, or once the last symbol
// holds the first, the cycle). Built in memory: the parser is not what is tried here.
TEST(HostileContentEdges, AVeryLongChainOfSymbolsIsCheckedWithoutRecursion) {
  constexpr int kChain = 50000;
  auto lib = chain(kChain);
  const std::string deep = content::validate(lib, registry());
  EXPECT_TRUE(deep.empty() || deep.starts_with("chain.json: symbol S")) << deep;
  lib.symbols["S" + std::to_string(kChain)].children.push_back({.symbol = "S0"});
  EXPECT_NE(content::validate(lib, registry()).find("contains itself (S0 > S1 > S2"), std::string::npos);
}

// Content that validates must also build on the stage: a chain nested 100000 deep either is
// refused by the loader with a message naming the file and symbol, or starts and is torn down
// without a crash (run in a child process, since a crash here is a stack overflow).
TEST(HostileContentEdges, ADeeplyNestedChainIsRefusedOrBuilds) {
  const auto lib = chain(100000);
  const auto reg = registry();
  const std::string error = content::validate(lib, reg);
  if (!error.empty()) {
    EXPECT_TRUE(error.starts_with("chain.json: symbol ")) << error;
    return;
  }
  EXPECT_EXIT(
      {
        {
          stage::Stage st(lib, reg);
          st.start("S0");
          st.advance(100);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Forty symbols each placing the next twice would build 2^40 objects: the loader must refuse it
// with a message naming the file and a symbol (it validates as sound today; nothing is built here).
TEST(HostileContentEdges, AnExponentialTreeOfPlacementsIsRefused) {
  const std::string error = content::validate(chain(40, 2), registry());
  EXPECT_TRUE(error.starts_with("chain.json: symbol ")) << "validated: \"" << error << "\"";
}

}  // namespace

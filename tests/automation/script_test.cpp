/*
 * Feeds text to parseScript, parseValue and parseExpr and compares the typed results, or the
 * error, with expected ones. Scripts go in whole: a good one must come back as a list of commands,
 * each holding a variant action and its source line, and a bad one as an error carrying a line and
 * a message. A table of small bad scripts drives the error side, one parameterized test per row.
 * The value and expression parsers are also called directly, where the result is a variant of the
 * parsed thing or a std::string error.
 */
#include "automation/script.h"

#include <gtest/gtest.h>

namespace automation {
namespace {

TEST(ParseScript, ReadsEveryCommandWithItsLine) {
  auto r = parseScript(
      "# a comment\n"
      "launch offline ads-delay 250\n"
      "\n"
      "wait 1500   # trailing comment\n"
      "wait-until root.currentFrame == 2 3000\n"
      "touch game/dor1/dor/m4\n"
      "down root/lmc/m2\n"
      "up\n"
      "touch-at 400 240.5\n"
      "key back\n"
      "deactivate\n"
      "activate\n"
      "network off\n"
      "restart\n"
      "screenshot title-1\n"
      "expect MyVar2.ObjArr[5] == [34, 23, \"open # not a comment\"]\n"
      "expect hit game/panel/pg\r\n",
      "a.play");
  // Fatal on failure, because the next line dereferences r.script.
  ASSERT_TRUE(r.ok()) << r.error->text();
  const auto& c = r.script->commands;
  // Also fatal: the checks below index up to c[14].
  ASSERT_EQ(c.size(), 15u);
  EXPECT_EQ(c[0].line, 2);
  auto& launch = std::get<Launch>(c[0].action);
  EXPECT_TRUE(launch.offline);
  EXPECT_FALSE(launch.noNetworkList);
  EXPECT_EQ(launch.adsDelayMs, 250);
  EXPECT_EQ(std::get<Wait>(c[1].action).ms, 1500);
  EXPECT_EQ(c[1].line, 4);
  // The last word is the timeout and what stands before it is the expectation, so "== 2 3000"
  // gives value 2 and timeout 3000.
  auto& wu = std::get<WaitUntil>(c[2].action);
  EXPECT_EQ(wu.timeoutMs, 3000);
  // The text before the last dot is the object path and the text after it the property, here
  // currentFrame on root.
  EXPECT_EQ(wu.expect.expr.kind, Expr::Kind::Object);
  EXPECT_EQ(wu.expect.expr.name, "currentFrame");
  EXPECT_EQ(wu.expect.value, stage::Value(2));
  EXPECT_EQ(std::get<Touch>(c[3].action).path.parts, (std::vector<std::string>{"game", "dor1", "dor", "m4"}));
  // Here the path is read back as text, so splitting at the slashes and joining again must give
  // the script's own spelling.
  EXPECT_EQ(std::get<Down>(c[4].action).path.text(), "root/lmc/m2");
  EXPECT_DOUBLE_EQ(std::get<TouchAt>(c[6].action).y, 240.5);
  EXPECT_EQ(std::get<KeyPress>(c[7].action).key, KeyName::Back);
  EXPECT_FALSE(std::get<NetworkSet>(c[10].action).online);
  EXPECT_EQ(std::get<Screenshot>(c[12].action).name, "title-1");
  auto& ex = std::get<Expect>(c[13].action).expect;
  EXPECT_EQ(ex.expr.kind, Expr::Kind::Record);
  // The digit in MyVar2 becomes the game number and [5] the only entry of the index list.
  EXPECT_EQ(ex.expr.game, 2);
  EXPECT_EQ(ex.expr.index, std::vector<int>{5});
  // A # inside quotes belongs to the text; cutting comments before reading quotes would leave this
  // list unclosed.
  EXPECT_EQ(ex.value, stage::Value(stage::List{34, 23, "open # not a comment"}));
  // This script line ends in \r\n, and the carriage return must not become part of the path.
  EXPECT_EQ(std::get<ExpectHit>(c[14].action).path.text(), "game/panel/pg");
}

struct BadScript {
  // Becomes the test's name once spaces are erased, so it may otherwise hold only characters that
  // GoogleTest accepts in names, and must be unique in the table.
  const char* name;
  std::string text;
  // Line of the first mistake, counted from 1 with blank lines included: BadOp follows two blank
  // lines and expects 3.
  int line;
  const char* message;  // a part of the error message
};

class ParseErrors : public testing::TestWithParam<BadScript> {};

TEST_P(ParseErrors, NameTheLineAndTheProblem) {
  const auto& p = GetParam();
  auto r = parseScript(p.text, "t.play");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error->line, p.line);
  EXPECT_NE(r.error->message.find(p.message), std::string::npos) << r.error->message;
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix check:
  // the text must open with file name, line and colon, such as "t.play:2: ".
  EXPECT_EQ(r.error->text().rfind("t.play:" + std::to_string(p.line) + ": ", 0), 0u) << r.error->text();
}

// Each row holds one mistake, next to correct lines where the line number matters. DeepPath builds
// root plus 64 names, 65 parts against a limit of 64. OverlongLine and "Overlong Utf8" put their
// fault inside a comment, so the length and encoding checks must cover text that is otherwise
// ignored. In InvalidUtf8, C3 opens a two-byte sequence that 28 cannot continue.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseErrors,
    testing::Values(
        BadScript{"UnknownCommand", "wait 10\njump 3\n", 2, "unknown command 'jump'"},
        BadScript{"BadOp", "\n\nexpect root.x =~ 3\n", 3, "unknown operator '=~'"},
        BadScript{"BadValue", "expect root.x == seven\n", 1, "bad value 'seven'"},
        BadScript{"UnclosedText", "expect root/t.text == \"abc\n", 1, "closing quote"},
        BadScript{"UnclosedList", "expect MyVar1.array == [1, 2\n", 1, "closing ']'"},
        BadScript{"MissingValue", "expect root.x ==\n", 1, "missing value"},
        BadScript{"MissingOp", "expect root.x\n", 1, "missing operator"},
        BadScript{"MissingMs", "wait\n", 1, "missing MS"},
        BadScript{"NegativeMs", "wait -5\n", 1, "bad MS"},
        BadScript{"MissingPath", "touch\n", 1, "needs a PATH"},
        BadScript{"PathOutsideRoot", "touch stage/x\n", 1, "must start at root or game"},
        BadScript{"EmptyPathPart", "touch root//x\n", 1, "empty name"},
        BadScript{"DeepPath", "touch root" + [] { std::string s; for (int i = 0; i < 64; ++i) s += "/a"; return s; }(), 1,
                  "deeper than 64"},
        BadScript{"UnknownExpr", "expect stage.x == 1\n", 1, "unknown EXPR"},
        BadScript{"PathWithoutProperty", "expect root/a == 1\n", 1, "bad EXPR"},
        BadScript{"BadIndex", "expect MyVar2.ObjArr[x] == 1\n", 1, "bad index"},
        BadScript{"LateLaunch", "wait 1\nlaunch offline\n", 2, "first command"},
        BadScript{"UnknownLaunchOption", "launch fast\n", 1, "unknown launch option"},
        BadScript{"UnknownKey", "key home\n", 1, "unknown key"},
        BadScript{"NetworkMaybe", "network maybe\n", 1, "on or off"},
        BadScript{"TouchAtOneNumber", "touch-at 3\n", 1, "needs X and Y"},
        BadScript{"ExtraArgument", "up now\n", 1, "unexpected 'now'"},
        BadScript{"ScreenshotEscapes", "screenshot ../x\n", 1, "bad screenshot name"},
        BadScript{"OverlongLine", "wait 1\n# " + std::string(5000, 'x') + "\n", 2, "longer than 4096"},
        BadScript{"InvalidUtf8", "wait 1\nwait 2\nexpect root/t.text == \"\xC3\x28\"\n", 3, "invalid UTF-8"},
        BadScript{"Overlong Utf8", "# \xC0\xAF\n", 1, "invalid UTF-8"},
        BadScript{"DeepList", "expect MyVar1.array == " + std::string(100, '[') + "\n", 1, "nested deeper"}),
    [](const auto& info) {
      std::string n = info.param.name;
      std::erase(n, ' ');
      return n;
    });

TEST(ParseValue, ReadsEveryKind) {
  // std::get throws when the parser returned an error string, so a rejected value fails the test
  // instead of comparing as something else.
  auto v = [](std::string_view s) { return std::get<stage::Value>(parseValue(s)); };
  EXPECT_TRUE(v("7").isInt());
  EXPECT_TRUE(v("-2.5").isReal());
  // An exponent makes a number real even when its value is whole: 1e3 is not the integer 1000.
  EXPECT_TRUE(v("1e3").isReal());
  EXPECT_TRUE(v("none").isNone());
  EXPECT_EQ(v("true"), stage::Value(true));
  EXPECT_EQ(v("\"a \\\"b\\\"\""), stage::Value("a \"b\""));
  EXPECT_EQ(v("[\"\", 1, [2, \"x\"], []]"), stage::Value(stage::List{"", 1, stage::List{2, "x"}, stage::List{}}));
  EXPECT_TRUE(std::holds_alternative<std::string>(parseValue("+-5")));
  // The whole input must be one value; text left over after the 1 is an error, not ignored.
  EXPECT_TRUE(std::holds_alternative<std::string>(parseValue("1 2")));
}

TEST(ParseExpr, SplitsStoresAndCounts) {
  auto e = [](std::string_view s) { return std::get<Expr>(parseExpr(s)); };
  auto key = e("store.VornEscape1.MyVar1.array");
  EXPECT_EQ(key.kind, Expr::Kind::Store);
  EXPECT_EQ(key.name, "VornEscape1");
  // Only the first name after "store." is the store. The rest, dots included, is the key, so
  // MyVar1.array stays in one piece.
  EXPECT_EQ(key.key, "MyVar1.array");
  EXPECT_EQ(e("disk.VornEscape2.keys").kind, Expr::Kind::DiskKeys);
  EXPECT_EQ(e("sound.playing").kind, Expr::Kind::SoundPlaying);
  EXPECT_EQ(e("time").kind, Expr::Kind::Time);
  auto obj = e("game.score");
  EXPECT_EQ(obj.path.parts, std::vector<std::string>{"game"});
  EXPECT_EQ(obj.name, "score");
  EXPECT_TRUE(std::holds_alternative<std::string>(parseExpr("sound.loudest")));
}

}  // namespace
}  // namespace automation

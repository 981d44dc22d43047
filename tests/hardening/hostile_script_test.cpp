// Hostile headless scripts: whatever the bytes, the parser gives the commands or one error naming
// the file, the line and the problem.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "automation/script.h"
#include "platform/test_support.h"

namespace {

using automation::parseScript;

// Plain concatenation, so repeat("/c", 3) gives "/c/c/c" and a count of zero or less gives an
// empty string. The cases use it to build paths and lists too deep to write out by hand.
std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// One row of the table below, filled by position, so the order of the fields matters. The text is
// a std::string and not a C string because some cases hold NUL bytes in the middle, which would
// otherwise cut the script short.
struct BadScript {
  const char* name;
  std::string text;
  int line;              // the line the error names
  const char* message;   // part of the message
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// BadScript. Printing just the name keeps raw bytes and a text of a megabyte out of the test
// output.
void PrintTo(const BadScript& c, std::ostream* os) { *os << c.name; }


class HostileScript : public ::testing::TestWithParam<BadScript> {};

// Runs once for each row. The two ASSERTs stop the case before the error is dereferenced, so a
// script that is wrongly accepted fails here instead of reading an empty error.
TEST_P(HostileScript, GivesOneErrorWithFileAndLine) {
  const auto& c = GetParam();
  // The second argument is just the name to report: no file is opened, and the same name must come
  // back at the start of the error text.
  auto r = parseScript(c.text, "hostile.play");
  ASSERT_FALSE(r.ok()) << c.name;
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->line, c.line) << r.error->text();
  EXPECT_NE(r.error->message.find(c.message), std::string::npos) << r.error->text();
  EXPECT_TRUE(r.error->text().starts_with("hostile.play:" + std::to_string(c.line) + ": ")) << r.error->text();
}

const std::string kOk = "expect time == 0\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileScript,
    ::testing::Values(
        BadScript{"OverlongLine", kOk + "wait 1 # " + std::string(5000, 'x') + "\n", 2, "longer than"},
        BadScript{"OverlongLineWithoutNewline", kOk + kOk + std::string(1 << 20, 'a'), 3, "longer than"},
        BadScript{"DeepPath", kOk + "touch root" + repeat("/c", 100) + "\n", 2, "deeper than"},
        BadScript{"DeepPathInExpr", "expect root" + repeat("/c", 64) + ".x == 1\n", 1, "deeper than"},
        BadScript{"DeepList", "expect time == " + repeat("[", 40) + repeat("]", 40) + "\n", 1, "nested deeper"},
        BadScript{"UnclosedList", "expect time == [1, [2\n", 1, "closing"},
        BadScript{"WaitTooLarge", "wait 99999999999999999999\n", 1, "bad MS"},
        BadScript{"WaitReal", "wait 1e400\n", 1, "bad MS"},
        BadScript{"WaitNegative", "wait -1\n", 1, "bad MS"},
        BadScript{"TimeoutTooLarge", "wait-until time > 1 2147483648\n", 1, "bad MS"},
        BadScript{"ValueOverflow", "expect time == 1e400\n", 1, "bad value"},
        BadScript{"ValueNotANumber", "expect time == nan\n", 1, "bad value"},
        BadScript{"ValueInfinity", "expect time == inf\n", 1, "bad value"},
        BadScript{"TouchAtOverflow", "touch-at 1e400 0\n", 1, "bad X"},
        BadScript{"TouchAtInfinity", "touch-at 0 -inf\n", 1, "bad Y"},
        BadScript{"IndexTooLarge", "expect MyVar2.ObjArr[99999999999] == 1\n", 1, "bad index"},
        BadScript{"IndexNegative", "expect MyVar2.ObjArr[-1] == 1\n", 1, "bad index"},
        BadScript{"InvalidUtf8", kOk + "expect sound.last == \"\xff\xfe\"\n", 2, "UTF-8"},
        BadScript{"OverlongUtf8", "expect sound.last == \"\xc0\xaf\"\n", 1, "UTF-8"},
        BadScript{"Surrogate", "expect sound.last == \"\xed\xa0\x80\"\n", 1, "UTF-8"},
        BadScript{"CutUtf8AtEnd", kOk + "# \xe2\x82", 2, "UTF-8"},
        BadScript{"NulInCommand", kOk + kOk + std::string("wait 1\0 0\n", 10), 3, "NUL"},
        BadScript{"NulInComment", std::string("# \0\n", 4), 1, "NUL"},
        BadScript{"UnknownCommand", kOk + "fly root/x\n", 2, "unknown command"},
        BadScript{"UnknownLaunchOption", "launch turbo\n", 1, "unknown launch option"},
        BadScript{"LaunchNotFirst", kOk + "launch\n", 2, "first command"},
        BadScript{"UnknownExpr", "expect weather.today == 1\n", 1, "unknown EXPR"},
        BadScript{"PropertyWithDots", "expect root.a.b == 1\n", 1, "bad property"},
        BadScript{"PathOutsideRoot", "touch ../../etc\n", 1, "bad name '..'"},
        BadScript{"PathOutsideRootByName", "touch etc/passwd\n", 1, "root or game"},
        BadScript{"EmptyPathPart", "touch root//x\n", 1, "empty name"},
        BadScript{"ScreenshotEscapes", "screenshot ../x.png\n", 1, "bad screenshot name"},
        BadScript{"ScreenshotHidden", "screenshot .x\n", 1, "bad screenshot name"},
        BadScript{"BadEscape", "expect sound.last == \"\\q\"\n", 1, "bad escape"},
        BadScript{"UnclosedQuote", "expect sound.last == \"abc\n", 1, "closing quote"},
        BadScript{"TrailingWords", "up now\n", 1, "unexpected"},
        BadScript{"CarriageReturnsOnly", "wait 1\r\rwait 2\r\n", 1, "bad MS"}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers at the edges that are fine: each parses to the kind and value written.
TEST(HostileScriptValues, EdgeNumbersKeepTheirKindAndValue) {
  struct Case {
    const char* text;
    stage::Value value;
  };
  // Whole numbers that fit a 32-bit int stay ints, and larger ones become doubles: 2147483647 is
  // an int, 2147483648 a double. The smallest int is written as -2147483647 - 1 because 2147483648
  // does not fit an int literal before the minus is applied.
  const Case cases[] = {
      {"-0", stage::Value(0)},
      {"2147483647", stage::Value(2147483647)},
      {"-2147483648", stage::Value(-2147483647 - 1)},
      {"2147483648", stage::Value(2147483648.0)},
      {"99999999999999999999", stage::Value(1e20)},
      {"1e308", stage::Value(1e308)},
      {"-0.0", stage::Value(-0.0)},
      {"4.9e-324", stage::Value(4.9e-324)},
  };
  for (const auto& c : cases) {
    auto v = automation::parseValue(c.text);
    // parseValue gives either a value or an error string. The std::get of the string is evaluated
    // only when the assertion fails, which is when the string is the one held.
    ASSERT_TRUE(std::holds_alternative<stage::Value>(v)) << c.text << ": " << std::get<std::string>(v);
    EXPECT_EQ(std::get<stage::Value>(v), c.value) << c.text;
    // Compares which alternative is held as well as the value, so that "-0" must be an int and
    // "-0.0" a double.
    EXPECT_EQ(std::get<stage::Value>(v).data.index(), c.value.data.index()) << c.text;
  }
}

// Unknown properties are the runner's business: the parser takes any name after a path.
TEST(HostileScriptValues, UnknownPropertiesParse) {
  // Both kinds of target are covered, a path from root and a field of a named variable. The text
  // of the error is read only if parsing fails.
  auto r = parseScript("expect root/a/b.noSuchProperty == 1\nexpect MyVar3.noSuchField == none\n", "ok.play");
  ASSERT_TRUE(r.ok()) << r.error->text();
  EXPECT_EQ(r.script->commands.size(), 2u);
}

// The binary itself: a script it cannot read stops it before launching, with FILE:LINE on stderr.
TEST(HostileScriptBinary, ExitsNonZeroNamingFileAndLine) {
  platform_test::TempDir dir;
  const auto script = dir.path() / "bad.play";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the binary reads it. The byte 0xff cannot occur in UTF-8 and stands on the second
  // line, hence the ":2:" expected below.
  std::ofstream(script, std::ios::binary) << "wait 1\nexpect time == \xff\n";
  // DISPLAY is removed for the child alone, so the run cannot lean on an X display. popen captures
  // just standard output, so stderr is merged into it.
  const std::string cmd = std::string("env -u DISPLAY ") + VORN_BINARY + " --headless --script " + script.string() +
                          " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  std::string out;
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  // Called after the output has been read to its end, so the child cannot block on a full pipe. It
  // waits for the child and returns a wait status, not an exit code.
  int status = pclose(p);
  // WEXITSTATUS has a meaning only after a normal exit, so this check must come first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0) << out;
  EXPECT_NE(out.find(script.string() + ":2:"), std::string::npos) << out;
}

}  // namespace

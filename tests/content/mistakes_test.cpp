// Every kind of content mistake stops with one precise message: file, symbol, problem.
#include <gtest/gtest.h>

#include "content/loader.h"

namespace {

// Classes the snippets may name, with the children they need.
stage::ClassRegistry registry() {
  // check() calls this anew for each snippet, so nothing registered or changed during one case can
  // reach the next.
  stage::ClassRegistry r;
  // The first text of each entry says when the child is needed: "*" means on every frame, a number
  // means on that frame, and other text names a label of the symbol. With "end" on frame 3, a key
  // placed only on frames 1 to 2 is reported as lacking on frame 3 (label "end").
  r.add("Door", stage::ClipFactory{}, {{"*", "frame"}, {"2", "knob"}, {"end", "key"}});
  // Frame 9 lies past the 3 frames of the symbol that uses this class, so the message is about the
  // frame being outside the symbol, even though child "x" is placed on all the frames there are.
  r.add("Far", stage::ClipFactory{}, {{"9", "x"}});
  // Two kinds of label need: "open" must be a label of the symbol itself, while the third field
  // lists labels that the symbol of child "b" must have. When both are lacking, as in the case
  // with "opened" and a plain B, the message for the symbol's own label is the one expected.
  r.add("Goes", stage::ClipFactory{}, {stage::neededLabel("open"), {"1", "b", {"end"}}});
  // Needs no children and declares no params, so it can carry snippets about other things, and a
  // well-formed param on it is still refused as one the class does not read.
  r.add("Plain", stage::ClipFactory{});
  return r;
}

// Parses one file "t.json" whose root symbol is "A", then validates it.
std::string check(const std::string& text) {
  // A fresh library for each call, because parsing adds symbols to it and a leftover "A" or "B"
  // would change what the next snippet means.
  stage::Library lib;
  // The snippets hold symbols only, so the root is set by hand. That is also why a missing root is
  // reported against app.json and not t.json.
  lib.app.root = "A";
  // An empty string means success. A parse error returns at once, so validation works only on a
  // library that was read completely, and a mistake of form hides a mistake of reference in the
  // same text.
  if (auto e = content::parseSymbols(text, "t.json", lib); !e.empty()) return e;
  return content::validate(lib, registry());
}

// One row of the table: a title, the text given to check(), and the message that must come back.
// The fields are plain pointers to string literals, which live as long as the program, so rows can
// be copied into the test parameters freely.
struct Mistake {
  // Becomes the test's name after characters other than letters and digits turn into underscores.
  // Two titles that differ only in such characters would therefore clash, and GoogleTest requires
  // the names to be unique.
  const char* what;
  // The text of a whole file, not a fragment: SYMBOLS wraps the content of A, and cases about the
  // top level or about several symbols write the file out themselves.
  const char* json;
  // Compared as a whole, so the path in it matters as much as the wording: "children[0] (b).x"
  // counts entries from 0 and adds the child's name only when the placement has one.
  const char* error;
};

// The content of symbol A unless a case says otherwise; B is a plain symbol to place.
#define SYMBOLS(a) R"({ "symbols": { "B": {}, "A": )" a R"( } })"

// SYMBOLS joins adjacent literals, so its argument has to start and end with a string literal;
// commas inside a raw string do not split the macro's arguments. Spans are inclusive and the first
// shared frame is reported. In "child named twice", "b" is on [1, 2], [4, 5] and [2, 3]: entries 0
// and 3 meet on frame 2, while entry 2 meets neither. In the longer-span case [1, 9] overlaps both
// later spans, and the clash on frame 2 is reported before the one on frame 5. A loop is named
// without the way into it: A leads to B, but the message reads B > C > B.
const Mistake kMistakes[] = {
    // Value types.
    {"string for a number", SYMBOLS(R"({ "frames": "4" })"), "t.json: symbol A: frames: expected a whole number, got string"},
    {"fraction for a frame", SYMBOLS(R"({ "frames": 2.5 })"), "t.json: symbol A: frames: expected a whole number, got 2.5"},
    {"huge frame count", SYMBOLS(R"({ "frames": 3000000000 })"), "t.json: symbol A: frames: number out of range"},
    {"boolean as string", SYMBOLS(R"({ "autoplay": "yes" })"), "t.json: symbol A: autoplay: expected true or false, got string"},
    {"down look as number", SYMBOLS(R"({ "looks": [ { "down": 1, "shapes": [] } ] })"),
     "t.json: symbol A: looks[0].down: expected true or false, got number"},
    {"label frame as string", SYMBOLS(R"({ "frames": 2, "labels": { "end": "2" } })"),
     "t.json: symbol A: labels.end: expected a whole number, got string"},
    {"children not an array", SYMBOLS(R"({ "children": {} })"), "t.json: symbol A: children: expected an array, got object"},
    {"symbol not an object", SYMBOLS("[]"), "t.json: symbol A: expected an object, got array"},
    {"placement x as string", SYMBOLS(R"({ "children": [ { "name": "b", "symbol": "B", "x": "1" } ] })"),
     "t.json: symbol A: children[0] (b).x: expected a number, got string"},
    {"span of three", SYMBOLS(R"({ "children": [ { "symbol": "B", "frames": [1, 2, 3] } ] })"),
     "t.json: symbol A: children[0].frames: expected a frame number or [first, last]"},
    {"box of three", SYMBOLS(R"({ "looks": [ { "shapes": [ { "rect": [0, 0, 1] } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].rect: expected an array of 4 numbers, got 3 entries"},
    {"point as number", SYMBOLS(R"({ "looks": [ { "shapes": [ { "line": [[0, 0], 5] } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].line[1]: expected an array of 2 numbers, got number"},
    {"line of one point", SYMBOLS(R"({ "looks": [ { "shapes": [ { "line": [[0, 0]] } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].line: needs at least 2 points"},
    {"polygon of two points", SYMBOLS(R"({ "looks": [ { "shapes": [ { "polygon": [[0, 0], [1, 1]] } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].polygon: needs at least 3 points"},
    {"params not an object", SYMBOLS(R"({ "class": "Plain", "params": [] })"),
     "t.json: symbol A: params: expected an object, got array"},
    {"param of no kind", SYMBOLS(R"({ "class": "Plain", "params": { "item": {} } })"),
     "t.json: symbol A: params.item: expected a number, a text, true or false, or a list of whole numbers, got object"},
    {"param list of lists", SYMBOLS(R"({ "class": "Plain", "params": { "items": ["a", [1]] } })"),
     "t.json: symbol A: params.items[1]: expected a whole number, got array"},
    {"param the class does not read", SYMBOLS(R"({ "class": "Plain", "params": { "item": 3 } })"),
     "t.json: symbol A: parameter \"item\" is not one that class \"Plain\" reads"},
    {"unknown kind", SYMBOLS(R"({ "kind": "movie" })"), "t.json: symbol A: kind: kind \"movie\" is not clip, button or text"},
    {"unknown align", SYMBOLS(R"({ "kind": "text", "align": "middle" })"),
     "t.json: symbol A: align: align \"middle\" is not left, center or right"},
    {"text box off origin", SYMBOLS(R"({ "kind": "text", "box": [5, 0, 10, 10] })"),
     "t.json: symbol A: box: a text symbol's box starts at [0, 0]; position the field with its placement's x and y"},
    {"text without box", SYMBOLS(R"({ "looks": [ { "shapes": [ { "text": "Hi" } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0]: a text needs a \"box\""},
    {"placement without symbol", SYMBOLS(R"({ "children": [ { "name": "b" } ] })"),
     "t.json: symbol A: children[0] (b): missing key \"symbol\""},

    // Unknown and repeated keys.
    {"typo in a symbol", SYMBOLS(R"({ "frame": 2 })"), "t.json: symbol A: unknown key \"frame\""},
    {"text key on a clip", SYMBOLS(R"({ "text": "Hi" })"),
     "t.json: symbol A: key \"text\" belongs to a text symbol (\"kind\": \"text\")"},
    {"typo in a placement", SYMBOLS(R"({ "children": [ { "name": "b", "symbol": "B", "scal": 2 } ] })"),
     "t.json: symbol A: children[0] (b): unknown key \"scal\""},
    {"visible in a motion", SYMBOLS(R"({ "children": [ { "symbol": "B", "to": { "visible": false } } ] })"),
     "t.json: symbol A: children[0].to: unknown key \"visible\""},
    {"typo in a look span", SYMBOLS(R"({ "looks": [ { "shape": [] } ] })"), "t.json: symbol A: looks[0]: unknown key \"shape\""},
    {"typo in a shape", SYMBOLS(R"({ "looks": [ { "shapes": [ { "rect": [0, 0, 1, 1], "fil": "#000000" } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0]: unknown key \"fil\" for a rect"},
    {"fill on a line", SYMBOLS(R"({ "looks": [ { "shapes": [ { "line": [[0, 0], [1, 1]], "fill": "#000000" } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0]: unknown key \"fill\" for a line"},
    {"shape of two kinds", SYMBOLS(R"({ "looks": [ { "shapes": [ { "rect": [0, 0, 1, 1], "ellipse": [0, 0, 1, 1] } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0]: a shape is one of its kinds, not both rect and ellipse"},
    {"shape of no kind", SYMBOLS(R"({ "looks": [ { "shapes": [ { "fill": "#000000" } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0]: shape has none of rect, roundrect, ellipse, line, polygon, text, image"},
    {"key given twice", SYMBOLS(R"({ "children": [ { "symbol": "B" }, { "symbol": "B", "x": 1, "x": 2 } ] })"),
     "t.json: symbol A: children[1]: key \"x\" given twice"},
    {"symbol twice in a file", R"({ "symbols": { "A": {}, "A": { "frames": 2 } } })", "t.json: symbol A: defined twice in this file"},
    {"unknown top-level key", R"({ "symbols": {}, "extra": 1 })", "t.json: unknown key \"extra\""},
    {"no symbols", "{}", "t.json: missing key \"symbols\""},
    {"file not an object", "[1, 2]", "t.json: expected an object, got array"},

    // Colours, numbers, paths.
    {"colour too short", SYMBOLS(R"({ "looks": [ { "shapes": [ { "rect": [0, 0, 1, 1], "fill": "#12345" } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].fill: colour \"#12345\" is not #rrggbb or #rrggbbaa"},
    {"colour by name", SYMBOLS(R"({ "kind": "text", "color": "red" })"),
     "t.json: symbol A: color: colour \"red\" is not #rrggbb or #rrggbbaa"},
    {"colour not hex", SYMBOLS(R"({ "looks": [ { "shapes": [ { "line": [[0, 0], [1, 1]], "outline": "#gg000000" } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].outline: colour \"#gg000000\" is not #rrggbb or #rrggbbaa"},
    {"number too large", SYMBOLS(R"({ "children": [ { "symbol": "B", "x": 1e400 } ] })"),
     "t.json:1: invalid JSON: number overflow parsing '1e400'"},
    {"placement far away", SYMBOLS(R"({ "children": [ { "name": "b", "symbol": "B", "x": 100001 } ] })"),
     "t.json: symbol A: children[0] (b).x: coordinate 100001 is outside -100000..100000"},
    {"motion far away", SYMBOLS(R"({ "children": [ { "symbol": "B", "to": { "y": -2e5 } } ] })"),
     "t.json: symbol A: children[0].to.y: coordinate -200000 is outside -100000..100000"},
    {"box far away", SYMBOLS(R"({ "looks": [ { "shapes": [ { "rect": [0, 0, 1e6, 1] } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].rect[2]: coordinate 1000000 is outside -100000..100000"},
    {"point far away", SYMBOLS(R"({ "looks": [ { "shapes": [ { "line": [[0, 0], [1, 150000.5]] } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].line[1][1]: coordinate 150000.5 is outside -100000..100000"},
    {"image escaping up", SYMBOLS(R"({ "looks": [ { "shapes": [ { "image": "../secret.png", "box": [0, 0, 1, 1] } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].image: image path \"../secret.png\" escapes the content folder"},
    {"image absolute", SYMBOLS(R"({ "looks": [ { "shapes": [ { "image": "/etc/passwd", "box": [0, 0, 1, 1] } ] } ] })"),
     "t.json: symbol A: looks[0].shapes[0].image: image path \"/etc/passwd\" escapes the content folder"},

    // Frames, labels, spans.
    {"zero frames", SYMBOLS(R"({ "frames": 0 })"), "t.json: symbol A: frame count 0 must be at least 1"},
    {"negative frames", SYMBOLS(R"({ "frames": -3 })"), "t.json: symbol A: frame count -3 must be at least 1"},
    {"label past the end", SYMBOLS(R"({ "frames": 3, "labels": { "end": 4 } })"),
     "t.json: symbol A: label \"end\" on frame 4 outside the symbol's frames 1..3"},
    {"label on frame 0", SYMBOLS(R"({ "labels": { "start": 0 } })"),
     "t.json: symbol A: label \"start\" on frame 0 outside the symbol's frames 1..1"},
    {"look span past the end", SYMBOLS(R"({ "frames": 3, "looks": [ {}, { "frames": [2, 4] } ] })"),
     "t.json: symbol A: looks[1]: frames [2, 4] outside the symbol's frames 1..3"},
    {"placement span reversed", SYMBOLS(R"({ "frames": 3, "children": [ { "name": "b", "symbol": "B", "frames": [3, 2] } ] })"),
     "t.json: symbol A: children[0] (b): frames [3, 2]: first frame after last"},
    {"placement on frame 0", SYMBOLS(R"({ "children": [ { "symbol": "B", "frames": 0 } ] })"),
     "t.json: symbol A: children[0]: frames 0 outside the symbol's frames 1..1"},

    // References and child names.
    {"unknown symbol", SYMBOLS(R"({ "children": [ { "name": "b", "symbol": "Bee" } ] })"),
     "t.json: symbol A: children[0] (b): unknown symbol \"Bee\""},
    {"child named twice", SYMBOLS(R"({ "frames": 5, "children": [
        { "name": "b", "symbol": "B", "frames": [1, 2] }, { "name": "c", "symbol": "B" },
        { "name": "b", "symbol": "B", "frames": [4, 5] }, { "name": "b", "symbol": "B", "frames": [2, 3] } ] })"),
     "t.json: symbol A: child \"b\" is placed twice on frame 2 (children[0] and children[3])"},
    {"child named twice inside a longer span", SYMBOLS(R"({ "frames": 9, "children": [
        { "name": "b", "symbol": "B", "frames": [1, 9] }, { "name": "b", "symbol": "B", "frames": [2, 2] },
        { "name": "b", "symbol": "B", "frames": [5, 6] } ] })"),
     "t.json: symbol A: child \"b\" is placed twice on frame 2 (children[0] and children[1])"},
    {"contains itself", SYMBOLS(R"({ "children": [ { "symbol": "A" } ] })"), "t.json: symbol A: contains itself (A > A)"},
    {"contains itself through others", R"({ "symbols": { "A": { "children": [ { "symbol": "B" } ] },
        "B": { "children": [ { "symbol": "C" } ] }, "C": { "children": [ { "symbol": "B" } ] } } })",
     "t.json: symbol B: contains itself (B > C > B)"},
    {"root missing", R"({ "symbols": { "B": {} } })", "app.json: root symbol \"A\" is not defined"},

    // Classes and the children they need.
    {"unregistered class", SYMBOLS(R"({ "class": "Dor" })"), "t.json: symbol A: class \"Dor\" is not registered"},
    {"needed on every frame", SYMBOLS(R"({ "class": "Door", "frames": 3, "labels": { "end": 3 }, "children": [
        { "name": "frame", "symbol": "B", "frames": [1, 1] }, { "name": "frame", "symbol": "B", "frames": [3, 3] },
        { "name": "knob", "symbol": "B" }, { "name": "key", "symbol": "B" } ] })"),
     "t.json: symbol A: class \"Door\" needs child \"frame\" on every frame; frame 2 lacks it"},
    {"needed on a frame number", SYMBOLS(R"({ "class": "Door", "frames": 3, "labels": { "end": 3 }, "children": [
        { "name": "frame", "symbol": "B" }, { "name": "knob", "symbol": "B", "frames": 3 }, { "name": "key", "symbol": "B" } ] })"),
     "t.json: symbol A: class \"Door\" needs child \"knob\" on frame 2; the content lacks it there"},
    {"needed on a label", SYMBOLS(R"({ "class": "Door", "frames": 3, "labels": { "end": 3 }, "children": [
        { "name": "frame", "symbol": "B" }, { "name": "knob", "symbol": "B" }, { "name": "key", "symbol": "B", "frames": [1, 2] } ] })"),
     "t.json: symbol A: class \"Door\" needs child \"key\" on frame 3 (label \"end\"); the content lacks it there"},
    {"needed on a label the symbol lacks", SYMBOLS(R"({ "class": "Door", "frames": 3, "children": [
        { "name": "frame", "symbol": "B" }, { "name": "knob", "symbol": "B" }, { "name": "key", "symbol": "B" } ] })"),
     "t.json: symbol A: class \"Door\" needs child \"key\" on label \"end\", which the symbol lacks"},
    {"needed past the last frame", SYMBOLS(R"({ "class": "Far", "frames": 3, "children": [ { "name": "x", "symbol": "B" } ] })"),
     "t.json: symbol A: class \"Far\" needs child \"x\" on frame 9, outside the symbol's frames 1..3"},
    {"a label the class goes to", SYMBOLS(R"({ "class": "Goes", "frames": 2, "labels": { "opened": 2 },
        "children": [ { "name": "b", "symbol": "B" } ] })"),
     "t.json: symbol A: class \"Goes\" goes to label \"open\", which the symbol lacks"},
    {"a label the class sends a child to", SYMBOLS(R"({ "class": "Goes", "frames": 2, "labels": { "open": 2 },
        "children": [ { "name": "b", "symbol": "B" } ] })"),
     "t.json: symbol A: class \"Goes\" sends child \"b\" to label \"end\", which its symbol B lacks"},
};

// Holds no state; it only ties the table's row type to the parameterised test below.
class Mistakes : public ::testing::TestWithParam<Mistake> {};

// check() returns a std::string, so this compares characters and not pointers. Equality on the
// full text also proves that a single message comes back: a second one appended to it would fail
// the case.
TEST_P(Mistakes, StopWithOnePreciseMessage) { EXPECT_EQ(check(GetParam().json), GetParam().error); }

// The last argument names each case after its title instead of its index, so a failure shows which
// mistake it was and a single case can be picked with a test filter. Adding a row to the table is
// enough to add a test.
INSTANTIATE_TEST_SUITE_P(Content, Mistakes, ::testing::ValuesIn(kMistakes), [](const auto& info) {
  std::string name;
  // GoogleTest accepts only letters, digits and underscores here, so "unknown top-level key"
  // becomes "unknown_top_level_key". The cast is needed because isalnum is undefined for negative
  // values, which a plain char may hold.
  for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// The Door snippet meets each need as narrowly as it can. Two placements of "frame" cover frames 1
// to 2 and 3, so together they satisfy "*" without sharing a frame; "knob" is on frame 2 alone,
// and "key" only on frame 3, where the label "end" is. The two unnamed placements share all
// frames, which shows that the rule against placing a child twice concerns named children.
TEST(Content, CorrectSnippetsPass) {
  // The counterparts of the mistakes above, so each case fails for its own reason only.
  EXPECT_EQ(check(SYMBOLS(R"({ "class": "Door", "frames": 3, "labels": { "end": 3 }, "children": [
      { "name": "frame", "symbol": "B", "frames": [1, 2] }, { "name": "frame", "symbol": "B", "frames": 3 },
      { "name": "knob", "symbol": "B", "frames": 2 }, { "name": "key", "symbol": "B", "frames": [3, 3] },
      { "symbol": "B" }, { "symbol": "B" } ] })")),
            "");
  // A registered class with no needs accepts a child that has no name.
  EXPECT_EQ(check(SYMBOLS(R"({ "class": "Plain", "children": [ { "symbol": "B" } ] })")), "");
  // Here "b" shows E, which has the label "end" that Goes sends it to, and A itself has "open".
  // The position sits exactly on both limits, so -100000 and 100000 are still allowed, while the
  // table has 100001 refused.
  EXPECT_EQ(check(R"({ "symbols": { "E": { "frames": 2, "labels": { "end": 2 } }, "A": { "class": "Goes", "frames": 2,
      "labels": { "open": 2 }, "children": [ { "name": "b", "symbol": "E", "x": -100000, "y": 100000 } ] } } })"),
            "");
  // C is reached twice, directly from A and again through B. That is sharing and not a loop, so a
  // cycle check must look at the current path and not merely at whether a symbol was seen before.
  // A also names B and C before the text defines them.
  EXPECT_EQ(check(R"({ "symbols": { "A": { "children": [ { "symbol": "B" }, { "symbol": "C" } ] },
      "B": { "children": [ { "symbol": "C" } ] }, "C": {} } })"),
            "");
}

TEST(Content, SyntaxErrorsNameTheLine) {
  struct Case {
    const char* text;
    // Only the beginning of the message, up to the fixed words; the detail that follows them is
    // left open here.
    const char* start;
  } cases[] = {
      {"{ \"symbols\": {\n  \"A\": { \"frames\": 2 },\n  \"B\": { \"frames\" 3 }\n} }", "t.json:3: invalid JSON: syntax error"},
      {"// a comment\n/* and\n   another */\n{ \"symbols\": { \"A\": { ,", "t.json:4: invalid JSON: syntax error"},
      {"{ \"symbols\": {\n\n", "t.json:3: invalid JSON: syntax error"},
      {"", "t.json:1: invalid JSON: syntax error"},
  };
  for (const auto& c : cases) {
    std::string error = check(c.text);
    // substr stops at the end of a shorter message, so an unexpected success gives "" and fails
    // the comparison instead of throwing. The whole message is printed on failure because the
    // comparison shows only its beginning.
    EXPECT_EQ(error.substr(0, std::string(c.start).size()), c.start) << error;
  }
}

TEST(Content, CommentsAndAByteOrderMarkAreAllowed) {
  // The newline after "two frames" is needed: a line comment runs to the end of its line and would
  // otherwise swallow the closing braces.
  EXPECT_EQ(check("// root\n{ \"symbols\": { /* the root */ \"A\": { \"frames\": 2 } // two frames\n } }"), "");
  // The three bytes are the UTF-8 byte order mark, which some editors put at the start of a file;
  // it must be skipped before the first brace is read.
  EXPECT_EQ(check("\xEF\xBB\xBF{ \"symbols\": { \"A\": {} } }"), "");
  EXPECT_EQ(check("\xEF\xBB\xBF{ \"symbols\":\n { \"A\": { ,"), "t.json:2: invalid JSON: syntax error: expected a member name in quotes at ','");
}

// Problems must be found while reading, in text order. If the text were parsed completely first
// and its keys checked afterwards, the stray comma on the second line would win over the repeated
// "frames" on the first.
TEST(Content, TheFirstProblemInTheTextIsTheOneReported) {
  // A key given twice is refused where it stands, before a syntax error further on.
  EXPECT_EQ(check("{ \"symbols\": { \"A\": { \"frames\": 1, \"frames\": 2 },\n \"B\": { , } } }"),
            "t.json: symbol A: key \"frames\" given twice");
  // In an object of many keys as in one of few.
  std::string labels;
  // Builds "l0" to "l39", each followed by a comma, so that one more key can be appended directly.
  for (int i = 0; i < 40; ++i) labels += "\"l" + std::to_string(i) + "\": 1, ";
  // The appended "l7" repeats the eighth of the 40 keys, far back from where it stands. The macro
  // still works with a std::string in the middle because its own literals join the first and last
  // pieces of the argument.
  EXPECT_EQ(check(SYMBOLS("{ \"labels\": { " + labels + "\"l7\": 1 } }")),
            "t.json: symbol A: labels: key \"l7\" given twice");
  // C comes back after seventeen other symbols. Symbols have their own message, "defined twice in
  // this file", instead of the one for repeated keys. There is no root A here, but the parse error
  // returns before validation could ask for it.
  EXPECT_EQ(check(R"({ "symbols": { "B": {}, "C": {}, "D": {}, "E": {}, "F": {}, "G": {}, "H": {}, "I": {}, "J": {},
      "K": {}, "L": {}, "M": {}, "N": {}, "O": {}, "P": {}, "Q": {}, "R": {}, "S": {}, "C": {} } })"),
            "t.json: symbol C: defined twice in this file");
}

TEST(Content, NumbersAreReadExactly) {
  // Calls the parser directly instead of check(), since the numbers have to be read back out of
  // the library.
  stage::Library lib;
  // ASSERT and not EXPECT, because the lookups below would throw if parsing had failed and left no
  // symbol A or no child.
  ASSERT_EQ(content::parseSymbols(SYMBOLS(R"({ "children": [ { "symbol": "B", "x": 74.2, "y": 1e-400, "alpha": 0.1,
      "rotation": -0 } ] })"), "t.json", lib), "");
  const auto& at = lib.symbols.at("A").children.at(0).at;
  // Exact equality is meant: 74.2 has no exact binary form, so this holds only if the text is read
  // to the same double that the compiler makes of the literal. A detour through float would
  // already change it.
  EXPECT_EQ(at.x, 74.2);
  EXPECT_EQ(at.y, 0);  // too small for a double: zero
  EXPECT_EQ(at.alpha, 0.1);
  // Negative zero compares equal to zero, so either sign passes.
  EXPECT_EQ(at.rotation, 0);
}

// The 100000 open brackets would exhaust the stack of a reader that calls itself for each level
// without a limit.
TEST(Content, ArbitraryBytesGiveAnErrorNotACrash) {
  // The third text is given its length because it contains a zero byte, where a plain C string
  // would end. In the fourth, the byte C3 starts a two-byte UTF-8 sequence that 28 cannot finish.
  // In the last, the frames are the two ends of the int range, so computing last minus first in
  // int would overflow.
  const std::string cases[] = {
      std::string(100000, '['),
      std::string(100000, '{'),
      std::string("\xff\xfe\x00\x01", 4),
      "{\"symbols\":{\"A\":{\"looks\":[{\"shapes\":[{\"text\":\"\xc3\x28\"}]}]}}}",
      "{\"symbols\":{\"A\":{\"children\":[{\"symbol\":\"A\",\"frames\":[2147483647,-2147483648]}]}}}",
  };
  // Only asks for some error, whatever its words; reaching the end of the loop is the other half
  // of the test.
  for (const auto& text : cases) EXPECT_NE(check(text), "");
}

}  // namespace

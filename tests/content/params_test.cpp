// A symbol's params are checked against what its class declares: each mistake stops the load with one
// message naming the file, the symbol and the parameter.
#include <gtest/gtest.h>

#include "content/loader.h"

namespace {

using stage::ParamDecl;
using stage::Value;

// "Pick" reads an item (1 to 9, its own rule), a flag name and, optionally, a frame of its symbol.
stage::ClassRegistry registry() {
  // Built anew for each validation, like the library it is used with.
  stage::ClassRegistry r;
  r.add("Pick", stage::ClipFactory{});
  // Each entry gives a name, a kind, whether it may be left out, and a rule of the class's own. A
  // rule returns an empty string to accept, or the words that complete the message after the
  // parameter's name. For Texts the rule is asked about each text of a list: "f1" passes, "g2"
  // does not.
  r.declareParams("Pick", {{"item", ParamDecl::Kind::Int, false,
                            [](const Value& v) {
                              // Both ends are included: 9 passes, and 12 gives: parameter "item"
                              // is not an item (1 to 9).
                              return v.asInt() >= 1 && v.asInt() <= 9 ? std::string() : "is not an item (1 to 9)";
                            }},
                           {"taken", ParamDecl::Kind::Text},
                           {"doneFrame", ParamDecl::Kind::Frame, true},
                           {"faces", ParamDecl::Kind::IntList, true},
                           {"fades", ParamDecl::Kind::Bool, true},
                           {"needs", ParamDecl::Kind::Texts, true,
                            [](const Value& v) { return v.asText().starts_with("f") ? std::string() : "is not a flag"; }}});
  r.add("Plain", stage::ClipFactory{});
  // "Reward" needs its pickup pt2 on the frame its param "last" names.
  r.add("Reward", stage::ClipFactory{});
  // The needed children are worked out from the symbol's own params, not fixed per class. With
  // "last" at 3 this yields pt2 on "3"; the frame is turned into text because a need is keyed by
  // text, which could also be a label.
  r.declareParams("Reward", {{"last", ParamDecl::Kind::Frame}}, [](const stage::SymbolDef& d) {
    return std::vector<stage::NeededChild>{{std::to_string(d.intParam("last")), "pt2"}};
  });
  return r;
}

// Validates a library of the root A and symbol P (3 frames, class `cls`) with `params`.
std::string check(const std::string& cls, std::map<std::string, Value> params) {
  // Filled by hand and not parsed, so these cases test validation alone, and each parameter has
  // exactly the type written in its row.
  stage::Library lib;
  lib.app.root = "A";
  // The root has to exist or validation stops there. It places no children, so P is checked even
  // though nothing leads to it.
  lib.symbols["A"].name = "A";
  lib.symbols["A"].file = "t.json";
  auto& p = lib.symbols["P"];
  p.name = "P";
  // Without the parser nothing else fills in the file, and the messages start with it.
  p.file = "t.json";
  // Gives the frame parameters their range: 3 is the last one accepted and 4 is refused.
  p.frames = 3;
  // An empty name stands for a symbol without a class, which has a message of its own.
  p.className = cls;
  p.params = std::move(params);
  return content::validate(lib, registry());
}

TEST(ContentParams, EachMistakeIsOneMessage) {
  struct Case {
    const char* what;
    std::string cls;
    std::map<std::string, Value> params;
    // The whole message, or an empty string where the params must be accepted.
    const char* error;
  };
  // The kind is settled before the class's rule: "3" for the item is reported as not a whole
  // number, and the 2 among the texts as not a text. A lone value counts as a list for Texts but
  // not for IntList, and an empty list is refused for both, even though the parameters themselves
  // may be left out.
  const Case cases[] = {
      {"all well", "Pick", {{"item", 3}, {"taken", "t3"}, {"doneFrame", 3}}, ""},
      {"optional left out", "Pick", {{"item", 3}, {"taken", "t3"}}, ""},
      {"unknown parameter", "Pick", {{"item", 3}, {"taken", "t3"}, {"itme", 4}},
       "t.json: symbol P: parameter \"itme\" is not one that class \"Pick\" reads"},
      {"on a class that reads none", "Plain", {{"item", 3}},
       "t.json: symbol P: parameter \"item\" is not one that class \"Plain\" reads"},
      {"on a symbol without a class", "", {{"item", 3}},
       "t.json: symbol P: parameter \"item\" is not one that a symbol without a class reads"},
      {"missing", "Pick", {{"taken", "t3"}}, "t.json: symbol P: class \"Pick\" needs parameter \"item\"; the symbol's params lack it"},
      {"text for a number", "Pick", {{"item", "3"}, {"taken", "t3"}},
       "t.json: symbol P: parameter \"item\" must be a whole number, got \"3\""},
      {"number for a text", "Pick", {{"item", 3}, {"taken", 3}}, "t.json: symbol P: parameter \"taken\" must be a text, got 3"},
      {"fraction for a frame", "Pick", {{"item", 3}, {"taken", "t3"}, {"doneFrame", 2.5}},
       "t.json: symbol P: parameter \"doneFrame\" must be a frame number, got 2.5"},
      {"frame outside the symbol", "Pick", {{"item", 3}, {"taken", "t3"}, {"doneFrame", 4}},
       "t.json: symbol P: parameter \"doneFrame\" is frame 4, outside the symbol's frames 1 to 3"},
      {"a list of whole numbers", "Pick", {{"item", 3}, {"taken", "t3"}, {"faces", stage::List{4, 5, 2}}}, ""},
      {"a number for a list", "Pick", {{"item", 3}, {"taken", "t3"}, {"faces", 4}},
       "t.json: symbol P: parameter \"faces\" must be a list of whole numbers, got 4"},
      {"an empty list", "Pick", {{"item", 3}, {"taken", "t3"}, {"faces", stage::List{}}},
       "t.json: symbol P: parameter \"faces\" must be a list of whole numbers, got []"},
      {"a number for true or false", "Pick", {{"item", 3}, {"taken", "t3"}, {"fades", 1}},
       "t.json: symbol P: parameter \"fades\" must be true or false, got 1"},
      {"refused by the class's rule", "Pick", {{"item", 12}, {"taken", "t3"}},
       "t.json: symbol P: parameter \"item\" is not an item (1 to 9)"},
      {"one text for texts", "Pick", {{"item", 3}, {"taken", "t3"}, {"needs", "f1"}}, ""},
      {"a list of texts", "Pick", {{"item", 3}, {"taken", "t3"}, {"needs", stage::List{"f1", "f2"}}}, ""},
      {"the rule asks each text", "Pick", {{"item", 3}, {"taken", "t3"}, {"needs", stage::List{"f1", "g2"}}},
       "t.json: symbol P: parameter \"needs\" is not a flag"},
      {"a number among texts", "Pick", {{"item", 3}, {"taken", "t3"}, {"needs", stage::List{"f1", 2}}},
       "t.json: symbol P: parameter \"needs\" must be a text or a list of texts, got [\"f1\", 2]"},
      {"an empty list of texts", "Pick", {{"item", 3}, {"taken", "t3"}, {"needs", stage::List{}}},
       "t.json: symbol P: parameter \"needs\" must be a text or a list of texts, got []"},
  };
  // The row's title is printed on failure, since all rows run in one test.
  for (const auto& c : cases) EXPECT_EQ(check(c.cls, c.params), c.error) << c.what;
}

TEST(ContentParams, ChildrenNeededByTheParamsArePlaced) {
  stage::Library lib;
  lib.app.root = "A";
  lib.symbols["A"] = {.name = "A", .file = "t.json"};
  // B must exist too, or the placement of pt2 would be refused as an unknown symbol before its
  // frames mattered.
  lib.symbols["B"] = {.name = "B", .file = "t.json"};
  auto& p = lib.symbols["P"];
  p = {.name = "P", .file = "t.json", .frames = 3, .className = "Reward", .params = {{"last", 3}}};
  // The param asks for pt2 on frame 3, but the span covers frame 2 only.
  p.children.push_back({.name = "pt2", .symbol = "B", .first = 2, .last = 2});
  EXPECT_EQ(content::validate(lib, registry()),
            "t.json: symbol P: class \"Reward\" needs child \"pt2\" on frame 3; the content lacks it there");
  // Stretching the span to frames 2 to 3 is the only change, so it alone turns the error into a
  // pass.
  p.children.front().last = 3;
  EXPECT_EQ(content::validate(lib, registry()), "");
}

}  // namespace

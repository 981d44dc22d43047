// What game 2 shows: no text of its scenes, pages and items names an id, an instance name or how to
// solve something, the digits of its clues stand only where its clues are drawn, and every picture its
// content names ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace {

struct Shown {
  std::string symbol, text;
};

bool itemSymbol(const std::string& name) {
  return name == "G2Desc" || name == "G2Panel" || name == "G2Called" || name.rfind("G2Icon", 0) == 0;
}

// The words game 2 puts on screen: every text of its scenes file, and the item lines of its controller.
std::vector<Shown> shownTexts(const stage::Library& lib) {
  std::vector<Shown> out;
  for (const auto& [name, def] : lib.symbols) {
    if (def.file != "game2-scenes.json" && !itemSymbol(name)) continue;
    if (def.kind == stage::SymbolDef::Kind::Text) out.push_back({name, def.text.text});
    for (const auto& span : def.looks)
      for (const auto& look : span.looks)
        if (look.kind == stage::Look::Kind::Text) out.push_back({name, look.text});
  }
  return out;
}

TEST(Game2Art, NoShownTextNamesAnIdAnInstanceOrHowToSolve) {
  const struct {
    const char* what;
    const char* pattern;
  } forbidden[] = {
      {"an item id", R"(\bitem\s*\d+)"},
      {"a numbered piece", R"(\bpiece\s*\d)"},
      {"an instance name", R"(\b(m|d|r|s|mc|pk|p|nn|md|tgt|lock|pg)\d+\b)"},
      {"a child name", R"(\b(pt2|cnt2?|rc|Down_btn|thru|gtxt|ntxt)\b)"},
      {"a use instruction", R"((?:^|\W)(use|tap|press|put|fill|set)\b)"},
      {"a state word", R"(\b(done|solved|placed|unlocked|clue|inspect)\b)"},
      {"a place number", R"(\b(scene|close-?up|slot|hotspot)\s*\d)"},
      {"a list of numbers", R"(\d\s*,\s*\d)"},
  };
  const auto shown = shownTexts(test_support::shippedContent(2));
  ASSERT_FALSE(shown.empty());
  for (const auto& f : forbidden) {
    const std::regex re(f.pattern, std::regex::icase);
    for (const auto& s : shown)
      EXPECT_FALSE(std::regex_search(s.text, re)) << s.symbol << " shows " << f.what << ": \"" << s.text << "\"";
  }
}

// Runs of digits are the clues: they stand on the clue plates of the walls, the unfolded note and the
// photograph, and nowhere else (a drum shows one digit at a time).
TEST(Game2Art, DigitsStandOnlyWhereTheCluesAre) {
  const std::set<std::string> clueHolders{"G2View2", "G2View4", "G2View5", "G2View6", "G2NoteWriting", "G2PhotoWriting"};
  const std::regex run(R"(\d\D{0,3}\d)");
  for (const auto& s : shownTexts(test_support::shippedContent(2))) {
    if (!std::regex_search(s.text, run)) continue;
    EXPECT_TRUE(clueHolders.count(s.symbol)) << s.symbol << " shows \"" << s.text << "\"";
  }
}

TEST(Game2Art, EveryPictureItsContentNamesShips) {
  const auto& lib = test_support::shippedContent(2);
  const std::filesystem::path content = std::filesystem::path(VORN_TEST_DIR) / ".." / "content";
  int pictures = 0;
  for (const auto& [name, def] : lib.symbols)
    for (const auto& span : def.looks)
      for (const auto& look : span.looks)
        if (look.kind == stage::Look::Kind::Image) {
          ++pictures;
          EXPECT_TRUE(std::filesystem::is_regular_file(content / look.image)) << name << " names " << look.image;
        }
  EXPECT_GT(pictures, 100);
}

// Every item the player can hold is drawn in the strip and named in the description line.
TEST(Game2Art, EveryHeldItemHasAPictureAndAName) {
  const auto& lib = test_support::shippedContent(2);
  const stage::SymbolDef* desc = lib.find("G2Desc");
  ASSERT_NE(desc, nullptr);
  for (int k = 1; k <= 32; ++k) {
    if (k == 11) continue;  // never held
    const stage::SymbolDef* icon = lib.find("G2Icon" + std::to_string(k));
    ASSERT_NE(icon, nullptr) << k;
    bool drawn = false;
    for (const auto& span : icon->looks)
      for (const auto& look : span.looks) drawn = drawn || look.kind == stage::Look::Kind::Image;
    EXPECT_TRUE(drawn) << "item " << k << " has no picture in the strip";
    std::string name;
    for (const auto& span : desc->looks)
      if (span.first == k)
        for (const auto& look : span.looks)
          if (look.kind == stage::Look::Kind::Text) name = look.text;
    EXPECT_GE(name.size(), 4u) << "item " << k << " has no name";
  }
}

}  // namespace

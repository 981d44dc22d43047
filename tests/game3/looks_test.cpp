// What game 3 shows a player, read from its shipped content: no text carries an id, an instance name, a
// symbol name, the old wireframe wording or a lock's code written out; every item has a name and a
// picture wherever it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "game3/tables.h"
#include "support/game_fixture.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(VORN_TEST_DIR) / ".." / "content";

struct Shown {
  std::string symbol, file, text;
};

std::vector<Shown> shownTexts() {
  std::vector<Shown> out;
  for (const auto& [name, d] : test_support::shippedContent(3).symbols) {
    if (d.kind == stage::SymbolDef::Kind::Text && !d.text.text.empty()) out.push_back({name, d.file, d.text.text});
    for (const auto& span : d.looks)
      for (const auto& l : span.looks)
        if (l.kind == stage::Look::Kind::Text) out.push_back({name, d.file, l.text});
  }
  return out;
}

const stage::Look* firstLook(const stage::SymbolDef& d, int frame, stage::Look::Kind kind) {
  for (const auto& span : d.looks)
    if (span.first <= frame && frame <= span.last && !span.down)
      for (const auto& l : span.looks)
        if (l.kind == kind) return &l;
  return nullptr;
}

TEST(Game3Looks, NoTextShowsAnIdANameOrARule) {
  struct Forbidden {
    const char* what;
    const char* pattern;
  };
  const Forbidden forbidden[] = {
      {"an instance name", R"(\b[a-z]+_[A-Za-z]+\b|\b(md|nn|dor|pg|pcl|cnt|op|pt|mc|rc|m|d|s|p)\d+\b|\b(pg|pcl|cnt)\b)"},
      {"a symbol or record name", R"(\bG3[A-Z]|\bVorn3|\bMyVar|\b(HitArr|ObjArr|PuzzleArr|openArr|clueArr)\b)"},
      {"an item number", R"(\bitems? \d|#\d+|\(\d+\))"},
      {"the wireframe's wording",
       R"(\bNeeds\b|\b[Uu]se\b.*\bhere\b|\bPlace items\b|\bSlots for\b|\bLit:|\bClose-up\b|\b[Ss]cene \d|\(done\)|\btap to\b|\bLock:)"},
      {"a rule or an answer", R"(\b[Ss]olution\b|\b[Cc]ode\b|\b[Cc]lue\b|\bpoint up\b|\bUnlocked\b)"},
  };
  const auto texts = shownTexts();
  ASSERT_GT(texts.size(), 40u);
  for (const auto& t : texts)
    for (const auto& f : forbidden)
      EXPECT_FALSE(std::regex_search(t.text, std::regex(f.pattern))) << t.symbol << " shows " << f.what << ": " << t.text;
}

// A lock's code shows only in its clue's drums, one digit a drum: no text of the rooms holds more than
// one digit, the strip's step numbers ("3/12") are its only other numbers, and no text anywhere writes
// a code out.
TEST(Game3Looks, DigitsStandOneADrumAndNoCodeIsWrittenOut) {
  const std::regex oneDigit(R"(^\d$)"), step(R"(^\d+/12$)"), anyDigit(R"(\d)");
  for (const auto& t : shownTexts()) {
    if (!std::regex_search(t.text, anyDigit)) continue;
    if (t.symbol == "G3StripPlaces") {
      EXPECT_TRUE(std::regex_match(t.text, step)) << t.text;
      continue;
    }
    if (t.file == "game3-scenes.json") EXPECT_TRUE(std::regex_match(t.text, oneDigit)) << t.symbol << " shows " << t.text;
  }
  controller::Records records;
  for (const auto& row : game3::dialRows(records.v3)) {
    std::string written;
    for (int face : row.solution) written += (written.empty() ? "" : R"(\W*)") + std::to_string(face);
    for (const auto& t : shownTexts())
      EXPECT_FALSE(std::regex_search(t.text, std::regex(written))) << t.symbol << " writes out the code of " << row.cls;
  }
}

// Each item: its name on the description line (no number), its picture on its strip icon and in the
// pickup flight, and each picture ships.
TEST(Game3Looks, EveryItemHasANameAndAPictureWhereverItShows) {
  const auto& lib = test_support::shippedContent(3);
  const stage::SymbolDef* desc = lib.find("G3Desc");
  const stage::SymbolDef* called = lib.find("G3Called");
  ASSERT_NE(desc, nullptr);
  ASSERT_NE(called, nullptr);
  for (int k = 1; k <= 36; ++k) {
    SCOPED_TRACE("item " + std::to_string(k));
    const stage::Look* name = firstLook(*desc, k, stage::Look::Kind::Text);
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(std::regex_search(name->text, std::regex(R"(\d)"))) << name->text;
    EXPECT_GE(name->text.size(), 4u);
    const stage::SymbolDef* icon = lib.find("G3Icon" + std::to_string(k));
    ASSERT_NE(icon, nullptr);
    for (int frame : {1, 2}) {
      const stage::Look* pic = firstLook(*icon, frame, stage::Look::Kind::Image);
      ASSERT_NE(pic, nullptr) << "icon frame " << frame;
      EXPECT_TRUE(std::filesystem::is_regular_file(kContent / pic->image)) << pic->image;
    }
    const stage::Look* flight = firstLook(*called, k, stage::Look::Kind::Image);
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(kContent / flight->image)) << flight->image;
  }
}

}  // namespace

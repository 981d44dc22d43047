// What game 1 shows a player, read from its shipped content: no text carries an instance name, an id,
// an internal item name, a rule or a lock's code outside the clue that gives it; every item has its
// name and one picture wherever it shows; every picture ships; and in each room what can be tapped lies
// clear of the other things that can be tapped and of the banner and the countdown over the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "game1/tables.h"
#include "support/game_fixture.h"

namespace {

using stage::Look;
using stage::SymbolDef;

const std::filesystem::path kContent = std::filesystem::path(VORN_TEST_DIR) / ".." / "content";

const stage::Library& game1Content() { return test_support::shippedContent(1); }

// Game 1's own words: everything its scenes file shows, and the item symbols of its controller (the
// description, the flight, the icons, the inspect panel); the rest of game1.json is the shared chrome.
bool gameOne(const SymbolDef& d) {
  static const std::regex items(R"(G1(Desc|Called|Icon\d+|Panel))");
  return d.file == "game1-scenes.json" || std::regex_match(d.name, items);
}

struct Shown {
  std::string symbol;
  int first, last;  // the frames of its look span
  std::string text;
};

std::vector<Shown> shownTexts() {
  std::vector<Shown> out;
  for (const auto& [name, d] : game1Content().symbols) {
    if (!gameOne(d)) continue;
    if (d.kind == SymbolDef::Kind::Text && !d.text.text.empty()) out.push_back({name, 1, d.frames, d.text.text});
    for (const auto& span : d.looks)
      for (const auto& l : span.looks)
        if (l.kind == Look::Kind::Text) out.push_back({name, span.first, span.last, l.text});
  }
  return out;
}

const Look* firstLook(const SymbolDef& d, int frame, Look::Kind kind) {
  for (const auto& span : d.looks)
    if (span.first <= frame && frame <= span.last)
      for (const auto& l : span.looks)
        if (l.kind == kind) return &l;
  return nullptr;
}

TEST(Game1Looks, NoTextShowsAnIdANameOrARule) {
  struct Forbidden {
    const char* what;
    const char* pattern;
  };
  const Forbidden forbidden[] = {
      {"an instance name", R"(\b[a-z]+_[A-Za-z]+\b|\b(md|nn|dor|pg|pcl|cnt|pt|mc|m|d|f|s|w|p)\d+\b|\b(pg|pcl|cnt|mc)\b)"},
      {"a symbol or record name", R"(\bG1[A-Z]|\bVorn1|\bMyVar|\bMArr\d|\b(TopCount|HitClip|InwArr)\b)"},
      {"an item number", R"(\bitems? \d|#\d+|\(\d+\)|^\d+ )"},
      {"an internal item name",
       R"(\b(nife\d?|liver|wood\d|woods|stone1|tool\d|stick1|axe1|box1|rollar|spaner|roap\d?|src|magnut\d?|black2|sant|piece1|lock|arr|eaty|r1|r2|lader)\b)"},
      {"a frame or its label", R"(\b(frame|finalpages|playpage)\b)"},
      {"the wireframe's wording",
       R"(\b[Uu]se\b.*\bhere\b|\btake\b|\bClose-up\b|\bRoom \d|\b(done|waiting|solved|open)\b|\.\.\.)"},
      {"a rule or an answer", R"(\b[Ss]olution\b|\b[Cc]ode\b|\b[Cc]lue\b|\bturn every\b|\buntil\b|\bpoint up\b)"},
  };
  const auto texts = shownTexts();
  ASSERT_GT(texts.size(), 60u);
  for (const auto& t : texts)
    for (const auto& f : forbidden)
      EXPECT_FALSE(std::regex_search(t.text, std::regex(f.pattern))) << t.symbol << " shows " << f.what << ": " << t.text;
}

// The digits a symbol shows together on one frame, in the order they are drawn.
std::map<std::pair<std::string, int>, std::string> digitsByFrame() {
  std::map<std::pair<std::string, int>, std::string> out;
  for (const auto& [name, d] : game1Content().symbols) {
    if (!gameOne(d)) continue;
    for (int f = 1; f <= d.frames; ++f)
      for (const auto& span : d.looks)
        if (span.first <= f && f <= span.last)
          for (const auto& l : span.looks)
            if (l.kind == Look::Kind::Text)
              for (char c : l.text)
                if (c >= '0' && c <= '9') out[{name, f}] += c;
  }
  return out;
}

// A lock's code is readable where its clue lies, in the lock's own digits, and nowhere else: not on the
// lock, not on any other page or close-up. The wheels' clue is three sevens on the box's picture.
TEST(Game1Looks, ACodeShowsOnlyInItsClue) {
  std::map<std::string, std::string> clueOf = {{"G1LockS1M2", "G1S5M1"}, {"G1LockS2M2", "G1Page3"}};
  std::vector<std::pair<std::string, std::string>> codes = {{"777", "G1WheelClue"}};
  controller::Records records;
  for (const auto& [cls, row] : game1::game1Tables(records.v1).dials) {
    std::string code;
    for (std::size_t i = 1; i < row.solution.size(); ++i) code += std::to_string(row.solution[i]);
    codes.push_back({code, clueOf.count(cls) ? clueOf[cls] : ""});
  }
  const auto digits = digitsByFrame();
  for (const auto& [code, clue] : codes) {
    bool inClue = false;
    for (const auto& [at, shown] : digits) {
      if (shown.find(code) == std::string::npos) continue;
      if (at.first == clue) inClue = true;
      else ADD_FAILURE() << at.first << " frame " << at.second << " shows the code " << code;
    }
    if (!clue.empty()) EXPECT_TRUE(inClue) << clue << " does not show the code " << code;
  }
}

// Each item: its name on the description line, and one picture on its strip icon, in the pickup flight
// and wherever it lies to be picked up in the rooms; every picture game 1 names ships.
TEST(Game1Looks, EveryItemHasItsNameAndOnePictureWhereverItShows) {
  const auto& lib = game1Content();
  const SymbolDef* desc = lib.find("G1Desc");
  const SymbolDef* called = lib.find("G1Called");
  ASSERT_NE(desc, nullptr);
  ASSERT_NE(called, nullptr);
  for (int k = 1; k <= 35; ++k) {
    SCOPED_TRACE("item " + std::to_string(k));
    const Look* name = firstLook(*desc, k, Look::Kind::Text);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(std::regex_match(name->text, std::regex(R"([a-z][a-z ]{3,30})"))) << name->text;
    const Look* flight = firstLook(*called, k, Look::Kind::Image);
    ASSERT_NE(flight, nullptr);
    const SymbolDef* icon = lib.find("G1Icon" + std::to_string(k));
    ASSERT_NE(icon, nullptr);
    for (int frame : {1, 2}) {
      const Look* pic = firstLook(*icon, frame, Look::Kind::Image);
      ASSERT_NE(pic, nullptr) << "icon frame " << frame;
      EXPECT_EQ(pic->image, flight->image);
    }
    const SymbolDef* lying = lib.find("G1Item" + std::to_string(k));
    ASSERT_NE(lying, nullptr);
    const Look* pic = firstLook(*lying, 1, Look::Kind::Image);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->image, flight->image);
    EXPECT_TRUE(pic->hittable);
  }
  int pictures = 0;
  for (const auto& [name, d] : lib.symbols) {
    if (!gameOne(d)) continue;
    for (const auto& span : d.looks)
      for (const auto& l : span.looks)
        if (l.kind == Look::Kind::Image) {
          ++pictures;
          EXPECT_TRUE(std::filesystem::is_regular_file(kContent / l.image)) << name << ": " << l.image;
        }
  }
  EXPECT_GT(pictures, 150);
}

struct Box {
  double x, y, w, h;
  bool meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// The stage boxes of the hittable looks of `d` on `frame` and of its children placed on that frame,
// the symbol standing at (ox, oy) scaled by k (game 1's rooms place nothing tappable rotated).
void hitBoxes(const SymbolDef& d, int frame, double ox, double oy, double k, std::vector<Box>& out) {
  for (const auto& span : d.looks)
    if (span.first <= frame && frame <= span.last)
      for (const auto& l : span.looks)
        if (l.hittable) out.push_back({ox + l.x * k, oy + l.y * k, l.w * k, l.h * k});
  for (const auto& p : d.children)
    if (p.first <= frame && frame <= p.last)
      if (const SymbolDef* c = game1Content().find(p.symbol))
        hitBoxes(*c, 1, ox + p.at.x * k, oy + p.at.y * k, k * p.at.scaleX, out);
}

Box boundsOf(const SymbolDef& d, double ox, double oy) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const auto& span : d.looks)
    for (const auto& l : span.looks) {
      x0 = std::min(x0, ox + l.x), y0 = std::min(y0, oy + l.y);
      x1 = std::max(x1, ox + l.x + l.w), y1 = std::max(y1, oy + l.y + l.h);
    }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Two things to tap on one spot: the upper takes the touch and the lower cannot be reached there (a
// pickup under a hotspot, one hotspot under another); the banner and the countdown lie over the room.
TEST(Game1Looks, WhatCanBeTappedInARoomLiesClearOfEveryOtherAndOfTheBannerAndTheCountdown) {
  const auto& lib = game1Content();
  std::vector<std::pair<std::string, Box>> over = {{"the banner", {240, 430, 320, 50}}};
  for (const auto& p : lib.find("Vorn1")->children)
    if (p.symbol == "G1CountdownPill") over.push_back({"the countdown", boundsOf(*lib.find(p.symbol), p.at.x, p.at.y)});
  ASSERT_EQ(over.size(), 2u);
  for (int s = 1; s <= 5; ++s) {
    const SymbolDef* view = lib.find("G1View" + std::to_string(s));
    ASSERT_NE(view, nullptr);
    std::vector<std::pair<std::string, Box>> spots, pickups;
    for (const auto& p : view->children) {
      const SymbolDef* c = lib.find(p.symbol);
      ASSERT_NE(c, nullptr);
      std::vector<Box> boxes;
      if (std::regex_match(p.name, std::regex(R"(d\d+)"))) hitBoxes(*c, 1, p.at.x, p.at.y, 1, boxes);
      // Pickups lying in the room, and the box that comes down on its rope (its last frame).
      else if (std::regex_match(p.name, std::regex(R"([pw]\d+)"))) hitBoxes(*c, 1, p.at.x, p.at.y, 1, boxes);
      else if (p.name == "roap") hitBoxes(*c, c->frames, p.at.x, p.at.y, 1, boxes);
      for (const Box& b : boxes) (p.name[0] == 'd' ? spots : pickups).push_back({p.name, b});
    }
    SCOPED_TRACE("scene " + std::to_string(s));
    EXPECT_GE(spots.size(), 5u);
    for (std::size_t i = 0; i < spots.size(); ++i) {
      for (std::size_t j = i + 1; j < spots.size(); ++j)
        EXPECT_FALSE(spots[i].second.meets(spots[j].second)) << spots[i].first << " and " << spots[j].first;
      for (const auto& [what, b] : over) EXPECT_FALSE(spots[i].second.meets(b)) << spots[i].first << " under " << what;
    }
    for (const auto& [name, box] : pickups) {
      for (const auto& [spot, b] : spots) EXPECT_FALSE(box.meets(b)) << name << " under " << spot;
      for (const auto& [what, b] : over) EXPECT_FALSE(box.meets(b)) << name << " under " << what;
    }
  }
}

}  // namespace

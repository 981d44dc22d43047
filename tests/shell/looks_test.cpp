// What the shipped content shows: every picture it names ships with it; the words of the shell and of the
// controllers' chrome carry no instance name, id, internal item name or placeholder; and every text of
// theirs fits its box at the window scales the app runs at.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/loader.h"
#include "support/game_fixture.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(VORN_TEST_DIR) / ".." / "content";

const stage::Library& everything() {
  static stage::Library lib = [] {
    stage::Library l;
    for (const char* f : {"shell.json", "game1.json", "game1-scenes.json", "game2.json", "game2-scenes.json",
                          "game3.json", "game3-scenes.json"})
      EXPECT_EQ(content::parseSymbols(test_support::readFile((kContent / f).string()), f, l), "") << f;
    return l;
  }();
  return lib;
}

// The shell's symbols and the controllers' own chrome: not the item symbols (strip icons, the
// description, the flight, the inspect panel), which show each game's items.
bool chrome(const stage::SymbolDef& d) {
  static const std::regex items(R"(G\d(Desc|Called|Icon\d+|Panel))");
  if (d.file == "shell.json") return true;
  return (d.file == "game1.json" || d.file == "game2.json" || d.file == "game3.json") &&
         !std::regex_match(d.name, items);
}

struct Shown {
  std::string symbol, text;
  double size, w, h;
};

std::vector<Shown> chromeTexts() {
  std::vector<Shown> out;
  for (const auto& [name, d] : everything().symbols) {
    if (!chrome(d)) continue;
    if (d.kind == stage::SymbolDef::Kind::Text && !d.text.text.empty())
      out.push_back({name, d.text.text, d.text.fontSize, d.text.width, d.text.height});
    for (const auto& span : d.looks)
      for (const auto& l : span.looks)
        if (l.kind == stage::Look::Kind::Text) out.push_back({name, l.text, l.fontSize, l.w, l.h});
  }
  return out;
}

TEST(ShippedLooks, EveryPictureTheContentNamesShips) {
  int pictures = 0;
  for (const auto& [name, d] : everything().symbols)
    for (const auto& span : d.looks)
      for (const auto& l : span.looks) {
        if (l.kind != stage::Look::Kind::Image) continue;
        ++pictures;
        EXPECT_TRUE(std::filesystem::is_regular_file(kContent / l.image)) << name << ": " << l.image;
      }
  EXPECT_GT(pictures, 20);
}

TEST(ShippedLooks, TheShellAndTheChromeShowNoNamesIdsOrPlaceholders) {
  struct Forbidden {
    const char* what;
    const char* pattern;
  };
  const Forbidden forbidden[] = {
      {"an instance name", R"(\b[a-z]+_[A-Za-z]+\b|\b(md|nn|dor|pg|pcl|cnt|m|d|f|s|p|r|n)\d+\b)"},
      {"a symbol name", R"(\b(Shell|Vorn|Ads|Red1)[A-Z0-9]|\bG\d[A-Z])"},
      {"an item number", R"(\bitem \d+|\(\d+\)|#\d+|^\d+ )"},
      {"an internal item name", R"(\b(nife|liver|magnut\d*|roap\d*|spaner|rollar|lader|eaty|sant|woods)\b)"},
      {"a frame or a rule", R"(\bframe\b|\blabel\b|\bclue\b|\bsolution\b|\buse .* here\b)"},
      {"an old placeholder", R"(\bBeep\b|\bHint\b|\bEscape \d\b)"},
  };
  const auto texts = chromeTexts();
  ASSERT_GT(texts.size(), 40u);
  for (const auto& t : texts)
    for (const auto& f : forbidden)
      EXPECT_FALSE(std::regex_search(t.text, std::regex(f.pattern))) << t.symbol << " shows " << f.what << ": " << t.text;
}

// Lines of `text` wrapped at `width` pixels, word by word, as the painter's wrapping does.
int wrappedLines(TTF_Font* font, const std::string& text, int width, int& widest) {
  std::istringstream in(text);
  std::string word, line;
  int lines = 0;
  widest = 0;
  auto measure = [&](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
  };
  while (in >> word) {
    std::string tried = line.empty() ? word : line + " " + word;
    if (!line.empty() && measure(tried) > width) {
      widest = std::max(widest, measure(line));
      ++lines;
      line = word;
    } else {
      line = tried;
    }
  }
  if (!line.empty()) {
    widest = std::max(widest, measure(line));
    ++lines;
  }
  return lines;
}

TEST(ShippedLooks, TheShellAndChromeTextsFitTheirBoxesAtEverySize) {
  // The window stretches the stage to its own size, so the two axes can scale apart (640 × 400 is
  // 0.8 across and 0.83 down); text is then set at the height's size, narrowed by its width dpi, as the
  // painter sets it.
  struct Scale {
    double x, y;
  };
  ASSERT_EQ(TTF_Init(), 0);
  for (Scale scale : {Scale{0.8, 0.8}, Scale{0.8, 400.0 / 480}, Scale{1, 1}, Scale{1.28, 1.6}, Scale{2, 2}}) {
    for (const auto& t : chromeTexts()) {
      if (t.w <= 0) continue;
      const int px = static_cast<int>(std::lround(t.size * scale.y));
      const auto dpi = static_cast<unsigned>(std::lround(72 * scale.x / scale.y));
      TTF_Font* font = TTF_OpenFontDPI("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", px, dpi, 72);
      ASSERT_NE(font, nullptr);
      const int boxW = static_cast<int>(std::lround(t.w * scale.x));
      int widest = 0;
      const int lines = wrappedLines(font, t.text, boxW, widest);
      // A one-word text must fit on its line; a wrapped one must fit the box's height.
      EXPECT_LE(widest, boxW) << t.symbol << " at " << scale.x << " x " << scale.y << ": " << t.text;
      EXPECT_LE(lines * TTF_FontLineSkip(font), std::lround(t.h * scale.y) + 2)
          << t.symbol << " at " << scale.x << " x " << scale.y << ": \"" << t.text << "\" takes " << lines
          << " lines";
      TTF_CloseFont(font);
    }
  }
  TTF_Quit();
}

}  // namespace

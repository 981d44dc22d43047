#pragma once
// Text set in one font, with a colour-emoji font as the fallback for the emoji the font lacks, and
// rendered at the exact pixel size it is shown at (its own horizontal and vertical resolution).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontend/sdl_ptr.h"

namespace frontend {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Keeps SDL2_ttf initialised while alive.
class TtfSession {
 public:
  TtfSession();
  ~TtfSession();
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// The shown size of text: `pixels` tall (the font's size in vertical pixels) and `widthDpi` / 72 as
// wide as that in the horizontal, so text squeezed by a stretched window is set squeezed, not scaled.
struct TextSize {
  int pixels = 16;
  int widthDpi = 72;
  friend auto operator<=>(const TextSize&, const TextSize&) = default;
};

// `glyphs` holds the font's glyphs in white on transparent, to be tinted when drawn; `colour` the
// emoji in their own colours at the same place (null when the text has none). Both are w × h.
struct RenderedText {
  SurfacePtr glyphs, colour;
  int w = 0, h = 0;
};

class Fonts {
 public:
  // Fonts that cannot be read are logged once; without the main font no text is rendered, without
  // the emoji font emoji are set in the main font.
  explicit Fonts(std::string fontPath = kDefaultFontPath, std::string emojiPath = kEmojiFontPath);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Lines broken at '\n' and, when `wrapWidth` > 0, at spaces to fit that many pixels; `align` is a
  // TTF_WRAPPED_ALIGN_* code for the lines. Null surfaces when nothing could be rendered.
  RenderedText render(const std::string& text, TextSize size, int wrapWidth, int align);

 private:
  struct Run {
    std::string text;
    bool emoji = false;
  };
  TTF_Font* font(TextSize size);
  TTF_Font* emoji();
  bool needsEmoji(const std::string& text, TTF_Font* main);
  std::vector<Run> runsOf(const std::string& line, TTF_Font* main) const;
  int runWidth(const Run& run, TTF_Font* main, double scaleX) const;
  std::vector<std::string> wrapLine(const std::string& line, TTF_Font* main, double scaleX, int wrapWidth) const;
  RenderedText renderMixed(const std::string& text, TTF_Font* main, TextSize size, int wrapWidth, int align);

  TtfSession ttf_;
  std::string fontPath_, emojiPath_;
  std::string fontData_, emojiData_;  // each font file read once; every size opens from memory
  std::map<TextSize, FontPtr> fonts_;       // declared after the data they read from
  FontPtr emoji_;
  bool emojiTried_ = false;
};

}  // namespace frontend

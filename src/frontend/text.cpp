#include "frontend/text.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "frontend/files.h"

namespace frontend {
namespace {

FontPtr openFromMemory(const std::string& data, TextSize size) {
  if (data.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  return FontPtr(TTF_OpenFontDPIRW(rw, 1, size.pixels, static_cast<unsigned>(size.widthDpi), 72));
}

// One code point of UTF-8 from `s` at `i`, advancing `i`; a malformed byte reads as U+FFFD.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 0;
  char32_t c = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) extra = 0;
    else c = (c << 6) | (byte(i + k) & 0x3F);
  }
  if (extra == 0) {
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return c;
}

// Code points that join the emoji before them: the zero-width joiner, variation selectors, skin
// tones, the keycap mark and tag characters.
bool joinsPrevious(char32_t c) {
  return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 ||
         (c >= 0xE0020 && c <= 0xE007F);
}

// `src` scaled to w × h by averaging the source area under each target pixel, on premultiplied
// alpha so transparent edges do not darken; both surfaces are ARGB8888.
SurfacePtr scaledByArea(SDL_Surface* src, int w, int h) {
  SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!dst || w <= 0 || h <= 0) return dst;
  const double fx = static_cast<double>(src->w) / w, fy = static_cast<double>(src->h) / h;
  auto at = [&](int x, int y) {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch + x * 4);
  };
  for (int y = 0; y < h; ++y) {
    double y0 = y * fy, y1 = y0 + fy;
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
    for (int x = 0; x < w; ++x) {
      double x0 = x * fx, x1 = x0 + fx;
      double a = 0, r = 0, g = 0, b = 0, area = 0;
      for (int sy = static_cast<int>(y0); sy < std::min<double>(std::ceil(y1), src->h); ++sy) {
        double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (int sx = static_cast<int>(x0); sx < std::min<double>(std::ceil(x1), src->w); ++sx) {
          double wgt = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
          Uint32 p = at(sx, sy);
          double pa = (p >> 24) / 255.0;
          a += wgt * pa;
          r += wgt * pa * ((p >> 16) & 0xFF);
          g += wgt * pa * ((p >> 8) & 0xFF);
          b += wgt * pa * (p & 0xFF);
          area += wgt;
        }
      }
      if (area <= 0 || a <= 0) {
        row[x] = 0;
        continue;
      }
      auto ch = [](double v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); };
      row[x] = ch(a / area * 255) << 24 | ch(r / a) << 16 | ch(g / a) << 8 | ch(b / a);
    }
  }
  return dst;
}

SurfacePtr clearSurface(int w, int h, Uint32 pixel) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, pixel);
  return s;
}

}  // namespace

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {
  if (!ok_) spdlog::error("frontend: text is not drawn, SDL2_ttf failed to start: {}", TTF_GetError());
}

TtfSession::~TtfSession() {
  if (ok_) TTF_Quit();
}

Fonts::Fonts(std::string fontPath, std::string emojiPath) : fontPath_(std::move(fontPath)), emojiPath_(std::move(emojiPath)) {
  if (!ttf_.ok()) return;
  fontData_ = readFile(fontPath_);
  if (fontData_.empty()) spdlog::error("frontend: text is not drawn, font {} could not be read", fontPath_);
}

// The emoji font, read when a text first needs a code point the main font lacks (it is large).
TTF_Font* Fonts::emoji() {
  if (emojiTried_) return emoji_.get();
  emojiTried_ = true;
  emojiData_ = readFile(emojiPath_);
  // A bitmap font has fixed sizes; the size asked for picks the nearest, and emoji are scaled from it.
  emoji_ = openFromMemory(emojiData_, {});
  if (!emoji_) spdlog::info("frontend: no colour emoji, font {} could not be opened", emojiPath_);
  return emoji_.get();
}

TTF_Font* Fonts::font(TextSize size) {
  if (fontData_.empty()) return nullptr;
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second.get();
  FontPtr f = openFromMemory(fontData_, size);
  if (!f) {
    spdlog::error("frontend: text is not drawn, font {} could not be opened: {}", fontPath_, TTF_GetError());
    fontData_.clear();
    return nullptr;
  }
  return fonts_.emplace(size, std::move(f)).first->second.get();
}

bool Fonts::needsEmoji(const std::string& text, TTF_Font* main) {
  if (std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) return false;
  if (!emoji_) {
    bool lacking = false;
    for (std::size_t i = 0; i < text.size() && !lacking;) {
      char32_t c = nextCodePoint(text, i);
      lacking = c == 0xFE0F || (c >= 0x80 && !joinsPrevious(c) && !TTF_GlyphIsProvided32(main, c));
    }
    if (!lacking || !emoji()) return false;
  }
  auto runs = runsOf(text, main);
  return std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.emoji; });
}

// The line cut into runs of one font. A code point goes to the emoji font when that has it and the
// main font lacks it or an emoji look is asked for (U+FE0F after it); joiners stay with the code
// point before them.
std::vector<Fonts::Run> Fonts::runsOf(const std::string& line, TTF_Font* main) const {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t start = i;
    char32_t c = nextCodePoint(line, i);
    bool emoji = false;
    if (!runs.empty() && joinsPrevious(c)) {
      emoji = runs.back().emoji;
    } else if (c >= 0x80 && TTF_GlyphIsProvided32(emoji_.get(), c)) {
      std::size_t after = i;
      emoji = !TTF_GlyphIsProvided32(main, c) || (after < line.size() && nextCodePoint(line, after) == 0xFE0F);
    }
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({{}, emoji});
    runs.back().text.append(line, start, i - start);
  }
  return runs;
}

int Fonts::runWidth(const Run& run, TTF_Font* main, double scaleX) const {
  int w = 0, h = 0;
  TTF_SizeUTF8(run.emoji ? emoji_.get() : main, run.text.c_str(), &w, &h);
  return run.emoji ? static_cast<int>(std::lround(w * scaleX)) : w;
}

// The line broken at spaces into lines no wider than `wrapWidth` (a single word wider stays whole).
std::vector<std::string> Fonts::wrapLine(const std::string& line, TTF_Font* main, double scaleX, int wrapWidth) const {
  auto width = [&](const std::string& s) {
    int w = 0;
    for (const Run& r : runsOf(s, main)) w += runWidth(r, main, scaleX);
    return w;
  };
  if (wrapWidth <= 0 || width(line) <= wrapWidth) return {line};
  std::vector<std::string> out;
  std::string current;
  std::size_t pos = 0;
  while (pos <= line.size()) {
    std::size_t space = line.find(' ', pos);
    std::string word = line.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
    std::string candidate = current.empty() ? word : current + " " + word;
    if (!current.empty() && width(candidate) > wrapWidth) {
      out.push_back(current);
      current = word;
    } else {
      current = candidate;
    }
    if (space == std::string::npos) break;
    pos = space + 1;
  }
  out.push_back(current);
  return out;
}

// Text with emoji: laid out here line by line, each line set as runs of the two fonts. Emoji are
// rendered at the emoji font's own size and scaled to the main font's line height.
RenderedText Fonts::renderMixed(const std::string& text, TTF_Font* main, TextSize size, int wrapWidth, int align) {
  const double scaleY = static_cast<double>(TTF_FontHeight(main)) / std::max(TTF_FontHeight(emoji_.get()), 1);
  const double scaleX = scaleY * size.widthDpi / 72.0;
  std::vector<std::string> lines;
  for (std::size_t pos = 0;;) {
    std::size_t nl = text.find('\n', pos);
    for (auto& l : wrapLine(text.substr(pos, nl == std::string::npos ? nl : nl - pos), main, scaleX, wrapWidth))
      lines.push_back(std::move(l));
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  std::vector<std::vector<Run>> runs;
  int w = 0;
  for (const auto& l : lines) {
    runs.push_back(runsOf(l, main));
    int lw = 0;
    for (const Run& r : runs.back()) lw += runWidth(r, main, scaleX);
    w = std::max(w, lw);
  }
  const int skip = TTF_FontLineSkip(main);
  RenderedText out;
  out.w = std::max(w, 1);
  out.h = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(main);
  out.glyphs = clearSurface(out.w, out.h, 0x00FFFFFF);
  out.colour = clearSurface(out.w, out.h, 0);
  if (!out.glyphs || !out.colour) return {};
  const int emojiTop = TTF_FontAscent(main) - static_cast<int>(std::lround(TTF_FontAscent(emoji_.get()) * scaleY));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int lw = 0;
    for (const Run& r : runs[i]) lw += runWidth(r, main, scaleX);
    int x = align == TTF_WRAPPED_ALIGN_CENTER ? (out.w - lw) / 2 : align == TTF_WRAPPED_ALIGN_RIGHT ? out.w - lw : 0;
    const int y = static_cast<int>(i) * skip;
    for (const Run& r : runs[i]) {
      int rw = runWidth(r, main, scaleX);
      SurfacePtr s(TTF_RenderUTF8_Blended(r.emoji ? emoji_.get() : main, r.text.c_str(), {255, 255, 255, 255}));
      if (s && r.emoji) s = scaledByArea(s.get(), rw, static_cast<int>(std::lround(s->h * scaleY)));
      if (s) {
        SDL_Rect at{x, y + (r.emoji ? emojiTop : 0), s->w, s->h};
        SDL_SetSurfaceBlendMode(s.get(), r.emoji ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s.get(), nullptr, r.emoji ? out.colour.get() : out.glyphs.get(), &at);
      }
      x += rw;
    }
  }
  return out;
}

RenderedText Fonts::render(const std::string& text, TextSize size, int wrapWidth, int align) {
  TTF_Font* f = font(size);
  if (!f || text.empty()) return {};
  if (needsEmoji(text, f)) return renderMixed(text, f, size, wrapWidth, align);
  TTF_SetFontWrappedAlign(f, align);
  RenderedText out;
  out.glyphs.reset(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(wrapWidth)));
  if (!out.glyphs) return {};
  out.w = out.glyphs->w;
  out.h = out.glyphs->h;
  return out;
}

}  // namespace frontend

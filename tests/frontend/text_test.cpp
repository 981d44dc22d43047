// Text is set at the pixel size it is shown at: drawn at any window scale it is the same as text
// authored at that size, so no glyph is squeezed or loses a stroke; emoji come in colour.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "frontend/painter.h"
#include "frontend_support.h"

namespace frontend {
namespace {

using namespace frontend::test;
using stage::Color;

constexpr Color kWhite{255, 255, 255, 255}, kInk{20, 20, 20, 255};
constexpr const char* kSample = "Rusty key 4A";

// A 200 × 100 stage with one line of text, every length multiplied by `k`.
stage::Library textStage(const std::string& text, double k) {
  stage::Library lib;
  lib.app.width = static_cast<int>(std::lround(200 * k));
  lib.app.height = static_cast<int>(std::lround(100 * k));
  add(lib, clip("Root", {rect(0, 0, 200 * k, 100 * k, kWhite), textLook(text, 10 * k, 20 * k, 180 * k, 40 * k, 20 * k, kInk)}));
  return lib;
}

struct Drawn {
  SurfacePtr surface;
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1, ink = 0, colour = 0;
};

// The stage of `lib` drawn on an outW × outH window, with the extent of its dark pixels and the
// count of its strongly coloured ones.
Drawn draw(const stage::Library& lib, int outW, int outH) {
  stage::ClassRegistry reg;
  stage::Stage st(lib, reg);
  st.start("Root");
  Canvas canvas(outW, outH);
  Painter painter(canvas.renderer.get(), {});
  canvas.draw(painter, st);
  Drawn d;
  for (int y = 0; y < outH; ++y)
    for (int x = 0; x < outW; ++x) {
      Rgb p = pixel(canvas.surface.get(), x, y);
      if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80) ++d.colour;
      if (p.r > 128) continue;
      ++d.ink;
      d.minX = std::min(d.minX, x), d.maxX = std::max(d.maxX, x);
      d.minY = std::min(d.minY, y), d.maxY = std::max(d.maxY, y);
    }
  d.surface = std::move(canvas.surface);
  return d;
}

class TextAtWindowScale : public testing::TestWithParam<double> {};

TEST_P(TextAtWindowScale, IsTheSameAsTextRenderedAtThatSize) {
  const double k = GetParam();
  const int w = static_cast<int>(std::lround(200 * k)), h = static_cast<int>(std::lround(100 * k));
  Drawn scaled = draw(textStage(kSample, 1), w, h);
  Drawn direct = draw(textStage(kSample, k), w, h);
  ASSERT_GT(direct.ink, 50);
  int worst = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb a = pixel(scaled.surface.get(), x, y), b = pixel(direct.surface.get(), x, y);
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  EXPECT_LE(worst, 2) << "window scale " << k;
}

INSTANTIATE_TEST_SUITE_P(Scales, TextAtWindowScale, testing::Values(0.5, 0.8, 1.6, 2.4));

TEST(TextOnAStretchedWindow, IsSetAtEachAxisScaleAndDrawnPixelForPixel) {
  // Stretched 1.6 across and 0.8 down: the glyphs are set 16 px tall at twice the width resolution,
  // and the drawn text is exactly those glyphs over the background, not a squeezed copy.
  Drawn stretched = draw(textStage(kSample, 1), 320, 80);
  Fonts fonts;
  RenderedText set = fonts.render(kSample, {16, 144}, 288, TTF_WRAPPED_ALIGN_CENTER);
  ASSERT_TRUE(set.glyphs);
  int x0 = static_cast<int>(std::lround(16 + (288 - set.w) / 2.0)), y0 = static_cast<int>(std::lround(16 + (32 - set.h) / 2.0));
  int worst = 0;
  for (int y = 0; y < set.h; ++y)
    for (int x = 0; x < set.w; ++x) {
      Uint8 r, g, b, a;
      SDL_LockSurface(set.glyphs.get());
      Uint32 v = static_cast<const Uint32*>(set.glyphs->pixels)[y * set.glyphs->pitch / 4 + x];
      SDL_UnlockSurface(set.glyphs.get());
      SDL_GetRGBA(v, set.glyphs->format, &r, &g, &b, &a);
      int expected = 255 - a * (255 - kInk.r) / 255;
      worst = std::max(worst, std::abs(pixel(stretched.surface.get(), x0 + x, y0 + y).r - expected));
    }
  EXPECT_LE(worst, 2);
  EXPECT_GT(stretched.ink, 50);
}

class EmojiAtWindowScale : public testing::TestWithParam<double> {};

TEST_P(EmojiAtWindowScale, AreDrawnInTheirOwnColoursBesideTintedText) {
  if (!std::filesystem::exists(kEmojiFontPath)) GTEST_SKIP() << "no emoji font at " << kEmojiFontPath;
  const double k = GetParam();
  const int w = static_cast<int>(std::lround(200 * k)), h = static_cast<int>(std::lround(100 * k));
  Drawn plain = draw(textStage("a key", 1), w, h);
  Drawn withEmoji = draw(textStage("a key \xF0\x9F\x94\x91", 1), w, h);  // U+1F511 KEY
  EXPECT_EQ(plain.colour, 0);
  // A key glyph about as tall as the line: a good part of its square is coloured.
  double line = 20 * k;
  EXPECT_GT(withEmoji.colour, line * line / 5) << "window scale " << k;
  EXPECT_LE(withEmoji.maxY - withEmoji.minY, plain.maxY - plain.minY + 0.4 * line) << "the emoji sits on the line";
}

INSTANTIATE_TEST_SUITE_P(Scales, EmojiAtWindowScale, testing::Values(0.8, 1.6));

}  // namespace
}  // namespace frontend

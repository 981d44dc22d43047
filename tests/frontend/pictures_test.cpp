// SVG pictures are drawn from a copy rasterised at the size they are shown at, at every window scale
// and again after a resize.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/painter.h"
#include "frontend/screenshot.h"
#include "frontend_support.h"
#include "platform/test_support.h"

namespace frontend {
namespace {

using namespace frontend::test;
using stage::Point;

// Opaque, so the copy drawn can be compared with a direct rasterisation pixel for pixel; the circle
// and the thin bar have edges that any scaling after rasterising would soften.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">)"
    R"(<rect x="0" y="0" width="20" height="20" fill="#204080"/>)"
    R"(<circle cx="10" cy="10" r="7" fill="#f2b134" stroke="#1c1612" stroke-width="1.5"/>)"
    R"(<rect x="3" y="16" width="14" height="0.5" fill="#ffffff"/></svg>)";

class SvgPictures : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("vorn_frontend_svg_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "badge.svg") << kSvg;
    std::ofstream(dir_ / "broken.svg") << "<svg this is not";
    lib_.app.width = 60;
    lib_.app.height = 40;
    add(lib_, clip("Root", {rect(0, 0, 60, 40, {255, 0, 0, 255}), imageLook("badge.svg", 10, 10, 20, 20),
                            imageLook("broken.svg", 35, 10, 20, 20)}));
    stage_.start("Root");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // How far the picture drawn at `scale` is from the SVG rasterised directly at that size.
  static int worstDifference(SDL_Surface* shot, double scale) {
    int size = static_cast<int>(std::lround(20 * scale)), at = static_cast<int>(std::lround(10 * scale));
    SDL_RWops* rw = SDL_RWFromConstMem(kSvg, static_cast<int>(std::char_traits<char>::length(kSvg)));
    SurfacePtr direct(IMG_LoadSizedSVG_RW(rw, size, size));
    SDL_RWclose(rw);
    if (!direct) return 1000;
    int worst = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        Rgb a = pixel(shot, at + x, at + y), b = pixel(direct.get(), x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    return worst;
  }

  std::filesystem::path dir_;
  stage::Library lib_;
  stage::ClassRegistry registry_;
  stage::Stage stage_{lib_, registry_};
};

TEST_F(SvgPictures, AreRasterisedAtTheSizeTheyAreShownAt) {
  for (double scale : {1.0, 0.8, 2.5, 4.0}) {
    Canvas canvas(static_cast<int>(60 * scale), static_cast<int>(40 * scale));
    Painter painter(canvas.renderer.get(), dir_);
    canvas.draw(painter, stage_);
    EXPECT_LE(worstDifference(canvas.surface.get(), scale), 2) << "window scale " << scale;
    EXPECT_TRUE(painter.settled());
  }
}

TEST_F(SvgPictures, ARestingWindowRedrawsSharpAfterAResize) {
  Canvas canvas(240, 160);
  Painter painter(canvas.renderer.get(), dir_, kDefaultFontPath, /*exactPictures=*/false);
  // The window at the stage's own size. Its first frame does not wait for the picture, which is
  // rasterised on another thread and drawn by a later frame.
  painter.draw(stage_, 60, 40);
  EXPECT_FALSE(painter.settled());
  EXPECT_PRED3(near, pixel(canvas.surface.get(), 20, 20), (Rgb{255, 0, 0}), 3) << "not drawn yet";
  for (int tries = 0; !painter.settled() && tries < 400; ++tries) {
    SDL_Delay(5);
    painter.draw(stage_, 60, 40);
  }
  ASSERT_TRUE(painter.settled());
  EXPECT_PRED3(near, pixel(canvas.surface.get(), 20, 20), (Rgb{242, 177, 52}), 3) << "the badge's gold";
  // Four times larger, as after a resize: frames scale the copy the painter has (soft) and draw
  // without rasterising; once two frames asked for the new size, idle work makes a copy of it and
  // the next frame is sharp.
  canvas.draw(painter, stage_);
  EXPECT_FALSE(painter.settled());
  EXPECT_GT(worstDifference(canvas.surface.get(), 4), 2);
  int frames = 1;
  while (!painter.settled() && frames < 5) {
    painter.prepare(stage_, 240, 160, SDL_GetTicks64() + 1000);
    canvas.draw(painter, stage_);
    ++frames;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(painter.settled());
  EXPECT_LE(worstDifference(canvas.surface.get(), 4), 2);
}

// A picture whose proportions differ a little from its box's still fills the box: no row or column
// of the background shows at its edge.
TEST_F(SvgPictures, FillTheirBoxWhenTheirProportionsDifferByAPixel) {
  std::ofstream(dir_ / "wide.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="19" viewBox="0 0 20 19">)"
                                      R"(<rect x="0" y="0" width="20" height="19" fill="#204080"/></svg>)";
  stage::Library lib;
  lib.app.width = 40;
  lib.app.height = 40;
  add(lib, clip("Root", {rect(0, 0, 40, 40, {255, 0, 0, 255}), imageLook("wide.svg", 10, 10, 20, 20)}));
  stage::ClassRegistry reg;
  stage::Stage st(lib, reg);
  st.start("Root");
  for (double scale : {1.0, 3.0}) {
    Canvas canvas(static_cast<int>(40 * scale), static_cast<int>(40 * scale));
    Painter painter(canvas.renderer.get(), dir_);
    canvas.draw(painter, st);
    int last = static_cast<int>(30 * scale) - 1;
    for (Point p : {Point{10, 10}, Point{29, 29}, Point{10, 29}, Point{29, 10}})
      EXPECT_PRED3(near, pixel(canvas.surface.get(), static_cast<int>(std::min(p.x * scale, double(last))),
                               static_cast<int>(std::min(p.y * scale, double(last)))),
                   (Rgb{32, 64, 128}), 3)
          << "scale " << scale << " at " << p.x << "," << p.y;
    EXPECT_PRED3(near, pixel(canvas.surface.get(), last + 1, last + 1), (Rgb{255, 0, 0}), 3);
  }
}

TEST_F(SvgPictures, AnSvgThatDoesNotParseDrawsNothing) {
  Canvas canvas(60, 40);
  Painter painter(canvas.renderer.get(), dir_);
  canvas.draw(painter, stage_);
  EXPECT_PRED3(near, pixel(canvas.surface.get(), 45, 20), (Rgb{255, 0, 0}), 3);
}

// After a shot, the pictures the stage may show next are read and rasterised on background threads:
// a later shot shows them as a shot made without them ahead does, and a file that cannot be read is
// reported once and drawn as nothing.
TEST(PicturesAhead, ALaterShotShowsThemAsAShotMadeWithoutThem) {
  platform_test::TempDir dir;
  std::ofstream(dir.path() / "badge.svg") << kSvg;
  stage::Library lib;
  lib.app.width = 60;
  lib.app.height = 40;
  stage::SymbolDef root = clip("Root", {rect(0, 0, 60, 40, {255, 0, 0, 255})});
  root.frames = 2;
  root.looks.push_back({2, 2, {imageLook("badge.svg", 10, 10, 20, 20), imageLook("missing.svg", 35, 10, 20, 20)}});
  add(lib, root);
  stage::ClassRegistry registry;
  stage::Stage stage(lib, registry);
  stage.start("Root");
  stage.root()->gotoAndStop(1);

  platform_test::LogCapture log;
  Shooter ahead(dir.path());
  ASSERT_TRUE(ahead.saveLater(stage, (dir.path() / "first.png").string(), false));
  stage.root()->gotoAndStop(2);
  SDL_Surface* later = ahead.draw(stage, false);
  ASSERT_TRUE(later);
  const std::string text = log.text();
  SurfacePtr direct = renderOffscreen(stage, {dir.path()});
  ASSERT_TRUE(direct);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(pixel(later, x, y), pixel(direct.get(), x, y)) << x << "," << y;
  EXPECT_EQ(ahead.finish(), std::nullopt);
  const std::string missing = (dir.path() / "missing.svg").string() + " is not drawn";
  EXPECT_NE(text.find(missing), std::string::npos) << text;
  EXPECT_EQ(text.find(missing), text.rfind(missing)) << text;
}

}  // namespace
}  // namespace frontend

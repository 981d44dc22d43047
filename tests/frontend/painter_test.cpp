/*
 * Renders small stages to surfaces and PNG files, then compares single pixels with colours worked
 * out by hand. Offscreen gives each test a freshly started stage of the shared scene, while Images
 * adds a temporary directory holding one PNG. Tests that need other content build a Library, a
 * ClassRegistry and a Stage, start "Root" and then render. The probe points depend on the exact
 * positions in each library, so moving a shape means recalculating them.
 */
#include "frontend/painter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/screenshot.h"
#include "frontend_support.h"

namespace frontend {
namespace {

using namespace frontend::test;
using stage::Color;
using stage::Transform;

constexpr Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};

Transform at(double x, double y) {
  Transform t;
  t.x = x;
  t.y = y;
  return t;
}

// A 200 x 100 stage on red: a blue 20 x 20 square turned 45 degrees about (50, 50); a text field;
// a hidden green square; a half-transparent white square holding another half-transparent one; a
// square turned 90 degrees inside a parent scaled by 2.
stage::Library sceneLibrary() {
  stage::Library lib;
  lib.app.width = 200;
  lib.app.height = 100;
  Transform turned = at(50, 50);
  turned.rotation = 45;
  Transform hidden = at(100, 60);
  hidden.visible = false;
  Transform half = at(150, 60);
  half.alpha = 0.5;
  Transform inner = at(25, 0);
  inner.alpha = 0.5;
  Transform scaled = at(30, 80);
  scaled.scaleX = scaled.scaleY = 2;
  // Turning by 90 degrees sends (x, y) to (-y, x), so the 10 x 4 bar covers x -4 to 0 and y 0 to
  // 10 in its parent. Scaled by 2 at (30, 80), that becomes x 22 to 30 and y 80 to 100 on the
  // stage.
  Transform quarter;
  quarter.rotation = 90;

  add(lib, clip("Root", {rect(0, 0, 200, 100, kRed)},
                {place("turned", "Blue", turned), place("label", "Label", at(120, 5)),
                 place("hidden", "Green", hidden), place("half", "White", half), place("scaled", "Scaled", scaled)}));
  add(lib, clip("Blue", {rect(-10, -10, 20, 20, kBlue)}));
  add(lib, clip("Green", {rect(0, 0, 20, 20, kGreen)}));
  add(lib, clip("White", {rect(0, 0, 20, 20, kWhite)}, {place("inner", "WhiteLeaf", inner)}));
  add(lib, clip("WhiteLeaf", {rect(0, 0, 20, 20, kWhite)}));
  add(lib, clip("Scaled", {}, {place("bar", "Bar", quarter)}));
  add(lib, clip("Bar", {rect(0, 0, 10, 4, kBlue)}));
  stage::SymbolDef label;
  label.name = "Label";
  label.kind = stage::SymbolDef::Kind::Text;
  // The 60 x 30 box placed at (120, 5) covers x 120 to 180 and y 5 to 35, the bounds the text
  // tests use.
  label.text = {"HHHH", 20, {0, 0, 0, 255}, 60, 30, "left"};
  add(lib, label);
  return lib;
}

class Offscreen : public testing::Test {
 protected:
  Offscreen() : stage_(lib_, registry_) { stage_.start("Root"); }

  // The library and registry must stay above stage_: members are initialised in declaration order,
  // and the stage is constructed from both.
  stage::Library lib_ = sceneLibrary();
  stage::ClassRegistry registry_;
  stage::Stage stage_;
};

struct PixelCase {
  const char* what;
  int x, y;
  Rgb expected;
};

TEST_F(Offscreen, DrawsEachObjectUnderItsTransformAndAlpha) {
  SurfacePtr shot = renderOffscreen(stage_);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->w, 200);
  ASSERT_EQ(shot->h, 100);
  // The square's half diagonal is 10 * sqrt(2), about 14.1, so its tip reaches x = 64.1 and (62,
  // 50) is blue. At (58, 58) the offsets add up to 16, beyond 14.1, so red shows. White at alpha
  // 0.5 over red gives 128 in green and blue; the inner square's 0.5 * 0.5 = 0.25 gives 64, probed
  // at x = 185, where only the inner square lies.
  const PixelCase cases[] = {
      {"background", 5, 95, {255, 0, 0}},
      {"turned square centre", 50, 50, {0, 0, 255}},
      {"turned square tip, beyond the unturned square", 62, 50, {0, 0, 255}},
      {"unturned square corner, cut off by the turn", 58, 58, {255, 0, 0}},
      {"hidden child", 110, 70, {255, 0, 0}},
      {"half alpha", 160, 70, {255, 128, 128}},
      {"half of half alpha", 185, 70, {255, 64, 64}},
      {"turned bar in scaled parent", 26, 90, {0, 0, 255}},
      {"where the unturned bar would be", 40, 84, {255, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_PRED3(near, pixel(shot.get(), c.x, c.y), c.expected, 3) << c.what;
}

TEST_F(Offscreen, TextIsDrawnInsideItsBox) {
  SurfacePtr shot = renderOffscreen(stage_);
  ASSERT_TRUE(shot);
  int inside = 0, outside = 0;
  // The scan starts at x = 100 because the blue shapes, whose red channel is 0, lie left of it and
  // would count as dark. In this half the background and the white squares keep red at 255, so
  // only the black text falls below 128.
  for (int y = 0; y < 100; ++y)
    for (int x = 100; x < 200; ++x) {
      Rgb p = pixel(shot.get(), x, y);
      bool dark = p.r < 128;
      bool inBox = x >= 120 && x < 180 && y >= 5 && y < 35;
      (inBox ? inside : outside) += dark;
    }
  EXPECT_GT(inside, 40);  // four capital letters at 20 px
  EXPECT_EQ(outside, 0);
}

TEST_F(Offscreen, StretchesTheStageToTheOutput) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_TRUE(renderer);
  {
    Painter painter(renderer.get(), {});
    painter.draw(stage_, 400, 300);
    // The renderer queues its work, so the surface must not be read before this call.
    SDL_RenderPresent(renderer.get());
  }
  // x doubled, y tripled: the turned square is a tall diamond about (100, 150).
  EXPECT_PRED3(near, pixel(surface.get(), 100, 150), (Rgb{0, 0, 255}), 3);
  EXPECT_PRED3(near, pixel(surface.get(), 100, 185), (Rgb{0, 0, 255}), 3);
  // The half diagonal of 14.1 becomes 28.3 across and 42.4 down. The right tip is therefore at x =
  // 128.3, between this probe and the next, and the bottom tip at y = 192.4, below the probe at
  // 185.
  EXPECT_PRED3(near, pixel(surface.get(), 125, 150), (Rgb{0, 0, 255}), 3);
  EXPECT_PRED3(near, pixel(surface.get(), 130, 150), (Rgb{255, 0, 0}), 3);
}

TEST_F(Offscreen, GlowTintsAroundTheObjectOnly) {
  stage::Glow glow;
  glow.rgb = 0x00FF00;
  glow.blurX = glow.blurY = 6;
  stage_.root()->child("turned")->setGlow(glow);
  SurfacePtr shot = renderOffscreen(stage_);
  ASSERT_TRUE(shot);
  Rgb justOutside = pixel(shot.get(), 66, 50);  // the tip is at 64.1
  // Neither the red background nor the blue square has any green, so green here can only come from
  // the glow.
  EXPECT_GT(justOutside.g, 60);
  EXPECT_LT(justOutside.r, 255);
  EXPECT_PRED3(near, pixel(shot.get(), 50, 50), (Rgb{0, 0, 255}), 3) << "the object is drawn over its glow";
  EXPECT_PRED3(near, pixel(shot.get(), 80, 50), (Rgb{255, 0, 0}), 3) << "the glow fades out";
}

class Images : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing a directory,
    // which TearDown deletes whole.
    dir_ = std::filesystem::temp_directory_path() / ("vorn_frontend_images_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 0, 200, 0));
    // A fatal failure here makes gtest skip the test body, but TearDown still runs.
    ASSERT_EQ(IMG_SavePNG(s.get(), (dir_ / "green.png").c_str()), 0);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Puts the image at x = 10 in a square box of side w over a red background. With w = 0 the box
  // has no size, and the image is expected at its own 4 x 4 pixels.
  stage::Library library(const std::string& file, double w) {
    stage::Library lib;
    lib.app.width = 40;
    lib.app.height = 20;
    stage::Look img;
    img.kind = stage::Look::Kind::Image;
    img.x = 10;
    img.w = w;
    img.h = w;
    img.image = file;
    add(lib, clip("Root", {rect(0, 0, 40, 20, kRed), img}));
    return lib;
  }

  std::filesystem::path dir_;
};

TEST_F(Images, ImageIsDrawnInItsBoxOrAtItsOwnSize) {
  for (double w : {16.0, 0.0}) {
    stage::Library lib = library("green.png", w);
    stage::ClassRegistry reg;
    stage::Stage st(lib, reg);
    st.start("Root");
    SurfacePtr shot = renderOffscreen(st, {.contentDir = dir_});
    ASSERT_TRUE(shot);
    // For a 16 box the probes are (25, 15), the image's last pixel, and (27, 1), just past it. For
    // the 4-pixel image they are (13, 3) and (15, 1).
    int edge = w > 0 ? 16 : 4;
    EXPECT_PRED3(near, pixel(shot.get(), 10 + edge - 1, edge - 1), (Rgb{0, 200, 0}), 3) << w;
    EXPECT_PRED3(near, pixel(shot.get(), 10 + edge + 1, 1), (Rgb{255, 0, 0}), 3) << w;
  }
}

TEST_F(Images, MissingImageDrawsNothing) {
  stage::Library lib = library("nowhere.png", 16);
  stage::ClassRegistry reg;
  stage::Stage st(lib, reg);
  st.start("Root");
  SurfacePtr shot = renderOffscreen(st, {.contentDir = dir_});
  ASSERT_TRUE(shot);
  // The point lies inside the 16 x 16 box, so red means the render succeeded with nothing drawn
  // for the image.
  EXPECT_PRED3(near, pixel(shot.get(), 15, 5), (Rgb{255, 0, 0}), 3);
}

TEST_F(Offscreen, ScreenshotIsAPngOfTheStage) {
  auto path = std::filesystem::temp_directory_path() / ("vorn_frontend_shot_" + std::to_string(getpid()) + ".png");
  ShotOptions withBanner;
  withBanner.banner = true;
  ASSERT_TRUE(saveScreenshot(stage_, path.string(), withBanner));
  SurfacePtr back(IMG_Load(path.c_str()));
  // Removed before the assertions on the loaded copy, so a failure there leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(back) << IMG_GetError();
  EXPECT_EQ(back->w, 200);
  EXPECT_EQ(back->h, 100);
  EXPECT_PRED3(near, pixel(back.get(), 50, 45), (Rgb{0, 0, 255}), 3);
  // The banner strip is 320 x 50 in stage units, scaled with the stage: here it spans the width.
  EXPECT_PRED3(near, pixel(back.get(), 5, 97), (Rgb{128, 128, 128}), 3);
}

TEST_F(Offscreen, ScreenshotToAnUnwritablePathFails) {
  EXPECT_FALSE(saveScreenshot(stage_, "/nonexistent-dir/shot.png"));
}

// Shots written on the shooter's thread: a file that cannot be made fails at once; one whose write
// fails later (a full disk) is told by finish(), after the shots before and after it are written.
TEST_F(Offscreen, ShotsWrittenLaterTellWhichFailed) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  auto dir = std::filesystem::temp_directory_path() / ("vorn_frontend_later_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  Shooter shooter({});
  EXPECT_FALSE(shooter.saveLater(stage_, "/nonexistent-dir/shot.png", false));
  EXPECT_TRUE(shooter.saveLater(stage_, (dir / "a.png").string(), false));
  // Opening /dev/full succeeds and writing to it reports a full disk, so the failure comes after
  // saveLater has returned true.
  EXPECT_TRUE(shooter.saveLater(stage_, "/dev/full", false));
  EXPECT_TRUE(shooter.saveLater(stage_, (dir / "b.png").string(), true));
  // Must come before the files are read back, as they are written on another thread. The path
  // refused at once above is not reported again here.
  EXPECT_EQ(shooter.finish(), std::optional<std::string>("/dev/full"));
  for (const char* name : {"a.png", "b.png"}) {
    SurfacePtr back(IMG_Load((dir / name).c_str()));
    ASSERT_TRUE(back) << name << ": " << IMG_GetError();
    EXPECT_PRED3(near, pixel(back.get(), 50, 45), (Rgb{0, 0, 255}), 3) << name;
  }
  std::filesystem::remove_all(dir);
}

TEST(Painter, MissingFontDrawsShapesWithoutText) {
  stage::Library lib = sceneLibrary();
  stage::ClassRegistry reg;
  stage::Stage st(lib, reg);
  st.start("Root");
  ShotOptions noFont;
  noFont.fontPath = "/nonexistent/font.ttf";
  SurfacePtr shot = renderOffscreen(st, noFont);
  ASSERT_TRUE(shot);
  EXPECT_PRED3(near, pixel(shot.get(), 50, 50), (Rgb{0, 0, 255}), 3);
  // Row 20 crosses the middle of the label's box, where black letters would pull red below 200.
  for (int x = 120; x < 180; ++x) EXPECT_GT(pixel(shot.get(), x, 20).r, 200);
}

// Shapes under a large opaque panel are left out of the frame; what shows beside or through a
// panel is still drawn. A 200 x 100 stage: under each case's cover, a green square at (20, 20).
TEST(Painter, LeavesOutOnlyWhatAnOpaquePanelWhollyCovers) {
  struct Case {
    const char* what;
    std::vector<stage::Look> cover;
    Rgb atSquare, besideCover;
  };
  // Alpha 128 of 255 keeps about half of what lies beneath: red 255 becomes 127 with blue 128
  // added, and the green square becomes {0, 127, 128}.
  stage::Look translucent = rect(0, 0, 200, 100, {0, 0, 255, 128});
  stage::Look rounded = rect(10, 10, 120, 80, kBlue);
  rounded.kind = stage::Look::Kind::RoundRect;
  rounded.radius = 8;
  // The partial panel starts at x = 25, halfway across the square, so the probe at x = 22 must
  // stay green. In the last case square and panel are both green, so the telling probe is the one
  // beside the panel, where the veil must still tint the red.
  const Case cases[] = {
      {"opaque panel over the square", {rect(0, 0, 100, 100, kBlue)}, {0, 0, 255}, {255, 0, 0}},
      {"panel covering part of the square", {rect(25, 0, 100, 100, kBlue)}, {0, 255, 0}, {255, 0, 0}},
      {"translucent panel", {translucent}, {0, 127, 128}, {127, 0, 128}},
      {"rounded panel", {rounded}, {0, 0, 255}, {255, 0, 0}},
      {"veil under a panel", {translucent, rect(0, 0, 100, 100, kGreen)}, {0, 255, 0}, {127, 0, 128}},
  };
  for (const auto& c : cases) {
    stage::Library lib;
    lib.app.width = 200;
    lib.app.height = 100;
    // "under" is placed before "cover", so the cover is drawn on top of the square.
    add(lib, clip("Root", {rect(0, 0, 200, 100, kRed)}, {place("under", "Square", {}), place("cover", "Cover", {})}));
    add(lib, clip("Square", {rect(20, 20, 10, 10, kGreen)}));
    add(lib, clip("Cover", c.cover));
    stage::ClassRegistry reg;
    stage::Stage st(lib, reg);
    st.start("Root");
    SurfacePtr shot = renderOffscreen(st);
    ASSERT_TRUE(shot);
    EXPECT_PRED3(near, pixel(shot.get(), 22, 22), c.atSquare, 2) << c.what;
    EXPECT_PRED3(near, pixel(shot.get(), 150, 50), c.besideCover, 2) << c.what;
  }
}

}  // namespace
}  // namespace frontend

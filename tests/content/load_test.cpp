// Loading from disk: the format's happy path on a small fixture, and what app.json may list.
#include <fstream>

#include <gtest/gtest.h>

#include "content/loader.h"

namespace {

using stage::Color;
using stage::Look;
using stage::SymbolDef;

// VORN_TEST_DIR comes from the build, so the fixture is found whatever directory the test is run
// from.
const std::filesystem::path kFixtures = std::filesystem::path(VORN_TEST_DIR) / "content" / "fixtures";

// The three needs use the three ways to name a frame: every frame, a label and a number. The
// fixture meets them all: "count" spans frames 1 to 4, and "bar" spans 1 to 3, which covers
// "title" on frame 2. The factory is empty and would throw if called, so this registry suits tests
// that load content but create no clip.
stage::ClassRegistry mainRegistry() {
  stage::ClassRegistry r;
  r.add("Main", stage::ClipFactory{}, {{"*", "count"}, {"title", "bar"}, {"4", "count"}});
  return r;
}

TEST(LoadLibrary, ReadsTheFixture) {
  auto result = content::loadLibrary(kFixtures / "basic" / "app.json", mainRegistry());
  // An assert, because the library is dereferenced on the next line and exists only when loading
  // succeeded.
  ASSERT_TRUE(result.ok()) << result.error;
  const stage::Library& lib = *result.library;

  EXPECT_EQ(lib.app.width, 640);
  EXPECT_EQ(lib.app.height, 360);
  EXPECT_EQ(lib.app.fps, 24);
  EXPECT_EQ(lib.app.font, "DejaVuSans");
  EXPECT_EQ(lib.app.root, "Main");
  EXPECT_EQ(lib.symbols.size(), 4u);

  const SymbolDef& main = *lib.find("Main");
  EXPECT_EQ(main.name, "Main");
  EXPECT_EQ(main.file, "main.json");
  EXPECT_EQ(main.kind, SymbolDef::Kind::Clip);
  EXPECT_EQ(main.className, "Main");
  EXPECT_EQ(main.frames, 4);
  // frameOf gives 0 for an unknown label, so a nonzero frame also proves that the label was read.
  EXPECT_EQ(main.frameOf("title"), 2);
  EXPECT_EQ(main.frameOf("end"), 4);
  EXPECT_FALSE(main.autoplay);

  // Look spans: absent means every frame, one number means that frame.
  ASSERT_EQ(main.looks.size(), 2u);
  EXPECT_EQ(main.looks[0].first, 1);
  EXPECT_EQ(main.looks[0].last, 4);
  EXPECT_EQ(main.looks[1].first, 3);
  EXPECT_EQ(main.looks[1].last, 3);

  const auto& shapes = main.looks[1].looks;
  // The checks below index up to shapes[6], so a wrong count has to stop the test here.
  ASSERT_EQ(shapes.size(), 7u);
  const Look& rect = shapes[0];
  EXPECT_EQ(rect.kind, Look::Kind::Rect);
  EXPECT_EQ(rect.x, 1);
  EXPECT_EQ(rect.y, 2);
  EXPECT_EQ(rect.w, 3);
  EXPECT_EQ(rect.h, 4);
  // The fill is optional, and an absent one compares unequal to any color, so this checks presence
  // and value together. The extra parentheses keep the macro from splitting the braces at their
  // commas.
  EXPECT_EQ(rect.fill, (Color{255, 0, 0, 128}));
  EXPECT_EQ(rect.outline, (Color{0, 0, 0, 255}));
  EXPECT_EQ(rect.outlineWidth, 2);
  EXPECT_FALSE(rect.hittable);

  const Look& round = shapes[1];
  EXPECT_EQ(round.kind, Look::Kind::RoundRect);
  EXPECT_EQ(round.radius, 8);
  EXPECT_EQ(round.fill, (Color{255, 204, 0, 255}));
  EXPECT_FALSE(round.outline.has_value());
  EXPECT_TRUE(round.hittable);

  EXPECT_EQ(shapes[2].kind, Look::Kind::Ellipse);
  EXPECT_EQ(shapes[2].h, 60);

  const Look& line = shapes[3];
  EXPECT_EQ(line.kind, Look::Kind::Line);
  ASSERT_EQ(line.points.size(), 2u);
  EXPECT_EQ(line.points[1].x, 100);
  // An absent fill stays empty instead of becoming a default color, so a shape without one can be
  // told from a shape filled with black.
  EXPECT_FALSE(line.fill.has_value());
  EXPECT_EQ(line.outlineWidth, 3);

  EXPECT_EQ(shapes[4].kind, Look::Kind::Polygon);
  EXPECT_EQ(shapes[4].points.size(), 3u);
  EXPECT_TRUE(shapes[4].hittable);

  const Look& text = shapes[5];
  EXPECT_EQ(text.kind, Look::Kind::Text);
  EXPECT_EQ(text.text, "Play");
  EXPECT_EQ(text.w, 100);
  EXPECT_EQ(text.fontSize, 20);
  EXPECT_EQ(text.textColor, (Color{255, 255, 255, 255}));
  EXPECT_EQ(text.align, "left");

  const Look& image = shapes[6];
  EXPECT_EQ(image.kind, Look::Kind::Image);
  EXPECT_EQ(image.image, "pictures/door.png");
  EXPECT_EQ(image.h, 300);

  ASSERT_EQ(main.children.size(), 3u);
  // "scale" sets both axes, an explicit scaleY overrides; "to" changes only the keys it gives.
  const stage::Placement& bar = main.children[0];
  EXPECT_EQ(bar.name, "bar");
  EXPECT_EQ(bar.symbol, "Bar");
  EXPECT_EQ(bar.first, 1);
  EXPECT_EQ(bar.last, 3);
  EXPECT_EQ(bar.at.x, 10);
  EXPECT_EQ(bar.at.y, 20);
  EXPECT_EQ(bar.at.scaleX, 2);
  EXPECT_EQ(bar.at.scaleY, 3);
  EXPECT_EQ(bar.at.alpha, 1);
  EXPECT_TRUE(bar.at.visible);
  EXPECT_TRUE(bar.inputEnabled);
  ASSERT_TRUE(bar.to.has_value());
  EXPECT_EQ(bar.to->x, 300);
  // The end transform is stored complete, not as a list of changes. Only x (10 to 300) and alpha
  // (1 to 0.5) differ here; y 20 and the scales 2 and 3 are carried over from the start transform.
  EXPECT_EQ(bar.to->y, 20);
  EXPECT_EQ(bar.to->scaleX, 2);
  EXPECT_EQ(bar.to->scaleY, 3);
  EXPECT_EQ(bar.to->alpha, 0.5);

  // Defaults: every frame, identity transform; no motion unless "to" is given.
  const stage::Placement& count = main.children[1];
  EXPECT_EQ(count.first, 1);
  EXPECT_EQ(count.last, 4);
  EXPECT_EQ(count.at.x, 0);
  EXPECT_EQ(count.at.rotation, 45);
  EXPECT_EQ(count.at.scaleX, 1);
  EXPECT_FALSE(count.at.visible);
  EXPECT_FALSE(count.inputEnabled);
  EXPECT_FALSE(count.to.has_value());

  // Unnamed, on one frame; in "to", scale sets both axes and scaleX overrides it there too.
  const stage::Placement& last = main.children[2];
  EXPECT_EQ(last.name, "");
  EXPECT_EQ(last.first, 4);
  EXPECT_EQ(last.last, 4);
  EXPECT_EQ(last.at.scaleX, 0.5);
  // A placement on a single frame keeps its end transform too, although its first and last frame
  // are both 4.
  ASSERT_TRUE(last.to.has_value());
  EXPECT_EQ(last.to->scaleX, 4);
  EXPECT_EQ(last.to->scaleY, 1);

  const SymbolDef& button = *lib.find("Bar");
  EXPECT_EQ(button.kind, SymbolDef::Kind::Button);
  EXPECT_TRUE(button.autoplay);
  EXPECT_EQ(button.frames, 1);
  ASSERT_EQ(button.looks.size(), 2u);
  // The button has one frame, so a span that reaches its last frame ends at 1.
  EXPECT_EQ(button.looks[0].last, 1);
  EXPECT_FALSE(button.looks[0].down);
  EXPECT_EQ(button.looks[0].looks[0].outline, (Color{255, 255, 255, 128}));
  EXPECT_EQ(button.looks[0].looks[0].outlineWidth, 1);
  EXPECT_TRUE(button.looks[1].down);  // the held look
  EXPECT_EQ(button.looks[1].looks[0].y, 2);

  const SymbolDef& field = *lib.find("Count");
  // The file is recorded with its subfolder, and error messages begin with the same form of name.
  EXPECT_EQ(field.file, "parts/widgets.json");
  EXPECT_EQ(field.kind, SymbolDef::Kind::Text);
  EXPECT_EQ(field.text.text, "480");
  EXPECT_EQ(field.text.fontSize, 20);
  EXPECT_EQ(field.text.color, (Color{255, 204, 0, 255}));
  EXPECT_EQ(field.text.width, 120);
  EXPECT_EQ(field.text.height, 30);
  EXPECT_EQ(field.text.align, "right");

  // A symbol that gives no details must come out as an ordinary one-frame clip with no class, so
  // no class needs apply to it.
  const SymbolDef& plain = *lib.find("Plain");
  EXPECT_EQ(plain.kind, SymbolDef::Kind::Clip);
  EXPECT_EQ(plain.frames, 1);
  EXPECT_TRUE(plain.className.empty());
  EXPECT_TRUE(plain.labels.empty());
  EXPECT_TRUE(plain.looks.empty());
  EXPECT_TRUE(plain.children.empty());
}

// This loads the same fixture as above, but with a need it cannot meet: "end" is frame 4, while
// "bar" is placed on frames 1 to 3 only. The message must give both the label and the frame number
// it resolves to.
TEST(LoadLibrary, ReportsTheNeedsOfTheRegisteredClass) {
  stage::ClassRegistry r;
  r.add("Main", stage::ClipFactory{}, {{"end", "bar"}});
  auto result = content::loadLibrary(kFixtures / "basic" / "app.json", r);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error,
            "main.json: symbol Main: class \"Main\" needs child \"bar\" on frame 4 (label \"end\"); the content lacks it "
            "there");
}

// A content folder written by the test, removed afterwards.
class ContentDir : public ::testing::Test {
 protected:
  // The folder is named after the running test, so tests of this fixture do not share files.
  // Removing it first clears whatever an interrupted run left behind. The content folder sits one
  // level down, which lets a test place a file outside it that TearDown still removes.
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("vorn-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "content");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes a file relative to the content folder.
  void write(const std::string& name, const std::string& text) {
    // The name may climb out with "..": "../outside.json" lands directly in dir_, beside the
    // content folder.
    auto path = dir_ / "content" / name;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before load() reads it. An existing file is replaced, which lets the table tests rewrite
    // app.json for each case.
    std::ofstream(path, std::ios::binary) << text;
  }
  // Returns the error text, or an empty string when loading succeeds. The registry is empty, so
  // symbols loaded through here should name no class. Tests that inspect the library call
  // loadLibrary themselves.
  std::string load() {
    auto result = content::loadLibrary(dir_ / "content" / "app.json", stage::ClassRegistry{});
    return result.ok() ? "" : result.error;
  }

  std::filesystem::path dir_;
};

const char* kRoot = R"({ "symbols": { "Ads": {} } })";

TEST_F(ContentDir, ListedFilesStayInTheContentFolder) {
  // Each would reach a real file outside the folder.
  write("../outside.json", kRoot);
  struct Case {
    const char* listed;
    const char* error;
  } cases[] = {
      {"../outside.json", R"(app.json: files[0]: "../outside.json" escapes the content folder)"},
      {"sub/../../outside.json", R"(app.json: files[0]: "sub/../../outside.json" escapes the content folder)"},
      {"", R"(app.json: files[0]: "" escapes the content folder)"},
  };
  for (const auto& c : cases) {
    write("app.json", std::string(R"({ "files": [")") + c.listed + R"("] })");
    EXPECT_EQ(load(), c.error) << c.listed;
  }
  // The absolute path depends on the temporary folder, so it is built here and not in the table.
  // Joining an absolute path onto the content folder would discard the folder, which is why this
  // form needs its own check.
  const std::string absolute = (dir_ / "outside.json").string();
  write("app.json", R"({ "files": [")" + absolute + R"("] })");
  EXPECT_EQ(load(), "app.json: files[0]: \"" + absolute + "\" escapes the content folder");
}

TEST_F(ContentDir, ReadsFilesInSubfoldersAndNamesThemInMessages) {
  write("app.json", R"({ "files": ["a.json", "sub/b.json"] })");
  write("a.json", kRoot);
  write("sub/b.json", R"({ "symbols": { "B": { "frames": 0 } } })");
  EXPECT_EQ(load(), "sub/b.json: symbol B: frame count 0 must be at least 1");
}

// The second definition neither replaces nor merges with the first. The error belongs to the file
// listed later and names the earlier one.
TEST_F(ContentDir, ASymbolDefinedInTwoFiles) {
  write("app.json", R"({ "files": ["a.json", "b.json"] })");
  write("a.json", kRoot);
  write("b.json", R"({ "symbols": { "Ads": { "frames": 2 } } })");
  EXPECT_EQ(load(), "b.json: symbol Ads: defined twice (also in a.json)");
}

// The error must not depend on which file finishes first. In the first case b.json repeats "Ads"
// before its bad "C", and c.json is wrong as well, yet only the repeat is reported. The second
// case shows that a repeated name is reported ahead of a fault inside that same symbol.
TEST_F(ContentDir, FilesReadSideBySideReportTheProblemMetFirstInTheListedOrder) {
  write("a.json", kRoot);
  struct Case {
    const char* b;  // the second file
    const char* c;  // the third
    const char* error;
  } cases[] = {
      {R"({ "symbols": { "B": {}, "Ads": { "frames": 2 }, "C": { "frames": "x" } } })", R"({ "symbols": [] })",
       "b.json: symbol Ads: defined twice (also in a.json)"},
      {R"({ "symbols": { "Ads": { "frames": "x" } } })", "{", "b.json: symbol Ads: defined twice (also in a.json)"},
      {R"({ "symbols": { "B": { "frames": "x" } } })", "{", "b.json: symbol B: frames: expected a whole number, got string"},
      {R"({ "symbols": { "B": {} } })", R"({ "symbols": { "B": {} } })", "c.json: symbol B: defined twice (also in b.json)"},
  };
  for (const auto& c : cases) {
    write("app.json", R"({ "files": ["a.json", "b.json", "c.json", "missing.json"] })");
    write("b.json", c.b);
    write("c.json", c.c);
    EXPECT_EQ(load(), c.error) << c.b;
  }
  // b.json still holds the last case's valid "B". With c.json now harmless, the unreadable fourth
  // file, listed in all the cases above, is finally the first problem met.
  write("c.json", "{ \"symbols\": {} }");
  EXPECT_EQ(load(), "missing.json: cannot read " + (dir_ / "content" / "missing.json").string());
}

// Both spellings lead to one file, so paths are compared after normalizing. The entry itself is
// blamed, quoted as written, and not the symbol "Ads" that a second read would define twice.
TEST_F(ContentDir, AFileListedTwice) {
  write("app.json", R"({ "files": ["a.json", "./a.json"] })");
  write("a.json", kRoot);
  EXPECT_EQ(load(), R"(app.json: files[1]: "./a.json" is listed twice)");
}

TEST_F(ContentDir, AMissingFile) {
  write("app.json", R"({ "files": ["gone.json"] })");
  EXPECT_EQ(load(), "gone.json: cannot read " + (dir_ / "content" / "gone.json").string());
}

TEST_F(ContentDir, TheRootSymbolMustExist) {
  write("app.json", R"({ "root": "Start", "files": ["a.json"] })");
  write("a.json", kRoot);
  EXPECT_EQ(load(), R"(app.json: root symbol "Start" is not defined)");
}

// An installed font is matched without regard to case or spaces, so "dejavu sans" finds
// DejaVuSans.ttf. These cases need that font installed at the path given. Plain.ttf holds ordinary
// text, so loading only locates a font file and does not parse it.
TEST_F(ContentDir, TheFontIsAFileUnderTheContentFolderOrAnInstalledFont) {
  write("a.json", kRoot);
  write("fonts/Plain.ttf", "a font file");
  struct Case {
    const char* font;
    std::string file;  // what the loader found
  } cases[] = {
      {"fonts/Plain.ttf", (dir_ / "content" / "fonts/Plain.ttf").string()},
      {"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
      {"dejavu sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
  };
  for (const auto& c : cases) {
    write("app.json", std::string(R"({ "files": ["a.json"], "font": ")") + c.font + R"(" })");
    auto result = content::loadLibrary(dir_ / "content" / "app.json", stage::ClassRegistry{});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.library->app.fontFile, c.file) << c.font;
  }
}

// None of these cases supplies a root symbol, so each setting must be rejected before the root
// check could report its own error. The numbers probe the limits: 0 and 8193 lie just outside 1 to
// 8192, and 0.5 must not be rounded up to a valid fps.
TEST_F(ContentDir, AppSettingsAreChecked) {
  struct Case {
    const char* app;
    const char* error;
  } cases[] = {
      {R"({ "widht": 800 })", R"(app.json: unknown key "widht")"},
      {R"({ "width": "800" })", "app.json: width: expected a whole number, got string"},
      {R"({ "height": 0 })", "app.json: height: height must be from 1 to 8192, not 0"},
      {R"({ "width": 8193 })", "app.json: width: width must be from 1 to 8192, not 8193"},
      {R"({ "fps": -30 })", "app.json: fps: fps must be from 1 to 240, not -30"},
      {R"({ "fps": 0.5 })", "app.json: fps: fps must be from 1 to 240, not 0.5"},
      {R"({ "fps": 241 })", "app.json: fps: fps must be from 1 to 240, not 241"},
      {R"({ "font": "NoSuchFontAnywhere" })",
       R"(app.json: font: "NoSuchFontAnywhere" is neither a file under the content folder nor an installed font)"},
      {R"({ "font": "fonts/missing.ttf" })",
       R"(app.json: font: "fonts/missing.ttf" is neither a file under the content folder nor an installed font)"},
      {R"({ "font": "" })", R"(app.json: font: "" is neither a file under the content folder nor an installed font)"},
      {R"({ "files": "a.json" })", "app.json: files: expected an array, got string"},
      {R"({ "files": [1] })", "app.json: files[0]: expected a string, got number"},
      {"{ \"width\": 800,\n  \"height\" 480 }", "app.json:2: invalid JSON: "},
  };
  for (const auto& c : cases) {
    write("app.json", c.app);
    EXPECT_EQ(load().substr(0, std::string(c.error).size()), c.error) << c.app;
  }
}

}  // namespace

// Replays through the fuzz target bodies every seed in fuzz/corpus and every input that once
// failed a fuzz target (tests/hardening/findings/TARGET/). Under scripts/test --sanitize this
// catches the memory and undefined-behaviour faults the fuzzers found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../fuzz/targets.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTests = VORN_TEST_DIR;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> inputs(const fs::path& dir) {
  std::vector<fs::path> out;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

struct Target {
  const char* name;
  void (*run)(std::string_view);
};
void PrintTo(const Target& c, std::ostream* os) { *os << c.name; }


class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EverySeedAndFindingPasses) {
  const std::string t = GetParam().name;
  const auto seeds = inputs(kTests / ".." / "fuzz" / "corpus" / t);
  EXPECT_FALSE(seeds.empty()) << "no seeds for " << t;
  auto all = seeds;
  for (auto& f : inputs(kTests / "hardening" / "findings" / t)) all.push_back(f);
  for (const auto& f : all) {
    SCOPED_TRACE(f.string());
    GetParam().run(readFile(f));  // aborts on a broken invariant
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target{"script", fuzz::scriptTarget}, Target{"content", fuzz::contentTarget},
                                           Target{"value", fuzz::valueTarget}, Target{"sounds", fuzz::soundsTarget}),
                         [](const auto& info) { return std::string(info.param.name); });

// The seeds are what the parsers really accept: every seed script parses, every seed value is the
// exact encoding of what it decodes to, every seed symbol file and sound file parses.
TEST(FuzzSeeds, AreValidInputs) {
  for (const auto& f : inputs(kTests / ".." / "fuzz" / "corpus" / "script")) {
    auto r = automation::parseScript(readFile(f), f.filename().string());
    EXPECT_TRUE(r.ok()) << r.error->text();
  }
  for (const auto& f : inputs(kTests / ".." / "fuzz" / "corpus" / "value")) {
    const std::string bytes = readFile(f);
    auto v = platform::decodeValue(bytes);
    ASSERT_TRUE(v) << f;
    EXPECT_EQ(platform::encodeValue(*v), bytes) << f;
  }
  for (const auto& f : inputs(kTests / ".." / "fuzz" / "corpus" / "sounds"))
    EXPECT_NO_THROW(platform::parseSoundLibrary(readFile(f), f.filename().string())) << f;
  for (const auto& f : inputs(kTests / ".." / "fuzz" / "corpus" / "content")) {
    if (f.filename().string().find("app") != std::string::npos) continue;
    stage::Library lib;
    EXPECT_EQ(content::parseSymbols(readFile(f), f.filename().string(), lib), "") << f;
  }
}

}  // namespace

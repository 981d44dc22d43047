// Hostile sound files: every problem is a std::runtime_error whose message starts with the file's
// name, never another exception and never a crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/sound_library.h"

namespace {

struct BadSounds {
  const char* name;
  std::string text;
  const char* message;  // part of the message
};
void PrintTo(const BadSounds& c, std::ostream* os) { *os << c.name; }


class HostileSounds : public ::testing::TestWithParam<BadSounds> {};

std::string tone(const std::string& fields) { return R"({ "sounds": { "s": { "tones": [ {)" + fields + "} ] } } }"; }

TEST_P(HostileSounds, GivesOneErrorNamingTheFile) {
  const auto& c = GetParam();
  try {
    platform::parseSoundLibrary(c.text, "sounds.json");
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    EXPECT_TRUE(what.starts_with("sounds.json:")) << what;
    EXPECT_NE(what.find(c.message), std::string::npos) << what;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "not a runtime_error: " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSounds,
    ::testing::Values(BadSounds{"Empty", "", "JSON"}, BadSounds{"NotJson", "{ sounds }", "JSON"},
                      BadSounds{"InvalidUtf8", "{ \"sounds\": { \"\xff\": {} } }", "JSON"},
                      BadSounds{"NulByte", std::string("{ \"sounds\": {\0} }", 16), "JSON"},
                      BadSounds{"NoSounds", "[]", "\"sounds\""},
                      BadSounds{"FreqOverflow", tone(R"("freq": 1e400, "ms": 5)"), "number overflow"},
                      BadSounds{"MsOverflow", tone(R"("note": "A4", "ms": -1e999)"), "number overflow"},
                      BadSounds{"MsHuge", tone(R"("note": "A4", "ms": 99999999999999999999999)"), "ms"},
                      BadSounds{"MsZero", tone(R"("note": "A4", "ms": 0)"), "ms"},
                      BadSounds{"FreqTooHigh", tone(R"("freq": 1e9, "ms": 5)"), "freq"},
                      BadSounds{"UnknownToneField", tone(R"("note": "A4", "ms": 5, "volume": -0.0, "x": 1)"),
                                "unknown tone field"},
                      BadSounds{"BadNote", tone(R"("note": "H9", "ms": 5)"), "bad note"},
                      BadSounds{"NoteWithNul", tone(R"("note": "A\u0000", "ms": 5)"), "bad note"},
                      BadSounds{"EmptyVoices", R"({ "sounds": { "s": { "voices": [] } } })", "voices"},
                      BadSounds{"DeepNesting", "{ \"sounds\": { \"s\": { \"tones\": " + std::string(100000, '[') +
                                                   std::string(100000, ']') + " } } }",
                                "tone"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// 500 one-minute rests: 8 h 20 min of sound. The mixer synthesises every sound whole at start-up,
// at 44.1 kHz in 16 bits, and hands the bytes over with an int size: the parser must refuse a sound
// whose bytes would not fit (it accepts this one today, and the mixer's size overflows).
TEST(HostileSoundsEdges, ASoundTooLongForTheMixerIsRefused) {
  std::string tones;
  for (int i = 0; i < 500; ++i) tones += R"({ "rest": true, "ms": 60000 }, )";
  const std::string text = R"({ "sounds": { "long": { "tones": [ )" + tones + R"({ "note": "A4", "ms": 10 } ] } } })";
  try {
    auto sounds = platform::parseSoundLibrary(text, "sounds.json");
    const std::int64_t bytes = sounds.at("long").durationMs() * 44100 / 1000 * 2;
    EXPECT_LT(bytes, std::int64_t{std::numeric_limits<int>::max()}) << "accepted a sound of " << bytes << " bytes";
  } catch (const std::runtime_error& e) {
    EXPECT_TRUE(std::string_view(e.what()).starts_with("sounds.json: sound \"long\"")) << e.what();
  }
}

}  // namespace

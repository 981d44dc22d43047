/*
 * Checks the sound library and the two players built on it. JSON text is parsed into named sounds
 * made of voices and tones, and a sound can be synthesised into 16-bit samples. RecordingSound is
 * driven by a clock the test sets by hand, so its timing checks are exact. MixerSound runs on
 * SDL's audio in real time, with the driver picked through an environment variable that must be
 * set before open(). Both players answer -1 for a name they don't know, and list what is sounding
 * through playing().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include "platform/sound.h"
#include "platform/test_support.h"

using platform::MixerSound;
using platform::RecordingSound;
using platform::SoundEvent;
using platform::SoundLibrary;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const std::string kShipped = VORN_TEST_DIR "/../content/sounds.json";

TEST(SoundLibrary, ShippedSoundsHoldEveryNameTheAppPlays) {
  SoundLibrary lib = platform::loadSoundLibrary(kShipped);
  for (const char* name : {"Button", "button", "click", "object"}) {
    // ASSERT leaves the test on a missing name, so the at() calls below never look up an absent
    // key.
    ASSERT_TRUE(lib.count(name)) << name;
    EXPECT_GT(lib.at(name).durationMs(), 0) << name;
    EXPECT_LT(lib.at(name).durationMs(), 1000) << name;
  }
  ASSERT_TRUE(lib.count("bgSound"));
  EXPECT_GE(lib.at("bgSound").durationMs(), 2000);
  EXPECT_LE(lib.at("bgSound").durationMs(), 10000);
}

// The first tone names no wave or volume and takes the sound's own, square and 0.2; the tones of
// the second voice override one or the other.
TEST(SoundLibrary, NotesAndDefaultsAreRead) {
  SoundLibrary lib = platform::parseSoundLibrary(
      R"({"sounds": {"s": {"wave": "square", "volume": 0.2,
           "voices": [[{"note": "A4", "ms": 100}, {"rest": true, "ms": 50}],
                      [{"note": "C#5", "ms": 30, "wave": "saw"}, {"freq": 1000, "ms": 20, "volume": 1}]]}}})",
      "t.json");
  const auto& v = lib.at("s").voices;
  ASSERT_EQ(v.size(), 2u);
  EXPECT_DOUBLE_EQ(v[0][0].freqHz, 440.0);
  EXPECT_EQ(v[0][0].wave, platform::Waveform::Square);
  EXPECT_DOUBLE_EQ(v[0][0].volume, 0.2);
  EXPECT_TRUE(v[0][1].rest);
  // C#5 lies four semitones above A4: 440 × 2^(4/12) ≈ 554.37.
  EXPECT_NEAR(v[1][0].freqHz, 554.37, 0.01);
  EXPECT_EQ(v[1][0].wave, platform::Waveform::Saw);
  EXPECT_DOUBLE_EQ(v[1][1].volume, 1.0);
  // Voices sound together, so the longest one sets the duration: max(100 + 50, 30 + 20) = 150, not
  // the sum of 200.
  EXPECT_EQ(lib.at("s").durationMs(), 150);
}

TEST(SoundLibrary, BadContentNamesTheFileTheSoundAndTheProblem) {
  struct Case {
    const char* json;
    const char* problem;
  };
  // Each entry breaks one rule and gives a fragment the error message must contain.
  const Case cases[] = {
      {R"({"sounds": )", "not valid JSON"},
      {R"({"noises": {}})", "\"sounds\""},
      {R"({"sounds": {"s": {"tones": [{"note": "H4", "ms": 10}]}}})", "bad note"},
      {R"({"sounds": {"s": {"tones": [{"note": "A4"}]}}})", "needs \"ms\""},
      {R"({"sounds": {"s": {"tones": [{"ms": 10}]}}})", "needs \"note\""},
      {R"({"sounds": {"s": {"tones": [{"note": "A4", "freq": 400, "ms": 10}]}}})", "only one of"},
      {R"({"sounds": {"s": {"tones": [{"note": "A4", "ms": 10, "volume": 2}]}}})", "out of range"},
      {R"({"sounds": {"s": {"tones": [{"note": "A4", "ms": 10, "wave": "organ"}]}}})", "unknown wave"},
      {R"({"sounds": {"s": {"tones": [{"note": "A4", "ms": 10, "pitch": 1}]}}})", "unknown tone field"},
      {R"({"sounds": {"s": {"tones": []}}})", "non-empty"},
      {R"({"sounds": {"s": {}}})", "needs \"tones\""},
  };
  for (const Case& c : cases) {
    try {
      platform::parseSoundLibrary(c.json, "sounds.json");
      // Reached only when the parser accepts bad content. It records the failure without ending
      // the loop, so the remaining cases still run.
      ADD_FAILURE() << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr("sounds.json")) << c.json;
      EXPECT_THAT(e.what(), HasSubstr(c.problem)) << c.json;
    }
  }
  EXPECT_THROW(platform::loadSoundLibrary("/nonexistent/sounds.json"), std::runtime_error);
}

TEST(SoundLibrary, SynthesisFillsTheDurationAndKeepsRestsSilent) {
  SoundLibrary lib = platform::parseSoundLibrary(
      R"({"sounds": {"s": {"tones": [{"note": "A4", "ms": 100, "volume": 1}, {"rest": true, "ms": 100}]}}})", "t");
  // At 10000 samples a second, 200 ms gives 2000 samples: the first 1000 are the note, the rest
  // are the silence.
  auto samples = platform::synthesise(lib.at("s"), 10000);
  ASSERT_EQ(samples.size(), 2000u);
  EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 1000), 20000);
  EXPECT_TRUE(std::all_of(samples.begin() + 1000, samples.end(), [](std::int16_t s) { return s == 0; }));
}

// The clock lambda reads now at the time of each call, so a test moves time by assigning to it.
// Members are built in the order declared, which is why lib and now come before sound.
class RecordingSoundTest : public ::testing::Test {
 protected:
  SoundLibrary lib = platform::parseSoundLibrary(
      R"({"sounds": {"Button": {"tones": [{"note": "A4", "ms": 100}]},
                     "bgSound": {"tones": [{"note": "A3", "ms": 2000}]}}})", "t");
  std::int64_t now = 0;
  RecordingSound sound{[this] { return now; }, lib};
};

TEST_F(RecordingSoundTest, AnEffectPlaysForItsDurationAndALoopUntilStopAll) {
  now = 10;
  sound.play("Button");
  sound.playLooped("bgSound");
  // Button starts at 10 and lasts 100 ms, so it still plays at 109 and is gone at exactly 110.
  now = 109;
  EXPECT_THAT(sound.playing(), ElementsAre("Button", "bgSound"));
  now = 110;
  EXPECT_THAT(sound.playing(), ElementsAre("bgSound"));
  now = 100000;
  sound.playLooped("bgSound");  // a second, overlapping loop
  EXPECT_THAT(sound.playing(), ElementsAre("bgSound", "bgSound"));
  EXPECT_EQ(sound.last(), "bgSound");
  sound.play("Button");
  sound.stopAll();
  EXPECT_THAT(sound.playing(), IsEmpty());
  // stopAll is recorded as an event but leaves last() at the latest sound started.
  EXPECT_EQ(sound.last(), "Button");
  // Three plays or loops, one more play and the stop make five; asking for playing() adds none.
  ASSERT_EQ(sound.events().size(), 5u);
  EXPECT_EQ(sound.events()[0].kind, SoundEvent::Kind::Play);
  EXPECT_EQ(sound.events()[0].timeMs, 10);
  EXPECT_EQ(sound.events()[2].kind, SoundEvent::Kind::Loop);
  EXPECT_EQ(sound.events()[2].timeMs, 100000);
  EXPECT_EQ(sound.events()[4].kind, SoundEvent::Kind::StopAll);
}

TEST_F(RecordingSoundTest, AnUnknownNameIsRecordedButNeverPlays) {
  EXPECT_EQ(sound.play("nothing"), -1);
  EXPECT_THAT(sound.playing(), IsEmpty());
  EXPECT_EQ(sound.last(), "nothing");
  EXPECT_EQ(sound.events().size(), 1u);
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  // A variable that was unset is removed again, not left behind as an empty one.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(MixerSound, PlaysOnceLoopedOverlappingAndStopsAll) {
  // Declared before the player, so the old driver setting comes back only after the player is
  // destroyed. The dummy driver needs no sound hardware.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  MixerSound sound(platform::loadSoundLibrary(kShipped));
  sound.open();
  ASSERT_FALSE(sound.silent());
  EXPECT_GE(sound.play("Button"), 0);
  int a = sound.playLooped("bgSound");
  int b = sound.playLooped("bgSound");
  EXPECT_GE(a, 0);
  EXPECT_GE(b, 0);
  EXPECT_NE(a, b);
  auto now = sound.playing();
  EXPECT_EQ(std::count(now.begin(), now.end(), "bgSound"), 2);
  EXPECT_EQ(sound.play("missing"), -1);
  sound.stopAll();
  EXPECT_THAT(sound.playing(), IsEmpty());
}

TEST(MixerSound, MoreLoopsThanChannelsAllPlay) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  MixerSound sound(platform::loadSoundLibrary(kShipped));
  sound.open();
  // All 40 loops must start and stay listed at once, none refused and none replacing another.
  for (int i = 0; i < 40; ++i) ASSERT_GE(sound.playLooped("bgSound"), 0) << i;
  EXPECT_EQ(sound.playing().size(), 40u);
  sound.stopAll();
}

TEST(MixerSound, AnEffectEndsWhenItsSamplesDoAndALoopPlaysOn) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  MixerSound sound(platform::loadSoundLibrary(kShipped));
  sound.open();
  ASSERT_GE(sound.play("Button"), 0);
  ASSERT_GE(sound.playLooped("click"), 0);
  // The device plays in real time; "Button" lasts well under a second.
  for (int i = 0; i < 300 && sound.playing().size() > 1; ++i) SDL_Delay(10);
  // The wait above gives up after 300 × 10 ms, about 3 seconds, so an effect that never ends fails
  // here and doesn't hang the test.
  EXPECT_THAT(sound.playing(), ElementsAre("click"));
  sound.stopAll();
}

TEST(MixerSound, WithoutAnAudioDeviceRunsSilentAndLogsOnce) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  // The capture has to be in place before open(), where the missing driver is met.
  platform_test::LogCapture log;
  MixerSound sound(platform::loadSoundLibrary(kShipped));
  sound.open();
  EXPECT_TRUE(sound.silent());
  EXPECT_EQ(sound.play("Button"), -1);
  EXPECT_EQ(sound.playLooped("bgSound"), -1);
  sound.stopAll();
  EXPECT_THAT(sound.playing(), IsEmpty());
  std::string text = log.text();
  EXPECT_THAT(text, HasSubstr("silent"));
  // The first and last occurrence coincide only when the word appears once, so the later calls on
  // the silent player must not log it again.
  EXPECT_EQ(text.find("silent"), text.rfind("silent"));
}

}  // namespace

#pragma once
// The authored sounds: each a few voices played together, a voice a sequence of tones. Read from
// content/sounds.json and synthesised into samples at start-up.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct Tone {
  double freqHz = 0;  // unused by noise
  int ms = 0;
  bool rest = false;  // silence for ms
  Waveform wave = Waveform::Sine;
  double volume = 0.5;  // 0..1
};

struct SoundDef {
  std::vector<std::vector<Tone>> voices;
  std::int64_t durationMs() const;  // the longest voice
};

using SoundLibrary = std::map<std::string, SoundDef>;

// Throws std::runtime_error with a message naming the file and the problem.
SoundLibrary loadSoundLibrary(const std::filesystem::path& file);
SoundLibrary parseSoundLibrary(std::string_view json, const std::string& fileName);

// Mono 16-bit samples of the whole sound, each tone with a short fade in and out.
std::vector<std::int16_t> synthesise(const SoundDef& sound, int sampleRate);

}  // namespace platform

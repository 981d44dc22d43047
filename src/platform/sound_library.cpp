/*
 * Turns the authored JSON into checked sound definitions, and a definition into PCM samples.
 * loadSoundLibrary reads the file's text and hands it to parseSoundLibrary, which descends from
 * sound to voice to tone; a helper that finds a bad field throws a Problem, and the sound's name
 * and the file name are added on the way out. One bad sound therefore rejects the whole library.
 * synthesise runs separately on a finished definition, and relies on the ranges that parsing has
 * enforced, such as a tone length of at least 1 ms.
 */
#include "platform/sound_library.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {

using nlohmann::json;

// Tones within a voice follow one another, so their lengths add up; voices run together, so the
// longest one counts. A definition without voices lasts 0 ms.
std::int64_t SoundDef::durationMs() const {
  std::int64_t longest = 0;
  for (const auto& voice : voices) {
    std::int64_t total = 0;
    for (const Tone& t : voice) total += t.ms;
    longest = std::max(longest, total);
  }
  return longest;
}

namespace {

// Carries only the description of what is wrong. parseSoundLibrary catches this type and puts the
// file and sound names in front.
struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "A4" = 440 Hz; a letter, an optional # or b, an octave 0..8.
double noteFrequency(const std::string& note) {
  static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') throw Problem("bad note \"" + note + "\"");
  int n = semitone[note[0] - 'A'];
  std::size_t i = 1;
  // The accidental shifts n by one semitone without wrapping, so "Cb4" gives n = -1 and lands on
  // the B below.
  if (note[i] == '#') ++n, ++i;
  else if (note[i] == 'b') --n, ++i;
  // Exactly one character, the octave, must be left. For "A#" the length test fails first, so
  // note[i] is not read past the last letter.
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') throw Problem("bad note \"" + note + "\"");
  // MIDI numbering, where A4 is 69: "A4" gives 12 * 5 + 9 = 69 and so 440 Hz, "C4" gives 60 and
  // about 261.6 Hz.
  int midi = 12 * (note[i] - '0' + 1) + n;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Waveform waveform(const json& j) {
  if (!j.is_string()) throw Problem("\"wave\" must be a text");
  static const std::pair<const char*, Waveform> names[] = {{"sine", Waveform::Sine},
                                                           {"square", Waveform::Square},
                                                           {"triangle", Waveform::Triangle},
                                                           {"saw", Waveform::Saw},
                                                           {"noise", Waveform::Noise}};
  for (const auto& [name, w] : names)
    if (j.get<std::string>() == name) return w;
  throw Problem("unknown wave \"" + j.get<std::string>() + "\"");
}

double number(const json& j, const char* field, double lo, double hi) {
  if (!j.is_number()) throw Problem(std::string("\"") + field + "\" must be a number");
  double v = j.get<double>();
  // Written as a negated "in range" test so that a NaN, which fails both comparisons, is rejected
  // too.
  if (!(v >= lo && v <= hi))
    throw Problem(std::string("\"") + field + "\" out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
  return v;
}

// Fields that a sound may give as defaults for its tones.
struct ToneDefaults {
  Waveform wave = Waveform::Sine;
  double volume = 0.5;
};

Tone tone(const json& j, const ToneDefaults& d) {
  if (!j.is_object()) throw Problem("a tone must be an object");
  Tone t;
  t.wave = d.wave;
  t.volume = d.volume;
  int kinds = 0;  // how many of note, freq and rest are given
  for (const auto& [k, v] : j.items()) {
    if (k == "note") {
      if (!v.is_string()) throw Problem("\"note\" must be a text");
      t.freqHz = noteFrequency(v.get<std::string>());
      ++kinds;
    } else if (k == "freq") {
      t.freqHz = number(v, "freq", 20, 20000);
      ++kinds;
    } else if (k == "rest") {
      if (v != true) throw Problem("\"rest\" must be true");
      t.rest = true;
      ++kinds;
    } else if (k == "ms") {
      t.ms = static_cast<int>(number(v, "ms", 1, 60000));
    } else if (k == "wave") {
      t.wave = waveform(v);
    } else if (k == "volume") {
      t.volume = number(v, "volume", 0, 1);
    } else {
      throw Problem("unknown tone field \"" + k + "\"");
    }
  }
  // Zero can only mean that the field was absent, since a given "ms" is at least 1.
  if (t.ms == 0) throw Problem("a tone needs \"ms\"");
  if (kinds > 1) throw Problem("a tone takes only one of \"note\", \"freq\" and \"rest\"");
  // Noise takes its samples from a generator and not from the phase, so it is the one waveform
  // that may omit a frequency.
  if (kinds == 0 && t.wave != Waveform::Noise) throw Problem("a tone needs \"note\", \"freq\" or \"rest\"");
  return t;
}

std::vector<Tone> voice(const json& j, const ToneDefaults& d) {
  if (!j.is_array() || j.empty()) throw Problem("a voice must be a non-empty list of tones");
  std::vector<Tone> out;
  for (const json& t : j) out.push_back(tone(t, d));
  return out;
}

SoundDef sound(const json& j) {
  if (!j.is_object()) throw Problem("must be an object");
  ToneDefaults d;
  // The defaults must be known before the loop below: the JSON object yields its keys in sorted
  // order, so "tones" and "voices" arrive before "volume" and "wave".
  if (j.contains("wave")) d.wave = waveform(j["wave"]);
  if (j.contains("volume")) d.volume = number(j["volume"], "volume", 0, 1);
  SoundDef def;
  for (const auto& [k, v] : j.items()) {
    if (k == "tones") {
      // "tones" is shorthand for a single voice. If "voices" is given as well, its entries are
      // added and they play together.
      def.voices.push_back(voice(v, d));
    } else if (k == "voices") {
      if (!v.is_array() || v.empty()) throw Problem("\"voices\" must be a non-empty list");
      for (const json& one : v) def.voices.push_back(voice(one, d));
    } else if (k != "wave" && k != "volume") {
      throw Problem("unknown field \"" + k + "\"");
    }
  }
  if (def.voices.empty()) throw Problem("needs \"tones\" or \"voices\"");
  // Sounds are short effects and a loop of a few seconds; a longer one would not fit the mixer's
  // sample buffers.
  constexpr std::int64_t kLongestMs = 5 * 60 * 1000;
  if (def.durationMs() > kLongestMs) throw Problem("lasts longer than 5 minutes");
  return def;
}

}  // namespace

SoundLibrary parseSoundLibrary(std::string_view text, const std::string& fileName) {
  json root;
  try {
    root = json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const json::exception& e) {  // syntax errors, and numbers too large for a double
    throw std::runtime_error(fileName + ": not valid JSON: " + e.what());
  }
  if (!root.is_object() || !root.contains("sounds") || !root["sounds"].is_object())
    throw std::runtime_error(fileName + ": expected an object with an object \"sounds\"");
  SoundLibrary out;
  for (const auto& [name, j] : root["sounds"].items()) {
    try {
      out.emplace(name, sound(j));
    } catch (const Problem& p) {
      throw std::runtime_error(fileName + ": sound \"" + name + "\": " + p.what());
    }
  }
  return out;
}

SoundLibrary loadSoundLibrary(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return parseSoundLibrary(text.str(), file.string());
}

std::vector<std::int16_t> synthesise(const SoundDef& sound, int sampleRate) {
  // Whole samples, rounded down: 250 ms at 44100 Hz gives 11025. The 64-bit duration keeps the
  // product from overflowing an int.
  const std::size_t total = static_cast<std::size_t>(sound.durationMs() * sampleRate / 1000);
  std::vector<double> mix(total, 0.0);
  std::uint32_t noise = 0x12345678;  // a fixed seed: the same samples on every run
  for (const auto& voice : sound.voices) {
    std::size_t at = 0;
    double phase = 0;  // cycles, kept across tones so that joins do not click
    for (const Tone& t : voice) {
      // Each tone is rounded down by itself, so a voice may end slightly before total: ten tones
      // of 1 ms at 44100 Hz cover 440 of 441 samples, and the last one stays zero.
      const std::size_t n = static_cast<std::size_t>(t.ms) * sampleRate / 1000;
      // 8 ms is 352.8 samples at 44100 Hz. A short tone uses a third of its length instead, so
      // that the two fades do not meet: 10 ms is 441 samples with fades of 147.
      const double fade = std::min<double>(0.008 * sampleRate, n / 3.0);  // samples of fade in and out
      for (std::size_t i = 0; i < n && at + i < total; ++i) {
        // The mix is already zero here, so a rest writes nothing; at still moves on by n below,
        // and the phase is kept.
        if (t.rest) break;
        double p = phase - std::floor(phase);
        double s = 0;
        switch (t.wave) {
          case Waveform::Sine: s = std::sin(2 * std::numbers::pi * p); break;
          case Waveform::Square: s = p < 0.5 ? 0.6 : -0.6; break;
          case Waveform::Triangle: s = 4 * std::abs(p - 0.5) - 1; break;
          case Waveform::Saw: s = 0.7 * (2 * p - 1); break;
          case Waveform::Noise:
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            s = 0.5 * (static_cast<double>(noise) / 2147483648.0 - 1.0);
            break;
        }
        // Counting i + 1 at the start and n - i at the end makes the ramps symmetrical: the first
        // and last samples both get 1 / fade.
        double env = std::min({1.0, (i + 1) / fade, (n - i) / fade});
        mix[at + i] += s * t.volume * env;
        phase += t.freqHz / sampleRate;
      }
      at += n;
    }
  }
  std::vector<std::int16_t> out(total);
  // Voices are summed without scaling, so loud overlaps can pass 1.0 and are clipped here. A mix
  // of 0.5 becomes 16000.
  for (std::size_t i = 0; i < total; ++i) out[i] = static_cast<std::int16_t>(std::clamp(mix[i], -1.0, 1.0) * 32000);
  return out;
}

}  // namespace platform

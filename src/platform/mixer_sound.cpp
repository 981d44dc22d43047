/*
 * Plays synthesised sounds through SDL_mixer. The constructor opens the device and turns every
 * library sound into a chunk; start() then looks the chunk up and plays it on a free channel. If
 * audio cannot be opened the object stays usable but silent, with open_ guarding the mixer calls.
 * channelNames_ is indexed by mixer channel and has to grow with the channel count.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include <spdlog/spdlog.h>

#include "platform/sound.h"

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;

// A WAV file in memory (mono, 16-bit), so that SDL_mixer converts it to the device's format.
std::vector<std::uint8_t> wavBytes(const std::vector<std::int16_t>& samples) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  // WAV numbers are little-endian, so bytes go out lowest first whatever the machine: 44100
  // (0xAC44) becomes 44 AC 00 00.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xff);
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(v & 0xff);
    out.push_back(v >> 8);
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  // The size counts what follows the first 8 bytes: the 44-byte header less 8 is 36, plus the
  // samples. For 441 samples that is 36 + 882 = 918.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace

void MixerSound::ChunkFree::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

MixerSound::MixerSound(const SoundLibrary& sounds) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("sound: no audio ({}); running silent", SDL_GetError());
    return;
  }
  // Kept apart from open_, so the destructor still shuts the subsystem down when only the device
  // failed to open.
  audioInit_ = true;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    spdlog::warn("sound: no audio device ({}); running silent", Mix_GetError());
    return;
  }
  open_ = true;
  channelNames_.resize(Mix_AllocateChannels(kChannels));
  for (const auto& [name, def] : sounds) {
    std::vector<std::uint8_t> wav = wavBytes(synthesise(def, kSampleRate));
    // SDL reads straight from wav without copying it, so wav must live until the load is done. The
    // final 1 makes the mixer close the reader, even on failure.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
      spdlog::warn("sound: cannot prepare \"{}\": {}", name, Mix_GetError());
      continue;
    }
    chunks_.emplace(name, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk));
  }
}

MixerSound::~MixerSound() {
  if (open_) {
    // Playback stops first, then the chunks are freed while the mixer is still open. Left to the
    // member destructors, they would be freed after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerSound::start(const std::string& name, int loops) {
  if (!open_) return -1;
  auto it = chunks_.find(name);
  if (it == chunks_.end()) {
    spdlog::warn("sound: no sound named \"{}\"", name);
    return -1;
  }
  int channel = Mix_PlayChannel(-1, it->second.get(), loops);
  // Grows in steps of 32 from 32 up to 256; after that a sound that finds no free channel is
  // dropped with a warning.
  if (channel < 0 && static_cast<int>(channelNames_.size()) < kMaxChannels) {
    // Every channel is busy: make more rather than cut a sound.
    channelNames_.resize(Mix_AllocateChannels(static_cast<int>(channelNames_.size()) + kChannels));
    channel = Mix_PlayChannel(-1, it->second.get(), loops);
  }
  if (channel < 0) {
    spdlog::warn("sound: cannot play \"{}\": {}", name, Mix_GetError());
    return -1;
  }
  // The name stays after the sound ends, until the channel is reused, which is why playing() also
  // asks Mix_Playing.
  channelNames_[channel] = name;
  return channel;
}

int MixerSound::play(const std::string& name) { return start(name, 0); }
int MixerSound::playLooped(const std::string& name) { return start(name, -1); }

void MixerSound::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

std::vector<std::string> MixerSound::playing() const {
  std::vector<std::string> out;
  if (!open_) return out;
  for (std::size_t ch = 0; ch < channelNames_.size(); ++ch)
    if (Mix_Playing(static_cast<int>(ch)) && !channelNames_[ch].empty()) out.push_back(channelNames_[ch]);
  return out;
}

}  // namespace platform

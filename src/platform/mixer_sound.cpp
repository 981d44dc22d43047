#include <SDL.h>

#include <algorithm>
#include <limits>
#include <utility>

#include <spdlog/spdlog.h>

#include "platform/sound.h"

namespace platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr std::size_t kVoices = 32;      // made at once when every voice is busy
constexpr std::size_t kMaxVoices = 256;  // beyond this a sound is not started

}  // namespace

MixerSound::MixerSound(const SoundLibrary& sounds) {
  for (const auto& [name, def] : sounds) samples_.emplace(name, synthesise(def, kSampleRate));
}

void MixerSound::open() {
  if (std::exchange(tried_, true)) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::warn("sound: no audio ({}); running silent", SDL_GetError());
    return;
  }
  audioInit_ = true;
  // Mono 16-bit at the samples' rate; SDL converts to what the device plays.
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = [](void* self, Uint8* out, int bytes) {
    static_cast<MixerSound*>(self)->mix(reinterpret_cast<std::int16_t*>(out), static_cast<std::size_t>(bytes) / 2);
  };
  want.userdata = this;
  voices_.resize(kVoices);
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    spdlog::warn("sound: no audio device ({}); running silent", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

MixerSound::~MixerSound() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the callback to return
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On SDL's audio thread, with the device locked: the sum of every voice playing, clipped.
void MixerSound::mix(std::int16_t* out, std::size_t count) {
  std::fill(out, out + count, std::int16_t{0});
  for (Voice& v : voices_) {
    if (!v.samples) continue;
    const std::vector<std::int16_t>& s = *v.samples;
    for (std::size_t i = 0; i < count && v.samples; ++i) {
      if (v.at >= s.size()) {
        if (!v.loop || s.empty()) {
          v.samples = nullptr;
          break;
        }
        v.at = 0;
      }
      const int sum = out[i] + s[v.at++];
      out[i] = static_cast<std::int16_t>(std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()},
                                                    int{std::numeric_limits<std::int16_t>::max()}));
    }
  }
}

// A lock of the device while it is held: the audio thread reads and ends the voices.
class MixerSound::Lock {
 public:
  explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~Lock() { SDL_UnlockAudioDevice(device_); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

int MixerSound::start(const std::string& name, bool loop) {
  if (device_ == 0) return -1;
  auto it = samples_.find(name);
  if (it == samples_.end()) {
    spdlog::warn("sound: no sound named \"{}\"", name);
    return -1;
  }
  Lock lock(device_);
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.samples; });
  if (free == voices_.end()) {
    // Every voice is busy: make more rather than cut a sound.
    if (voices_.size() >= kMaxVoices) {
      spdlog::warn("sound: cannot play \"{}\": {} sounds are playing", name, voices_.size());
      return -1;
    }
    voices_.resize(voices_.size() + kVoices);
    free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.samples; });
  }
  *free = Voice{&it->second, 0, loop, name};
  return static_cast<int>(free - voices_.begin());
}

int MixerSound::play(const std::string& name) { return start(name, false); }
int MixerSound::playLooped(const std::string& name) { return start(name, true); }

void MixerSound::stopAll() {
  if (device_ == 0) return;
  Lock lock(device_);
  for (Voice& v : voices_) v.samples = nullptr;
}

std::vector<std::string> MixerSound::playing() const {
  std::vector<std::string> out;
  if (device_ == 0) return out;
  Lock lock(device_);
  for (const Voice& v : voices_)
    if (v.samples) out.push_back(v.name);
  return out;
}

}  // namespace platform

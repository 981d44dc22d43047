#pragma once
// Sound implementations: an SDL audio device for the window, a recording one for headless runs.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/sound_library.h"

namespace platform {

struct SoundEvent {
  enum class Kind { Play, Loop, StopAll };
  Kind kind = Kind::Play;
  std::string name;  // empty for StopAll
  std::int64_t timeMs = 0;
};

// Records every call with the time of the clock it was given. An effect counts as playing for its
// authored duration, a loop until stopAll.
class RecordingSound : public Sound {
 public:
  RecordingSound(std::function<std::int64_t()> clock, const SoundLibrary& sounds);

  int play(const std::string& name) override;
  int playLooped(const std::string& name) override;
  void stopAll() override;
  std::vector<std::string> playing() const override;  // in the order they started

  std::string last() const { return last_; }  // the last name played or looped
  const std::vector<SoundEvent>& events() const { return events_; }

 private:
  struct Voice {
    std::string name;
    std::int64_t endMs;  // INT64_MAX for a loop
  };
  int start(const std::string& name, bool loop);

  std::function<std::int64_t()> clock_;
  std::map<std::string, std::int64_t> durations_;
  std::vector<Voice> voices_;
  std::vector<SoundEvent> events_;
  std::string last_;
  int nextChannel_ = 0;
};

// Plays the synthesised sounds on an SDL audio device, mixing them here. Every sound is a voice of
// its own, so loops can overlap (also two of the same sound). Made in two steps: the constructor only
// synthesises the samples (no SDL, any thread); open() starts the audio device, on the thread that runs
// SDL. Until then, and without an audio device (logged once), it runs silent.
class MixerSound : public Sound {
 public:
  explicit MixerSound(const SoundLibrary& sounds);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Starts SDL audio and the device; once only.
  void open();

  int play(const std::string& name) override;
  int playLooped(const std::string& name) override;
  void stopAll() override;
  std::vector<std::string> playing() const override;

  bool silent() const { return device_ == 0; }

 private:
  // One sound playing; free while `samples` is null. The audio thread advances and ends voices.
  struct Voice {
    const std::vector<std::int16_t>* samples = nullptr;
    std::size_t at = 0;
    bool loop = false;
    std::string name;
  };
  class Lock;
  int start(const std::string& name, bool loop);
  void mix(std::int16_t* out, std::size_t count);

  std::map<std::string, std::vector<std::int16_t>> samples_;
  bool tried_ = false;
  bool audioInit_ = false;
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 while silent
  std::vector<Voice> voices_;  // the channel of a sound is its voice's index; under the device lock
};

}  // namespace platform

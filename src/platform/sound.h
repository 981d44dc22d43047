#pragma once
// Sound implementations: SDL2_mixer for the window, a recording one for headless runs.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/sound_library.h"

struct Mix_Chunk;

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

// Plays the synthesised sounds through SDL2_mixer. Every sound is an ordinary sample on a mixing
// channel, so loops can overlap (also two of the same sound). Without an audio device it runs
// silent and logs that once.
class MixerSound : public Sound {
 public:
  explicit MixerSound(const SoundLibrary& sounds);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  int play(const std::string& name) override;
  int playLooped(const std::string& name) override;
  void stopAll() override;
  std::vector<std::string> playing() const override;

  bool silent() const { return !open_; }

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* c) const;
  };
  int start(const std::string& name, int loops);

  bool audioInit_ = false;
  bool open_ = false;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
  std::vector<std::string> channelNames_;  // the sound last started on each channel
};

}  // namespace platform

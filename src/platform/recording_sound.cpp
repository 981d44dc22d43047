/*
 * Stands in for audio output by logging sound events and working out from the clock what would be
 * playing. Each started sound becomes a voice with an end time, which start() prunes and playing()
 * compares with the current time.
 */
#include <limits>

#include <spdlog/spdlog.h>

#include "platform/sound.h"

namespace platform {

RecordingSound::RecordingSound(std::function<std::int64_t()> clock, const SoundLibrary& sounds)
    : clock_(std::move(clock)) {
  for (const auto& [name, def] : sounds) durations_[name] = def.durationMs();
}

int RecordingSound::start(const std::string& name, bool loop) {
  const std::int64_t now = clock_();
  // Recorded before the lookup, so a request for an unknown name still appears in the events and
  // as the last sound.
  events_.push_back({loop ? SoundEvent::Kind::Loop : SoundEvent::Kind::Play, name, now});
  last_ = name;
  std::erase_if(voices_, [now](const Voice& v) { return v.endMs <= now; });
  auto it = durations_.find(name);
  if (it == durations_.end()) {
    spdlog::warn("sound: no sound named \"{}\"", name);
    return -1;
  }
  // A sound of 250 ms started at 1000 ends at 1250: it is listed at 1249 but not at 1250. A loop
  // gets the largest time and so lasts until stopAll().
  voices_.push_back({name, loop ? std::numeric_limits<std::int64_t>::max() : now + it->second});
  // Numbers keep rising and are not reused, even after stopAll().
  return nextChannel_++;
}

int RecordingSound::play(const std::string& name) { return start(name, false); }
int RecordingSound::playLooped(const std::string& name) { return start(name, true); }

void RecordingSound::stopAll() {
  events_.push_back({SoundEvent::Kind::StopAll, "", clock_()});
  voices_.clear();
}

std::vector<std::string> RecordingSound::playing() const {
  const std::int64_t now = clock_();
  std::vector<std::string> out;
  for (const Voice& v : voices_)
    if (now < v.endMs) out.push_back(v.name);
  return out;
}

}  // namespace platform

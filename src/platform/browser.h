#pragma once
// Opening web addresses: the system's opener, or a recording for headless runs.
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/services.h"

namespace platform {

// Only http and https addresses are opened; anything else is logged and refused.
bool isWebAddress(const std::string& url);

// The full path of an executable file named `program` in a PATH-style list of folders, or nothing.
// Empty entries (the current folder) are skipped.
std::optional<std::string> findOnPath(const std::string& program, const std::string& searchPath);

// On Linux: `xdg-open`, looked up on PATH and started directly (no shell), not waited for; an opener
// that exits with an error is reported from poll(). Elsewhere: SDL_OpenURL.
class SystemBrowser : public Browser {
 public:
  SystemBrowser() = default;
  // Looks the opener up in this PATH-style list instead of the environment's PATH.
  explicit SystemBrowser(std::string searchPath) : searchPath_(std::move(searchPath)) {}
  bool open(const std::string& url) override;
  std::string last() const override { return last_; }
  void poll(std::int64_t nowMs) override;
  std::size_t openersRunning() const { return running_.size(); }

 private:
  struct Opener {
    pid_t pid;
    std::string url;
  };
  std::optional<std::string> searchPath_;
  std::vector<Opener> running_;
  std::string last_;
};

// Keeps every address. What "opening" does can be set, so that the shell's handling of a missing
// or failing opener can be played headless.
class RecordingBrowser : public Browser {
 public:
  enum class Outcome { Opens, NoOpener, OpenerFails };

  bool open(const std::string& url) override;
  std::string last() const override { return opened_.empty() ? std::string() : opened_.back(); }
  void poll(std::int64_t nowMs) override;
  const std::vector<std::string>& opened() const { return opened_; }
  void setOutcome(Outcome o) { outcome_ = o; }

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> failing_;  // handed over, to be reported as failed at the next poll
  Outcome outcome_ = Outcome::Opens;
};

}  // namespace platform

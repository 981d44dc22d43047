/*
 * Hands web addresses to the system and reports openers that fail afterwards. On Linux, open()
 * checks the address, starts the program findOnPath() finds and queues its pid in running_; poll()
 * later collects the exit status and passes a failed address to the failure handlers. True from
 * open() therefore means only that the opener started, and ended children stay unreaped until
 * poll() runs. Elsewhere SDL answers at once and poll() does nothing. RecordingBrowser plays the
 * same outcomes without starting a process.
 */
#include "platform/browser.h"

#include <spawn.h>
#if !defined(__linux__)
#include <SDL.h>
#endif
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <spdlog/spdlog.h>

extern char** environ;

namespace platform {

bool isWebAddress(const std::string& url) {
  auto startsWith = [&](const char* p) { return url.rfind(p, 0) == 0; };
  // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count as
  // control characters.
  bool control = std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
  return (startsWith("https://") || startsWith("http://")) && !control;
}

std::optional<std::string> findOnPath(const std::string& program, const std::string& searchPath) {
  std::size_t from = 0;
  // For "/a:/b" (size 5), from runs 0, 3, 6: the passes try "/a" and "/b", then 6 ends the loop.
  while (from <= searchPath.size()) {
    std::size_t to = searchPath.find(':', from);
    if (to == std::string::npos) to = searchPath.size();
    const std::string dir = searchPath.substr(from, to - from);
    from = to + 1;
    if (dir.empty()) continue;
    const std::string candidate = dir + "/" + program;
    struct stat st {};
    // Folders can pass X_OK too, hence the regular-file test.
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::nullopt;
}

#if defined(__linux__)

bool SystemBrowser::open(const std::string& url) {
  last_ = url;
  if (!isWebAddress(url)) {
    spdlog::warn("browser: not a web address, not opened: {}", url);
    return false;
  }
  const char* env = std::getenv("PATH");
  const std::string path = searchPath_ ? *searchPath_ : std::string(env ? env : "");
  auto opener = findOnPath("xdg-open", path);
  if (!opener) {
    spdlog::warn("browser: no xdg-open on the path; cannot open {}", url);
    return false;
  }
  // The address is one argument of its own: no shell reads it.
  std::string arg0 = "xdg-open";
  std::string arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so err, not errno, goes to strerror.
  if (int err = ::posix_spawn(&pid, opener->c_str(), nullptr, nullptr, argv, environ); err != 0) {
    spdlog::warn("browser: cannot start {}: {}; cannot open {}", *opener, std::strerror(err), url);
    return false;
  }
  running_.push_back({pid, url});
  return true;
}

void SystemBrowser::poll(std::int64_t) {
  // The opener may keep running for as long as the browser it started; it is only looked at here.
  for (auto it = running_.begin(); it != running_.end();) {
    int status = 0;
    const pid_t done = ::waitpid(it->pid, &status, WNOHANG);
    if (done == 0) {
      ++it;
      continue;
    }
    // Copied first, because erase destroys the entry that holds it.
    const std::string url = it->url;
    it = running_.erase(it);
    if (done < 0) continue;  // no longer ours to wait for
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
    if (WIFEXITED(status))
      spdlog::warn("browser: xdg-open exited with status {}; {} was not opened", WEXITSTATUS(status), url);
    else
      spdlog::warn("browser: xdg-open ended by a signal; {} was not opened", url);
    reportFailure(url);
    return;  // the handlers may have opened again; the rest waits for the next poll
  }
}

#else

bool SystemBrowser::open(const std::string& url) {
  last_ = url;
  if (!isWebAddress(url)) {
    spdlog::warn("browser: not a web address, not opened: {}", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    spdlog::warn("browser: cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

void SystemBrowser::poll(std::int64_t) {}

#endif

bool RecordingBrowser::open(const std::string& url) {
  opened_.push_back(url);
  switch (outcome_) {
    case Outcome::Opens: return true;
    case Outcome::NoOpener:
      spdlog::warn("browser: no opener; cannot open {}", url);
      return false;
    case Outcome::OpenerFails: failing_.push_back(url); return true;
  }
  return true;
}

void RecordingBrowser::poll(std::int64_t) {
  // Taken out before the loop, so a handler that calls open() queues its address for the next poll
  // instead of growing the vector being walked.
  auto failing = std::move(failing_);
  failing_.clear();
  for (const auto& url : failing) {
    spdlog::warn("browser: the opener failed; {} was not opened", url);
    reportFailure(url);
  }
}

}  // namespace platform

#pragma once
// Opening web addresses: the system browser through SDL, or a recording for headless runs.
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

// Only http and https addresses are opened; anything else is logged and refused.
bool isWebAddress(const std::string& url);

class SdlBrowser : public Browser {
 public:
  void open(const std::string& url) override;  // SDL_OpenURL; a failure is logged only
  std::string last() const override { return last_; }

 private:
  std::string last_;
};

class RecordingBrowser : public Browser {
 public:
  void open(const std::string& url) override { opened_.push_back(url); }
  std::string last() const override { return opened_.empty() ? std::string() : opened_.back(); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace platform

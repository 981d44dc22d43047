#include "platform/browser.h"

#include <SDL.h>

#include <algorithm>

#include <spdlog/spdlog.h>

namespace platform {

bool isWebAddress(const std::string& url) {
  auto startsWith = [&](const char* p) { return url.rfind(p, 0) == 0; };
  bool control = std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
  return (startsWith("https://") || startsWith("http://")) && !control;
}

void SdlBrowser::open(const std::string& url) {
  last_ = url;
  if (!isWebAddress(url)) {
    spdlog::warn("browser: not a web address, not opened: {}", url);
    return;
  }
  // SDL starts the desktop's opener directly, without a shell, and does not wait for it.
  if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("browser: cannot open {}: {}", url, SDL_GetError());
}

}  // namespace platform

#pragma once
// Content paths are relative and stay inside the content folder.
#include <string_view>

namespace content {

// True when `relative` names something inside its base folder: not empty, not absolute (no leading
// '/'), no ".." component. Read off the text, '/' being the separator, so that checking the many image
// paths of the content builds no path objects.
inline bool staysInside(std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos || relative.front() == '/') return false;
  while (!relative.empty()) {
    const auto slash = relative.find('/');
    if (relative.substr(0, slash) == "..") return false;
    relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
  }
  return true;
}

}  // namespace content

#pragma once
// Content paths are relative and stay inside the content folder.
#include <filesystem>
#include <string_view>

namespace content {

// True when `relative` names something inside its base folder: not empty, not absolute, no root,
// no ".." component.
inline bool staysInside(std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
  const std::filesystem::path p{relative};
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace content

// Finding the font app.json names: a file under the content folder, or an installed font.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "content/loader.h"
#include "content/paths.h"

namespace content {
namespace {

// A font name or file stem with case, spaces, '-' and '_' set aside.
std::string folded(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '-' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Whether a file name ends in .ttf, .otf or .ttc (any case), read off the name without building paths.
bool isFontFile(std::string_view name) {
  if (name.size() < 4 || name[name.size() - 4] != '.') return false;
  std::string ext;
  for (char c : name.substr(name.size() - 3)) ext += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == "ttf" || ext == "otf" || ext == "ttc";
}

// The folders fonts are installed in, the user's first (the XDG base directory rules).
std::vector<std::filesystem::path> fontFolders() {
  std::vector<std::filesystem::path> folders;
  const char* home = std::getenv("HOME");
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) folders.emplace_back(std::filesystem::path(data) / "fonts");
  else if (home && *home) folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
  if (home && *home) folders.emplace_back(std::filesystem::path(home) / ".fonts");
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string_view list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  while (!list.empty()) {
    const auto colon = list.find(':');
    if (auto dir = list.substr(0, colon); !dir.empty()) folders.emplace_back(std::filesystem::path(dir) / "fonts");
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
  }
  return folders;
}

}  // namespace

std::optional<std::filesystem::path> findFont(const std::string& font, const std::filesystem::path& contentDir) {
  std::error_code ec;
  if (staysInside(font) && std::filesystem::is_regular_file(contentDir / font, ec)) return contentDir / font;
  const std::string wanted = folded(font);
  if (wanted.empty()) return std::nullopt;
  for (const auto& folder : fontFolders()) {
    // The first in path order, so that the same folders always give the same file.
    std::optional<std::filesystem::path> best;
    for (auto it = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      const auto& p = it->path();
      const std::string_view whole = p.native();
      const std::string_view name = whole.substr(whole.rfind('/') + 1);
      if (isFontFile(name) && folded(name.substr(0, name.size() - 4)) == wanted && it->is_regular_file(ec) &&
          (!best || p < *best))
        best = p;
    }
    if (best) return best;
    ec.clear();
  }
  return std::nullopt;
}

}  // namespace content

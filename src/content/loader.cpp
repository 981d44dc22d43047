// Loading from disk: app.json, then the symbol files it lists, then validation.
#include <fstream>
#include <future>
#include <set>

#include "content/loader.h"
#include "content/paths.h"

namespace content {
namespace {

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size)) return std::nullopt;
  return text;
}

LoadResult failed(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

std::string loadApp(const std::filesystem::path& appJson, stage::AppSettings& app, std::vector<std::string>& files) {
  const std::string appName = appJson.filename().string();
  const auto appText = readFile(appJson);
  if (!appText) return appName + ": cannot read " + appJson.string();
  stage::AppSettings read;
  if (auto e = parseApp(*appText, appName, read, files); !e.empty()) return e;
  const auto font = findFont(read.font, appJson.parent_path());
  if (!font)
    return appName + ": font: \"" + read.font + "\" is neither a file under the content folder nor an installed font";
  read.fontFile = font->string();
  app = std::move(read);
  return {};
}

LoadResult loadLibrary(const std::filesystem::path& appJson, const stage::ClassRegistry& registry) {
  const std::string appName = appJson.filename().string();
  stage::Library library;
  std::vector<std::string> files;
  if (auto e = loadApp(appJson, library.app, files); !e.empty()) return failed(e);

  // The files are read in turn and each is parsed on a thread of its own once read; their symbols are
  // then taken in the listed order, so that the first problem reported is the one a reading of the
  // files one after the other meets first.
  const auto folder = appJson.parent_path();
  std::set<std::string> seen;
  std::vector<std::future<SymbolFile>> parsing;
  std::string stop;  // a problem of the list itself, met after the files before it
  for (std::size_t i = 0; i < files.size() && stop.empty(); ++i) {
    const std::string& name = files[i];
    const std::string where = appName + ": files[" + std::to_string(i) + "]: ";
    if (!staysInside(name)) {
      stop = where + "\"" + name + "\" escapes the content folder";
    } else if (!seen.insert(std::filesystem::path(name).lexically_normal().string()).second) {
      stop = where + "\"" + name + "\" is listed twice";
    } else if (auto text = readFile(folder / name); !text) {
      stop = name + ": cannot read " + (folder / name).string();
    } else {
      parsing.push_back(std::async(std::launch::async | std::launch::deferred,
                                   [text = std::move(*text), name] { return readSymbolFile(text, name); }));
    }
  }
  for (auto& file : parsing)
    if (auto e = addSymbols(file.get(), library); !e.empty()) return failed(e);
  if (!stop.empty()) return failed(stop);
  if (auto e = validate(library, registry, appName); !e.empty()) return failed(e);
  return {std::move(library), {}};
}

}  // namespace content

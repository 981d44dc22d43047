#pragma once
// Reads the authored content (content/app.json and the symbol files it lists) into a stage::Library
// and checks it against the registered behaviour classes. Every problem is reported as one message
// "FILE: symbol NAME: problem"; the first problem found stops the load.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stage.h"
#include "stage/symbol.h"

namespace content {

struct LoadResult {
  std::optional<stage::Library> library;  // set when the content loaded clean
  std::string error;                      // the first problem, when it did not
  bool ok() const { return library.has_value(); }
};

// Reads appJson, then every file it lists (relative to appJson's folder), then validates the result.
LoadResult loadLibrary(const std::filesystem::path& appJson, const stage::ClassRegistry& registry);

// Reads appJson alone: its settings, with the font file found, and the symbol files it lists.
// Returns the problem, or an empty string.
std::string loadApp(const std::filesystem::path& appJson, stage::AppSettings& app, std::vector<std::string>& files);

// The file of the font named `font`: a file of that relative path under contentDir, else an installed
// font (under the system's and the user's font folders) whose file name is `font` once case, spaces,
// '-' and '_' are set aside ("DejaVu Sans" is DejaVuSans.ttf). Null when there is none.
std::optional<std::filesystem::path> findFont(const std::string& font, const std::filesystem::path& contentDir);

// Parses the text of app.json into settings and the list of symbol files it names.
// Returns the problem, or an empty string.
std::string parseApp(std::string_view text, const std::string& fileName, stage::AppSettings& app,
                     std::vector<std::string>& files);

// Parses one symbol file's text and adds its symbols to `into`. Accepts arbitrary bytes: returns the
// problem, or an empty string. On a problem, `into` may hold the symbols read before it.
std::string parseSymbols(std::string_view text, const std::string& fileName, stage::Library& into);

// One symbol file read on its own: its symbols in the order of the text and, when it stopped at a
// problem, that problem and the symbol it was reading. addSymbols takes them into a library in that
// order, checking each against the symbols already there, so that files read side by side give the
// messages that parseSymbols gives for files read in turn (parseSymbols is the two in one).
struct SymbolFile {
  std::string file;
  std::vector<stage::SymbolDef> symbols;
  std::string failed;  // the symbol being read when it stopped; empty for a problem of the file
  std::string error;
};
SymbolFile readSymbolFile(std::string_view text, const std::string& fileName);
std::string addSymbols(SymbolFile file, stage::Library& into);

// Checks what parsing cannot: references, frame ranges, duplicate child names, classes and the
// children they need, cycles, the root symbol. `appFile` names the settings' file in messages.
// Returns the problem, or an empty string.
std::string validate(const stage::Library& library, const stage::ClassRegistry& registry,
                     std::string_view appFile = "app.json");

}  // namespace content

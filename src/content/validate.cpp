// Checks across symbols and against the class registry: frame ranges, references, child names,
// behaviour classes with the labels and children they need, cycles, the root symbol.
#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/loader.h"
#include "content/params.h"

namespace content {
namespace {

using stage::SymbolDef;

// The library's symbols by name, hashed: the checks look up every placement's symbol several times.
class Symbols {
 public:
  struct Entry {
    const std::string* name;
    const SymbolDef* def;
  };
  explicit Symbols(const stage::Library& lib) {
    byName_.reserve(lib.symbols.size());
    for (const auto& [name, def] : lib.symbols) byName_.emplace(name, Entry{&name, &def});
  }
  const Entry* find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string_view, Entry> byName_;
};

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string spanText(int first, int last) {
  return first == last ? std::to_string(first) : "[" + std::to_string(first) + ", " + std::to_string(last) + "]";
}

std::string childLabel(const SymbolDef& def, std::size_t i) {
  const auto& name = def.children[i].name;
  return "children[" + std::to_string(i) + "]" + (name.empty() ? "" : " (" + name + ")");
}

// The problem with a span of `frames` frames, or empty.
std::string spanProblem(int first, int last, int frames) {
  if (first > last) return "frames " + spanText(first, last) + ": first frame after last";
  if (first < 1 || last > frames)
    return "frames " + spanText(first, last) + " outside the symbol's frames 1.." + std::to_string(frames);
  return {};
}

// Spans of the placements with one instance name, sorted by first frame.
std::vector<std::pair<int, int>> spansOf(const SymbolDef& def, const std::string& child) {
  std::vector<std::pair<int, int>> spans;
  for (const auto& pl : def.children)
    if (pl.name == child) spans.emplace_back(pl.first, pl.last);
  std::sort(spans.begin(), spans.end());
  return spans;
}

bool placedOn(const SymbolDef& def, const std::string& child, int frame) {
  return std::any_of(def.children.begin(), def.children.end(),
                     [&](const auto& pl) { return pl.name == child && pl.first <= frame && frame <= pl.last; });
}

// The first frame in 1..frames on which no placement named `child` stands, or 0.
int firstFrameWithout(const SymbolDef& def, const std::string& child) {
  long long next = 1;  // every frame before `next` is covered; wide, since a span may end at INT_MAX
  for (auto [first, last] : spansOf(def, child)) {
    if (first > next) break;
    next = std::max(next, static_cast<long long>(last) + 1);
  }
  return next <= def.frames ? static_cast<int>(next) : 0;
}

// Two placements with one name whose spans overlap would put two children of that name on a frame.
std::string repeatedChild(const SymbolDef& def) {
  std::map<std::string, std::vector<std::size_t>> byName;
  for (std::size_t i = 0; i < def.children.size(); ++i)
    if (!def.children[i].name.empty()) byName[def.children[i].name].push_back(i);
  for (auto& [name, idx] : byName) {
    std::sort(idx.begin(), idx.end(), [&](auto a, auto b) { return def.children[a].first < def.children[b].first; });
    std::size_t reach = idx[0];  // the placement reaching furthest so far
    for (std::size_t k = 1; k < idx.size(); ++k) {
      const auto& pl = def.children[idx[k]];
      if (pl.first <= def.children[reach].last)
        return "child " + inQuotes(name) + " is placed twice on frame " + std::to_string(pl.first) + " (children[" +
               std::to_string(std::min(reach, idx[k])) + "] and children[" + std::to_string(std::max(reach, idx[k])) +
               "])";
      if (pl.last > def.children[reach].last) reach = idx[k];
    }
  }
  return {};
}

// The labels of the child's symbol that the class sends it to, checked on every placement of that
// name that stands on `frame` (0: on any frame).
std::string childLabelProblem(const SymbolDef& def, const Symbols& lib, const stage::NeededChild& need,
                              int frame) {
  for (const auto& pl : def.children) {
    if (pl.name != need.child || (frame != 0 && (frame < pl.first || frame > pl.last))) continue;
    const auto* found = lib.find(pl.symbol);
    if (!found) continue;
    const SymbolDef* of = found->def;
    for (const auto& label : need.labels)
      if (of->frameOf(label) == 0)
        return "class " + inQuotes(def.className) + " sends child " + inQuotes(need.child) + " to label " +
               inQuotes(label) + ", which its symbol " + pl.symbol + " lacks";
  }
  return {};
}

std::string neededChildProblem(const SymbolDef& def, const Symbols& lib, const stage::NeededChild& need) {
  if (need.child.empty()) {
    if (def.frameOf(need.frame) == 0)
      return "class " + inQuotes(def.className) + " goes to label " + inQuotes(need.frame) + ", which the symbol lacks";
    return {};
  }
  const std::string head = "class " + inQuotes(def.className) + " needs child " + inQuotes(need.child);
  if (need.frame == "*") {
    if (int f = firstFrameWithout(def, need.child)) return head + " on every frame; frame " + std::to_string(f) + " lacks it";
    return childLabelProblem(def, lib, need, 0);
  }
  int frame = 0;
  const char* b = need.frame.data();
  const char* e = b + need.frame.size();
  auto [ptr, ec] = std::from_chars(b, e, frame);
  const bool isNumber = !need.frame.empty() && ec == std::errc{} && ptr == e;
  std::string where = "on frame " + need.frame;
  if (isNumber) {
    if (frame < 1 || frame > def.frames)
      return head + " " + where + ", outside the symbol's frames 1.." + std::to_string(def.frames);
  } else {
    frame = def.frameOf(need.frame);
    if (frame == 0) return head + " on label " + inQuotes(need.frame) + ", which the symbol lacks";
    where = "on frame " + std::to_string(frame) + " (label " + inQuotes(need.frame) + ")";
  }
  if (!placedOn(def, need.child, frame)) return head + " " + where + "; the content lacks it there";
  return childLabelProblem(def, lib, need, frame);
}

std::string symbolProblem(const SymbolDef& def, const Symbols& lib, const stage::ClassRegistry& registry) {
  if (def.frames < 1) return "frame count " + std::to_string(def.frames) + " must be at least 1";
  for (const auto& [label, frame] : def.labels)
    if (frame < 1 || frame > def.frames)
      return "label " + inQuotes(label) + " on frame " + std::to_string(frame) + " outside the symbol's frames 1.." +
             std::to_string(def.frames);
  for (std::size_t i = 0; i < def.looks.size(); ++i)
    if (auto p = spanProblem(def.looks[i].first, def.looks[i].last, def.frames); !p.empty())
      return "looks[" + std::to_string(i) + "]: " + p;
  for (std::size_t i = 0; i < def.children.size(); ++i) {
    const auto& pl = def.children[i];
    if (auto p = spanProblem(pl.first, pl.last, def.frames); !p.empty()) return childLabel(def, i) + ": " + p;
    if (!lib.find(pl.symbol)) return childLabel(def, i) + ": unknown symbol " + inQuotes(pl.symbol);
  }
  if (auto p = repeatedChild(def); !p.empty()) return p;
  if (!def.className.empty()) {
    const auto* info = registry.find(def.className);
    if (!info) return "class " + inQuotes(def.className) + " is not registered";
    for (const auto& need : info->needs)
      if (auto p = neededChildProblem(def, lib, need); !p.empty()) return p;
  }
  const auto* info = def.className.empty() ? nullptr : registry.find(def.className);
  if (auto p = paramsProblem(def, info); !p.empty()) return p;
  if (info && info->paramNeeds)
    for (const auto& need : info->paramNeeds(def))
      if (auto p = neededChildProblem(def, lib, need); !p.empty()) return p;
  return {};
}

// A symbol that contains itself, directly or through its children, with the chain "A > B > A".
// Iterative, so a long chain of symbols cannot exhaust the call stack.
struct Cycle {
  const SymbolDef* def = nullptr;  // the symbol that contains itself
  std::string name;
  std::string chain;
};

Cycle findCycle(const stage::Library& lib, const Symbols& symbols) {
  enum class Mark { None, Open, Done };
  std::unordered_map<const SymbolDef*, Mark> marks;
  struct Step {
    const std::string* name;
    const SymbolDef* def;
    std::size_t next = 0;  // the next child placement to follow
  };
  for (const auto& [name, start] : lib.symbols) {
    if (marks[&start] != Mark::None) continue;
    std::vector<Step> path{{&name, &start}};
    marks[&start] = Mark::Open;
    while (!path.empty()) {
      Step& top = path.back();
      if (top.next == top.def->children.size()) {
        marks[top.def] = Mark::Done;
        path.pop_back();
        continue;
      }
      const auto* found = symbols.find(top.def->children[top.next++].symbol);
      if (!found) continue;
      const SymbolDef* child = found->def;
      Mark& m = marks[child];
      if (m == Mark::Open) {
        auto from = std::find_if(path.begin(), path.end(), [&](const Step& s) { return s.def == child; });
        std::string chain;
        for (auto it = from; it != path.end(); ++it) chain += *it->name + " > ";
        return {child, *found->name, chain + *found->name};
      }
      if (m == Mark::None) {
        m = Mark::Open;
        path.push_back({found->name, child});
      }
    }
  }
  return {};
}

// How deep a symbol's instances nest and how many objects one instance builds at most (every
// placement counted once, whichever frame it stands on). Content past these limits could exhaust the
// call stack or the memory when it is built, so it is refused. Iterative, on the acyclic library.
constexpr int kMaxDepth = 200;
constexpr double kMaxObjects = 1e6;

std::string sizeProblem(const stage::Library& lib, const Symbols& symbols, std::string& symbolName) {
  std::unordered_map<const SymbolDef*, std::pair<int, double>> done;  // depth, objects
  struct Step {
    const std::string* name;
    const SymbolDef* def;
    std::size_t next = 0;
  };
  for (const auto& [name, start] : lib.symbols) {
    if (done.count(&start)) continue;
    std::vector<Step> path{{&name, &start}};
    while (!path.empty()) {
      Step& top = path.back();
      if (top.next < top.def->children.size()) {
        const auto* found = symbols.find(top.def->children[top.next++].symbol);
        if (found && !done.count(found->def)) path.push_back({found->name, found->def});
        continue;
      }
      int depth = 1;
      double objects = 1;
      for (const auto& pl : top.def->children) {
        const auto* found = symbols.find(pl.symbol);
        if (!found) continue;
        auto [d, n] = done[found->def];
        depth = std::max(depth, d + 1);
        objects = std::min(objects + n, 2 * kMaxObjects);
      }
      done[top.def] = {depth, objects};
      if (depth > kMaxDepth || objects > kMaxObjects) {
        symbolName = *top.name;
        return depth > kMaxDepth
                   ? "nests more than " + std::to_string(kMaxDepth) + " levels of children"
                   : "would build more than " + std::to_string(static_cast<long>(kMaxObjects)) + " objects";
      }
      path.pop_back();
    }
  }
  return {};
}

}  // namespace

std::string validate(const stage::Library& library, const stage::ClassRegistry& registry, std::string_view appFile) {
  if (!library.find(library.app.root))
    return std::string(appFile) + ": root symbol " + inQuotes(library.app.root) + " is not defined";
  const Symbols symbols(library);
  for (const auto& [name, def] : library.symbols)
    if (auto p = symbolProblem(def, symbols, registry); !p.empty()) return def.file + ": symbol " + name + ": " + p;
  if (auto cycle = findCycle(library, symbols); cycle.def)
    return cycle.def->file + ": symbol " + cycle.name + ": contains itself (" + cycle.chain + ")";
  std::string big;
  if (auto p = sizeProblem(library, symbols, big); !p.empty()) return library.find(big)->file + ": symbol " + big + ": " + p;
  return {};
}

}  // namespace content

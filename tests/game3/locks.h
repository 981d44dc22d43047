#pragma once
// Game 3's dial locks for the tests (class DialLock), by symbol name, each with its solution and last
// frame as its params give them.
#include <string>
#include <vector>

#include "stage/symbol.h"

namespace g3test {

struct LockFacts {
  std::string symbol;
  std::vector<int> solution;  // faces of d1..dN
  int last;
};

inline std::vector<LockFacts> dialLocks(const stage::Library& lib) {
  std::vector<LockFacts> out;
  for (const auto& [name, def] : lib.symbols) {
    if (def.className != "DialLock" || def.scope != "game3") continue;
    LockFacts f{name, {}, def.intParam("last")};
    for (const auto& face : def.params.at("solution").asList()) f.solution.push_back(face.asInt());
    out.push_back(std::move(f));
  }
  return out;
}

}  // namespace g3test

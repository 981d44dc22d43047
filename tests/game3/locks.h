#pragma once
// Game 3's dial locks for the tests: those the content configures (class G3DialLock) and the one its
// C++ row configures, by symbol name, each with its solution and last frame.
#include <string>
#include <vector>

#include "controller/records.h"
#include "game3/tables.h"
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
    if (def.className != "G3DialLock") continue;
    LockFacts f{name, {}, def.intParam("last")};
    for (const auto& face : def.params.at("solution").asList()) f.solution.push_back(face.asInt());
    out.push_back(std::move(f));
  }
  controller::Records records;
  for (const auto& row : game3::dialRows(records.v3)) out.push_back({row.cls, row.solution, row.last});
  return out;
}

}  // namespace g3test

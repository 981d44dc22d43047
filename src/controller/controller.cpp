/*
 * Hooks the three controllers into the stage's class registry, each with a factory and the list of
 * children its frames must supply, and passes record reads and resets on to the records code.
 */
#include "controller/controller.h"

#include "controller/game_controller.h"
#include "controller/records.h"

namespace controller {

namespace {

// Pairs a frame number, as text, with a child name. Game 1 has 5 scene rows of 12 names plus the 5
// fixed entries, so 65 pairs.
std::vector<stage::NeededChild> needs(const GameParams& p) {
  std::vector<stage::NeededChild> n{{"2", "play_btn"}, {"2", "loadbtn"}};
  const std::string fin = std::to_string(p.finalFrame);
  for (const char* c : {"again_btn", "total_txt", "more_btn"}) n.push_back({fin, c});
  for (const auto& row : p.scenes) {
    const std::string f = std::to_string(row.frame);
    for (const char* c : {"Right_btn", "Left_btn", "Down_btn", "pannals", "ntxt", "panel", "called", "drops",
                          "BlackTween", "BlackTween1", "timer_txt"})
      n.push_back({f, c});
    if (p.game == 1) n.push_back({f, "called1"});
  }
  return n;
}

template <class T>
void addController(stage::ClassRegistry& registry, const std::string& name, int game,
                   platform::Services& services) {
  // The factory keeps a reference to services, so services must outlive every later creation
  // through the registry.
  registry.add(
      name,
      [&services](stage::Stage& s, const stage::SymbolDef* d) { return std::make_shared<T>(s, d, services); },
      needs(GameParams::forGame(game)));
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry, platform::Services& services) {
  addController<Vorn1>(registry, "Vorn1", 1, services);
  addController<Vorn2>(registry, "Vorn2", 2, services);
  addController<Vorn3>(registry, "Vorn3", 3, services);
}

std::optional<stage::Value> readRecord(int game, const std::string& member) { return recordMember(game, member); }

void resetRecords() { resetAllRecords(); }

}  // namespace controller

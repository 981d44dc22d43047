#include "controller/controller.h"

#include "controller/game_controller.h"
#include "controller/inspect_panel.h"
#include "controller/records.h"

namespace controller {

namespace {

// The labels the controller goes to (the scene frames', "finalpages", "playpage") and the children it
// addresses by name: on each scene frame its buttons, strip, panel and description, whose label "end"
// it shows, and the scene holder dor<k> on the k-th scene frame.
std::vector<stage::NeededChild> needs(const GameParams& p) {
  std::vector<stage::NeededChild> n{{"2", "play_btn"}, {"2", "loadbtn"}, stage::neededLabel("finalpages"),
                                    stage::neededLabel("playpage")};
  const std::string fin = std::to_string(p.finalFrame);
  for (const char* c : {"again_btn", "total_txt", "more_btn"}) n.push_back({fin, c});
  for (const auto& row : p.scenes) {
    const std::string f = std::to_string(row.frame);
    n.push_back(stage::neededLabel(row.label));
    for (const char* c : {"Right_btn", "Left_btn", "Down_btn", "pannals", "panel", "called", "drops",
                          "BlackTween", "BlackTween1", "timer_txt"})
      n.push_back({f, c});
    n.push_back({f, "ntxt", {"end"}});
    if (p.game == 1) n.push_back({f, "called1"});
    if (const int k = row.frame - 3; k <= p.holders) n.push_back({row.label, "dor" + std::to_string(k)});
  }
  return n;
}

template <class T>
void addController(stage::ClassRegistry& registry, const std::string& name, int game,
                   platform::Services& services, Records& records) {
  registry.add(
      name,
      [&services, &records](stage::Stage& s, const stage::SymbolDef* d) {
        return std::make_shared<T>(s, d, services, records);
      },
      needs(GameParams::forGame(game)));
}

}  // namespace

void registerClasses(stage::ClassRegistry& registry, platform::Services& services, Records& records) {
  addController<Vorn1>(registry, "Vorn1", 1, services, records);
  addController<Vorn2>(registry, "Vorn2", 2, services, records);
  addController<Vorn3>(registry, "Vorn3", 3, services, records);
  const controller::IntList* pages[] = {&MyVar1::InwArr, &MyVar2::InwArr, &MyVar3::InwArr};
  // One panel class for every game: a symbol's game, from its file's scope, gives the pages it needs.
  registry.add<InspectPanel>("InspectPanel");
  registry.declareParams(
      "InspectPanel",
      [](const stage::SymbolDef& d) -> std::optional<std::vector<stage::ParamDecl>> {
        if (!gameOfScope(d.scope)) return std::nullopt;
        return std::vector<stage::ParamDecl>{};
      },
      [pages](const stage::SymbolDef& d) {
        return InspectPanel::needs(static_cast<int>(pages[gameOfScope(d.scope) - 1]->size()) - 1);
      });
  registry.add<PanelCloseClip>("PanelCloseClip");
}

std::optional<stage::Value> readRecord(Records& records, int game, const std::string& member) {
  return recordMember(records, game, member);
}

}  // namespace controller

/*
 * Runs a lock that opens once its dials show the right faces. `rowOf` turns the symbol's params
 * into a row, from which the constructor scripts the frames; arming the dials on frame 2 makes
 * `check` run after each dial tap. When the faces and the extra condition agree, `check` sets the
 * record's flag, so a later visit to frame 1 goes straight to the last frame.
 */
#include "room/dial_lock.h"

#include <utility>

#include "controller/game_controller.h"

namespace room::list {

using controller::GameController;
using stage::Value;

DialPuzzleClip::DialPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, LockRow row, const Lists& rec)
    : ListClip(s, d, rec), row_(std::move(row)) {
  exposeSolution(row_.solution);
  exposeReward(row_.reward);
  addCloseUp([this] { return row_.solved.isSet(); }, row_.last, [this] {
    // Starts afresh on each visit to frame 2; within a visit it keeps further taps from solving
    // the lock again during the 200 ms before the opening plays.
    solved_ = false;
    DialSet::arm(*this, *this, static_cast<int>(row_.solution.size()), [this](int) { check(); });
  });
  addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

LockRow DialPuzzleClip::rowOf(controller::Records& records, int game, const stage::SymbolDef& d,
                              std::function<controller::IntList&(int scene)> hotspots) {
  LockRow row{.solved = paramFlag(records, game, d, "solved"), .on = d.intParam("on"), .last = d.intParam("last")};
  for (const auto& face : d.params.at("solution").asList()) row.solution.push_back(face.asInt());
  // `check` calls `prereq` without testing it for empty, so a lock without "needs" gets one that
  // is always true.
  if (d.params.count("needs")) row.prereq = [f = paramFlag(records, game, d, "needs")] { return f.isSet(); };
  else row.prereq = [] { return true; };
  if (const int id = d.intParam("spend")) {
    row.effect = [id](GameController& g) {
      g.PanelSpliceFun(id);
      g.loopFun();
    };
  } else if (auto it = d.params.find("retireIn"); it != d.params.end()) {
    const int scene = it->second.asList()[0].asInt(), hotspot = it->second.asList()[1].asInt();
    // The list is looked up while the row is built and kept by reference, so it must outlive the
    // row.
    row.effect = [hotspot, &list = hotspots(scene)](GameController& g) { g.MarrSpliceFun40(hotspot, list); };
  }
  row.reward = rewardOf(d);
  return row;
}

std::vector<stage::ParamDecl> DialPuzzleClip::params(int game) {
  using K = stage::ParamDecl::Kind;
  // The scene is range-checked before it serves as an index: [0, 3] is refused without reading the
  // hotspot table. An empty result means accepted.
  auto scenesHotspot = [game](const Value& v) {
    const auto& l = v.asList();
    const int scenes = controller::kSceneCount[game];
    if (l.size() == 2 && l[0].asInt() >= 1 && l[0].asInt() <= scenes && l[1].asInt() >= 1 &&
        l[1].asInt() <= controller::kSceneHotspots[game][l[0].asInt()])
      return std::string();
    return "is " + stage::toString(v) + ", which is not [scene, hotspot] of one of the game's scene views";
  };
  auto p = rewardParams(game);
  p.insert(p.end(), {flagParam(game, "solved"), {"solution", K::IntList}, flagParam(game, "needs", true),
                     {"on", K::Frame}, {"last", K::Frame}, itemParam(game, "spend", true),
                     {"retireIn", K::IntList, true, scenesHotspot}});
  return p;
}

std::vector<stage::NeededChild> DialPuzzleClip::needsOf(const stage::SymbolDef& d) {
  std::vector<stage::NeededChild> needs{{"1", "rc"}, {"2", "Down_btn"}};
  for (std::size_t i = 1; i <= d.params.at("solution").asList().size(); ++i) needs.push_back({"2", "d" + std::to_string(i)});
  for (auto& n : rewardNeeds(d)) needs.push_back(std::move(n));
  return needs;
}

void DialPuzzleClip::check() {
  // Right faces with `prereq` unmet change nothing; only another dial tap tests them again.
  if (solved_ || !DialSet::matches(*this, row_.solution) || !row_.prereq()) return;
  solved_ = true;
  row_.solved.set();
  auto* g = game();
  if (!g) return;
  g->DisabledFunc();
  if (row_.effect) row_.effect(*g);
  DialSet::disarm(*this, static_cast<int>(row_.solution.size()));
  later(200, [this] { gotoAndPlay(3); });
}

}  // namespace room::list

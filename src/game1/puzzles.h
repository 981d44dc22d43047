#pragma once
// Game 1's locks and puzzles: the dial locks, the pipe (rotation) puzzle and the tile (swap) puzzle,
// each a staged use (`StepClip`) configured by the row its instance's params give.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game1/steps.h"
#include "room/swaps.h"

namespace game1 {

enum class DialForm { Template, InputOffAtOnce, ItemStage };

struct DialRow {
  StepRow steps;               // entry and item stages, input frames, "end"
  DialForm form = DialForm::Template;
  int dialsFrame = 2;
  std::vector<int> solution;   // the faces of d1..dN
  Flag prerequisite;
  Flag solved;
  bool click = false;
  std::function<void(controller::GameController&)> effect;  // on success
  int openFrom = 3;
  int showBackFrame = 0;       // the holder's back button comes back
  Reward reward;
};

class DialPuzzleClip : public StepClip {
 public:
  DialPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, DialRow row);

 protected:
  void frameHook(int frame) override;
  void endFrame() override;

 private:
  void DiscountFun();            // arm the dials (a tap clicks and steps the dial, then DiscountFunDone)
  void DiscountFunDone(int i);   // dial i stepped: the check
  int dials() const { return static_cast<int>(row_.solution.size()); }
  void success();
  DialRow row_;
  int dclip_ = 0;  // the dial tapped last (Dclip)
};

// A segment shown when every listed piece stands at its angle.
struct FlowRule {
  int segment;
  std::vector<std::pair<int, int>> pieces;  // (piece number, angle)
};

struct RotationRow {
  StepRow steps;
  std::vector<std::pair<int, int>> start;   // turnable pieces and their start angles
  std::vector<int> fixed;                   // pieces never turned (part of the solved test)
  int step = 90;
  double seconds = 0.3;
  int segments = 0;                         // f1..fN; f2..fN take no input
  std::vector<FlowRule> flow;
  std::vector<int> solvedShown, solvedHidden;
  Flag solved;
  int openFrom = 3, showBackFrame = 3;
  Reward reward;
};

class RotationPuzzleClip : public StepClip {
 public:
  RotationPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, RotationRow row);

  // From the symbol's params: `mc` on frame 1 (the holder's back button hidden) leads to the pieces on
  // frame 2, or to `end` once `solved`; `start`, the turnable pieces at their start angles ("m2=180");
  // `fixed`, the pieces never turned; `segments`, the water f1..fN; `flow`, when each segment shows
  // ("f5: m2=0 m4=180"); `solvedShown` and `solvedHidden`, the segments once solved; the frames `on`,
  // `end`, `openFrom` and `showBack`; the reward `reward`, `rewardTaken`, `retire` (pt1 on `end`).
  static RotationRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void frameHook(int frame) override;
  void endFrame() override;

 private:
  void rotates();
  void on_rotates(int piece);
  void enable();  // the end of a turn
  void checks();
  int angle(int piece);
  RotationRow row_;
  int mclip_ = 0;  // the piece whose turn runs, or ran last
};

struct SwapRow {
  StepRow steps;
  int tilesFrame = 3;
  std::vector<int> start;                 // the start faces of m1..mN
  int columns = 1;                        // the grid's width
  Flag solved;
  int openFrom = 4;
  Reward reward;
};

class SwapPuzzleClip : public StepClip {
 public:
  SwapPuzzleClip(stage::Stage& s, const stage::SymbolDef* d, SwapRow row);

  // From the symbol's params: `item` on `mc1` at frame 2 (after `mc` on frame 1) sets `used` and shows
  // the tiles m1..mN on frame `tiles`; `start`, their faces (each face once); `columns`, the grid's
  // width (a tile swaps with its neighbours left, right, above and below); `solved`; the frames `off`,
  // `on`, `end` and `openFrom`; the reward `reward`, `rewardTaken`, `retire` (pt1 on `end`).
  static SwapRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
  static std::vector<stage::NeededChild> needsOf(const stage::SymbolDef& d);

 protected:
  void frameHook(int frame) override;
  void endFrame() override;

 private:
  void lovefun();
  void checkFun();  // after each swap
  SwapRow row_;
  room::SwapSet tiles_;
};

// A dial lock configured by its params (`form`: its entry, or an item stage before the dials on
// frame `dials`; `solution`, the faces of d1…dN; `retireIn` or `spend`, what solving does besides), and
// the children those params call for.
DialRow lockRow(controller::Records& records, const stage::SymbolDef& d);
std::vector<stage::ParamDecl> lockParams();
std::vector<stage::NeededChild> lockNeeds(const stage::SymbolDef& d);

}  // namespace game1

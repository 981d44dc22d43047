#pragma once
// The room kit's clip base and the pieces every game's kinds share: `GameClip` (a clip that reaches its
// game, view and holder), the pickup rule on a reward child, the hand-over to the completion overlay and
// the final pages; and the close-up (`SceneMirrorClip`) and clue (`ClueClip`) kinds, each configured by
// a row its instance's params give. Flags are `Flag`s, so list entries work as well as named Booleans.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "room/flag.h"
#include "room/params.h"
#include "room/reward.h"
#include "stage/stage.h"

namespace controller { class GameController; }

namespace room {

class SceneViewClip;
class SceneHolderClip;

// Arms `pt` of host for a press by the pickup rule, or hides it once the reward is taken.
void armPickup(stage::Clip& host, const Reward& reward, const std::string& child = "pt1");

// Hands over to the completion overlay: the root's `nMc` shows frame 2 and plays its `ins` from 2.
void startCompletionOverlay(stage::Clip& from);

// Ends a game: input back on, its timers and strip presses removed, the final pages shown.
void showFinalPages(controller::GameController& g);

// A clip that the kinds below build on: it reaches its game, view and holder.
class GameClip : public stage::Clip {
 public:
  using Clip::Clip;
  controller::GameController* game();
  SceneViewClip* view();
  SceneHolderClip* holder();
  stage::Clip* icon(int item);  // item's strip icon
  bool selected(int item);      // item is the strip's selection
};

// ---------------------------------------------------------------------------------------------------
// Close-ups and clues

struct MirrorRow {
  Flag done;            // frame 1 shows doneFrame once set
  int doneFrame = 0;    // the done look (0: the symbol's last frame)
  Flag later;           // doneFrame shows laterFrame once set (0: no later look)
  int laterFrame = 0;
  Flag hidesPt;         // the reward child on doneFrame hidden once set (a picture of the reward)
  Reward pickup;        // or: the reward child on doneFrame is a real pickup
  const char* child = "pt1";  // the reward child (games 2 and 3: "pt2")
};

class SceneMirrorClip : public GameClip {
 public:
  SceneMirrorClip(stage::Stage& s, const stage::SymbolDef* d, MirrorRow row);

  // From the symbol's params: the flag "done" and optionally its frame "doneFrame" (else the last), a
  // "later" flag with its "laterFrame", the flag "hidesPt" that hides the picture pt1, or the item
  // "pickup" that pt1 offers with its flag "pickupTaken".
  // `child` names the picture or pickup (games 2 and 3: pt2), which must stand on the done frame.
  static MirrorRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d, const char* child = "pt1");
  static std::vector<stage::ParamDecl> params(int game);
  static std::function<std::vector<stage::NeededChild>(const stage::SymbolDef&)> needsOf(std::string child = "pt1");

 private:
  MirrorRow row_;
};

struct ClueRow {
  Flag seen;
  int frame = 1;  // the frame that sets it (2 for a close-up clue)
};

class ClueClip : public GameClip {
 public:
  ClueClip(stage::Stage& s, const stage::SymbolDef* d, ClueRow row);

  // From the symbol's params: the flag "seen" and the "frame" that sets it (default 1).
  static ClueRow rowOf(controller::Records& records, int game, const stage::SymbolDef& d);
  static std::vector<stage::ParamDecl> params(int game);
};

}  // namespace room

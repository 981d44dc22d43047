#pragma once
// The scene template of all three games: a holder (`SceneHolderClip`) carrying the scene view `dor` and
// the back button `Down_btn`, and the view (`SceneViewClip`) whose hotspots d1..dN open the close-ups
// m1..mN. Which hotspots are active lives in one hotspot list of the game's state record; the open
// close-up in the record's TopCount and HitClip.
//
// Content clips inside a close-up reach their view with viewOf(*this) and their holder with
// holderOf(*this), and may only: call arrSpliceFun, endFun and addObjFun; play a named scene child from
// frame 2 (playSceneChild); show or hide the holder's back button (showBack).
#include <functional>
#include <string>
#include <vector>

#include "controller/records.h"
#include "stage/stage.h"

namespace controller { class GameController; }

namespace room {

class SceneViewClip;

class SceneHolderClip : public stage::Clip {
 public:
  SceneHolderClip(stage::Stage& stage, const stage::SymbolDef* symbol);

  SceneViewClip* view() const;
  stage::DisplayObject* backButton() const { return child("Down_btn"); }
  void showBack(bool shown);

  static std::vector<stage::NeededChild> needs() { return {{"1", "dor"}, {"1", "Down_btn"}}; }

 private:
  void Down_btnFun();
};

// What differs per scene: the record's hotspot list the view reads, and its number of hotspots.
struct SceneViewParams {
  controller::IntList* list = nullptr;
  int hotspots = 0;
};

class SceneViewClip : public stage::Clip {
 public:
  SceneViewClip(stage::Stage& stage, const stage::SymbolDef* symbol, SceneViewParams params);

  void MoveFun1();           // rebuild the hotspots from the list; reopen close-up TopCount
  void m_fun1(int k);        // a tap on active hotspot k
  void setFun();             // raise the current close-up and show its frame 2
  void endFun();             // close the open close-up and rebuild
  void arrSpliceFun(int k);  // retire hotspot k; its close-up stays open
  void addObjFun(int k);     // activate hotspot k and rebuild

  // Plays a named scene child (door, roap, water) from frame 2.
  void playSceneChild(const std::string& name);

  SceneHolderClip* holder() const;
  stage::Clip* hotspot(int k) const { return clip("d" + std::to_string(k)); }
  stage::Clip* closeup(int k) const { return clip("m" + std::to_string(k)); }
  controller::IntList& list() const { return *params_.list; }
  int hotspots() const { return params_.hotspots; }
  int mclip() const { return mclip_; }  // number of the close-up opened last (0: none yet)
  int dclip() const { return dclip_; }

  static std::vector<stage::NeededChild> needs(int hotspots);

 private:
  controller::GameController* game() const;
  void showArrows(bool shown) const;

  SceneViewParams params_;
  int mclip_ = 0;
  int dclip_ = 0;
};

// The nearest scene view or holder above obj (null when there is none).
SceneViewClip* viewOf(stage::DisplayObject& obj);
SceneHolderClip* holderOf(stage::DisplayObject& obj);

}  // namespace room

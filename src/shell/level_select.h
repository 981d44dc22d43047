#pragma once
// The level select `lmc`: its level buttons m1 to m3, the unlock dialog `level_ad` for the locked
// levels 2 and 3, and the button tapped last (`tmc`), which holds the level until the game is left.
#include <memory>

#include "stage/stage.h"

namespace shell {

class Ads;

class LevelSelect {
 public:
  explicit LevelSelect(Ads& ads);

  bool LevelAdShow2 = false;  // level 2 unlocked
  bool LevelAdShow3 = false;  // level 3 unlocked

  void reset();  // the level select shown afresh: levels 2 and 3 locked, no level held
  void startFun(int first, int last);
  void m_load(stage::Event& e);
  void Ad_Show_Func();
  void Yes_Tween();
  void No_Tween();
  void SourceMovie();

  int heldLevel() const;  // the level of the button tapped last, 0 when none is held
  void release() { tmc_.reset(); }

 private:
  Ads& ads_;
  std::weak_ptr<stage::DisplayObject> tmc_;
};

}  // namespace shell

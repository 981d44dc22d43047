#pragma once
// The exit dialog `ext_level` and the hardware keys that open it: Back, Menu and Search open it (on the
// loading page any key quits); Yes saves the game on a scene and quits, No closes it and brings back
// what it silenced.
#include "platform/services.h"

namespace shell {

class Ads;

class ExitDialog {
 public:
  explicit ExitDialog(Ads& ads) : ads_(ads) {}

  void handleKeys(platform::KeyEvent& e);
  void ExitAdFun() { ETween1(); }
  void ETween1();  // opens the dialog
  void ETween2();  // Yes
  void ETween3();  // No

 private:
  Ads& ads_;
  bool musicBeforeExitDialog_ = false;  // the game's music played when the dialog opened
};

}  // namespace shell

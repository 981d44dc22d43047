#pragma once
// The pickup flight: a taken item's picture `called` flies from where it was tapped to the middle of
// the scene, with the flash `drops`, and on into the strip, which then lays out and pulses the new icon;
// a further piece of the counted item only grows and shrinks in the middle. The game's input is off
// for the whole flight.
#include "stage/stage.h"

namespace controller {

class GameController;

class PickupFlight {
 public:
  explicit PickupFlight(GameController& game) : game_(game) {}

  int zm = 0;  // the two tweens of the first leg that have ended (they join at 2)

  void subtakeInv(int id);   // item id joins the inventory, first of the strip, and flies in
  void subtakeInv1(int id);  // a further piece of the counted item
  void forloop2(stage::Clip& picture);  // the picture has landed: off the stage, the strip refreshed
  void funloop();                       // the strip laid out, its new (or counted) icon pulsed

 private:
  void start();  // input off, the pickup sound
  GameController& game_;
};

}  // namespace controller

#pragma once
// The pieces of a swap puzzle, which game 1's tiles and game 2's ring move: m1..mN on a clip's current
// frame, each a clip whose frames are its faces. A tap picks a piece (it glows); a tap on one of its
// neighbours picks that one too; both slide to the other's place and pose, then stand at their own
// place again showing each other's face.
#include <functional>
#include <string>
#include <vector>

#include "stage/display.h"
#include "stage/stage.h"

namespace room {

struct SwapPieces {
  int pieces = 0;
  std::function<bool(int a, int b)> neighbours;
  stage::Glow glow;
  std::string tap;                       // the pieces' tap listener
  std::function<void(int a, int b)> sliding;  // a swap of a and b begins (optional)
  std::function<void()> swapped;              // a swap has ended (optional)
};

// Neighbours in a grid `columns` wide (left, right, above, below), or in a ring.
std::function<bool(int a, int b)> gridNeighbours(int pieces, int columns);
std::function<bool(int a, int b)> ringNeighbours(int pieces);

class SwapSet {
 public:
  SwapSet(stage::Clip& owner, SwapPieces row);

  // Exposes the pick (`temp`, `secondclip`, as piece names) and the slides ended (`correctCount`).
  void expose();
  void clear();  // no pick, no slide
  // Shows faces[i - 1] on piece i, keeps each piece's place and pose, and arms the taps.
  void arm(const std::vector<int>& faces);
  void disarm();
  int pieces() const { return row_.pieces; }

 private:
  struct Home {
    double x = 0, y = 0, rot = 0;
  };
  stage::Clip* piece(int i) const { return i ? owner_.clip("m" + std::to_string(i)) : nullptr; }
  void tap(int i);
  void landed();
  stage::Clip& owner_;
  SwapPieces row_;
  std::vector<Home> home_;
  int first_ = 0, second_ = 0, slides_ = 0;
  int faceFirst_ = 0, faceSecond_ = 0;
};

}  // namespace room

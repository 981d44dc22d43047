#pragma once
// What a behaviour class reads from its symbol's "params": each parameter's name and kind, and any
// further rule on its value. The content loader checks every symbol's params against its class at
// start-up, so a clip reads them without checks of its own.
#include <functional>
#include <string>

#include "stage/value.h"

namespace stage {

struct ParamDecl {
  // Frame: a whole number, a frame of the symbol; Texts: a text, or a non-empty list of texts.
  enum class Kind { Int, Text, Bool, Frame, IntList, Texts };
  std::string name;
  Kind kind = Kind::Int;
  bool optional = false;
  // A further rule (an item of the game, a flag of its record): the problem with the value, or empty.
  // For Texts it is asked of each text.
  std::function<std::string(const Value&)> check;
};

}  // namespace stage

#include "room/params.h"

#include <map>

#include "controller/records.h"

namespace room {

using stage::ParamDecl;
using stage::Value;

namespace {

int itemCount(int game) {
  switch (game) {
    case 1: return controller::MyVar1::total;
    case 2: return controller::MyVar2::total;
    case 3: return controller::MyVar3::total;
    default: return 0;
  }
}

// Game 1's named flags by name.
const std::map<std::string, bool*>& game1Flags() {
  static const std::map<std::string, bool*> flags = {
#define VORN_FLAG_ENTRY(name) {#name, &controller::MyVar1::name},
      VORN_GAME1_FLAGS(VORN_FLAG_ENTRY)
#undef VORN_FLAG_ENTRY
  };
  return flags;
}

bool* flagOf(int game, const std::string& name) {
  if (game != 1) return nullptr;
  auto it = game1Flags().find(name);
  return it == game1Flags().end() ? nullptr : it->second;
}

}  // namespace

ParamDecl itemParam(int game, std::string name, bool optional) {
  return {std::move(name), ParamDecl::Kind::Int, optional, [game](const Value& v) {
            const int n = itemCount(game);
            if (v.asInt() >= 1 && v.asInt() <= n) return std::string();
            return "is " + std::to_string(v.asInt()) + ", which is not an item of game " + std::to_string(game) +
                   " (1 to " + std::to_string(n) + ")";
          }};
}

ParamDecl flagParam(int game, std::string name, bool optional) {
  return {std::move(name), ParamDecl::Kind::Text, optional, [game](const Value& v) {
            if (flagOf(game, v.asText())) return std::string();
            return "names \"" + v.asText() + "\", which is not a flag of MyVar" + std::to_string(game);
          }};
}

ParamDecl intParam(std::string name, bool optional, int low, int high) {
  return {std::move(name), ParamDecl::Kind::Int, optional, [low, high](const Value& v) {
            if (v.asInt() >= low && v.asInt() <= high) return std::string();
            return "is " + std::to_string(v.asInt()) + ", outside " + std::to_string(low) + " to " + std::to_string(high);
          }};
}

Flag namedFlag(int game, const std::string& name) {
  bool* b = flagOf(game, name);
  return b ? Flag(*b) : Flag();
}

}  // namespace room

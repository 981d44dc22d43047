#pragma once
// The room kit's parameter declarations with the game's own rules (an item of the game, a flag of its
// record), and the flag a checked parameter names. A kind declares what it reads with these; the
// content loader applies the rules at start-up.
#include <climits>
#include <string>
#include <vector>

#include "controller/records.h"
#include "room/flag.h"
#include "stage/params.h"
#include "stage/symbol.h"

namespace room {

inline constexpr int kMostHotspots = 7;  // the most a scene view of any game has
inline constexpr const char* kTap = "tap";  // the name kinds give their tap listeners

// An item id of game `game` (1 to its number of items).
stage::ParamDecl itemParam(int game, std::string name = "item", bool optional = false);

// The name of one of the game's record flags: game 1's named flags ("nife_taken"); in games 2 and 3 an
// entry of one of the record's lists, "HitArr[9]", "openArr[8]", "PuzzleArr[3]", "clueArr[2]", with an
// index the list has (game 2 also "BlackArr[n]" and "closeArr[n]"). A list of such names is one flag
// that holds while all of them do (see paramFlag).
stage::ParamDecl flagParam(int game, std::string name, bool optional = false);

// A whole number, optionally within [low, high].
stage::ParamDecl intParam(std::string name, bool optional = false, int low = INT_MIN, int high = INT_MAX);

// A text that is one of `choices`.
stage::ParamDecl choiceParam(std::string name, std::vector<std::string> choices, bool optional = false);

// The flag that `name` names in game `game`'s record of the run's `records`; no flag for a name that is none (the loader
// refuses those).
Flag namedFlag(controller::Records& records, int game, const std::string& name);

// The flag the symbol's parameter `name` (declared by flagParam) names: no flag when it is absent; for a
// list, a flag that holds while every named flag does and that sets them all.
Flag paramFlag(controller::Records& records, int game, const stage::SymbolDef& d, const std::string& name);

}  // namespace room

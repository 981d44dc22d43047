#pragma once
// The check of a symbol's "params" against what its behaviour class declares (validate.cpp runs it).
#include <string>

#include "stage/stage.h"
#include "stage/symbol.h"

namespace content {

// The first problem with def's params for its class (info null: the symbol has no class), or empty:
// a parameter the class does not declare, one it needs that is missing, a value of the wrong kind, a
// frame outside the symbol, or a value the declaration's own rule refuses.
std::string paramsProblem(const stage::SymbolDef& def, const stage::ClassInfo* info);

}  // namespace content

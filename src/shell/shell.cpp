#include "shell/shell.h"

namespace shell {

void registerClasses(stage::ClassRegistry&, platform::Services&) {}
std::optional<stage::Value> readMyVar(const std::string&) { return std::nullopt; }
void resetMyVar() {}

}  // namespace shell

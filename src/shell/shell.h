#pragma once
// Entry points of the shell layer for the app: class registration and the shell flags `MyVar`.
#include <optional>
#include <string>

#include "platform/services.h"
#include "stage/stage.h"

namespace shell {

// Registers the root clip `Ads` and the shell's clip classes.
void registerClasses(stage::ClassRegistry& registry, platform::Services& services);

// A field of the shell flags `MyVar` by name (ntmc, monopen, monVal), for the inspector.
std::optional<stage::Value> readMyVar(const std::string& name);

// Back to the start values, as at app start (a relaunch in the same process).
void resetMyVar();

}  // namespace shell

#pragma once
// Entry points of the shell layer for the app: class registration and the shell flags `MyVar`.
#include <optional>
#include <string>

#include "platform/services.h"
#include "stage/stage.h"

namespace shell {

// Registers the root clip `Ads` and the shell's clip classes.
void registerClasses(stage::ClassRegistry& registry, platform::Services& services);

// A field of the shell flags `MyVar` of the run whose root clip is `root` by name (ntmc, monopen,
// monVal), for the inspector; none when the root is not the shell.
std::optional<stage::Value> readMyVar(const stage::DisplayObject* root, const std::string& name);

}  // namespace shell

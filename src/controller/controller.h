#pragma once
// Entry points of the controller layer for the app: class registration and the state records.
#include <optional>
#include <string>

#include "platform/services.h"
#include "stage/stage.h"

namespace controller {

// Registers Vorn1, Vorn2, Vorn3 and the controller-owned clip classes.
void registerClasses(stage::ClassRegistry& registry, platform::Services& services);

// A member of the state record MyVar<game> by name (whole lists included), for the inspector.
std::optional<stage::Value> readRecord(int game, const std::string& member);

// Every record back to its start values, as at app start (a relaunch in the same process).
void resetRecords();

}  // namespace controller

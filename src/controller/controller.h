#pragma once
// Entry points of the controller layer for the app: class registration and the state records.
#include <optional>
#include <string>

#include "controller/records.h"
#include "platform/services.h"
#include "stage/stage.h"

namespace controller {

// Registers Vorn1, Vorn2, Vorn3 and the controller-owned clip classes; the controllers play on the
// run's `records`.
void registerClasses(stage::ClassRegistry& registry, platform::Services& services, Records& records);

// A member of the state record MyVar<game> of the run's `records` by name (whole lists included), for
// the inspector.
std::optional<stage::Value> readRecord(Records& records, int game, const std::string& member);

}  // namespace controller

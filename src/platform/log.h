#pragma once
// The trace log: spdlog's default logger, writing to standard error.
#include <string>

namespace platform {

// Sets up the trace log at a level: trace, debug, info, warn, error or off ("" means warn).
// An unknown level leaves the log at warn and returns false.
bool initLog(const std::string& level);

}  // namespace platform

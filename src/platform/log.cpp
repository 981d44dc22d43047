/*
 * Replaces spdlog's default logger with one that writes to standard error, then looks the level
 * name up in a fixed table.
 */
#include "platform/log.h"

#include <memory>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {

bool initLog(const std::string& level) {
  static const std::pair<const char*, spdlog::level::level_enum> levels[] = {
      {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug}, {"info", spdlog::level::info},
      {"warn", spdlog::level::warn},   {"error", spdlog::level::err},   {"off", spdlog::level::off}};
  auto logger = std::make_shared<spdlog::logger>("vorn", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
  // The logger is installed at warn before the name is checked, so an unknown level still leaves a
  // working log. Names match exactly, so "Warn" is refused.
  logger->set_level(spdlog::level::warn);
  spdlog::set_default_logger(logger);
  if (level.empty()) return true;
  for (const auto& [name, value] : levels) {
    if (level == name) {
      logger->set_level(value);
      return true;
    }
  }
  return false;
}

}  // namespace platform

#include "controller/controller.h"

namespace controller {

void registerClasses(stage::ClassRegistry&, platform::Services&) {}
std::optional<stage::Value> readRecord(int, const std::string&) { return std::nullopt; }
void resetRecords() {}

}  // namespace controller

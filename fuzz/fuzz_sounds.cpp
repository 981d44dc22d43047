// libFuzzer entry point; the body lives in targets.h so the hardening tests can replay findings.
#include <cstddef>
#include <cstdint>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::soundsTarget({reinterpret_cast<const char*>(data), size});
  return 0;
}

#pragma once
// The window's lifecycle: keep-awake switches the system screen saver.
#include "platform/services.h"

namespace platform {

class SdlLifecycle : public Lifecycle {
 public:
  void keepAwake(bool on) override;
};

}  // namespace platform

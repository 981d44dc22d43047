/*
 * Delivers platform notices and keys to the registered handlers and passes keep-awake on to SDL.
 * Each delivery updates the state first and then runs a copy of the handler list.
 */
#include "platform/lifecycle.h"

#include <SDL.h>

namespace platform {

void Lifecycle::activate() {
  if (lastNotice_ == Notice::Activate) return;
  // Recorded before the handlers run, so a handler that calls activate() again returns at once
  // instead of recursing.
  lastNotice_ = Notice::Activate;
  active_ = true;
  // A handler may register further handlers; run the ones present now.
  const auto handlers = activate_;
  for (const auto& fn : handlers) fn();
}

void Lifecycle::deactivate() {
  if (lastNotice_ == Notice::Deactivate) return;
  lastNotice_ = Notice::Deactivate;
  active_ = false;
  const auto handlers = deactivate_;
  for (const auto& fn : handlers) fn();
}

// All handlers share one event, and a prevented default does not stop the later ones from running.
// Unlike the notices, repeated keys are not dropped.
bool Lifecycle::key(Key k) {
  KeyEvent event;
  event.key = k;
  const auto handlers = key_;
  for (const auto& fn : handlers) fn(event);
  return event.defaultPrevented;
}

void SdlLifecycle::keepAwake(bool on) {
  Lifecycle::keepAwake(on);
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace platform

#pragma once
// Off-screen drawing with the software renderer: needs no window and no display.
#include <filesystem>
#include <string>

#include "frontend/painter.h"
#include "frontend/sdl_ptr.h"
#include "stage/stage.h"

namespace frontend {

struct ShotOptions {
  std::filesystem::path contentDir;  // where image looks are found
  bool banner = false;               // draw the placeholder ad banner over the stage
  std::string fontPath = kDefaultFontPath;
};

// The stage drawn at its own size; null (logged) when no surface could be made.
SurfacePtr renderOffscreen(const stage::Stage& stage, const ShotOptions& options = {});

// Writes the stage as a PNG at its own size; false (logged) when it could not.
bool saveScreenshot(const stage::Stage& stage, const std::string& pngPath, const ShotOptions& options = {});

}  // namespace frontend

#pragma once
// Off-screen drawing with the software renderer: needs no window and no display.
#include <filesystem>
#include <memory>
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

// Draws stages off-screen at their own size, keeping one surface, renderer and painter (with its
// fonts and pictures) from shot to shot.
class Shooter {
 public:
  explicit Shooter(std::filesystem::path contentDir, std::string fontPath = kDefaultFontPath);
  ~Shooter();
  Shooter(const Shooter&) = delete;
  Shooter& operator=(const Shooter&) = delete;

  // The stage drawn (with the banner when asked); null (logged) when no surface could be made. The
  // surface stays the shooter's and holds this shot until the next.
  SDL_Surface* draw(const stage::Stage& stage, bool banner);
  // Writes the stage as a PNG; false (logged) when it could not.
  bool save(const stage::Stage& stage, const std::string& pngPath, bool banner);

 private:
  std::filesystem::path contentDir_;
  std::string fontPath_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
};

// An opaque ARGB8888 surface as an RGB PNG, compressed fast and unfiltered; false (logged) when it
// could not be written.
bool writePng(SDL_Surface* surface, const std::string& pngPath);

// One-off shots through a Shooter of their own.
SurfacePtr renderOffscreen(const stage::Stage& stage, const ShotOptions& options = {});
bool saveScreenshot(const stage::Stage& stage, const std::string& pngPath, const ShotOptions& options = {});

}  // namespace frontend

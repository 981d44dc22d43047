/*
 * Renders a stage into an in-memory surface with SDL's software renderer and can save the result
 * as a PNG. Saving starts with the same rendering call, so a failed surface or renderer ends it
 * before any file is written.
 */
#include "frontend/screenshot.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

namespace frontend {

SurfacePtr renderOffscreen(const stage::Stage& stage, const ShotOptions& options) {
  int w = stage.app().width, h = stage.app().height;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    spdlog::error("frontend: no {}x{} surface for off-screen drawing: {}", w, h, SDL_GetError());
    return nullptr;
  }
  // The renderer draws straight into the surface's memory, so the surface is declared first and
  // outlives it.
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    spdlog::error("frontend: no software renderer for off-screen drawing: {}", SDL_GetError());
    return nullptr;
  }
  {
    // The enclosing block ends the painter and its cached textures while their renderer still
    // exists.
    Painter painter(renderer.get(), options.contentDir, options.fontPath);
    painter.draw(stage, w, h);
    if (options.banner) painter.drawBanner(stage, w, h);
    SDL_RenderPresent(renderer.get());
  }
  return surface;
}

bool saveScreenshot(const stage::Stage& stage, const std::string& pngPath, const ShotOptions& options) {
  SurfacePtr surface = renderOffscreen(stage, options);
  if (!surface) return false;
  if (IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
    spdlog::error("frontend: screenshot {} could not be written: {}", pngPath, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace frontend

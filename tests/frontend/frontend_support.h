/*
 * Builds stage libraries in code and reads back the pixels that a stage draws. The look builders
 * feed clip, place names a symbol to put inside another, and add files each definition under its
 * own name, which is the name a placement refers to. Canvas supplies a software-rendered surface,
 * and pixel and near compare what ended up on it with an expected colour.
 */
#pragma once
// Small libraries built in code, and pixel reading, for the front-end tests.
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "frontend/painter.h"
#include "frontend/sdl_ptr.h"
#include "stage/stage.h"

namespace frontend::test {

// Must run before SDL's video subsystem starts, since SDL reads the variable then; the 1
// overwrites a value already set.
inline void useDummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

inline stage::Look rect(double x, double y, double w, double h, stage::Color fill) {
  stage::Look l;
  l.kind = stage::Look::Kind::Rect;
  l.x = x, l.y = y, l.w = w, l.h = h;
  l.fill = fill;
  return l;
}

inline stage::SymbolDef clip(std::string name, std::vector<stage::Look> looks,
                             std::vector<stage::Placement> children = {}) {
  stage::SymbolDef d;
  d.name = std::move(name);
  d.looks.push_back({1, 1, std::move(looks)});
  d.children = std::move(children);
  return d;
}

inline stage::Placement place(std::string name, std::string symbol, stage::Transform at) {
  stage::Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.at = at;
  return p;
}

inline void add(stage::Library& lib, stage::SymbolDef d) {
  // The key is copied out before d is moved from. Adding a second definition with the same name
  // replaces the first.
  std::string name = d.name;
  lib.symbols[name] = std::move(d);
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline Rgb pixel(SDL_Surface* s, int x, int y) {
  SDL_LockSurface(s);
  Uint32 v = 0;
  // Rows are stepped by pitch, which may exceed width times pixel size. There is no bounds check,
  // so x and y must lie on the surface.
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  SDL_memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_UnlockSurface(s);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b};
}

// Each channel within `tol` of the expected value.
inline bool near(Rgb a, Rgb b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// A w × h surface with a software renderer on it, for drawing a stage at any output size.
struct Canvas {
  // Declared before the renderer, so it is created first and destroyed last; the renderer draws
  // into its memory.
  SurfacePtr surface;
  RendererPtr renderer;

  Canvas(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {}
  void draw(Painter& painter, const stage::Stage& stage) {
    painter.draw(stage, surface->w, surface->h);
    // Flushes SDL's queued drawing commands into the surface, so pixel() can read the result.
    SDL_RenderPresent(renderer.get());
  }
};

inline stage::Look textLook(std::string text, double x, double y, double w, double h, double size, stage::Color color) {
  stage::Look l;
  l.kind = stage::Look::Kind::Text;
  l.x = x, l.y = y, l.w = w, l.h = h;
  l.text = std::move(text);
  l.fontSize = size;
  l.textColor = color;
  return l;
}

inline stage::Look imageLook(std::string file, double x, double y, double w, double h) {
  stage::Look l;
  l.kind = stage::Look::Kind::Image;
  l.x = x, l.y = y, l.w = w, l.h = h;
  l.image = std::move(file);
  return l;
}

}  // namespace frontend::test

#pragma once
// Draws a stage's display list onto an SDL renderer, stretched to fill the output.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/geometry.h"
#include "frontend/pictures.h"
#include "frontend/sdl_ptr.h"
#include "frontend/text.h"
#include "stage/stage.h"

namespace frontend {

class Painter {
 public:
  // `renderer` must outlive the painter. Images are looked up under `contentDir`. `exactPictures`:
  // see Pictures (off-screen shots want it; a window redraws until settled() instead).
  Painter(SDL_Renderer* renderer, std::filesystem::path contentDir, std::string fontPath = kDefaultFontPath,
          bool exactPictures = true);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the output and draws the stage's display list over all of its outW × outH pixels.
  void draw(const stage::Stage& stage, int outW, int outH);
  // The placeholder ad banner: a 320 × 50 strip (in stage units) at the bottom centre of the output.
  void drawBanner(const stage::Stage& stage, int outW, int outH);
  // False when the last frame drew a picture scaled from a copy of another size: another frame, once
  // its size has settled, draws it sharp.
  bool settled() const { return settled_; }

 private:
  struct TextBox {
    const std::string& text;
    double fontSize;
    stage::Color color;
    double x, y, w, h;
    const std::string& align;
  };
  struct CachedText {
    TexturePtr glyphs, colour;  // tinted glyphs; emoji in their own colours (or null)
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
  };
  using TextKey = std::tuple<TextSize, int, int, std::string>;  // size, wrap width, alignment, text

  void drawObject(const stage::DisplayObject& obj, const stage::Matrix& parent, double parentAlpha);
  void drawLook(const stage::Look& look, const stage::Matrix& m, double alpha);
  // `haloOnly`: only the glyphs' shapes, tinted (emoji are left out of a glow).
  void drawText(const TextBox& box, const stage::Matrix& m, double alpha, Point offset = {}, bool haloOnly = false);
  void drawImage(const stage::Look& look, const stage::Matrix& m, double alpha);
  void drawGlow(const stage::DisplayObject& obj, const stage::Matrix& m, double alpha);
  void fill(const Triangles& tris, stage::Color c, double alpha);
  void fillConvexShape(const std::vector<Point>& outline, stage::Color c, double alpha);
  void quad(SDL_Texture* texture, const std::vector<Point>& corners, stage::Color c, double alpha);
  const CachedText* textTexture(const std::string& text, TextSize size, int wrapWidth, int align);
  TexturePtr texture(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  Fonts fonts_;
  Pictures pictures_;
  std::map<TextKey, CachedText> texts_;
  std::uint64_t frame_ = 0;
  double outputScale_ = 1;  // output pixels per stage unit
  bool settled_ = true;
  bool software_ = false;  // the renderer rasterises on the CPU
  int outW_ = 0, outH_ = 0;
};

}  // namespace frontend

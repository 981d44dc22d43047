#pragma once
// Draws a stage's display list onto an SDL renderer, stretched to fill the output.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/geometry.h"
#include "frontend/sdl_ptr.h"
#include "stage/stage.h"

namespace frontend {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Keeps SDL2_ttf initialised while alive.
class TtfSession {
 public:
  TtfSession();
  ~TtfSession();
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

class Painter {
 public:
  // `renderer` must outlive the painter. Images are looked up under `contentDir`.
  Painter(SDL_Renderer* renderer, std::filesystem::path contentDir, std::string fontPath = kDefaultFontPath);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the output and draws the stage's display list over all of its outW × outH pixels.
  void draw(const stage::Stage& stage, int outW, int outH);
  // The placeholder ad banner: a 320 × 50 strip (in stage units) at the bottom centre of the output.
  void drawBanner(const stage::Stage& stage, int outW, int outH);

 private:
  struct TextBox {
    const std::string& text;
    double fontSize;
    stage::Color color;
    double x, y, w, h;
    const std::string& align;
  };
  struct CachedText {
    TexturePtr texture;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
  };
  using TextKey = std::tuple<int, int, int, std::string>;  // pixel size, wrap width, alignment, text

  void drawObject(const stage::DisplayObject& obj, const stage::Matrix& parent, double parentAlpha);
  void drawLook(const stage::Look& look, const stage::Matrix& m, double alpha);
  void drawText(const TextBox& box, const stage::Matrix& m, double alpha, Point offset = {});
  void drawImage(const stage::Look& look, const stage::Matrix& m, double alpha);
  void drawGlow(const stage::DisplayObject& obj, const stage::Matrix& m, double alpha);
  void fill(const Triangles& tris, stage::Color c, double alpha);
  void quad(SDL_Texture* texture, const std::vector<Point>& corners, stage::Color c, double alpha);
  TTF_Font* font(int pixelSize);
  const CachedText* textTexture(const std::string& text, int pixelSize, int wrapWidth, int align);
  SDL_Texture* image(const std::string& file);

  SDL_Renderer* renderer_;
  std::filesystem::path contentDir_;
  std::string fontPath_;
  TtfSession ttf_;
  bool fontFailed_ = false;
  std::map<int, FontPtr> fonts_;
  std::map<TextKey, CachedText> texts_;
  std::map<std::string, TexturePtr> images_;  // null: the file could not be loaded (logged once)
  std::uint64_t frame_ = 0;
  double outputScale_ = 1;  // output pixels per stage unit
};

}  // namespace frontend

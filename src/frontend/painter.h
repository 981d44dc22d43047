#pragma once
// Draws a stage's display list onto an SDL renderer, stretched to fill the output.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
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
  // `pictureReady` is called from another thread when a picture rasterised there is ready.
  Painter(SDL_Renderer* renderer, std::filesystem::path contentDir, std::string fontPath = kDefaultFontPath,
          bool exactPictures = true, std::function<void()> pictureReady = {});
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Clears the output and draws the stage's display list over all of its outW × outH pixels.
  void draw(const stage::Stage& stage, int outW, int outH);
  // draw(), for off-screen shots, which wait for every picture: a first walk only finds the pictures
  // the frame shows that have no copy of their size yet, they are rasterised all at once on several
  // threads, and the frame is drawn with them.
  void drawWaitingForPictures(const stage::Stage& stage, int outW, int outH);
  // Starts rasterising, on background threads, the pictures the stage may show next (see prepare),
  // so that later shots find them made.
  void preparePicturesAhead(const stage::Stage& stage, int outW, int outH);
  // The frame drawn last is shown: the pictures it asked for are rasterised from now on.
  void frameShown() { pictures_.release(); }
  // Stops rasterising ahead (see Pictures::stopBackground).
  void stopPreparingAhead() { pictures_.stopBackground(); }
  // The placeholder ad banner: a 320 × 50 strip (in stage units) at the bottom centre of the output.
  void drawBanner(const stage::Stage& stage, int outW, int outH);
  // Whether the last frame drew every picture from a copy of its own size.
  bool settled() const { return settled_; }
  // Whether a frame drawn now would be better than the last without any change on the stage: a
  // picture was drawn at a size not asked for before (another frame confirms the size), or copies
  // were made or rasterised since.
  bool wantsFrame();
  // Idle work until `deadline` (SDL ticks) or none is left: copies of the pictures the last frames
  // drew scaled, then the pictures and texts the stage may show next at the outW × outH output, so
  // that a new scene shows without rendering them in its first frame. True while work is left.
  bool prepare(const stage::Stage& stage, int outW, int outH, std::uint64_t deadline);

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
    std::size_t bytes() const { return static_cast<std::size_t>(w) * h * 4 * (colour ? 2 : 1); }
  };
  using TextKey = std::tuple<TextSize, int, int, std::string>;  // size, wrap width, alignment, text
  struct PlannedPicture {
    std::string file;
    int w, h;
  };
  using Planned = std::variant<TextKey, PlannedPicture>;

  void walk(const stage::Stage& stage, int outW, int outH);
  void drawObject(const stage::DisplayObject& obj, const stage::Matrix& parent, double parentAlpha);
  void drawLook(const stage::Look& look, const stage::Matrix& m, double alpha);
  std::optional<Edges> reach(const stage::Look& look, const stage::Matrix& m) const;
  bool hidden(const stage::Look& look, const stage::Matrix& m) const;
  void findOccluders(const stage::DisplayObject& obj, const stage::Matrix& parent, double parentAlpha);
  // `haloOnly`: only the glyphs' shapes, tinted (emoji are left out of a glow).
  void drawText(const TextBox& box, const stage::Matrix& m, double alpha, Point offset = {}, bool haloOnly = false);
  void drawImage(const stage::Look& look, const stage::Matrix& m, double alpha);
  void drawGlow(const stage::DisplayObject& obj, const stage::Matrix& m, double alpha);
  void fill(const Triangles& tris, stage::Color c, double alpha);
  void fillConvexShape(const std::vector<Point>& outline, stage::Color c, double alpha);
  std::vector<SDL_Rect> uncovered(std::vector<SDL_Rect> rects) const;
  // `solidInset`: how far in from its edges the texture is wholly opaque (-1: not so).
  void quad(SDL_Texture* texture, const std::vector<Point>& corners, stage::Color c, double alpha, int solidInset = -1);
  static std::optional<TextKey> textKey(const std::string& text, double fontSize, double boxW, const std::string& align,
                                        const stage::Matrix& m);
  const CachedText* textTexture(const TextKey& key);
  void dropOldTexts();
  void plan(const stage::Stage& stage, int outW, int outH, bool texts);
  TexturePtr texture(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  Fonts fonts_;
  Pictures pictures_;
  std::map<TextKey, CachedText> texts_;
  std::size_t textBytes_ = 0;
  std::vector<Planned> plan_;
  std::size_t planned_ = 0;  // the plan's entries done
  std::optional<std::uint64_t> plannedChanges_;
  std::uint64_t plannedAt_ = 0;
  std::uint64_t frame_ = 0;
  double outputScale_ = 1;  // output pixels per stage unit
  bool settled_ = true;
  bool askAgain_ = false;
  std::uint64_t copiesAtFrame_ = 0;
  struct Occluder {
    std::size_t order;  // its look's place in the frame's drawing order
    Edges area;         // output pixels it covers
  };
  std::vector<Occluder> occluders_;
  std::size_t order_ = 0;  // looks met so far in this frame
  bool software_ = false;  // the renderer rasterises on the CPU
  bool noteOnly_ = false;  // a walk that only asks for the pictures, drawing nothing
  int outW_ = 0, outH_ = 0;
};

}  // namespace frontend

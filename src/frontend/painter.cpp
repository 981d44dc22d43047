/*
 * Paints the stage's display tree with an SDL renderer. A frame clears the output and walks down
 * from the root, multiplying matrices and alpha on the way, with an object's glow beneath it and a
 * clip's looks beneath its children. Shapes become triangles in output pixels for fill, while text
 * and images become cached textures for quad. The frame counter, raised by draw, decides when
 * unused text textures are dropped. Because draw clears the output, the banner has to be painted
 * after it.
 */
#include "frontend/painter.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {
namespace {

using stage::Color;
using stage::Look;
using stage::Matrix;

constexpr std::uint64_t kTextKeepFrames = 120;  // a text texture unused this long is dropped
constexpr int kGlowLayers = 4;

SDL_Color sdlColor(Color c, double alpha) {
  // Alpha 200 at 0.5 gives 100. The clamp keeps the narrowing to eight bits from wrapping around.
  auto a = static_cast<Uint8>(std::clamp(std::lround(c.a * alpha), 0L, 255L));
  return {c.r, c.g, c.b, a};
}

SDL_FPoint fpoint(Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// Sets how wrapped lines sit within the texture; drawText places the texture itself in its box. An
// unknown word means left.
int alignCode(const std::string& align) {
  if (align == "right") return TTF_WRAPPED_ALIGN_RIGHT;
  if (align == "center") return TTF_WRAPPED_ALIGN_CENTER;
  return TTF_WRAPPED_ALIGN_LEFT;
}

// A look's edge as a path, and whether it closes; empty for looks without one.
std::vector<Point> edgeOf(const Look& look, bool& closed) {
  // Text and images have no shape of their own here, so their box serves as the edge. Line is the
  // one kind that stays open.
  closed = true;
  switch (look.kind) {
    case Look::Kind::Rect:
    case Look::Kind::Text:
    case Look::Kind::Image: return rectOutline(look.x, look.y, look.w, look.h);
    case Look::Kind::RoundRect: return roundRectOutline(look.x, look.y, look.w, look.h, look.radius);
    case Look::Kind::Ellipse: return ellipseOutline(look.x, look.y, look.w, look.h);
    case Look::Kind::Polygon: return look.points;
    case Look::Kind::Line: closed = false; return look.points;
  }
  return {};
}

}  // namespace

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {
  if (!ok_) spdlog::error("frontend: text is not drawn, SDL2_ttf failed to start: {}", TTF_GetError());
}

TtfSession::~TtfSession() {
  // Quits SDL_ttf only if this session managed to start it.
  if (ok_) TTF_Quit();
}

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path contentDir, std::string fontPath)
    : renderer_(renderer), contentDir_(std::move(contentDir)), fontPath_(std::move(fontPath)) {}

void Painter::draw(const stage::Stage& stage, int outW, int outH) {
  // Raised before drawing, so text used in this pass is stamped with the new number.
  ++frame_;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
  SDL_RenderClear(renderer_);
  // Triangles without a texture are blended by the renderer's draw mode, so this must be set
  // before the first fill. Textures carry their own mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (const stage::Clip* root = stage.root()) {
    Fit fit = Fit::exact(stage.app().width, stage.app().height, outW, outH);
    // Must be set before the walk, as drawGlow uses it to size halos.
    outputScale_ = scaleOf(fit.matrix());
    drawObject(*root, fit.matrix(), 1);
  }
  // Runs after the walk, when text in use has a fresh stamp. A text last used in frame 10 is
  // dropped in frame 131.
  std::erase_if(texts_, [&](const auto& kv) { return kv.second.lastUsed + kTextKeepFrames < frame_; });
}

void Painter::drawBanner(const stage::Stage& stage, int outW, int outH) {
  Fit fit = Fit::exact(stage.app().width, stage.app().height, outW, outH);
  // The smaller scale keeps the banner's proportions. A stage of 800 by 600 on 1600 by 900 gives k
  // = 1.5, so a 480 by 75 banner at (560, 825), centred on the bottom edge.
  double k = std::min(fit.scaleX, fit.scaleY);
  constexpr double w = 320, h = 50;
  Matrix m{k, 0, 0, k, (outW - w * k) / 2, outH - h * k};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fill(transformed(fillConvex(rectOutline(0, 0, w, h)), m), {128, 128, 128, 255}, 1);
  // The half unit inset puts the one unit wide border wholly inside the box.
  fill(transformed(stroke(rectOutline(0.5, 0.5, w - 1, h - 1), 1, true), m), {90, 90, 90, 255}, 1);
  static const std::string text = "Advertisement", align = "center";
  drawText({text, 16, {255, 255, 255, 255}, 0, 0, w, h, align}, m, 1);
}

void Painter::drawObject(const stage::DisplayObject& obj, const Matrix& parent, double parentAlpha) {
  // Returning here leaves out the whole subtree, not just this object.
  if (!obj.visible() || obj.disposed()) return;
  // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. Clamping the object's own value
  // keeps the product within 0..1.
  double alpha = parentAlpha * std::clamp(obj.alpha(), 0.0, 1.0);
  if (alpha <= 0) return;
  Matrix m = parent * obj.localMatrix();
  // The glow goes first so that the object covers its inner part.
  if (obj.glow()) drawGlow(obj, m, alpha);
  if (auto* t = dynamic_cast<const stage::TextField*>(&obj)) {
    const stage::TextStyle& s = t->style();
    drawText({t->text(), s.fontSize, s.color, 0, 0, s.width, s.height, s.align}, m, alpha);
  } else if (auto* c = dynamic_cast<const stage::Clip*>(&obj)) {
    // Looks lie under the children, and later children are painted over earlier ones.
    for (const Look* look : c->currentLooks()) drawLook(*look, m, alpha);
    for (const auto& child : c->children())
      if (child) drawObject(*child, m, alpha);
  }
}

void Painter::drawLook(const Look& look, const Matrix& m, double alpha) {
  switch (look.kind) {
    case Look::Kind::Text:
      drawText({look.text, look.fontSize, look.textColor, look.x, look.y, look.w, look.h, look.align}, m, alpha);
      return;
    case Look::Kind::Image: drawImage(look, m, alpha); return;
    case Look::Kind::Line: {
      // A line has no area to fill, so its fill colour serves just as a substitute for a missing
      // outline colour.
      Color c = look.outline ? *look.outline : look.fill ? *look.fill : Color{};
      fill(transformed(stroke(look.points, look.outlineWidth, false), m), c, alpha);
      return;
    }
    default: break;
  }
  bool closed = true;
  std::vector<Point> edge = edgeOf(look, closed);
  // A polygon may be concave and needs ear clipping; the other shapes that reach this point are
  // convex and take the cheaper fan.
  if (look.fill)
    fill(transformed(look.kind == Look::Kind::Polygon ? fillPolygon(edge) : fillConvex(edge), m), *look.fill, alpha);
  // The stroke is made before the matrix is applied, so the outline width is scaled and stretched
  // along with the shape.
  if (look.outline) fill(transformed(stroke(edge, look.outlineWidth, true), m), *look.outline, alpha);
}

void Painter::drawText(const TextBox& box, const Matrix& m, double alpha, Point offset) {
  if (box.text.empty()) return;
  double s = scaleOf(m);
  // Glyphs are rendered at their output size rather than scaled up from a small texture: font size
  // 16 at scale 2 is rendered at 32 pixels.
  int px = static_cast<int>(std::lround(box.fontSize * s));
  // This also covers a scale of 0, which would otherwise be a divisor further down.
  if (px < 1) return;
  px = std::min(px, 512);
  // Width 0 makes SDL_ttf break lines at newline characters only.
  int wrap = box.w > 0 ? static_cast<int>(std::lround(box.w * s)) : 0;
  const CachedText* t = textTexture(box.text, px, wrap, alignCode(box.align));
  if (!t) return;
  // Back from pixels to box units, because the matrix below scales again. At scale 2 a texture 200
  // pixels wide covers 100 units.
  double tw = t->w / s, th = t->h / s;
  double x = box.x;
  if (box.align == "center") x += (box.w - tw) / 2;
  else if (box.align == "right") x += box.w - tw;
  // Centres the text vertically; text taller than its box starts at the top edge instead of rising
  // above it.
  double y = box.y + std::max(0.0, (box.h - th) / 2);
  auto corners = transformed(rectOutline(x, y, tw, th), m);
  // The offset is added after the matrix, so it is in output pixels and unaffected by the object's
  // scale or rotation.
  for (Point& p : corners) p = {p.x + offset.x, p.y + offset.y};
  quad(t->texture.get(), corners, box.color, alpha);
}

void Painter::drawImage(const Look& look, const Matrix& m, double alpha) {
  SDL_Texture* tex = image(look.image);
  if (!tex) return;
  double w = look.w, h = look.h;
  // Without a usable size the image takes its own pixel size, read as units of the look.
  if (w <= 0 || h <= 0) {
    int iw = 0, ih = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &iw, &ih);
    w = iw;
    h = ih;
  }
  // White leaves the image's colours unchanged; alpha alone has an effect.
  quad(tex, transformed(rectOutline(look.x, look.y, w, h), m), {255, 255, 255, 255}, alpha);
}

// The halo is the edges of every shape in the subtree stroked in the glow colour at a few widths,
// so it is strongest at the edge and fades outwards; text gets copies of itself offset around it.
void Painter::drawGlow(const stage::DisplayObject& obj, const Matrix& m, double alpha) {
  // The caller must have checked that the object has a glow. `m` already includes the object's own
  // matrix.
  const stage::Glow& g = *obj.glow();
  // The colour is packed as red, green, blue, and each cast keeps the lowest eight bits: 0xFF8000
  // gives 255, 128, 0.
  Color c{static_cast<std::uint8_t>(g.rgb >> 16), static_cast<std::uint8_t>(g.rgb >> 8), static_cast<std::uint8_t>(g.rgb), 255};
  // Each layer is faint; where they overlap, near the edge, the halo is strongest.
  double layerAlpha = alpha * std::clamp(g.alpha * g.strength * 0.2, 0.0, 0.5);
  if (layerAlpha <= 0) return;
  // Blurs of 8 and 4 at an output scale of 1.5 spread over 9 pixels.
  double spread = (g.blurX + g.blurY) / 2 * outputScale_;  // in stage units, whatever the object's scale

  auto haloText = [&](const TextBox& box, const Matrix& tm) {
    // Two rings of eight copies, 45 degrees apart, at half and full spread. They share the cached
    // texture of the text itself when size, wrap width and alignment agree, since colour is not
    // part of the key.
    for (int layer = 1; layer <= 2; ++layer) {
      double r = spread * layer / 2;
      for (int i = 0; i < 8; ++i) {
        double t = i * std::numbers::pi / 4;
        drawText(box, tm, layerAlpha, {r * std::cos(t), r * std::sin(t)});
      }
    }
  };

  // A lambda cannot call itself by name, so it is handed in as `self`. The walk applies the glow
  // of the outer object alone; a child's own glow is painted when drawObject reaches that child.
  auto walk = [&](auto&& self, const stage::DisplayObject& o, const Matrix& om) -> void {
    if (auto* t = dynamic_cast<const stage::TextField*>(&o)) {
      const stage::TextStyle& s = t->style();
      haloText({t->text(), s.fontSize, c, 0, 0, s.width, s.height, s.align}, om);
      return;
    }
    auto* clip = dynamic_cast<const stage::Clip*>(&o);
    if (!clip) return;
    for (const Look* look : clip->currentLooks()) {
      if (look->kind == Look::Kind::Text) {
        haloText({look->text, look->fontSize, c, look->x, look->y, look->w, look->h, look->align}, om);
        continue;
      }
      bool closed = true;
      // Transformed before stroking, the reverse of drawLook, so that the halo widths are in
      // output pixels and stay even on a stretched object.
      auto edge = transformed(edgeOf(*look, closed), om);
      // A line's halo starts from its own thickness, other edges from zero.
      double base = look->kind == Look::Kind::Line ? look->outlineWidth * scaleOf(om) : 0;
      // Half of each width falls outside the edge. With a spread of 8 the widths are 4, 8, 12 and
      // 16, reaching 2, 4, 6 and 8 pixels out.
      for (int layer = 1; layer <= kGlowLayers; ++layer)
        fill(stroke(edge, base + 2 * spread * layer / kGlowLayers, closed), c, layerAlpha);
    }
    // A child's alpha decides whether it takes part but does not weaken its share of the halo.
    for (const auto& child : clip->children())
      if (child && child->visible() && child->alpha() > 0) self(self, *child, om * child->localMatrix());
  };
  walk(walk, obj, m);
}

// Expects points already in output pixels, three per triangle.
void Painter::fill(const Triangles& tris, Color c, double alpha) {
  if (tris.empty()) return;
  SDL_Color col = sdlColor(c, alpha);
  if (col.a == 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(tris.size());
  for (Point p : tris) v.push_back({fpoint(p), col, {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// Corners must come in the order of rectOutline, from the texture's top left round to its bottom
// left. The vertex colour multiplies the texture, which tints white glyphs.
void Painter::quad(SDL_Texture* texture, const std::vector<Point>& corners, Color c, double alpha) {
  SDL_Color col = sdlColor(c, alpha);
  if (col.a == 0) return;
  SDL_Vertex v[4] = {{fpoint(corners[0]), col, {0, 0}},
                     {fpoint(corners[1]), col, {1, 0}},
                     {fpoint(corners[2]), col, {1, 1}},
                     {fpoint(corners[3]), col, {0, 1}}};
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
}

TTF_Font* Painter::font(int pixelSize) {
  // One failed opening turns off text at all sizes, so the error is logged once and not on every
  // frame.
  if (!ttf_.ok() || fontFailed_) return nullptr;
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second.get();
  FontPtr f(TTF_OpenFont(fontPath_.c_str(), pixelSize));
  if (!f) {
    spdlog::error("frontend: text is not drawn, font {} could not be opened: {}", fontPath_, TTF_GetError());
    fontFailed_ = true;
    return nullptr;
  }
  return fonts_.emplace(pixelSize, std::move(f)).first->second.get();
}

const Painter::CachedText* Painter::textTexture(const std::string& text, int pixelSize, int wrapWidth, int align) {
  TextKey key{pixelSize, wrapWidth, align, text};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    // The font object is shared by all texts of this size, so the alignment has to be set before
    // each rendering.
    TTF_SetFontWrappedAlign(f, align);
    // White glyphs, tinted by the vertex colour when drawn, so one texture serves every colour.
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(wrapWidth)));
    // A failed rendering is stored as well, with a null texture. The text is then not rendered and
    // logged again while it stays in the cache.
    CachedText entry;
    if (surface) {
      entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
      entry.w = surface->w;
      entry.h = surface->h;
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    if (!entry.texture) spdlog::warn("frontend: text \"{}\" could not be drawn: {}", text, SDL_GetError());
    it = texts_.emplace(std::move(key), std::move(entry)).first;
  }
  // Stamped on hits and new entries alike; without it a text in steady use would be dropped and
  // rendered anew.
  it->second.lastUsed = frame_;
  // The pointer goes into the cache and is meant for immediate use, since draw erases old entries
  // at its end.
  return it->second.texture ? &it->second : nullptr;
}

SDL_Texture* Painter::image(const std::string& file) {
  auto it = images_.find(file);
  if (it == images_.end()) {
    std::filesystem::path path = contentDir_ / file;
    TexturePtr tex(IMG_LoadTexture(renderer_, path.c_str()));
    if (tex) SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    else spdlog::warn("frontend: image {} is not drawn: {}", path.string(), IMG_GetError());
    // A null texture is kept for a file that failed to load, so later calls return null without
    // trying the disk again. draw does not drop images as it does text.
    it = images_.emplace(file, std::move(tex)).first;
  }
  return it->second.get();
}

}  // namespace frontend

#include "frontend/painter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <set>

namespace frontend {
namespace {

using stage::Color;
using stage::Look;
using stage::Matrix;

constexpr std::size_t kTextBudgetBytes = 48u << 20;  // text textures kept beyond the current frame
constexpr std::size_t kPlanMost = 2000;               // looks prepared ahead of a change
constexpr std::uint64_t kReplanMs = 250;               // the plan follows the stage at most this often
constexpr double kRasterMsPerPixel = 50e-6;           // roughly what an SVG costs to rasterise
constexpr int kSplitPixels = 160 * 160;               // pictures drawn as a copied inside and a blended rim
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

bool axisAligned(const Matrix& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

// The output corners of the box (x, y, w, h) under `m`. Unturned, the box is moved to whole pixels
// and made pixelW × pixelH, so a texture of that size is drawn pixel for pixel.
std::vector<Point> placed(double x, double y, double w, double h, const Matrix& m, int pixelW, int pixelH) {
  if (!axisAligned(m)) return transformed(rectOutline(x, y, w, h), m);
  Point p = m.apply({x, y});
  return rectOutline(std::round(p.x), std::round(p.y), pixelW, pixelH);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path contentDir, std::string fontPath, bool exactPictures,
                 std::function<void()> pictureReady)
    : renderer_(renderer),
      fonts_(std::move(fontPath)),
      pictures_(renderer, std::move(contentDir), exactPictures, std::move(pictureReady)) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Painter::draw(const stage::Stage& stage, int outW, int outH) {
  pictures_.release();  // what the last frame asked for, if nobody said it was shown
  ++frame_;
  settled_ = true;
  askAgain_ = false;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  walk(stage, outW, outH);
  dropOldTexts();
  copiesAtFrame_ = pictures_.copiesMade();
  pictures_.endFrame();
}

void Painter::drawWaitingForPictures(const stage::Stage& stage, int outW, int outH) {
  // A walk that only notes the pictures with no copy of their size, which are then made at once;
  // then the frame, drawn once.
  pictures_.startNoting();
  noteOnly_ = true;
  walk(stage, outW, outH);
  noteOnly_ = false;
  pictures_.makeNoted();
  draw(stage, outW, outH);
}

void Painter::preparePicturesAhead(const stage::Stage& stage, int outW, int outH) {
  plan(stage, outW, outH, /*texts=*/false);
  plannedChanges_.reset();  // a plan of pictures only: idle work plans again
  for (const Planned& p : plan_)
    if (auto* pic = std::get_if<PlannedPicture>(&p)) pictures_.prefetchLater(pic->file, pic->w, pic->h);
}

// The display list drawn over the outW × outH output, leaving out what an opaque panel hides.
void Painter::walk(const stage::Stage& stage, int outW, int outH) {
  outW_ = outW;
  outH_ = outH;
  const stage::Clip* root = stage.root();
  if (!root) return;
  Fit fit = Fit::exact(stage.app().width, stage.app().height, outW, outH);
  outputScale_ = scaleOf(fit.matrix());
  occluders_.clear();
  order_ = 0;
  findOccluders(*root, fit.matrix(), 1);
  order_ = 0;
  drawObject(*root, fit.matrix(), 1);
  occluders_.clear();  // the banner and idle work draw over everything
}

bool Painter::wantsFrame() { return askAgain_ || pictures_.copiesMade() != copiesAtFrame_ || pictures_.copiesWaiting(); }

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
  if (!obj.visible() || obj.disposed()) return;
  double alpha = parentAlpha * std::clamp(obj.alpha(), 0.0, 1.0);
  if (alpha <= 0) return;
  Matrix m = parent * obj.localMatrix();
  if (obj.glow() && !noteOnly_) drawGlow(obj, m, alpha);
  if (auto* t = dynamic_cast<const stage::TextField*>(&obj)) {
    const stage::TextStyle& s = t->style();
    drawText({t->text(), s.fontSize, s.color, 0, 0, s.width, s.height, s.align}, m, alpha);
  } else if (auto* c = dynamic_cast<const stage::Clip*>(&obj)) {
    for (const Look* look : c->currentLooks()) drawLook(*look, m, alpha);
    for (const auto& child : c->children())
      if (child) drawObject(*child, m, alpha);
  }
}

// The part of the output the look may touch, as left, top, right, bottom; text is given a margin
// of its box's size, as it may spill out of its box. Nullopt when unknown (a picture of its own size).
std::optional<Edges> Painter::reach(const Look& look, const Matrix& m) const {
  double x0 = look.x, y0 = look.y, x1 = look.x + look.w, y1 = look.y + look.h;
  if (look.kind == Look::Kind::Line || look.kind == Look::Kind::Polygon) {
    if (look.points.empty()) return Edges{0, 0, -1, -1};
    x0 = x1 = look.points[0].x, y0 = y1 = look.points[0].y;
    for (Point p : look.points) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  if (look.kind == Look::Kind::Image && (look.w <= 0 || look.h <= 0)) return std::nullopt;
  double margin = look.outline || look.kind == Look::Kind::Line ? look.outlineWidth : 0;
  if (look.kind == Look::Kind::Text) margin = std::max(look.w, look.h);
  x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
  Edges e{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (Point corner : {Point{x0, y0}, Point{x1, y0}, Point{x1, y1}, Point{x0, y1}}) {
    Point p = m.apply(corner);
    e.left = std::min(e.left, p.x), e.right = std::max(e.right, p.x), e.top = std::min(e.top, p.y), e.bottom = std::max(e.bottom, p.y);
  }
  return Edges{e.left - 1, e.top - 1, e.right + 1, e.bottom + 1};  // and a pixel for rounding
}

// Looks wholly outside the output (a dialog parked off the stage), or wholly under an opaque shape
// drawn after them, draw nothing that shows.
bool Painter::hidden(const Look& look, const Matrix& m) const {
  auto r = reach(look, m);
  if (!r) return false;
  if (r->right < 0 || r->bottom < 0 || r->left > outW_ || r->top > outH_) return true;
  // Only what falls on the output needs covering.
  r = Edges{std::max(r->left, 0.0), std::max(r->top, 0.0), std::min(r->right, double(outW_)), std::min(r->bottom, double(outH_))};
  for (const Occluder& o : occluders_)
    if (o.order > order_ && o.area.left <= r->left && o.area.top <= r->top && o.area.right >= r->right &&
        o.area.bottom >= r->bottom)
      return true;
  return false;
}

// The large opaque unturned rectangles of the frame (rounded ones less their corners, and pictures
// whose copies are opaque), with their place in the drawing order, so that what lies wholly under
// them is not drawn.
void Painter::findOccluders(const stage::DisplayObject& obj, const Matrix& parent, double parentAlpha) {
  if (!obj.visible() || obj.disposed()) return;
  double alpha = parentAlpha * std::clamp(obj.alpha(), 0.0, 1.0);
  if (alpha <= 0) return;
  Matrix m = parent * obj.localMatrix();
  auto* c = dynamic_cast<const stage::Clip*>(&obj);
  if (!c) return;
  for (const Look* look : c->currentLooks()) {
    ++order_;
    if (alpha < 1 || !axisAligned(m)) continue;
    bool shape = (look->kind == Look::Kind::Rect || look->kind == Look::Kind::RoundRect) && look->fill && look->fill->a == 255;
    int solid = look->kind == Look::Kind::Image && look->w > 0 && look->h > 0
                    ? pictures_.knownSolidInset(look->image, static_cast<int>(look->w * m.a), static_cast<int>(look->h * m.d))
                    : -1;
    if (!shape && solid < 0) continue;
    double inset = look->kind == Look::Kind::RoundRect ? std::min(look->radius, std::min(look->w, look->h) / 2) : 0;
    Point a = m.apply({look->x + inset, look->y + inset}), b = m.apply({look->x + look->w - inset, look->y + look->h - inset});
    if (solid >= 0) {
      // A picture is drawn on whole pixels (see drawImage).
      a = {std::round(a.x) + solid, std::round(a.y) + solid};
      b = {std::round(b.x) - solid, std::round(b.y) - solid};
    }
    if ((b.x - a.x) * (b.y - a.y) >= outW_ * outH_ / 8.0) occluders_.push_back({order_, {a.x, a.y, b.x, b.y}});
  }
  for (const auto& child : c->children())
    if (child) findOccluders(*child, m, alpha);
}

void Painter::drawLook(const Look& look, const Matrix& m, double alpha) {
  ++order_;
  if (hidden(look, m)) return;
  if (noteOnly_ && look.kind != Look::Kind::Image) return;
  switch (look.kind) {
    case Look::Kind::Text:
      drawText({look.text, look.fontSize, look.textColor, look.x, look.y, look.w, look.h, look.align}, m, alpha);
      return;
    case Look::Kind::Image: drawImage(look, m, alpha); return;
    case Look::Kind::Line: {
      Color c = look.outline ? *look.outline : look.fill ? *look.fill : Color{};
      fill(transformed(stroke(look.points, look.outlineWidth, false), m), c, alpha);
      return;
    }
    default: break;
  }
  bool closed = true;
  std::vector<Point> edge = edgeOf(look, closed);
  if (look.fill)
    if (look.kind == Look::Kind::Polygon) fill(transformed(fillPolygon(edge), m), *look.fill, alpha);
    else fillConvexShape(transformed(edge, m), *look.fill, alpha);
  if (look.outline) fill(transformed(stroke(edge, look.outlineWidth, true), m), *look.outline, alpha);
}

void Painter::drawText(const TextBox& box, const Matrix& m, double alpha, Point offset, bool haloOnly) {
  if (noteOnly_) return;
  auto key = textKey(box.text, box.fontSize, box.w, box.align, m);
  const CachedText* t = key ? textTexture(*key) : nullptr;
  if (!t) return;
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  double tw = t->w / sx, th = t->h / sy;
  double x = box.x;
  if (box.align == "center") x += (box.w - tw) / 2;
  else if (box.align == "right") x += box.w - tw;
  double y = box.y + std::max(0.0, (box.h - th) / 2);
  auto corners = placed(x, y, tw, th, m, t->w, t->h);
  for (Point& p : corners) p = {p.x + offset.x, p.y + offset.y};
  quad(t->glyphs.get(), corners, box.color, alpha);
  if (t->colour && !haloOnly) quad(t->colour.get(), corners, {255, 255, 255, 255}, alpha);
}

void Painter::drawImage(const Look& look, const Matrix& m, double alpha) {
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  double w = look.w, h = look.h;
  if (w <= 0 || h <= 0) {  // no box: the picture's own size
    Pictures::Drawn own = pictures_.get(look.image, 0, 0);
    if (!own.texture) return;
    w = own.w;
    h = own.h;
  }
  // Rasterised at its drawn size: unturned, in whole pixels; otherwise (or on a window stretched
  // unevenly) at the larger of the two scales, drawn scaled.
  std::vector<Point> corners;
  int pw = static_cast<int>(std::lround(w * std::max(sx, sy))), ph = static_cast<int>(std::lround(h * std::max(sx, sy)));
  if (axisAligned(m)) {
    Point a = m.apply({look.x, look.y}), b = m.apply({look.x + w, look.y + h});
    double x0 = std::round(a.x), y0 = std::round(a.y);
    corners = rectOutline(x0, y0, std::round(b.x) - x0, std::round(b.y) - y0);
    if (std::abs(sx - sy) <= 0.005 * std::max(sx, sy)) {
      pw = static_cast<int>(std::round(b.x) - x0);
      ph = static_cast<int>(std::round(b.y) - y0);
    }
  } else {
    corners = transformed(rectOutline(look.x, look.y, w, h), m);
  }
  if (pw < 1 || ph < 1) return;
  Pictures::Drawn pic = pictures_.get(look.image, pw, ph);
  if (!pic.exact) settled_ = false;
  if (pic.askAgain) askAgain_ = true;
  if (!pic.texture || noteOnly_) return;
  quad(pic.texture, corners, {255, 255, 255, 255}, alpha, pic.solidInset);
}

// The halo is the edges of every shape in the subtree stroked in the glow colour at a few widths,
// so it is strongest at the edge and fades outwards; text gets copies of itself offset around it.
void Painter::drawGlow(const stage::DisplayObject& obj, const Matrix& m, double alpha) {
  const stage::Glow& g = *obj.glow();
  Color c{static_cast<std::uint8_t>(g.rgb >> 16), static_cast<std::uint8_t>(g.rgb >> 8), static_cast<std::uint8_t>(g.rgb), 255};
  // Each layer is faint; where they overlap, near the edge, the halo is strongest.
  double layerAlpha = alpha * std::clamp(g.alpha * g.strength * 0.2, 0.0, 0.5);
  if (layerAlpha <= 0) return;
  double spread = (g.blurX + g.blurY) / 2 * outputScale_;  // in stage units, whatever the object's scale

  auto haloText = [&](const TextBox& box, const Matrix& tm) {
    for (int layer = 1; layer <= 2; ++layer) {
      double r = spread * layer / 2;
      for (int i = 0; i < 8; ++i) {
        double t = i * std::numbers::pi / 4;
        drawText(box, tm, layerAlpha, {r * std::cos(t), r * std::sin(t)}, true);
      }
    }
  };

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
      auto edge = transformed(edgeOf(*look, closed), om);
      double base = look->kind == Look::Kind::Line ? look->outlineWidth * scaleOf(om) : 0;
      for (int layer = 1; layer <= kGlowLayers; ++layer)
        fill(stroke(edge, base + 2 * spread * layer / kGlowLayers, closed), c, layerAlpha);
    }
    for (const auto& child : clip->children())
      if (child && child->visible() && child->alpha() > 0) self(self, *child, om * child->localMatrix());
  };
  walk(walk, obj, m);
}

void Painter::fill(const Triangles& tris, Color c, double alpha) {
  if (tris.empty()) return;
  SDL_Color col = sdlColor(c, alpha);
  if (col.a == 0) return;
  // An opaque fill replaces what is under it: no blending, so exact and cheap.
  SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (auto r = asRectangle(tris)) {
    // A rectangle as the pixels whose centres it holds, which is what its triangles cover; filled as
    // a rectangle it costs a fraction of them.
    int x0 = static_cast<int>(std::ceil(r->left - 0.5)), x1 = static_cast<int>(std::ceil(r->right - 0.5));
    int y0 = static_cast<int>(std::ceil(r->top - 0.5)), y1 = static_cast<int>(std::ceil(r->bottom - 0.5));
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect px{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRect(renderer_, &px);
    return;
  }
  std::vector<SDL_Vertex> v;
  v.reserve(tris.size());
  for (Point p : tris) v.push_back({fpoint(p), col, {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// A convex outline filled. The software renderer rasterises a triangle over its whole bounding box,
// so a fan of many triangles costs many times the shape's area; there the shape is filled as rows of
// pixels instead.
void Painter::fillConvexShape(const std::vector<Point>& outline, Color c, double alpha) {
  if (!software_) {
    fill(fillConvex(outline), c, alpha);
    return;
  }
  SDL_Color col = sdlColor(c, alpha);
  if (col.a == 0) return;
  std::vector<SDL_Rect> rows;
  for (const Span& s : scanConvex(outline, outW_, outH_)) {
    SDL_Rect* last = rows.empty() ? nullptr : &rows.back();
    if (last && last->x == s.x0 && last->w == s.x1 - s.x0 && last->y + last->h == s.y) ++last->h;  // same span: one rect
    else rows.push_back({s.x0, s.y, s.x1 - s.x0, 1});
  }
  rows = uncovered(rows);
  if (rows.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
  SDL_RenderFillRects(renderer_, rows.data(), static_cast<int>(rows.size()));
}

// The parts of the rectangles no opaque panel drawn later covers: the pixels wholly inside a panel
// are left for it (a darkening veil under a close-up is blended only around it).
std::vector<SDL_Rect> Painter::uncovered(std::vector<SDL_Rect> rects) const {
  for (const Occluder& o : occluders_) {
    if (o.order <= order_) continue;
    int l = static_cast<int>(std::ceil(o.area.left)), t = static_cast<int>(std::ceil(o.area.top));
    int r = static_cast<int>(std::floor(o.area.right)), b = static_cast<int>(std::floor(o.area.bottom));
    if (r <= l || b <= t) continue;
    std::vector<SDL_Rect> out;
    for (const SDL_Rect& q : rects) {
      int qr = q.x + q.w, qb = q.y + q.h;
      if (q.x >= r || qr <= l || q.y >= b || qb <= t) {
        out.push_back(q);
        continue;
      }
      auto keep = [&](int x0, int y0, int x1, int y1) {
        if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
      };
      keep(q.x, q.y, qr, std::max(q.y, t));                                   // above the panel
      keep(q.x, std::min(qb, b), qr, qb);                                     // below it
      keep(q.x, std::max(q.y, t), std::max(q.x, l), std::min(qb, b));         // to its left
      keep(std::min(qr, r), std::max(q.y, t), qr, std::min(qb, b));           // to its right
    }
    rects = std::move(out);
  }
  return rects;
}

void Painter::quad(SDL_Texture* texture, const std::vector<Point>& corners, Color c, double alpha, int solidInset) {
  SDL_Color col = sdlColor(c, alpha);
  if (col.a == 0) return;
  const Point tl = corners[0], br = corners[2];
  bool whole = [&] {
    for (Point p : corners)
      if (p.x != std::round(p.x) || p.y != std::round(p.y)) return false;
    return true;
  }();
  if (whole && corners[1].y == tl.y && corners[1].x == br.x && corners[3].x == tl.x && corners[3].y == br.y &&
      br.x > tl.x && br.y > tl.y) {
    // Unturned on whole pixels: a copy, which the software renderer blits instead of rasterising.
    SDL_Rect dst{static_cast<int>(tl.x), static_cast<int>(tl.y), static_cast<int>(br.x - tl.x), static_cast<int>(br.y - tl.y)};
    SDL_SetTextureColorMod(texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(texture, col.a);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const int k = solidInset;
    // A small picture blends whole: five copies would cost more than the blending saved.
    if (k < 0 || col.a != 255 || tw != dst.w || th != dst.h || 2 * k >= std::min(tw, th) ||
        (k > 0 && tw * th < kSplitPixels)) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer_, texture, nullptr, &dst);
      return;
    }
    // Its opaque inside replaces what is under it: copied, not blended; only the rim is blended.
    auto part = [&](int x, int y, int w, int h) {
      if (w <= 0 || h <= 0) return;
      for (const SDL_Rect& to : uncovered({{dst.x + x, dst.y + y, w, h}})) {
        SDL_Rect from{to.x - dst.x, to.y - dst.y, to.w, to.h};
        SDL_RenderCopy(renderer_, texture, &from, &to);
      }
    };
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    part(k, k, tw - 2 * k, th - 2 * k);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    part(0, 0, tw, k);
    part(0, th - k, tw, k);
    part(0, k, k, th - 2 * k);
    part(tw - k, k, k, th - 2 * k);
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_Vertex v[4] = {{fpoint(corners[0]), col, {0, 0}},
                     {fpoint(corners[1]), col, {1, 0}},
                     {fpoint(corners[2]), col, {1, 1}},
                     {fpoint(corners[3]), col, {0, 1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
}

// Texts unused the longest go once their textures pass the budget, so a scene shown again, or soon,
// finds its texts ready.
void Painter::dropOldTexts() {
  if (textBytes_ <= kTextBudgetBytes) return;
  std::vector<decltype(texts_)::iterator> old;
  for (auto it = texts_.begin(); it != texts_.end(); ++it)
    if (it->second.lastUsed < frame_) old.push_back(it);
  std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : old) {
    if (textBytes_ <= kTextBudgetBytes * 3 / 4) break;
    textBytes_ -= it->second.bytes();
    texts_.erase(it);
  }
}

// What the stage may show next: the looks on every frame of the symbols on stage and of the symbols
// they place, nearest first, at the output's scale.
void Painter::plan(const stage::Stage& stage, int outW, int outH, bool texts) {
  plan_.clear();
  planned_ = 0;
  if (!stage.root()) return;
  const Matrix m = Fit::exact(stage.app().width, stage.app().height, outW, outH).matrix();
  const auto& symbols = stage.library().symbols;
  std::set<const stage::SymbolDef*> seen;
  std::deque<const stage::SymbolDef*> queue;
  auto visit = [&](const stage::SymbolDef* d) {
    if (d && seen.insert(d).second) queue.push_back(d);
  };
  auto onStage = [&](auto&& self, const stage::DisplayObject& o) -> void {
    visit(o.symbol());
    if (auto* c = dynamic_cast<const stage::Clip*>(&o))
      for (const auto& ch : c->children())
        if (ch) self(self, *ch);
  };
  onStage(onStage, *stage.root());
  std::size_t looks = 0;  // texts count when left out, so the plan reaches as far either way
  while (!queue.empty() && looks < kPlanMost) {
    const stage::SymbolDef& d = *queue.front();
    queue.pop_front();
    if (d.kind == stage::SymbolDef::Kind::Text) {
      ++looks;
      if (texts)
        if (auto key = textKey(d.text.text, d.text.fontSize, d.text.width, d.text.align, m)) plan_.push_back(*key);
    }
    for (const auto& span : d.looks)
      for (const Look& l : span.looks) {
        if (l.kind == Look::Kind::Text) {
          ++looks;
          if (!texts) continue;
          if (auto key = textKey(l.text, l.fontSize, l.w, l.align, m)) plan_.push_back(*key);
        } else if (l.kind == Look::Kind::Image && l.w > 0 && l.h > 0) {
          ++looks;
          // As drawImage sizes it on an unturned parent at scale 1.
          bool even = std::abs(m.a - m.d) <= 0.005 * std::max(m.a, m.d);
          double sx = even ? m.a : std::max(m.a, m.d), sy = even ? m.d : sx;
          plan_.push_back(PlannedPicture{l.image, static_cast<int>(std::lround(l.w * sx)), static_cast<int>(std::lround(l.h * sy))});
        }
      }
    for (const auto& p : d.children) {
      auto it = symbols.find(p.symbol);
      visit(it == symbols.end() ? nullptr : &it->second);
    }
  }
}

bool Painter::prepare(const stage::Stage& stage, int outW, int outH, std::uint64_t deadline) {
  std::uint64_t now = SDL_GetTicks64();
  if (plannedChanges_ != stage.changes() && now >= plannedAt_ + kReplanMs) {
    plan(stage, outW, outH, /*texts=*/true);
    plannedChanges_ = stage.changes();
    plannedAt_ = now;
  }
  for (; now < deadline; now = SDL_GetTicks64()) {
    if (pictures_.makeWanted()) continue;
    if (planned_ >= plan_.size()) return false;
    const Planned& next = plan_[planned_];
    if (auto* pic = std::get_if<PlannedPicture>(&next)) {
      if (now + pic->w * pic->h * kRasterMsPerPixel > deadline) return true;  // too big for the time left
      pictures_.prefetch(pic->file, pic->w, pic->h);
    } else {
      textTexture(std::get<TextKey>(next));
    }
    ++planned_;
  }
  return true;
}

TexturePtr Painter::texture(SDL_Surface* surface) {
  if (!surface) return nullptr;
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, surface));
  if (tex) {
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  }
  return tex;
}

// The text set at the size it is shown at under `m` on each axis, so its texture is drawn pixel for
// pixel; nullopt when it shows nothing.
std::optional<Painter::TextKey> Painter::textKey(const std::string& text, double fontSize, double boxW,
                                                 const std::string& align, const Matrix& m) {
  if (text.empty()) return std::nullopt;
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  int px = static_cast<int>(std::lround(fontSize * sy));
  if (px < 1 || sx <= 0) return std::nullopt;
  TextSize size{std::min(px, 512), static_cast<int>(std::clamp(std::lround(72 * sx / sy), 1L, 72L * 16))};
  int wrap = boxW > 0 ? static_cast<int>(std::lround(boxW * sx)) : 0;
  return TextKey{size, wrap, alignCode(align), text};
}

const Painter::CachedText* Painter::textTexture(const TextKey& key) {
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    const auto& [size, wrapWidth, align, text] = key;
    // White glyphs, tinted by the vertex colour when drawn, so one texture serves every colour.
    RenderedText r = fonts_.render(text, size, wrapWidth, align);
    CachedText entry;
    entry.glyphs = texture(r.glyphs.get());
    entry.colour = texture(r.colour.get());
    entry.w = r.w;
    entry.h = r.h;
    textBytes_ += entry.bytes();
    if (!entry.glyphs && r.glyphs) spdlog::warn("frontend: text \"{}\" could not be drawn: {}", text, SDL_GetError());
    it = texts_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.glyphs ? &it->second : nullptr;
}

}  // namespace frontend

/*
 * Turns shapes into point outlines, and outlines into triangle lists or pixel spans. The fills and
 * the stroke first run their points through cleaned, because repeated points would give empty
 * triangles or normals of zero length. Triangles come out as a flat list, three points each, which
 * asRectangle can recognise as an upright rectangle. The functions share no state.
 */
#include "frontend/geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace frontend {
namespace {

constexpr double kEps = 1e-9;

// Twice the signed area of the triangle o, a, b: positive when it winds the same way as a polygon
// of positive signedArea, near zero when the points lie on a line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool same(Point a, Point b) { return std::abs(a.x - b.x) < kEps && std::abs(a.y - b.y) < kEps; }

// Drops repeated points, and the closing point of a path that ends where it starts.
std::vector<Point> cleaned(const std::vector<Point>& pts, bool closed) {
  std::vector<Point> out;
  out.reserve(pts.size());
  // Compares with the last kept point only, so a point the path returns to later stays in.
  for (Point p : pts)
    if (out.empty() || !same(out.back(), p)) out.push_back(p);
  if (closed && out.size() > 1 && same(out.front(), out.back())) out.pop_back();
  return out;
}

double signedArea(const std::vector<Point>& poly) {
  double a = 0;
  // Shoelace sum, with the last point wrapping to the first. The outline (0,0), (2,0), (2,1),
  // (0,1) gives +2, and its reverse -2.
  for (std::size_t i = 0, n = poly.size(); i < n; ++i) {
    Point p = poly[i], q = poly[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

bool inTriangle(Point p, Point a, Point b, Point c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < -kEps || d2 < -kEps || d3 < -kEps;
  bool pos = d1 > kEps || d2 > kEps || d3 > kEps;
  // Outside means the signs are mixed, so either winding works and a point on an edge counts as
  // inside.
  return !(neg && pos);
}

void arc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from, double to, int steps) {
  // Both ends are included, giving steps + 1 points.
  for (int i = 0; i <= steps; ++i) {
    double t = from + (to - from) * i / steps;
    out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
}

Point normalFor(Point a, Point b) {
  // The points must differ, or len is 0 and the division fails; stroke meets this by cleaning its
  // path first.
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  return {-dy / len, dx / len};
}

}  // namespace

std::vector<Point> rectOutline(double x, double y, double w, double h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::vector<Point> roundRectOutline(double x, double y, double w, double h, double radius) {
  // The radius is capped at half the shorter side, so opposite corners cannot overlap: a 10 by 4
  // box asked for 5 gets 2.
  double r = std::clamp(radius, 0.0, std::min(std::abs(w), std::abs(h)) / 2);
  if (r <= 0) return rectOutline(x, y, w, h);
  constexpr double pi = std::numbers::pi;
  constexpr int steps = 6;
  std::vector<Point> out;
  // The corners follow the same direction as rectOutline, seven points each. At the full radius
  // neighbouring arcs share an end point, which cleaned later removes.
  arc(out, x + w - r, y + r, r, r, -pi / 2, 0, steps);
  arc(out, x + w - r, y + h - r, r, r, 0, pi / 2, steps);
  arc(out, x + r, y + h - r, r, r, pi / 2, pi, steps);
  arc(out, x + r, y + r, r, r, pi, 3 * pi / 2, steps);
  return out;
}

std::vector<Point> ellipseOutline(double x, double y, double w, double h) {
  constexpr int steps = 48;
  std::vector<Point> out;
  arc(out, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * std::numbers::pi, steps);
  out.pop_back();  // the arc ends where it starts
  return out;
}

Triangles fillConvex(const std::vector<Point>& polygon) {
  auto poly = cleaned(polygon, true);
  Triangles out;
  // A fan from the first point, n - 2 triangles; a concave outline would be covered wrongly.
  // Writing i + 1 keeps the unsigned size from wrapping on an empty list.
  for (std::size_t i = 1; i + 1 < poly.size(); ++i) out.insert(out.end(), {poly[0], poly[i], poly[i + 1]});
  return out;
}

Triangles fillPolygon(const std::vector<Point>& polygon) {
  auto poly = cleaned(polygon, true);
  if (poly.size() < 3) return {};
  // Ear clipping below takes a positive cross as a convex corner, which holds only for positive
  // area.
  if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  std::vector<std::size_t> idx(poly.size());
  for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;

  Triangles out;
  while (idx.size() > 3) {
    bool clipped = false;
    for (std::size_t k = 0, n = idx.size(); k < n; ++k) {
      Point a = poly[idx[(k + n - 1) % n]], b = poly[idx[k]], c = poly[idx[(k + 1) % n]];
      if (cross(a, b, c) <= kEps) continue;  // reflex or flat corner: not an ear
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        if (j == k || j == (k + n - 1) % n || j == (k + 1) % n) continue;
        Point p = poly[idx[j]];
        // Points that coincide with a corner are ignored; as inTriangle counts the boundary, an
        // outline touching itself there would otherwise block a good ear.
        if (!same(p, a) && !same(p, b) && !same(p, c) && inTriangle(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(k));
      clipped = true;
      // After the erase, k and n no longer fit idx, so the search starts again.
      break;
    }
    if (!clipped) {  // not a simple polygon: fan the rest
      for (std::size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {poly[idx[0]], poly[idx[i]], poly[idx[i + 1]]});
      return out;
    }
  }
  out.insert(out.end(), {poly[idx[0]], poly[idx[1]], poly[idx[2]]});
  return out;
}

Triangles stroke(const std::vector<Point>& path, double width, bool closed) {
  auto pts = cleaned(path, closed);
  std::size_t n = pts.size();
  if (n < 2 || width <= 0) return {};
  // Closing a two-point path would lay the same segment down twice.
  if (n == 2) closed = false;
  double half = width / 2;
  constexpr double miterLimit = 4;  // in half widths

  std::vector<Point> left(n), right(n);
  for (std::size_t i = 0; i < n; ++i) {
    bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
    Point nIn = hasIn ? normalFor(pts[(i + n - 1) % n], pts[i]) : Point{};
    Point nOut = hasOut ? normalFor(pts[i], pts[(i + 1) % n]) : Point{};
    Point off;
    if (!hasIn) {
      off = {nOut.x * half, nOut.y * half};
    } else if (!hasOut) {
      off = {nIn.x * half, nIn.y * half};
    } else {
      Point m{nIn.x + nOut.x, nIn.y + nOut.y};
      double len = std::hypot(m.x, m.y);
      if (len < kEps) {  // the path turns straight back
        off = {nIn.x * half, nIn.y * half};
      } else {
        m = {m.x / len, m.y / len};
        double cosHalf = m.x * nIn.x + m.y * nIn.y;
        // The offset grows as the turn sharpens so that both edges keep their width: a right-angle
        // turn has cosHalf 0.707 and reaches 1.41 half widths. The cap holds it at 4.
        double reach = half / std::max(cosHalf, 1 / miterLimit);
        off = {m.x * reach, m.y * reach};
      }
    }
    left[i] = {pts[i].x + off.x, pts[i].y + off.y};
    right[i] = {pts[i].x - off.x, pts[i].y - off.y};
  }

  Triangles out;
  std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    std::size_t j = (i + 1) % n;
    // Neighbouring segments share the left and right points of their joint, so no gap opens
    // between them.
    out.insert(out.end(), {left[i], right[i], right[j], left[i], right[j], left[j]});
  }
  return out;
}

std::optional<Edges> asRectangle(const Triangles& tris) {
  if (tris.size() != 6) return std::nullopt;
  // All comparisons here are exact, so a slightly turned rectangle is not accepted.
  Edges e{tris[0].x, tris[0].y, tris[0].x, tris[0].y};
  for (Point p : tris) {
    e.left = std::min(e.left, p.x), e.right = std::max(e.right, p.x);
    e.top = std::min(e.top, p.y), e.bottom = std::max(e.bottom, p.y);
  }
  if (e.left == e.right || e.top == e.bottom) return std::nullopt;
  // Each triangle has three distinct corners; the corner each leaves out must be opposite.
  int missing[2];
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
      Point p = tris[t * 3 + k];
      bool atLeft = p.x == e.left, atTop = p.y == e.top;
      if ((!atLeft && p.x != e.right) || (!atTop && p.y != e.bottom)) return std::nullopt;
      // Corners are bits: 0 top left, 1 top right, 2 bottom left, 3 bottom right. A repeated
      // corner leaves fewer than three bits set.
      seen |= 1 << ((atLeft ? 0 : 1) + (atTop ? 0 : 2));
    }
    if (std::popcount(static_cast<unsigned>(seen)) != 3) return std::nullopt;
    missing[t] = std::countr_zero(static_cast<unsigned>(~seen & 0xF));
  }
  // Opposite corners are 0 and 3 or 1 and 2, and both pairs XOR to 3. A rectangle from fillConvex
  // misses 2, then 1, and passes.
  if ((missing[0] ^ missing[1]) != 3) return std::nullopt;
  return e;
}

std::vector<Span> scanConvex(const std::vector<Point>& polygon, int w, int h) {
  std::vector<Span> out;
  if (polygon.size() < 3) return out;
  double top = polygon[0].y, bottom = polygon[0].y;
  for (Point p : polygon) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  // A row counts when its centre lies from top up to but not including bottom: 1.2 to 3.5 gives
  // rows 1 and 2. Shapes sharing an edge thus never both claim a row.
  int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5))), y1 = std::min(h, static_cast<int>(std::ceil(bottom - 0.5)));
  const std::size_t n = polygon.size();
  for (int y = y0; y < y1; ++y) {
    const double yc = y + 0.5;
    double left = INFINITY, right = -INFINITY;
    for (std::size_t i = 0; i < n; ++i) {
      Point a = polygon[i], b = polygon[(i + 1) % n];
      // This also skips horizontal edges, which would divide by zero below.
      if ((a.y <= yc) == (b.y <= yc)) continue;  // the edge does not cross this row's centre line
      double x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
      left = std::min(left, x), right = std::max(right, x);
    }
    if (left > right) continue;
    // The same centre rule for columns; x1 is exclusive, and clamping to w may leave nothing to
    // add.
    int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5))), x1 = std::min(w, static_cast<int>(std::ceil(right - 0.5)));
    if (x1 > x0) out.push_back({y, x0, x1});
  }
  return out;
}

std::vector<Point> transformed(const std::vector<Point>& points, const stage::Matrix& m) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (Point p : points) out.push_back(m.apply(p));
  return out;
}

// The square root of the area factor, so scales of 2 and 8 give 4 and mirroring makes no
// difference.
double scaleOf(const stage::Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

Fit Fit::exact(int stageW, int stageH, int outW, int outH) {
  // An empty stage gets a default Fit instead of a division by zero.
  if (stageW <= 0 || stageH <= 0) return {};
  return {static_cast<double>(outW) / stageW, static_cast<double>(outH) / stageH};
}

}  // namespace frontend

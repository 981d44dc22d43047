#include "frontend/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace frontend {
namespace {

double area(const Triangles& t) {
  double sum = 0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3)
    sum += std::abs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 1].y - t[i].y) * (t[i + 2].x - t[i].x)) / 2;
  return sum;
}

bool covers(const Triangles& t, Point p) {
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    auto side = [&](Point a, Point b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    double d1 = side(t[i], t[i + 1]), d2 = side(t[i + 1], t[i + 2]), d3 = side(t[i + 2], t[i]);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

struct PolygonCase {
  const char* name;
  std::vector<Point> points;
  double area;
  Point outside;  // a point inside the hull but outside the polygon (or far away for convex ones)
};

class FillPolygon : public testing::TestWithParam<PolygonCase> {};

TEST_P(FillPolygon, CoversExactlyThePolygon) {
  const auto& c = GetParam();
  Triangles t = fillPolygon(c.points);
  EXPECT_NEAR(area(t), c.area, 1e-9);
  EXPECT_FALSE(covers(t, c.outside));
  // The same shape wound the other way fills the same area.
  std::vector<Point> reversed(c.points.rbegin(), c.points.rend());
  EXPECT_NEAR(area(fillPolygon(reversed)), c.area, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FillPolygon,
    testing::Values(PolygonCase{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, {20, 20}},
                    PolygonCase{"closedSquare", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 100, {20, 20}},
                    PolygonCase{"lShape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 64, {7, 7}},
                    PolygonCase{"arrow", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}, 35, {1, 5}},
                    PolygonCase{"star", {{5, 0}, {6, 4}, {10, 5}, {6, 6}, {5, 10}, {4, 6}, {0, 5}, {4, 4}}, 20, {8, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fill, DegeneratePolygonsGiveNothing) {
  EXPECT_TRUE(fillPolygon({}).empty());
  EXPECT_TRUE(fillPolygon({{1, 1}, {2, 2}}).empty());
  EXPECT_TRUE(fillConvex({{1, 1}, {1, 1}, {1, 1}}).empty());
}

TEST(Fill, RoundRectAndEllipseHaveTheirArea) {
  // Curves are chords, so areas come out a little short.
  auto close = [](double got, double want) { return got <= want && got > want * 0.99; };
  EXPECT_PRED2(close, area(fillConvex(ellipseOutline(0, 0, 20, 10))), M_PI * 10 * 5);
  // Corners of 5 take (4 - pi) * 25 from a 40 x 20 box.
  EXPECT_PRED2(close, area(fillConvex(roundRectOutline(0, 0, 40, 20, 5))), 800 - (4 - M_PI) * 25);
  // A radius beyond half the short side is clamped: the shape is a stadium, never inside out.
  EXPECT_PRED2(close, area(fillConvex(roundRectOutline(0, 0, 40, 20, 50))), 20 * 20 + M_PI * 100);
}

struct StrokeCase {
  const char* name;
  std::vector<Point> path;
  double width;
  bool closed;
  double area;
};

class Stroke : public testing::TestWithParam<StrokeCase> {};

TEST_P(Stroke, HasTheAreaOfItsBand) {
  const auto& c = GetParam();
  EXPECT_NEAR(area(stroke(c.path, c.width, c.closed)), c.area, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Stroke,
    testing::Values(StrokeCase{"segment", {{0, 0}, {10, 0}}, 2, false, 20},
                    StrokeCase{"diagonal", {{0, 0}, {3, 4}}, 1, false, 5},
                    // Mitred corners: the band is exactly the outer square less the inner one.
                    StrokeCase{"squareOutline", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, true, 144 - 64},
                    StrokeCase{"elbow", {{0, 0}, {10, 0}, {10, 10}}, 2, false, 40},
                    StrokeCase{"zeroWidth", {{0, 0}, {10, 0}}, 0, false, 0},
                    StrokeCase{"onePoint", {{3, 3}, {3, 3}}, 4, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stroke, SharpTurnStaysNearThePath) {
  // A hairpin: the mitre is limited, so no point flies off far from the corner.
  for (Point p : stroke({{0, 0}, {10, 0}, {0, 0.5}}, 2, false)) EXPECT_LT(std::hypot(p.x - 5, p.y), 10.0);
}

struct RectangleCase {
  const char* name;
  Triangles tris;
  bool isRectangle;
};

class AsRectangle : public testing::TestWithParam<RectangleCase> {};

TEST_P(AsRectangle, TellsTrianglesThatExactlyCoverAnUnturnedRectangle) {
  const auto& c = GetParam();
  auto r = asRectangle(c.tris);
  ASSERT_EQ(r.has_value(), c.isRectangle);
  if (r) {
    EXPECT_DOUBLE_EQ(r->left, 1);
    EXPECT_DOUBLE_EQ(r->top, 2);
    EXPECT_DOUBLE_EQ(r->right, 11);
    EXPECT_DOUBLE_EQ(r->bottom, 7);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, AsRectangle,
    testing::Values(RectangleCase{"fan", fillConvex(rectOutline(1, 2, 10, 5)), true},
                    RectangleCase{"stroke", stroke({{1, 4.5}, {11, 4.5}}, 5, false), true},
                    // Two halves on different diagonals overlap and leave a corner bare.
                    RectangleCase{"overlapping", {{1, 2}, {11, 2}, {11, 7}, {11, 2}, {11, 7}, {1, 7}}, false},
                    RectangleCase{"turned", stroke({{0, 0}, {10, 10}}, 2, false), false},
                    RectangleCase{"triangle", {{1, 2}, {11, 2}, {11, 7}}, false},
                    RectangleCase{"flat", fillConvex(rectOutline(1, 2, 10, 0)), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each pixel of a convex shape's rows has its centre inside the shape, and each pixel centre inside
// is in a row: compared with a point-in-polygon test at every pixel centre.
TEST(ScanConvex, HoldsExactlyThePixelsWhoseCentresAreInside) {
  const std::vector<Point> shapes[] = {
      roundRectOutline(2.3, 1.7, 40.2, 20.9, 6),
      ellipseOutline(-5, 3, 30, 18),  // partly outside the 40 × 30 area
      {{20, 0.5}, {39.5, 15}, {20, 29.5}, {0.5, 15}},
      transformed(rectOutline(10, 5, 12, 8), {0.8, 0.6, -0.6, 0.8, 12, 3}),
  };
  for (const auto& shape : shapes) {
    std::vector<std::vector<bool>> scanned(30, std::vector<bool>(40, false));
    for (const Span& s : scanConvex(shape, 40, 30))
      for (int x = s.x0; x < s.x1; ++x) scanned[s.y][x] = true;
    int inside = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        double cx = x + 0.5, cy = y + 0.5;
        bool in = false;
        for (std::size_t a = 0, b = shape.size() - 1; a < shape.size(); b = a++)
          if ((shape[a].y > cy) != (shape[b].y > cy) &&
              cx < (shape[b].x - shape[a].x) * (cy - shape[a].y) / (shape[b].y - shape[a].y) + shape[a].x)
            in = !in;
        inside += in;
        EXPECT_EQ(scanned[y][x], in) << x << "," << y;
      }
    EXPECT_GT(inside, 20);
  }
}

}  // namespace
}  // namespace frontend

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

}  // namespace
}  // namespace frontend

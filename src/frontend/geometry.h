#pragma once
// Shape outlines and their tessellation into triangles, in whatever coordinates the points are given.
#include <optional>
#include <vector>

#include "stage/display.h"
#include "stage/symbol.h"

namespace frontend {

using stage::Point;

// A triangle list: every three points make one triangle.
using Triangles = std::vector<Point>;

std::vector<Point> rectOutline(double x, double y, double w, double h);
// Corners of `radius`, clamped to half the shorter side.
std::vector<Point> roundRectOutline(double x, double y, double w, double h, double radius);
std::vector<Point> ellipseOutline(double x, double y, double w, double h);

// A convex polygon as a fan from its first point.
Triangles fillConvex(const std::vector<Point>& polygon);
// A simple polygon, convex or concave, by ear clipping; a self-crossing one falls back to a fan.
Triangles fillPolygon(const std::vector<Point>& polygon);
// A line of `width` centred on the path, with mitred joins (limited at sharp corners).
Triangles stroke(const std::vector<Point>& path, double width, bool closed);

// When the triangles are exactly an unturned rectangle (two halves of it on one diagonal), its
// corners: left, top, right, bottom.
struct Edges {
  double left, top, right, bottom;
};
std::optional<Edges> asRectangle(const Triangles& tris);

// One row of pixels: x0 .. x1 - 1 of row y.
struct Span {
  int y, x0, x1;
};
// The pixels of a convex polygon, row by row: those whose centres lie inside it (a centre on a
// left or top edge counts, on a right or bottom edge not), within 0 .. w × 0 .. h.
std::vector<Span> scanConvex(const std::vector<Point>& polygon, int w, int h);

std::vector<Point> transformed(const std::vector<Point>& points, const stage::Matrix& m);

// How much the matrix scales lengths on average.
double scaleOf(const stage::Matrix& m);

// The window is filled with the stage exactly: each axis stretched on its own, from the top left.
struct Fit {
  double scaleX = 1, scaleY = 1;

  static Fit exact(int stageW, int stageH, int outW, int outH);
  stage::Point toStage(double outX, double outY) const { return {outX / scaleX, outY / scaleY}; }
  stage::Point toOutput(stage::Point p) const { return {p.x * scaleX, p.y * scaleY}; }
  stage::Matrix matrix() const { return {scaleX, 0, 0, scaleY, 0, 0}; }
};

}  // namespace frontend

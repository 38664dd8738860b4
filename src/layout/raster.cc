/*
 * Paints filled areas, lines and stretched pictures into a Picture, and builds the outlines of
 * ellipses, arcs and rounded rectangles. The outline functions only return points; a caller passes
 * these to Fill or Stroke. Fill works row by row from the edges that cross each row's centre line,
 * and Stroke hands its wider lines to Fill. Fill, Stroke and Draw add to work_ as they go, and
 * nothing here resets it or stops at a limit.
 */
#include "layout/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lexora::layout {

namespace {

// Past this many points an ellipse looks no rounder.
constexpr int kMostEllipsePoints = 720;

// About one point for every two pixels around a circle of the larger radius, within 8 to 720: a
// radius of 10 gives 62.8 / 2, so 31 points.
int Steps(double rx, double ry) {
  double around = 2 * std::numbers::pi * std::max(std::abs(rx), std::abs(ry));
  return std::clamp(static_cast<int>(around / 2), 8, kMostEllipsePoints);
}

// Narrows [*from, *to] to the part of the line a + t·(dx, dy) that lies
// within a pixel of the box 0..width × 0..height; false when none does.
bool ClipToBox(Point a, double dx, double dy, int width, int height,
               double* from, double* to) {
  // Distances from the start to the box's sides, each side moved out by a pixel. With a.x = -50,
  // dx = 200 and width 100 they are 49 and 151, so t is narrowed to 0.245 to 0.755.
  const double lows[] = {-1 - a.x, -1 - a.y};
  const double highs[] = {width + 1 - a.x, height + 1 - a.y};
  const double steps[] = {dx, dy};
  for (int axis = 0; axis < 2; ++axis) {
    double d = steps[axis];
    if (d == 0) {
      // With no movement along this axis the line lies wholly within its limits or wholly outside,
      // and there is nothing to divide by.
      if (lows[axis] > 0 || highs[axis] < 0) return false;
      continue;
    }
    double t0 = lows[axis] / d, t1 = highs[axis] / d;
    // A line running towards smaller coordinates meets the high side first.
    if (t0 > t1) std::swap(t0, t1);
    *from = std::max(*from, t0);
    *to = std::min(*to, t1);
  }
  return *from <= *to;
}

}  // namespace

void Raster::Set(int x, int y, Pixel colour) {
  // Pixels outside are dropped, which Stroke relies on: its clipped lines may still step slightly
  // past the picture.
  if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
  picture_.at(x, y) = colour;
}

void Raster::Fill(const std::vector<Polygon>& polygons, FillRule rule,
                  const Paint& paint) {
  struct Edge {
    double x0, y0, x1, y1;
    int direction;
  };
  std::vector<Edge> edges;
  double top = picture_.height, bottom = 0;
  for (const Polygon& polygon : polygons) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      Point a = polygon[i];
      Point b = polygon[(i + 1) % polygon.size()];
      // Level edges never cross a row's centre line and would divide by zero in the slope below.
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
          !std::isfinite(b.y) || a.y == b.y) {
        continue;
      }
      // The direction is kept before the swap, because the winding rule needs it once every edge
      // runs downwards.
      int direction = a.y < b.y ? 1 : -1;
      if (a.y > b.y) std::swap(a, b);
      edges.push_back({a.x, a.y, b.x, b.y, direction});
      top = std::min(top, a.y);
      bottom = std::max(bottom, b.y);
    }
  }
  if (edges.empty()) return;
  int first = std::max(0, static_cast<int>(std::floor(top)));
  int last = std::min(picture_.height - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<std::pair<double, int>> crossings;
  for (int y = first; y <= last; ++y) {
    double cy = y + 0.5;
    // Every edge is counted on each row, crossed or not, since the loop looks at all of them.
    work_ += static_cast<int64_t>(edges.size());
    crossings.clear();
    for (const Edge& e : edges) {
      // The lower end is left out so that a corner shared by two edges counts once: at cy = 2.5,
      // of edges 0 to 2.5 and 2.5 to 5 only the second crosses.
      if (cy < e.y0 || cy >= e.y1) continue;
      double x = e.x0 + (cy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
      crossings.emplace_back(x, e.direction);
    }
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].second;
      // Alternate fills every other gap, winding each gap where the directions do not cancel. For
      // crossings of +1, +1, -1, -1 the first rule leaves the middle gap empty and the second
      // fills all three.
      bool inside = rule == FillRule::kAlternate ? (i % 2 == 0) : winding != 0;
      if (!inside) continue;
      // Pixels whose centres lie between the two crossings.
      double from = std::max(0.0, std::ceil(crossings[i].first - 0.5));
      // The right end is excluded: crossings at 2.3 and 5.5 give 2 and 5, so pixels 2, 3 and 4 are
      // painted. A centre exactly on a border thus goes to the shape on its right, and neighbours
      // do not both paint it.
      double to = std::min<double>(picture_.width,
                                   std::ceil(crossings[i + 1].first - 0.5));
      work_ += std::max(0, static_cast<int>(to) - static_cast<int>(from));
      for (int x = static_cast<int>(from); x < static_cast<int>(to); ++x) {
        Pixel p = paint(x, y);
        if ((p >> 24) != 0) picture_.at(x, y) = p;
      }
    }
  }
}

void Raster::Stroke(const Polygon& points, bool closed, double width,
                    Pixel colour) {
  if (points.empty()) return;
  size_t segments = closed ? points.size() : points.size() - 1;
  if (width <= 1.5) {
    for (size_t i = 0; i < segments; ++i) {
      Point a = points[i];
      Point b = points[(i + 1) % points.size()];
      double dx = b.x - a.x, dy = b.y - a.y;
      // Steps follow the longer axis, so each moves at most one pixel and leaves no gap: (0, 0) to
      // (10, 4) takes steps 0 to 10.
      double length = std::max(std::abs(dx), std::abs(dy));
      if (!std::isfinite(length)) continue;
      // Only the part of the line inside the picture is stepped along, so
      // that a line however long costs at most the picture's size.
      double from = 0, to = 1;
      if (!ClipToBox(a, dx, dy, picture_.width, picture_.height, &from, &to)) {
        continue;
      }
      // Rounded outwards to whole steps, so that clipping does not drop a pixel at the picture's
      // border.
      int64_t first = static_cast<int64_t>(std::floor(from * length));
      int64_t last = static_cast<int64_t>(std::ceil(to * length));
      work_ += last - first + 1;
      for (int64_t s = first; s <= last; ++s) {
        // A segment of no length has the single step 0 and paints one dot.
        double t = length == 0 ? 0 : static_cast<double>(s) / length;
        Set(static_cast<int>(std::floor(a.x + dx * t)),
            static_cast<int>(std::floor(a.y + dy * t)), colour);
      }
    }
    // A lone point that is not closed has no segments, so its dot is painted here.
    if (points.size() == 1) {
      Set(static_cast<int>(std::floor(points[0].x)),
          static_cast<int>(std::floor(points[0].y)), colour);
    }
    return;
  }
  // A wide line is a rectangle along each segment, with a square at each
  // point so that the segments join without notches.
  double half = width / 2;
  std::vector<Polygon> shapes;
  for (size_t i = 0; i < segments; ++i) {
    Point a = points[i];
    Point b = points[(i + 1) % points.size()];
    double dx = b.x - a.x, dy = b.y - a.y;
    double length = std::hypot(dx, dy);
    // A segment without length has no direction to set a side vector from.
    if (length == 0 || !std::isfinite(length)) continue;
    // The side vector is half the width long, at right angles to the segment: (0, 0) to (10, 0) at
    // width 4 gives (0, 2), so the corners lie at y = 2 and y = -2.
    double nx = -dy / length * half, ny = dx / length * half;
    shapes.push_back({{a.x + nx, a.y + ny},
                      {b.x + nx, b.y + ny},
                      {b.x - nx, b.y - ny},
                      {a.x - nx, a.y - ny}});
  }
  for (const Point& p : points) {
    shapes.push_back({{p.x - half, p.y - half},
                      {p.x + half, p.y - half},
                      {p.x + half, p.y + half},
                      {p.x - half, p.y + half}});
  }
  Fill(shapes, FillRule::kWinding, [colour](int, int) { return colour; });
}

// Goes over the target pixels, not the source's, and looks up the source pixel under each centre,
// so enlarging leaves no holes. With x = 4, width = -4 and a source 4 wide, target pixel 0 gives
// -3.5 / -4 * 4 = 3.5 and takes column 3, which is the mirroring.
void Raster::Draw(const Picture& source, double x, double y, double width,
                  double height) {
  if (source.width == 0 || source.height == 0 || width == 0 || height == 0) {
    return;
  }
  double left = std::min(x, x + width), right = std::max(x, x + width);
  double top = std::min(y, y + height), bottom = std::max(y, y + height);
  int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5)));
  int x1 = std::min<double>(picture_.width, std::ceil(right - 0.5));
  int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
  int y1 = std::min<double>(picture_.height, std::ceil(bottom - 0.5));
  for (int py = y0; py < y1; ++py) {
    int sy = static_cast<int>((py + 0.5 - y) / height * source.height);
    // Keeps a position that rounding puts on the far edge inside the source, as at() checks no
    // bounds.
    sy = std::clamp(sy, 0, source.height - 1);
    work_ += std::max(0, x1 - x0);
    for (int px = x0; px < x1; ++px) {
      int sx = static_cast<int>((px + 0.5 - x) / width * source.width);
      sx = std::clamp(sx, 0, source.width - 1);
      Pixel p = source.at(sx, sy);
      if ((p >> 24) != 0) picture_.at(px, py) = p;
    }
  }
}

// The first point is not repeated at the end: Fill joins last to first by itself, while Stroke
// does so only when closed.
Polygon EllipsePoints(double left, double top, double right, double bottom) {
  double cx = (left + right) / 2, cy = (top + bottom) / 2;
  double rx = (right - left) / 2, ry = (bottom - top) / 2;
  int steps = Steps(rx, ry);
  Polygon points;
  for (int i = 0; i < steps; ++i) {
    double a = 2 * std::numbers::pi * i / steps;
    points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return points;
}

Polygon ArcPoints(double left, double top, double right, double bottom,
                  Point start, Point end) {
  double cx = (left + right) / 2, cy = (top + bottom) / 2;
  double rx = std::abs(right - left) / 2, ry = std::abs(bottom - top) / 2;
  // Angles as the eye sees them: counter-clockwise on a screen whose y
  // grows downwards.
  double from = std::atan2(-(start.y - cy), start.x - cx);
  double to = std::atan2(-(end.y - cy), end.x - cx);
  // The end must lie after the start: from 90 to 0 degrees becomes 90 to 360, a sweep of 270.
  // Equal angles give the whole ellipse.
  if (to <= from) to += 2 * std::numbers::pi;
  // The arc's share of the full ellipse's steps, at least two: half of one with 31 steps gets 15.
  int steps = std::max(2, static_cast<int>(Steps(rx, ry) * (to - from) /
                                           (2 * std::numbers::pi)));
  Polygon points;
  // Both ends are included, so the arc has one point more than steps.
  for (int i = 0; i <= steps; ++i) {
    double a = from + (to - from) * i / steps;
    points.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
  return points;
}

Polygon RoundRectPoints(double left, double top, double right, double bottom,
                        double corner_width, double corner_height) {
  // Held to half the side so that two corners cannot overlap: a corner width of 30 on a box 20
  // wide gives a radius of 10.
  double rx = std::min(std::abs(corner_width) / 2, std::abs(right - left) / 2);
  double ry = std::min(std::abs(corner_height) / 2, std::abs(bottom - top) / 2);
  int quarter = std::max(2, Steps(rx, ry) / 4);
  struct Corner {
    double cx, cy, angle;
  };
  // Clockwise on the screen from the top right, each angle being where that quarter starts. This
  // order matters: the straight sides come only from joining one quarter's last point to the next
  // one's first.
  const Corner corners[] = {{right - rx, top + ry, -std::numbers::pi / 2},
                            {right - rx, bottom - ry, 0},
                            {left + rx, bottom - ry, std::numbers::pi / 2},
                            {left + rx, top + ry, std::numbers::pi}};
  Polygon points;
  for (const Corner& c : corners) {
    for (int i = 0; i <= quarter; ++i) {
      double a = c.angle + std::numbers::pi / 2 * i / quarter;
      points.push_back({c.cx + rx * std::cos(a), c.cy + ry * std::sin(a)});
    }
  }
  return points;
}

}  // namespace lexora::layout

#ifndef LEXORA_LAYOUT_RASTER_H_
#define LEXORA_LAYOUT_RASTER_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "layout/picture.h"

namespace lexora::layout {

struct Point {
  double x = 0;
  double y = 0;
};
using Polygon = std::vector<Point>;

// What a filled shape paints each pixel with; alpha 0 leaves it as it is.
using Paint = std::function<Pixel(int x, int y)>;

enum class FillRule { kAlternate, kWinding };

// Draws shapes of pixel coordinates into a picture, every pixel whole (no
// smoothing): a pixel is inside when its centre is.
class Raster {
 public:
  explicit Raster(Picture* picture) : picture_(*picture) {}

  // Fills the area the polygons enclose together, by the rule.
  void Fill(const std::vector<Polygon>& polygons, FillRule rule,
            const Paint& paint);
  // Strokes the lines from point to point (and back to the first when
  // `closed`) `width` pixels wide, at least one.
  void Stroke(const Polygon& points, bool closed, double width, Pixel colour);
  void Set(int x, int y, Pixel colour);
  // Copies `source` into the rectangle (x, y, width, height), stretched,
  // nearest pixel; negative sides mirror it.
  void Draw(const Picture& source, double x, double y, double width,
            double height);

  // How much drawing was done: edges passed over a row, pixels stepped or
  // copied. A caller drawing what a file says bounds its time with it.
  int64_t work() const { return work_; }

 private:
  Picture& picture_;
  int64_t work_ = 0;
};

// The points of an ellipse in the box from (left, top) to (right, bottom),
// fine enough for its size.
Polygon EllipsePoints(double left, double top, double right, double bottom);
// The part of that ellipse from the ray towards `start` counter-clockwise
// to the ray towards `end` (as the screen shows it, y growing downwards).
Polygon ArcPoints(double left, double top, double right, double bottom,
                  Point start, Point end);
// A rectangle whose corners are quarters of an ellipse of the given size.
Polygon RoundRectPoints(double left, double top, double right, double bottom,
                        double corner_width, double corner_height);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_RASTER_H_

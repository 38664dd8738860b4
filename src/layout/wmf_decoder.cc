/*
 * Plays a Windows metafile into one picture by carrying out its records in order. DecodeWmf checks
 * the headers, takes the window in logical units from the placeable header or else from
 * FindWindow, sizes the picture by it and gives the records to a Player. The Player holds the
 * drawing state, a stack of saved states and the object table; Map turns logical coordinates into
 * pixels, and Shape and Blit draw with them. A damaged record, or one that is not supported, fails
 * the whole decode. The picture starts as zero pixels, which count as not drawn.
 */
#include "layout/wmf_decoder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "layout/byte_reader.h"
#include "layout/dib_decoder.h"
#include "layout/raster.h"

namespace lexora::layout {

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
// Two units are in use: kHeaderWords counts 16-bit words, as the file does, while the other two
// sizes are in bytes.
constexpr uint64_t kPlaceableSize = 22;
constexpr uint64_t kHeaderWords = 9;
constexpr uint64_t kRecordHeader = 6;

enum Function : uint16_t {
  kEof = 0x0000,
  kSaveDc = 0x001E,
  kRealizePalette = 0x0035,
  kSetPalEntries = 0x0037,
  kCreatePalette = 0x00F7,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetRop2 = 0x0104,
  kSetRelAbs = 0x0105,
  kSetPolyFillMode = 0x0106,
  kSetStretchBltMode = 0x0107,
  kSetTextCharExtra = 0x0108,
  kRestoreDc = 0x0127,
  kSelectClipRegion = 0x012C,
  kSelectObject = 0x012D,
  kSetTextAlign = 0x012E,
  kResizePalette = 0x0139,
  kDibCreatePatternBrush = 0x0142,
  kSetLayout = 0x0149,
  kDeleteObject = 0x01F0,
  kCreatePatternBrush = 0x01F9,
  kSetBkColor = 0x0201,
  kSetTextColor = 0x0209,
  kSetTextJustification = 0x020A,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSetViewportOrg = 0x020D,
  kSetViewportExt = 0x020E,
  kOffsetWindowOrg = 0x020F,
  kOffsetViewportOrg = 0x0211,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kOffsetClipRgn = 0x0220,
  kSetMapperFlags = 0x0231,
  kSelectPalette = 0x0234,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kScaleWindowExt = 0x0410,
  kScaleViewportExt = 0x0412,
  kExcludeClipRect = 0x0415,
  kIntersectClipRect = 0x0416,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kSetPixel = 0x041F,
  kAnimatePalette = 0x0436,
  kPolyPolygon = 0x0538,
  kRoundRect = 0x061C,
  kPatBlt = 0x061D,
  kEscape = 0x0626,
  kCreateRegion = 0x06FF,
  kArc = 0x0817,
  kPie = 0x081A,
  kChord = 0x0830,
  kDibBitBlt = 0x0940,
  kDibStretchBlt = 0x0B41,
  kStretchDib = 0x0F43,
};

// Raster operations of the blits that are drawn.
constexpr uint32_t kSrcCopy = 0x00CC0020;
constexpr uint32_t kSrcAnd = 0x008800C6;
constexpr uint32_t kSrcPaint = 0x00EE0086;
constexpr uint32_t kSrcInvert = 0x00660046;
constexpr uint32_t kPatCopy = 0x00F00021;
constexpr uint32_t kBlackness = 0x00000042;
constexpr uint32_t kWhiteness = 0x00FF0062;

constexpr uint16_t kPenNull = 5;
constexpr uint16_t kBrushSolid = 0;
constexpr uint16_t kBrushNull = 1;
constexpr uint16_t kBrushHatched = 2;
constexpr int16_t kOpaqueBackground = 2;
constexpr int16_t kWindingFill = 2;
constexpr int kHatchSpacing = 8;

struct Pen {
  bool visible = true;
  double width = 0;  // logical units; 0 is one pixel
  Pixel colour = kBlack;
};

// kPattern keeps no bitmap; it marks a brush whose filled shapes Play refuses.
struct Brush {
  enum Kind { kSolid, kNone, kHatched, kPattern } kind = kSolid;
  Pixel colour = kWhite;
  int hatch = 0;
};

// One slot of the object table. kOther stands for fonts, palettes and regions: they draw nothing
// here but must take a slot, because later records name objects by their index.
struct Object {
  enum Kind { kEmpty, kPen, kBrush, kOther } kind = kEmpty;
  Pen pen;
  Brush brush;
};

// All that SaveDc stores and RestoreDc brings back; the object table is not part of it. Pen and
// brush are copies, so deleting a selected object does not change the drawing. The window sides
// must not be zero, since Map divides by them, but may be negative, which flips the axis.
struct State {
  Pen pen;
  Brush brush;
  double window_x = 0, window_y = 0;
  double window_width = 1, window_height = 1;
  FillRule fill_rule = FillRule::kAlternate;
  Pixel background = kWhite;
  bool opaque_background = true;
  Point position;
  // Device pixels outside it are left alone; none: the whole picture.
  std::optional<std::array<double, 4>> clip;
};

// Red is in the lowest byte: 0x000000FF is pure red.
Pixel ColourRef(uint32_t ref) {
  return Rgb(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

// Tests device pixels, so the hatch keeps its 8-pixel spacing at any scale and lines up between
// neighbouring shapes.
bool HatchHit(int hatch, int x, int y) {
  switch (hatch) {
    case 0:
      return y % kHatchSpacing == 0;
    case 1:
      return x % kHatchSpacing == 0;
    case 2:
      // The added 2^20 is a multiple of 8, so it keeps the difference positive without moving the
      // lines.
      return (x - y + (1 << 20)) % kHatchSpacing == 0;
    case 3:
      return (x + y) % kHatchSpacing == 0;
    case 4:
      return x % kHatchSpacing == 0 || y % kHatchSpacing == 0;
    default:
      return (x - y + (1 << 20)) % kHatchSpacing == 0 ||
             (x + y) % kHatchSpacing == 0;
  }
}

// Holds references to the reader and the picture, which must both outlive it, and carries state
// from one record to the next, so the records must be played in file order.
class Player {
 public:
  Player(ByteReader& in, Picture* picture)
      : in_(in), picture_(*picture), raster_(picture) {}

  // To be called before the first record: the table does not grow later, and Add fails when it has
  // no empty slot.
  void SetObjectCount(int count) { objects_.assign(count, Object{}); }
  // The drawing done so far, that on layers included.
  int64_t work() const { return raster_.work() + layer_work_; }
  State& state() { return state_; }

  // Plays one record; false when it is one that is not drawn, or damaged.
  bool Play(uint16_t function, uint64_t at, uint64_t words);

 private:
  // The index counts 16-bit words after the record header. Nothing is checked here, so HasParams
  // must have passed for the words read.
  int16_t Param(int i) { return in_.S16(params_ + 2 * i); }
  uint16_t UParam(int i) { return in_.U16(params_ + 2 * i); }
  // The low word comes first, and the value takes up parameters i and i + 1.
  uint32_t Param32(int i) {
    return in_.U16(params_ + 2 * i) |
           (static_cast<uint32_t>(in_.U16(params_ + 2 * i + 2)) << 16);
  }
  bool HasParams(int n) const {
    return param_words_ >= static_cast<uint64_t>(n);
  }

  // Stretches the window over the whole picture. With window_x 100, a window width of 400 and a
  // picture 200 pixels wide, x = 300 maps to 200 * 200 / 400 = 100. A negative window side mirrors
  // that axis.
  Point Map(double x, double y) const {
    return {(x - state_.window_x) * picture_.width / state_.window_width,
            (y - state_.window_y) * picture_.height / state_.window_height};
  }
  // Only the horizontal scale counts. abs() allows for a flipped window, and the lower bound makes
  // a width of 0, or a thin pen scaled down, one pixel wide.
  double PenWidth() const {
    double w =
        state_.pen.width * std::abs(picture_.width / state_.window_width);
    return std::max(1.0, w);
  }
  Paint BrushPaint() const;
  bool Add(const Object& object);
  // Fills the shapes with the brush and outlines them with the pen.
  void Shape(const std::vector<Polygon>& fill,
             const std::vector<Polygon>& outline, bool filled);
  Polygon Points(uint64_t at, int count);
  void Box(int first, double* l, double* t, double* r, double* b);
  bool Blit(uint32_t rop, double x, double y, double w, double h,
            std::span<const uint8_t> dib, int sx, int sy, int sw, int sh);
  bool Clipped(int x, int y) const;

  ByteReader& in_;
  Picture& picture_;
  Raster raster_;
  State state_;
  std::vector<State> saved_;
  std::vector<Object> objects_;
  int64_t layer_work_ = 0;
  uint64_t params_ = 0;
  uint64_t param_words_ = 0;
};

bool Player::Clipped(int x, int y) const {
  if (!state_.clip) return false;
  const auto& c = *state_.clip;
  // A pixel is judged by its centre, and the right and bottom edges are outside: a clip from 10 to
  // 20 keeps pixels 10 to 19. A clip with no area hides everything.
  return x + 0.5 < c[0] || x + 0.5 >= c[2] || y + 0.5 < c[1] || y + 0.5 >= c[3];
}

Paint Player::BrushPaint() const {
  // The brush, background and clip are copied into the returned function, so it does not depend on
  // the Player's later state.
  Brush brush = state_.brush;
  // Zero is a pixel with no opacity, so with a transparent background the gaps of a hatch leave
  // the picture as it was.
  Pixel background = state_.opaque_background ? state_.background : 0;
  auto clip = state_.clip;
  auto clipped = [clip](int x, int y) {
    if (!clip) return false;
    return x + 0.5 < (*clip)[0] || x + 0.5 >= (*clip)[2] ||
           y + 0.5 < (*clip)[1] || y + 0.5 >= (*clip)[3];
  };
  return [brush, background, clipped](int x, int y) -> Pixel {
    if (clipped(x, y)) return 0;
    if (brush.kind == Brush::kHatched) {
      return HatchHit(brush.hatch, x, y) ? brush.colour : background;
    }
    return brush.colour;
  };
}

// Puts the object in the lowest empty slot. The file does not store the index but counts on this
// rule, so a slot freed by kDeleteObject must be the next one used if it is the lowest.
bool Player::Add(const Object& object) {
  for (Object& slot : objects_) {
    if (slot.kind == Object::kEmpty) {
      slot = object;
      return true;
    }
  }
  return false;  // more objects than the header said
}

Polygon Player::Points(uint64_t at, int count) {
  Polygon points;
  for (int i = 0; i < count; ++i) {
    // Each point takes 4 bytes, x before y, the reverse of the order in the single-point records.
    points.push_back(Map(in_.S16(at + 4 * i), in_.S16(at + 4 * i + 2)));
  }
  return points;
}

void Player::Box(int first, double* l, double* t, double* r, double* b) {
  // Rectangles are stored bottom, right, top, left.
  Point a = Map(Param(first + 3), Param(first + 2));
  // Min and max put the corners in order, since a negative window side or swapped corners in the
  // file would turn the box round.
  Point c = Map(Param(first + 1), Param(first));
  *l = std::min(a.x, c.x);
  *r = std::max(a.x, c.x);
  *t = std::min(a.y, c.y);
  *b = std::max(a.y, c.y);
}

void Player::Shape(const std::vector<Polygon>& fill,
                   const std::vector<Polygon>& outline, bool filled) {
  // The fill comes before the outline, so the pen stays visible on top. Clipping of the fill is
  // done inside BrushPaint.
  if (filled && state_.brush.kind != Brush::kNone) {
    raster_.Fill(fill, state_.fill_rule, BrushPaint());
  }
  if (!state_.pen.visible) return;
  // A line through pixel centres: device point (x, y) is the pixel whose
  // centre is (x + 0.5, y + 0.5).
  Picture stroke;
  for (const Polygon& shape : outline) {
    Polygon shifted = shape;
    for (Point& p : shifted) {
      p.x += 0.5;
      p.y += 0.5;
    }
    // Stroke takes a single colour, not a function asked for each pixel, so a clip cannot be
    // applied while it draws.
    if (!state_.clip) {
      raster_.Stroke(shifted, filled, PenWidth(), state_.pen.colour);
      continue;
    }
    // Clipped: stroke onto a clear copy, then keep what lies inside.
    Picture layer;
    NewPicture(picture_.width, picture_.height, 0, &layer);
    Raster raster(&layer);
    raster.Stroke(shifted, filled, PenWidth(), state_.pen.colour);
    // The size of the layer is counted as well, because clearing and scanning it costs time even
    // for a short line.
    layer_work_ += raster.work() + static_cast<int64_t>(layer.pixels.size());
    for (int y = 0; y < layer.height; ++y) {
      for (int x = 0; x < layer.width; ++x) {
        Pixel p = layer.at(x, y);
        // Zero opacity marks layer pixels the stroke did not touch; copying them would erase the
        // picture.
        if ((p >> 24) != 0 && !Clipped(x, y)) picture_.at(x, y) = p;
      }
    }
  }
}

// Decodes the bitmap, cuts out the source part, scales it onto an empty layer the size of the
// picture and then combines that layer with the picture by `rop`. The target is in device pixels,
// and w or h is negative when the mapping flips that axis. Returns false if the bitmap cannot be
// decoded.
bool Player::Blit(uint32_t rop, double x, double y, double w, double h,
                  std::span<const uint8_t> dib, int sx, int sy, int sw,
                  int sh) {
  Picture bitmap;
  if (DecodeDib(dib, {}, &bitmap) != PictureError::kNone) return false;
  // The source rectangle counts rows from the bitmap's bottom.
  int top = bitmap.height - (sy + sh);
  Picture part;
  // A source part that is empty or reaches outside the bitmap is replaced by the whole bitmap. For
  // one that fits, a bitmap 100 rows high with sy = 10 and sh = 20 gives top = 70, the rows 70 to
  // 89 from the top.
  if (sx < 0 || top < 0 || sw <= 0 || sh <= 0 || sx + sw > bitmap.width ||
      top + sh > bitmap.height) {
    part = std::move(bitmap);
  } else if (!NewPicture(sw, sh, 0, &part)) {
    return false;
  } else {
    for (int r = 0; r < sh; ++r) {
      for (int c = 0; c < sw; ++c) part.at(c, r) = bitmap.at(sx + c, top + r);
    }
  }
  // Drawing on a layer first leaves the scaled source and the picture apart, so each pixel can be
  // clipped and combined.
  Picture layer;
  NewPicture(picture_.width, picture_.height, 0, &layer);
  Raster raster(&layer);
  raster.Draw(part, x, y, w, h);
  layer_work_ +=
      raster.work() + static_cast<int64_t>(layer.pixels.size()) +
      static_cast<int64_t>(bitmap.pixels.size() + part.pixels.size());
  for (int py = 0; py < layer.height; ++py) {
    for (int px = 0; px < layer.width; ++px) {
      Pixel s = layer.at(px, py);
      if ((s >> 24) == 0 || Clipped(px, py)) continue;
      Pixel& d = picture_.at(px, py);
      // Undrawn pixels count as white paper; combining with a zero pixel would lose the source
      // under kSrcAnd.
      Pixel under = (d >> 24) == 0 ? kWhite : d;
      switch (rop) {
        case kSrcAnd:
          d = under & s;
          break;
        case kSrcPaint:
          d = under | s;
          break;
        case kSrcInvert:
          // XOR of two opaque pixels would cancel their opacity too, so only the colour bits are
          // combined and opacity is set again.
          d = kOpaque | ((under ^ s) & 0xFFFFFF);
          break;
        default:
          d = s;
      }
    }
  }
  return true;
}

// Works in two steps: the first switch handles state and object records and returns, the second
// draws. In between, records that would fill with a pattern brush are refused. The caller must
// have checked that the record lies in the file.
bool Player::Play(uint16_t function, uint64_t at, uint64_t words) {
  params_ = at + kRecordHeader;
  // `words` counts the whole record, its 3 header words included. It must be at least 3, or this
  // subtraction would wrap to a huge count and make HasParams useless.
  param_words_ = words - kRecordHeader / 2;
  switch (function) {
    case kSetMapMode:
    case kSetRop2:
    case kSetRelAbs:
    case kSetStretchBltMode:
    case kSetTextCharExtra:
    case kSetTextAlign:
    case kSetTextColor:
    case kSetTextJustification:
    case kSetMapperFlags:
    case kSetLayout:
    case kSetViewportOrg:
    case kSetViewportExt:
    case kOffsetViewportOrg:
    case kScaleViewportExt:
    case kExcludeClipRect:
    case kOffsetClipRgn:
    case kSelectClipRegion:
    case kRealizePalette:
    case kSelectPalette:
    case kSetPalEntries:
    case kResizePalette:
    case kAnimatePalette:
    case kEscape:
      // Nothing that changes what is drawn here: the picture has one
      // viewport (its own), text is not drawn, colours are true colours.
      return true;
    case kSaveDc:
      saved_.push_back(state_);
      return true;
    case kRestoreDc: {
      if (!HasParams(1)) return false;
      int n = Param(0);
      // A negative n counts back from the newest saved state, a positive one from the oldest,
      // starting at 1. With three saved, -1 gives keep = 2 and restores the third; 1 gives keep =
      // 0 and restores the first. Zero, or a number out of range, gives the stack's size and so
      // changes nothing.
      size_t keep =
          n < 0 ? (saved_.size() >= static_cast<size_t>(-n) ? saved_.size() + n
                                                            : saved_.size())
                : (n > 0 ? static_cast<size_t>(n - 1) : saved_.size());
      if (keep < saved_.size()) {
        // The state is copied before the stack is cut, as the cut destroys the restored entry and
        // those saved after it.
        state_ = saved_[keep];
        saved_.resize(keep);
      }
      return true;
    }
    case kSetBkMode:
      if (!HasParams(1)) return false;
      state_.opaque_background = Param(0) == kOpaqueBackground;
      return true;
    case kSetBkColor:
      if (!HasParams(2)) return false;
      state_.background = ColourRef(Param32(0));
      return true;
    case kSetPolyFillMode:
      if (!HasParams(1)) return false;
      state_.fill_rule =
          Param(0) == kWindingFill ? FillRule::kWinding : FillRule::kAlternate;
      return true;
    case kSetWindowOrg:
      if (!HasParams(2)) return false;
      // Parameters are stored last argument first, so y comes before x here and in the records
      // below.
      state_.window_y = Param(0);
      state_.window_x = Param(1);
      return true;
    case kOffsetWindowOrg:
      if (!HasParams(2)) return false;
      state_.window_y += Param(0);
      state_.window_x += Param(1);
      return true;
    case kSetWindowExt:
      // A zero extent is refused because Map and PenWidth divide by it.
      if (!HasParams(2) || Param(0) == 0 || Param(1) == 0) return false;
      state_.window_height = Param(0);
      state_.window_width = Param(1);
      return true;
    case kScaleWindowExt: {
      if (!HasParams(4) || Param(0) == 0 || Param(2) == 0) return false;
      // Each axis has its divisor before its multiplier: a height of 200 with divisor 2 and
      // multiplier 1 becomes 100. Both results are worked out before either is stored, so a zero
      // cannot get into the state.
      double h = state_.window_height * Param(1) / Param(0);
      double w = state_.window_width * Param(3) / Param(2);
      if (h == 0 || w == 0) return false;
      state_.window_height = h;
      state_.window_width = w;
      return true;
    }
    case kIntersectClipRect: {
      if (!HasParams(4)) return false;
      double l, t, r, b;
      Box(0, &l, &t, &r, &b);
      std::array<double, 4> c = {l, t, r, b};
      // A new rectangle can only narrow the clip in force; a wider one comes back through
      // RestoreDc. The rectangle is kept in device pixels, so later window changes do not move it.
      if (state_.clip) {
        c = {std::max(l, (*state_.clip)[0]), std::max(t, (*state_.clip)[1]),
             std::min(r, (*state_.clip)[2]), std::min(b, (*state_.clip)[3])};
      }
      state_.clip = c;
      return true;
    }
    case kCreatePenIndirect: {
      if (!HasParams(5)) return false;
      Object o;
      o.kind = Object::kPen;
      // The low four bits hold the line style. Every style but the null one is drawn as a solid
      // line.
      o.pen.visible = (UParam(0) & 0x0F) != kPenNull;
      o.pen.width = Param(1);
      // The width is stored as a point whose second half, word 2, has no use, so the colour starts
      // at word 3.
      o.pen.colour = ColourRef(Param32(3));
      return Add(o);
    }
    case kCreateBrushIndirect: {
      if (!HasParams(4)) return false;
      Object o;
      o.kind = Object::kBrush;
      uint16_t style = UParam(0);
      // An unknown style becomes kPattern, so the record itself passes and only a shape filled
      // with that brush fails.
      o.brush.kind = style == kBrushSolid     ? Brush::kSolid
                     : style == kBrushNull    ? Brush::kNone
                     : style == kBrushHatched ? Brush::kHatched
                                              : Brush::kPattern;
      o.brush.colour = ColourRef(Param32(1));
      o.brush.hatch = UParam(3);
      return Add(o);
    }
    case kDibCreatePatternBrush:
    case kCreatePatternBrush: {
      Object o;
      o.kind = Object::kBrush;
      // The bitmap is not read, but the brush must take its slot so that the indexes of later
      // objects stay right.
      o.brush.kind = Brush::kPattern;
      return Add(o);
    }
    case kCreateFontIndirect:
    case kCreatePalette:
    case kCreateRegion: {
      Object o;
      o.kind = Object::kOther;
      return Add(o);
    }
    case kSelectObject: {
      if (!HasParams(1)) return false;
      uint16_t index = UParam(0);
      if (index >= objects_.size()) return false;
      const Object& o = objects_[index];
      // The values are copied into the state. Selecting an empty slot or a kOther object succeeds
      // and leaves pen and brush as they were.
      if (o.kind == Object::kPen) state_.pen = o.pen;
      if (o.kind == Object::kBrush) state_.brush = o.brush;
      return true;
    }
    case kDeleteObject: {
      if (!HasParams(1)) return false;
      uint16_t index = UParam(0);
      if (index >= objects_.size()) return false;
      // Emptying the slot, not erasing it, keeps the indexes of the other objects and lets Add use
      // it again.
      objects_[index] = Object{};
      return true;
    }
    default:
      break;
  }

  // The drawing records.
  if (state_.brush.kind == Brush::kPattern) {
    // A pattern brush is not drawn; any shape filled with it would show
    // wrongly.
    switch (function) {
      // These fill with the brush. Lines, arcs, single pixels and bitmaps do not, so they are
      // still drawn while a pattern brush is selected.
      case kRectangle:
      case kRoundRect:
      case kEllipse:
      case kPolygon:
      case kPolyPolygon:
      case kPie:
      case kChord:
      case kPatBlt:
        return false;
      default:
        break;
    }
  }
  switch (function) {
    case kMoveTo:
      if (!HasParams(2)) return false;
      // The position stays in logical units and is mapped when the line is drawn, so a window
      // change in between applies to both ends.
      state_.position = {static_cast<double>(Param(1)),
                         static_cast<double>(Param(0))};
      return true;
    case kLineTo: {
      if (!HasParams(2)) return false;
      Point to = {static_cast<double>(Param(1)), static_cast<double>(Param(0))};
      Shape({}, {{Map(state_.position.x, state_.position.y), Map(to.x, to.y)}},
            false);
      // The end becomes the start of the next line, which is how a chain of kLineTo records draws
      // a path.
      state_.position = to;
      return true;
    }
    case kSetPixel: {
      if (!HasParams(4)) return false;
      Point p = Map(Param(3), Param(2));
      // floor, unlike a plain cast, takes -0.5 to -1; the cast would give 0 and move a point left
      // of the picture into it.
      int x = static_cast<int>(std::floor(p.x)),
          y = static_cast<int>(std::floor(p.y));
      if (!Clipped(x, y)) raster_.Set(x, y, ColourRef(Param32(0)));
      return true;
    }
    case kRectangle: {
      if (!HasParams(4)) return false;
      double l, t, r, b;
      Box(0, &l, &t, &r, &b);
      Polygon box = {{l, t}, {r, t}, {r, b}, {l, b}};
      // The right and bottom edges are outside the rectangle. With l = 10 and r = 20 the fill
      // covers pixels 10 to 19, and the outline, moved by half a pixel in Shape, runs from 10.5 to
      // 19.5, along the same outer pixels.
      Polygon edge = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
      Shape({box}, {edge}, true);
      return true;
    }
    case kRoundRect: {
      if (!HasParams(6)) return false;
      double l, t, r, b;
      // The corner's height and width come first, so the box starts at word 2.
      Box(2, &l, &t, &r, &b);
      double sx = std::abs(picture_.width / state_.window_width);
      double sy = std::abs(picture_.height / state_.window_height);
      // Corner sizes are lengths, not positions, so they are scaled without the window origin and
      // without its sign.
      double cw = Param(1) * sx, ch = Param(0) * sy;
      Shape({RoundRectPoints(l, t, r, b, cw, ch)},
            {RoundRectPoints(l, t, r - 1, b - 1, cw, ch)}, true);
      return true;
    }
    case kEllipse: {
      if (!HasParams(4)) return false;
      double l, t, r, b;
      Box(0, &l, &t, &r, &b);
      Shape({EllipsePoints(l, t, r, b)}, {EllipsePoints(l, t, r - 1, b - 1)},
            true);
      return true;
    }
    case kArc:
    case kPie:
    case kChord: {
      if (!HasParams(8)) return false;
      // Two points come before the box: the end of the arc and then its start, each y first.
      Point end = Map(Param(1), Param(0));
      Point start = Map(Param(3), Param(2));
      double l, t, r, b;
      Box(4, &l, &t, &r, &b);
      // A flipped window mirrors the direction of the arc as well.
      if ((state_.window_width < 0) != (state_.window_height < 0)) {
        std::swap(start, end);
      }
      Polygon arc = ArcPoints(l, t, r, b, start, end);
      if (function == kArc) {
        Shape({}, {arc}, false);
        return true;
      }
      // The centre as last point turns the arc into a wedge; a chord goes without it and runs
      // straight between the ends.
      if (function == kPie) arc.push_back({(l + r) / 2, (t + b) / 2});
      Shape({arc}, {arc}, true);
      return true;
    }
    case kPolygon:
    case kPolyline: {
      if (!HasParams(1)) return false;
      int count = Param(0);
      // The count comes from the file, so it is tested against the record's length before any
      // point is read: 3 points need 1 + 6 = 7 words.
      if (count < 0 || !HasParams(1 + 2 * count)) return false;
      Polygon points = Points(params_ + 2, count);
      Shape({points}, {points}, function == kPolygon);
      return true;
    }
    case kPolyPolygon: {
      if (!HasParams(1)) return false;
      int polygons = Param(0);
      if (polygons < 0 || !HasParams(1 + polygons)) return false;
      // The points of all polygons follow the list of counts, one polygon after another.
      uint64_t at = params_ + 2 + 2 * polygons;
      uint64_t total = 0;
      std::vector<Polygon> shapes;
      for (int i = 0; i < polygons; ++i) {
        int count = Param(1 + i);
        if (count < 0) return false;
        total += count;
        // The running total is tested before each polygon is read. Polygons of 3 and 4 points need
        // 1 + 2 + 14 = 17 words.
        if (!HasParams(1 + polygons + 2 * total)) return false;
        shapes.push_back(Points(at, count));
        at += 4 * count;
      }
      // All polygons go to one fill, so where they overlap the fill rule decides, and one inside
      // another can make a hole.
      Shape(shapes, shapes, true);
      return true;
    }
    case kPatBlt: {
      if (!HasParams(6)) return false;
      uint32_t rop = Param32(0);
      Point a = Map(Param(5), Param(4));
      // The far corner is added up in logical units and then mapped, so scale and flip apply to
      // the size as well.
      Point b = Map(Param(5) + Param(3), Param(4) + Param(2));
      Polygon box = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
      // Other operations, and a pattern copy with the null brush, draw nothing and still count as
      // played.
      if (rop == kPatCopy && state_.brush.kind != Brush::kNone) {
        raster_.Fill({box}, FillRule::kAlternate, BrushPaint());
      } else if (rop == kBlackness || rop == kWhiteness) {
        Pixel colour = rop == kBlackness ? kBlack : kWhite;
        // Zero for clipped pixels leaves them as they are, as in BrushPaint.
        raster_.Fill({box}, FillRule::kAlternate,
                     [&](int x, int y) { return Clipped(x, y) ? 0 : colour; });
      }
      return true;
    }
    case kStretchDib: {
      if (!HasParams(11)) return false;
      uint32_t rop = Param32(0);
      Point a = Map(Param(10), Param(9));
      Point b = Map(Param(10) + Param(8), Param(9) + Param(7));
      // The bitmap begins after 11 parameter words, or 22 bytes, and is cut at the end of the
      // record so that decoding cannot run into the next one.
      return Blit(rop, a.x, a.y, b.x - a.x, b.y - a.y,
                  in_.Rest(params_ + 22)
                      .first(std::min<uint64_t>(in_.Rest(params_ + 22).size(),
                                                (param_words_ - 11) * 2)),
                  Param(6), Param(5), Param(4), Param(3));
    }
    case kDibStretchBlt: {
      if (!HasParams(10)) return false;
      uint32_t rop = Param32(0);
      Point a = Map(Param(9), Param(8));
      Point b = Map(Param(9) + Param(7), Param(8) + Param(6));
      // As for kStretchDib, but without the word for the colour use, so the later parameters and
      // the bitmap come one word sooner.
      return Blit(rop, a.x, a.y, b.x - a.x, b.y - a.y,
                  in_.Rest(params_ + 20)
                      .first(std::min<uint64_t>(in_.Rest(params_ + 20).size(),
                                                (param_words_ - 10) * 2)),
                  Param(5), Param(4), Param(3), Param(2));
    }
    case kDibBitBlt: {
      if (!HasParams(8)) return false;
      uint32_t rop = Param32(0);
      Point a = Map(Param(7), Param(6));
      Point b = Map(Param(7) + Param(5), Param(6) + Param(4));
      // This record has no source size of its own: the target's width and height, in words 5 and
      // 4, also measure the source part.
      return Blit(rop, a.x, a.y, b.x - a.x, b.y - a.y,
                  in_.Rest(params_ + 16)
                      .first(std::min<uint64_t>(in_.Rest(params_ + 16).size(),
                                                (param_words_ - 8) * 2)),
                  Param(3), Param(2), Param(5), Param(4));
    }
    default:
      return false;  // text, regions, flood fills, device bitmaps
  }
}

// The window of a metafile without the placeable header: the window
// origin and extent its records set first. kBadHeader when they set none,
// kShortHeader when the records end before the end record.
PictureError FindWindow(ByteReader& in, uint64_t at, double* x, double* y,
                        double* w, double* h) {
  // Each round moves on by at least 6 bytes, as `words` is at least 3, so the walk ends at the end
  // record or the end of the file.
  while (true) {
    if (!in.Has(at, kRecordHeader)) return PictureError::kShortHeader;
    uint64_t words = in.U32(at);
    uint16_t function = in.U16(at + 4);
    if (function == kEof) return PictureError::kBadHeader;
    if (words < 3 || !in.Has(at, words * 2)) return PictureError::kShortHeader;
    if (function == kSetWindowOrg && words >= 5) {
      *y = in.S16(at + 6);
      *x = in.S16(at + 8);
    }
    if (function == kSetWindowExt && words >= 5) {
      *h = in.S16(at + 6);
      *w = in.S16(at + 8);
      // An origin set before this extent is already stored; if there was none, the caller's values
      // stay. Extents with a zero side are passed over.
      if (*w != 0 && *h != 0) return PictureError::kNone;
    }
    at += words * 2;
  }
}

}  // namespace

// Fails with kTooLarge once the drawing costs more than `most_work`, and with kShortHeader when
// the records stop before the end record, even if something was drawn by then.
PictureFile DecodeWmf(std::span<const uint8_t> bytes, int64_t most_work) {
  ByteReader in(bytes);
  if (!in.Has(0, 4)) return FailedPicture(PictureError::kShortHeader);
  uint64_t header = 0;
  bool placeable = in.U32(0) == kPlaceableKey;
  double frame_x = 0, frame_y = 0, frame_w = 0, frame_h = 0;
  double width_px = 0, height_px = 0;
  if (placeable) {
    if (!in.Has(0, kPlaceableSize)) {
      return FailedPicture(PictureError::kShortHeader);
    }
    double left = in.S16(6), top = in.S16(8);
    double right = in.S16(10), bottom = in.S16(12);
    double inch = in.U16(14);
    // Each of these would lead to a division by zero, here or in Map.
    if (inch == 0 || left == right || top == bottom) {
      return FailedPicture(PictureError::kBadHeader);
    }
    frame_x = left;
    frame_y = top;
    frame_w = right - left;
    frame_h = bottom - top;
    // `inch` is the number of logical units to an inch: 2880 units at 1440 to the inch are 2
    // inches, or twice kMetafileDotsPerInch pixels.
    width_px = std::abs(frame_w) * kMetafileDotsPerInch / inch;
    height_px = std::abs(frame_h) * kMetafileDotsPerInch / inch;
    header = kPlaceableSize;
  }
  if (!in.Has(header, kHeaderWords * 2)) {
    return FailedPicture(PictureError::kShortHeader);
  }
  uint16_t type = in.U16(header);
  uint16_t header_words = in.U16(header + 2);
  uint16_t version = in.U16(header + 4);
  if ((type != 1 && type != 2) || header_words != kHeaderWords ||
      (version != 0x0100 && version != 0x0300)) {
    return FailedPicture(PictureError::kBadHeader);
  }
  int object_count = in.U16(header + 10);
  uint64_t records = header + header_words * 2;
  if (!placeable) {
    // This pass only reads. The records are played from the start afterwards, so the window
    // records found here take effect again.
    PictureError e =
        FindWindow(in, records, &frame_x, &frame_y, &frame_w, &frame_h);
    if (e != PictureError::kNone) return FailedPicture(e);
    // With no units to the inch known, one logical unit is taken as one pixel.
    width_px = std::abs(frame_w);
    height_px = std::abs(frame_h);
  }
  // One factor for both sides keeps the proportions, and the 1.0 keeps small pictures from being
  // enlarged. A width of twice the limit gives 2 and halves both sides.
  double fit = std::max(
      {1.0, width_px / kMaxMetafileSide, height_px / kMaxMetafileSide});
  // A very thin picture could round to 0 after scaling, so each side is at least one pixel.
  int width = std::max(1, static_cast<int>(std::lround(width_px / fit)));
  int height = std::max(1, static_cast<int>(std::lround(height_px / fit)));

  Picture page;
  if (!NewPicture(width, height, 0, &page)) {
    return FailedPicture(PictureError::kTooLarge);
  }
  // The window the records set fills the picture; until they set one,
  // the frame is the window.
  Player player(in, &page);
  player.SetObjectCount(object_count);
  // A reference, so these lines set the Player's own state. The signs of the frame are kept, which
  // is what turns a flipped picture the right way.
  State& state = player.state();
  state.window_x = frame_x;
  state.window_y = frame_y;
  state.window_width = frame_w;
  state.window_height = frame_h;

  uint64_t at = records;
  while (true) {
    if (!in.Has(at, kRecordHeader)) {
      return FailedPicture(PictureError::kShortHeader);
    }
    uint64_t words = in.U32(at);
    uint16_t function = in.U16(at + 4);
    // Tested before the record's length, so the end record is accepted whatever size it gives.
    if (function == kEof) break;
    if (words < 3 || !in.Has(at, words * 2)) {
      return FailedPicture(PictureError::kShortHeader);
    }
    if (!player.Play(function, at, words)) {
      return FailedPicture(PictureError::kBadHeader);
    }
    // Checked after each record, since a short file can ask for a great deal of drawing.
    if (player.work() > most_work) {
      return FailedPicture(PictureError::kTooLarge);
    }
    at += words * 2;
  }
  PictureFile file;
  // The Player refers to `page`, so it is moved out only after the last record has been played.
  file.pages.push_back(std::move(page));
  return file;
}

}  // namespace lexora::layout

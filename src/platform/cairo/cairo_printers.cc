/*
 * Writes a print job as an A4 PDF through cairo, with positions, sizes and text measurements all
 * in tenths of a millimetre. Opening a printer only makes a surface that remembers the path;
 * starting the document creates the cairo surface and the context that measuring, drawing and page
 * calls then share. A font or text colour set earlier is kept and takes effect once that context
 * exists. Drawing calls return nothing, so their errors show up in the status that the page and
 * document calls report. Ending or aborting the job, or destroying the surface, releases the cairo
 * objects.
 */
#include "platform/cairo/cairo_printers.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/charset_1252.h"

namespace lexora::platform {

namespace {

constexpr int kA4Width = 2100;
constexpr int kA4Height = 2970;
// Tenths of a millimetre to PDF points.
constexpr double kPointsPerTenth = 72.0 / 254.0;
// Windows' usual ten points, when a font asks for no size.
constexpr int kDefaultFontHeight = 35;
// Page units, so a frame's line is 0.2 mm thick, half of it on each side of the rectangle's edge.
constexpr double kPenWidth = 2.0;

// The face fontconfig is asked for: the device's own sans-serif face when
// none is named.
std::string FamilyOf(const PageFont& font) {
  return font.face_name.empty() ? "sans-serif"
                                : Windows1252ToUtf8(font.face_name);
}

class CairoPdfSurface : public PageSurface {
 public:
  explicit CairoPdfSurface(std::string path) : path_(std::move(path)) {}
  ~CairoPdfSurface() override { Close(); }

  int page_width() const override { return kA4Width; }
  int page_height() const override { return kA4Height; }

  bool StartDocument(std::string_view name) override {
    surface_ = cairo_pdf_surface_create(
        path_.c_str(), kA4Width * kPointsPerTenth, kA4Height * kPointsPerTenth);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return false;
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE,
                                   Windows1252ToUtf8(name).c_str());
    cr_ = cairo_create(surface_);
    // From here cairo's user space is the page unit, so font sizes and extents need no conversion:
    // a height of 35 is 3.5 mm, about 9.9 points.
    cairo_scale(cr_, kPointsPerTenth, kPointsPerTenth);
    ApplyFont();
    return Ok();
  }
  bool StartPage() override { return Ok(); }
  bool EndPage() override {
    cairo_show_page(cr_);
    return Ok();
  }
  bool EndDocument() override {
    // Taken before finishing, because Close clears the context that Ok looks at. Finishing writes
    // out the rest of the file and can itself fail, so the surface's status is checked after it.
    bool ok = Ok();
    cairo_surface_finish(surface_);
    ok = ok && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
    Close();
    return ok;
  }
  void AbortDocument() override {
    // Must come before the removal, since destroying the surface still writes to the file.
    Close();
    // A job given up leaves no half-written document behind.
    std::remove(path_.c_str());
  }

  void SetFont(const PageFont& font) override {
    font_ = font;
    ApplyFont();
  }
  void SetTextColor(uint32_t rgb) override { color_ = rgb; }

  int LineHeight() override {
    cairo_font_extents_t extents;
    cairo_font_extents(cr_, &extents);
    return static_cast<int>(std::lround(extents.ascent + extents.descent));
  }
  int ExternalLeading() override {
    cairo_font_extents_t extents;
    cairo_font_extents(cr_, &extents);
    double leading = extents.height - (extents.ascent + extents.descent);
    return leading > 0 ? static_cast<int>(std::lround(leading)) : 0;
  }
  int AverageCharWidth() override {
    // The width of the letters, as the average width of a font is taken.
    return std::max(1, TextWidth("x"));
  }
  int TextWidth(std::string_view text) override {
    if (text.empty()) return 0;
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, Windows1252ToUtf8(text).c_str(), &extents);
    return static_cast<int>(std::lround(extents.x_advance));
  }

  // `y` is the top of the line, while cairo places text by its baseline, hence the ascent added
  // below. The clip also cuts the underline and strike-out, and the restore at the end undoes it.
  void DrawText(int x, int y, std::string_view text,
                const PageRect& clip) override {
    if (text.empty()) return;
    std::string utf8 = Windows1252ToUtf8(text);
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    cairo_save(cr_);
    cairo_rectangle(cr_, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr_);
    SetSource(color_);
    double baseline = y + font.ascent;
    cairo_move_to(cr_, x, baseline);
    cairo_show_text(cr_, utf8.c_str());
    if (font_.underline || font_.strike_out) {
      cairo_text_extents_t extents;
      cairo_text_extents(cr_, utf8.c_str(), &extents);
      // The lines scale with the font: at height 35 they are about 2.2 thick, the underline 4.4
      // below the baseline and the strike-out 11.7 above it.
      double size = Height();
      cairo_set_line_width(cr_, std::max(1.0, size / 16));
      if (font_.underline) {
        cairo_move_to(cr_, x, baseline + size / 8);
        cairo_rel_line_to(cr_, extents.x_advance, 0);
      }
      if (font_.strike_out) {
        cairo_move_to(cr_, x, baseline - size / 3);
        cairo_rel_line_to(cr_, extents.x_advance, 0);
      }
      cairo_stroke(cr_);
    }
    cairo_restore(cr_);
  }
  void DrawFrame(const PageRect& rect, uint32_t rgb) override {
    cairo_save(cr_);
    SetSource(rgb);
    cairo_set_line_width(cr_, kPenWidth);
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  void FillRect(const PageRect& rect, uint32_t rgb) override {
    if (rect.width <= 0 || rect.height <= 0) return;
    cairo_save(cr_);
    SetSource(rgb);
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }

  void DrawPicture(const PageRect& rect, int width, int height,
                   const std::vector<uint32_t>& pixels) override {
    if (width <= 0 || height <= 0 || rect.width <= 0 || rect.height <= 0 ||
        pixels.size() < static_cast<size_t>(width) * height) {
      return;
    }
    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      return;
    }
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
      // Rows are stepped by cairo's stride in bytes, which may exceed four times the width.
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < width; ++x) {
        // Alpha is the top byte, then red, green and blue. For 0x80FF0000 alpha is 128 and red
        // becomes 255 * 128 / 255 = 128, giving 0x80800000.
        uint32_t pixel = pixels[static_cast<size_t>(y) * width + x];
        uint32_t alpha = pixel >> 24;
        // Cairo keeps its colours multiplied by their alpha.
        auto channel = [&](int shift) {
          return (((pixel >> shift) & 0xFF) * alpha / 255) << shift;
        };
        row[x] = (alpha << 24) | channel(16) | channel(8) | channel(0);
      }
    }
    cairo_surface_mark_dirty(image);
    cairo_save(cr_);
    // Clipped while coordinates are still the page's; after the translate and scale one unit is
    // one picture pixel.
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr_);
    cairo_translate(cr_, rect.x, rect.y);
    cairo_scale(cr_, static_cast<double>(rect.width) / width,
                static_cast<double>(rect.height) / height);
    cairo_set_source_surface(cr_, image, 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(image);
  }

 private:
  // A cairo context keeps its first error, so one check here covers every call made on it before.
  bool Ok() const {
    return cr_ != nullptr && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
  }
  double Height() const {
    // The sign of a height is ignored: -40 and 40 give the same size.
    return font_.height == 0 ? kDefaultFontHeight : std::abs(font_.height);
  }
  void ApplyFont() {
    if (cr_ == nullptr) return;
    cairo_select_font_face(
        cr_, FamilyOf(font_).c_str(),
        font_.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        font_.weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD
                            : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, Height());
  }
  // Red is the lowest byte here, so 0x0000FF is red, unlike the pixels of DrawPicture.
  void SetSource(uint32_t rgb) {
    cairo_set_source_rgb(cr_, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         ((rgb >> 16) & 0xFF) / 255.0);
  }
  // Clearing both pointers makes a second call harmless, as when the destructor follows
  // EndDocument.
  void Close() {
    if (cr_ != nullptr) cairo_destroy(cr_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
  }

  std::string path_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  PageFont font_;
  uint32_t color_ = 0;
};

}  // namespace

CairoPdfPrinters::~CairoPdfPrinters() {
  // Without a surface opened here, the process-wide caches are left alone. Cairo is reset first,
  // as its font caches can hold fontconfig objects.
  if (!used_) return;
  cairo_debug_reset_static_data();
  FcFini();
}

std::unique_ptr<PageSurface> CairoPdfPrinters::Open(const Printer& printer) {
  // A path that cannot be written is not noticed here; StartDocument returns false for it.
  if (printer.port.empty()) return nullptr;
  used_ = true;
  return std::make_unique<CairoPdfSurface>(printer.port);
}

}  // namespace lexora::platform

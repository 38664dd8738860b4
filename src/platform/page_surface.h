#ifndef LEXORA_PLATFORM_PAGE_SURFACE_H_
#define LEXORA_PLATFORM_PAGE_SURFACE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::platform {

// A rectangle on a page in tenths of a millimetre, measured from the page's
// top-left corner with y growing downwards.
struct PageRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool operator==(const PageRect&) const = default;
};

// Colours are 0x00BBGGRR.
inline constexpr uint32_t kBlackColor = 0x000000;

// A printer font. The height is the character height in tenths of a
// millimetre; 0 lets the device choose its usual size. An empty face name
// is the device's own sans-serif face.
struct PageFont {
  std::string face_name;
  int height = 0;
  int weight = 400;  // 700 is bold
  bool italic = false;
  bool underline = false;
  bool strike_out = false;

  bool operator==(const PageFont&) const = default;
};

// One print job on a printer, a PDF file or a recording: pages drawn in
// tenths of a millimetre. Text is bytes of the system's Windows character
// set. A call that returns false means the device failed; the job is then
// given up with AbortDocument.
class PageSurface {
 public:
  virtual ~PageSurface() = default;

  // The size of the paper.
  virtual int page_width() const = 0;
  virtual int page_height() const = 0;

  virtual bool StartDocument(std::string_view name) = 0;
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDocument() = 0;
  virtual void AbortDocument() = 0;

  // The font and colour (0x00BBGGRR) of the text drawn from now on.
  virtual void SetFont(const PageFont& font) = 0;
  virtual void SetTextColor(uint32_t rgb) = 0;

  // Measures of the current font.
  virtual int LineHeight() = 0;
  virtual int ExternalLeading() = 0;
  virtual int AverageCharWidth() = 0;
  virtual int TextWidth(std::string_view text) = 0;

  // Draws one line of text with the top-left of its line box at (x, y);
  // nothing of it shows outside `clip`.
  virtual void DrawText(int x, int y, std::string_view text,
                        const PageRect& clip) = 0;
  // A thin outline of `rect` in the colour (0x00BBGGRR), not filled.
  virtual void DrawFrame(const PageRect& rect, uint32_t rgb) = 0;
  // `rect` filled with the colour.
  virtual void FillRect(const PageRect& rect, uint32_t rgb) = 0;
  // A picture of width x height pixels (0xAARRGGBB, row by row from the
  // top) drawn scaled into `rect`.
  virtual void DrawPicture(const PageRect& rect, int width, int height,
                           const std::vector<uint32_t>& pixels) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_PAGE_SURFACE_H_

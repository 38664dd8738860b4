#ifndef LEXORA_PLATFORM_FONT_METRICS_H_
#define LEXORA_PLATFORM_FONT_METRICS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace lexora::platform {

// A font as the system asks for one. An empty face name is the system font.
struct FontSpec {
  std::string face_name;
  int points = 0;  // 0: the face's default size
  bool bold = false;
  bool italic = false;

  bool operator==(const FontSpec&) const = default;
};

// What the screen's fonts measure, in pixels. Characters are bytes of the
// system's Windows character set.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  // The height of one line of text, without the external leading.
  virtual int LineHeight(const FontSpec& font) = 0;
  // The space the font asks for between two lines.
  virtual int ExternalLeading(const FontSpec& font) = 0;
  virtual int CharWidth(const FontSpec& font, uint8_t c) = 0;
  virtual int MaxCharWidth(const FontSpec& font) = 0;
  virtual int AverageCharWidth(const FontSpec& font) = 0;

  // The width of `text` on one line, without kerning.
  int TextWidth(const FontSpec& font, std::string_view text) {
    int width = 0;
    for (char c : text) width += CharWidth(font, static_cast<uint8_t>(c));
    return width;
  }
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_FONT_METRICS_H_

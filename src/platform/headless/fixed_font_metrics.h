#ifndef LEXORA_PLATFORM_HEADLESS_FIXED_FONT_METRICS_H_
#define LEXORA_PLATFORM_HEADLESS_FIXED_FONT_METRICS_H_

#include <array>
#include <cstdint>

#include "platform/font_metrics.h"

namespace lexora::platform {

// Every font measures the same: a run without a screen, or a test that
// sets the numbers it needs. Each character is `char_width` wide unless
// given a width of its own.
class FixedFontMetrics : public FontMetrics {
 public:
  FixedFontMetrics() { SetCharWidth(8); }

  int LineHeight(const FontSpec&) override { return line_height; }
  int ExternalLeading(const FontSpec&) override { return external_leading; }
  int CharWidth(const FontSpec&, uint8_t c) override { return widths_[c]; }
  int MaxCharWidth(const FontSpec&) override { return max_char_width; }
  int AverageCharWidth(const FontSpec&) override { return average_char_width; }

  // Every character, and the maximum and average widths, become `width`.
  void SetCharWidth(int width);
  void SetCharWidth(uint8_t c, int width) { widths_[c] = width; }

  int line_height = 16;
  int external_leading = 0;
  int max_char_width = 8;
  int average_char_width = 8;

 private:
  std::array<int, 256> widths_{};
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_FIXED_FONT_METRICS_H_

/*
 * Builds a table of pixel widths for all 256 byte values from a font, then adjusts the bytes that
 * the editor treats specially. Later measuring only reads the table.
 */
#include "editor/char_widths.h"

#include <algorithm>

#include "editor/text_bytes.h"
#include "platform/headless/fixed_font_metrics.h"

namespace lexora::editor {

namespace {

constexpr int kMinButtonByteWidth = 8;

}  // namespace

// Fixed builds its object with the three-argument constructor, so this does not call itself.
CharWidths::CharWidths() { *this = Fixed(); }

const CharWidths& CharWidths::Fixed() {
  // Measured once, not per editor.
  static const CharWidths fixed_widths = [] {
    platform::FixedFontMetrics fixed;
    return CharWidths(fixed, platform::FontSpec{}, 8);
  }();
  return fixed_widths;
}

CharWidths::CharWidths(platform::FontMetrics& metrics,
                       const platform::FontSpec& font, int tab_width_chars) {
  for (int c = 0; c < 256; ++c) {
    widths_[c] = metrics.CharWidth(font, static_cast<uint8_t>(c));
  }
  for (char c : {kButtonStart, kButtonEnd, kButtonSeparator}) {
    int& width = widths_[static_cast<uint8_t>(c)];
    width = std::max(width, kMinButtonByteWidth);
  }
  for (char c : {'\r', '\n', kSoftLineEnd})
    widths_[static_cast<uint8_t>(c)] = 0;
  average_char_width_ = metrics.AverageCharWidth(font);
  max_char_width_ = metrics.MaxCharWidth(font);
  line_height_ = metrics.LineHeight(font) + metrics.ExternalLeading(font);
  // With 8 characters of 8 pixels the stop is 64. Advance divides by it, so it must never be 0.
  tab_stop_ = std::max(1, std::max(1, tab_width_chars) * average_char_width_);
}

void CharWidths::WidenButtons(int width) {
  int& start = widths_[static_cast<uint8_t>(kButtonStart)];
  int& end = widths_[static_cast<uint8_t>(kButtonEnd)];
  // The odd pixel goes to the start byte: 25 splits into 13 and 12. Widths only grow, so a later,
  // smaller call has no effect.
  start = std::max(start, (width + 1) / 2);
  end = std::max(end, width / 2);
}

}  // namespace lexora::editor

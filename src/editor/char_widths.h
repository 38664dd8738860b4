#ifndef LEXORA_EDITOR_CHAR_WIDTHS_H_
#define LEXORA_EDITOR_CHAR_WIDTHS_H_

#include <array>
#include <cstdint>

#include "platform/font_metrics.h"

namespace lexora::editor {

// How far each byte of the editor's text moves the pen, taken once from
// the font so that wrapping and the caret ask no font per character: tabs
// go to the next stop, the button bytes take at least 8 pixels, line ends
// take none.
class CharWidths {
 public:
  // The fixed font's widths, with tab stops every 8 characters: what every
  // field editor starts with.
  CharWidths();
  static const CharWidths& Fixed();
  CharWidths(platform::FontMetrics& metrics, const platform::FontSpec& font,
             int tab_width_chars);

  // A button's start and end bytes together take `width` pixels, so that
  // the push button drawn over them shows its caption; never less than
  // the 8 pixels each takes anyway.
  void WidenButtons(int width);

  int Advance(int x, char c) const {
    if (c == '\t') return (x / tab_stop_ + 1) * tab_stop_;
    return x + widths_[static_cast<uint8_t>(c)];
  }
  int tab_stop() const { return tab_stop_; }
  int line_height() const { return line_height_; }
  int max_char_width() const { return max_char_width_; }
  int average_char_width() const { return average_char_width_; }

  bool operator==(const CharWidths&) const = default;

 private:
  std::array<int, 256> widths_{};
  int tab_stop_ = 64;
  int line_height_ = 16;
  int max_char_width_ = 8;
  int average_char_width_ = 8;
};

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_CHAR_WIDTHS_H_

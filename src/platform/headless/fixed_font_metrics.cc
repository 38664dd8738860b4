/*
 * Gives every character one width, with maximum and average to match.
 */
#include "platform/headless/fixed_font_metrics.h"

namespace lexora::platform {

void FixedFontMetrics::SetCharWidth(int width) {
  widths_.fill(width);
  max_char_width = width;
  average_char_width = width;
}

}  // namespace lexora::platform

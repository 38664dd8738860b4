#ifndef LEXORA_PRINT_CELL_TEXT_H_
#define LEXORA_PRINT_CELL_TEXT_H_

#include <string_view>
#include <vector>

#include "platform/page_surface.h"
#include "print/print_format.h"

namespace lexora::print {

// The tab width of a text that is not a field's.
inline constexpr int kDefaultTabWidth = 8;

// How a text is set in its rectangle.
struct TextSetting {
  Align align = Align::kLeft;
  // Word-wrapped at spaces and hyphens to the rectangle's width; otherwise
  // lines break only at their line ends.
  bool wrap = false;
  // Tab stops every `tab_width` average character widths.
  int tab_width = kDefaultTabWidth;
};

// The lines of `text` in the surface's current font: broken at CR LF, CR
// or LF and, when wrapping, after the last space or hyphen that still fits
// `width` (inside a word too long for the width). At most `max_lines`.
std::vector<std::string_view> CellLines(platform::PageSurface& surface,
                                        std::string_view text, int width,
                                        const TextSetting& setting,
                                        size_t max_lines);

// The width of one line with its tabs taken to their stops.
int LineWidth(platform::PageSurface& surface, std::string_view line,
              int tab_width);

// Draws `text` in the surface's current font from the top of `rect`, line
// under line (the font's height plus its external leading apart), each
// line aligned in the width, nothing outside the rectangle. Lines that
// would start below it are not drawn.
void DrawCellText(platform::PageSurface& surface,
                  const platform::PageRect& rect, std::string_view text,
                  const TextSetting& setting);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_CELL_TEXT_H_

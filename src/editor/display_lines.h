#ifndef LEXORA_EDITOR_DISPLAY_LINES_H_
#define LEXORA_EDITOR_DISPLAY_LINES_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "editor/char_widths.h"

namespace lexora::editor {

// Display lines of an editor's text: a line ends at a CR (its LF with it)
// or a soft line end. A single-line field's text is one line whatever it
// holds.

// Where each display line begins; never empty.
std::vector<size_t> LineStarts(std::string_view text, bool single_line);

// The start of the display line that holds `pos`.
size_t LineStartOf(std::string_view text, size_t pos, bool single_line);
// The end of the line that starts at `start`: before its CR or soft line
// end, or the end of the text.
size_t LineEndOf(std::string_view text, size_t start, bool single_line);
// The line that holds `pos`, counted from 0.
size_t LineOf(std::string_view text, size_t pos, bool single_line);

// The width of the bytes from `start` to `end` on one line.
int WidthBetween(const CharWidths& widths, std::string_view text, size_t start,
                 size_t end);
// The place on the line from `start` to `end` whose character has its
// middle right of `x`; the line's end when none has.
size_t OffsetAtX(const CharWidths& widths, std::string_view text, size_t start,
                 size_t end, int x);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_DISPLAY_LINES_H_

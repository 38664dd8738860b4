#ifndef LEXORA_EDITOR_REFORM_H_
#define LEXORA_EDITOR_REFORM_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lexora::editor {

// A text after its paragraph was reformed, and where the caret goes: just
// after the reformed paragraph.
struct Reformed {
  std::string text;
  size_t caret = 0;
};

// The pixel width of one line of text.
using LineWidth = std::function<int(std::string_view line)>;

// Reforms the paragraph around `caret`: the text between the nearest blank
// lines (CR LF CR LF) before and after it. Its line ends become spaces,
// runs of spaces one space, and it is broken again with CR LF after the
// characters of `break_chars` so that each line is at most `width` pixels
// wide, the spaces at a line's end dropped; a word wider than that stays
// on a line of its own. Without break characters, or without a width,
// the lines are only joined.
Reformed ReformParagraph(std::string_view text, size_t caret, int width,
                         std::string_view break_chars,
                         const LineWidth& line_width);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_REFORM_H_

#ifndef LEXORA_EDITOR_WORD_WRAP_H_
#define LEXORA_EDITOR_WORD_WRAP_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/char_widths.h"

namespace lexora::editor {

// How a wrapped field breaks its lines.
struct WrapRule {
  const CharWidths* widths = nullptr;
  int room = 0;             // pixels a line's text may take
  std::string_view breaks;  // the word-break characters; none: no breaking
};

// Breaks the lines of `text` again from `from` (the start of a display
// line), putting a soft line end after the last run of break characters
// that still fits, or after a word wider than the room and the break
// characters that follow it. The soft line ends found on the way are
// replaced. A change that ends at `changed_end` reaches no further than
// the first line past it that ends where it ended before, or the first
// hard line end past it, so a keystroke re-breaks only the lines it
// touched. Each offset in `offsets` keeps its place in the text.
void WrapFrom(std::string* text, size_t from, size_t changed_end,
              const WrapRule& rule, std::span<size_t* const> offsets);

// Takes every soft line end out of `text`, the offsets kept in place.
void RemoveSoftLineEnds(std::string* text, std::span<size_t* const> offsets);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_WORD_WRAP_H_

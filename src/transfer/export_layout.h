#ifndef LEXORA_TRANSFER_EXPORT_LAYOUT_H_
#define LEXORA_TRANSFER_EXPORT_LAYOUT_H_

#include <string>
#include <string_view>

namespace lexora::transfer {

// Removes every line that holds nothing but spaces and tabs, with its line
// break (CR LF, or LF alone).
void SuppressBlankLines(std::string* text);

// Lays text out line by line (lines end at CR, and a LF after it belongs to
// the break): each output line starts with `left_margin` spaces and, with
// a `text_width`, long lines are broken between words. Words are runs of
// characters other than spaces and hyphens; the spaces and hyphens before
// the word that would pass the width stay at the end of the broken line,
// and a word longer than the width stays whole with the spaces and hyphens
// after it dropped. Every output line ends in CR LF.
std::string ReformatWithMargins(std::string_view text, unsigned left_margin,
                                unsigned text_width);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPORT_LAYOUT_H_

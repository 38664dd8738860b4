#ifndef LEXORA_EDITOR_CASE_FORCING_H_
#define LEXORA_EDITOR_CASE_FORCING_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace lexora::editor {

// `text` as a field with `style` takes it: upper, lower or title case
// (a letter that starts a word upper, the others lower). `word_start`
// says whether the place it goes starts a word: the start of the text or
// after white space.
std::string ForceCase(std::string_view text, uint16_t style, bool word_start);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_CASE_FORCING_H_

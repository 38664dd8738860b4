#ifndef LEXORA_EDITOR_CHANGE_CASE_H_
#define LEXORA_EDITOR_CHANGE_CASE_H_

#include <string>
#include <string_view>

namespace lexora::editor {

// The next case of a text, so that changing a word's case again and again
// goes round lower, upper, title: a text without an upper-case letter
// becomes upper case; one with a lower-case letter, or a single
// character, lower case; one whose letters are all upper case title case,
// each letter that starts the text or follows white space upper case and
// every other letter lower case.
std::string ChangeCase(std::string_view text);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_CHANGE_CASE_H_

#ifndef LEXORA_EDITOR_INCREMENT_TEXT_H_
#define LEXORA_EDITOR_INCREMENT_TEXT_H_

#include <optional>
#include <string>
#include <string_view>

namespace lexora::editor {

// A text of a field without a value type moved on by `amount` (rounded to
// a whole number): digits as a number, written with no leading zeros (a
// minus in front for a negative result); a day name ("Sunday" to
// "Saturday") that many days on; a month's name ("January" to "December")
// or its abbreviation ("Jan" ... "Dec", July being "Jly") that many
// months on, in the same form. Names are compared without regard to case
// and written in the case the text had (all capitals, all small, or a
// capital first). Weeks and years wrap around both ways. None for any
// other text.
std::optional<std::string> IncrementText(std::string_view text, long amount);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_INCREMENT_TEXT_H_

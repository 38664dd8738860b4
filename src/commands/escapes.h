#ifndef LEXORA_COMMANDS_ESCAPES_H_
#define LEXORA_COMMANDS_ESCAPES_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/token.h"

namespace lexora::commands {

// Quoted arguments open and close with the quote pairs of every token.
using shell::ClosingQuote;

// Reads a quoted text from text[*pos] (just after the opening quote) up to
// `close` or the end of the text, turning backslash escapes into
// characters; leaves *pos after the closing quote when there is one.
// Escapes: \a \b \f \n \r \s (space) \t \v, a backslash and decimal digits
// (every digit that follows, the value kept to 8 bits), and a backslash and
// any other character for that character.
std::string ReadQuoted(std::string_view text, size_t* pos, char close);

// One escape: text[*pos] is the character after the backslash (there must
// be one); leaves *pos after the escape and returns its character.
char ReadEscape(std::string_view text, size_t* pos);

// The escapes of ReadQuoted over a whole text.
std::string Unescape(std::string_view text);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_ESCAPES_H_

#ifndef LEXORA_SHELL_TOKEN_H_
#define LEXORA_SHELL_TOKEN_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace lexora::shell {

// True for the characters that separate tokens: white space, '=', ',', ';'
// and the list separator.
bool IsTokenSeparator(char c, char list_separator);

// Reads the token that starts at *pos after any separators, and moves *pos
// past it. A token is quoted (it begins with ", ', 0x91 or 0x93 and runs to
// the partner quote ", ', 0x92 or 0x94, or to the end; the closing quote is
// skipped) or runs up to the next separator. At most `max_length`
// characters are kept; the rest of a longer token is passed over. Returns
// false when only separators were left.
bool ReadToken(std::string_view text, size_t* pos, char list_separator,
               size_t max_length, std::string* token);

// The closing partner of an opening quote, or 0 when `c` opens none.
char ClosingQuote(char c);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_TOKEN_H_

/*
 * Cuts text into tokens, one per call. The caller holds the position and passes it back in, so
 * repeated calls walk the text until one returns false.
 */
#include "shell/token.h"

#include "shell/text.h"

namespace lexora::shell {

bool IsTokenSeparator(char c, char list_separator) {
  return IsWhiteSpace(c) || c == '=' || c == ',' || c == ';' ||
         c == list_separator;
}

char ClosingQuote(char c) {
  // Without the cast, 0x91 and 0x93 would be negative where char is signed and match no case.
  switch (static_cast<unsigned char>(c)) {
    case '"':
      return '"';
    case '\'':
      return '\'';
    case 0x91:
      return static_cast<char>(0x92);
    case 0x93:
      return static_cast<char>(0x94);
    default:
      return 0;
  }
}

bool ReadToken(std::string_view text, size_t* pos, char list_separator,
               size_t max_length, std::string* token) {
  size_t i = *pos;
  while (i < text.size() && IsTokenSeparator(text[i], list_separator)) ++i;
  token->clear();
  if (i >= text.size()) {
    *pos = i;
    return false;
  }
  if (char close = ClosingQuote(text[i]); close != 0) {
    ++i;
    // Quotes cannot be escaped, and an empty pair gives an empty token with true, so end of text
    // shows only in the return value.
    size_t end = text.find(close, i);
    if (end == std::string_view::npos) end = text.size();
    token->assign(text.substr(i, std::min(end - i, max_length)));
    *pos = end < text.size() ? end + 1 : end;
    return true;
  }
  size_t start = i;
  while (i < text.size() && !IsTokenSeparator(text[i], list_separator)) ++i;
  token->assign(text.substr(start, std::min(i - start, max_length)));
  *pos = i;
  return true;
}

}  // namespace lexora::shell

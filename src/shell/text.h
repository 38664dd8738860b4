#ifndef LEXORA_SHELL_TEXT_H_
#define LEXORA_SHELL_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace lexora::shell {

// Character classes and case of the system's character set, Windows-1252.

bool IsAlpha(char c);
bool IsAlphaNumeric(char c);
// Letters, digits and the underscore: the characters of names.
inline bool IsNameChar(char c) { return c == '_' || IsAlphaNumeric(c); }
// Space, tab, 0xA0, carriage return, line feed and 0x0E.
bool IsWhiteSpace(char c);
char ToLower(char c);
char ToUpper(char c);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Case-blind comparison: <0, 0 or >0, comparing the lower-case forms byte by
// byte as unsigned values.
int CompareNoCase(std::string_view a, std::string_view b);
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::string_view TrimWhiteSpace(std::string_view text);

// Parses a number as the settings and commands write them: white space, an
// optional minus, then decimal digits, or hexadecimal after "0x". Stops at
// the first character that does not belong; 0 when there are no digits.
// The value wraps modulo 2^32.
uint32_t ParseNumber(std::string_view text, bool* had_digits = nullptr);
// As ParseNumber, read as a signed 32-bit value.
int32_t ParseSigned(std::string_view text, bool* had_digits = nullptr);

// "st", "nd", "rd" or "th" as English writes it after `n`.
const char* OrdinalSuffix(long n);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_TEXT_H_

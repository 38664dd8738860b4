/*
 * Turns backslash escapes into characters, for quoted arguments and for whole texts, with
 * ReadEscape decoding each escape and moving the shared position past it.
 */
#include "commands/escapes.h"

namespace lexora::commands {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

char ReadEscape(std::string_view text, size_t* pos) {
  char c = text[(*pos)++];
  switch (c) {
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 's':
      return ' ';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    default:
      break;
  }
  if (!IsDigit(c)) return c;
  unsigned value = static_cast<unsigned>(c - '0');
  while (*pos < text.size() && IsDigit(text[*pos])) {
    // Digits are taken greedily and cut to 8 bits at each step: \300 goes 3, 30, 300 and ends as
    // 44, a comma.
    value = (value * 10 + static_cast<unsigned>(text[(*pos)++] - '0')) & 0xFF;
  }
  return static_cast<char>(value);
}

std::string ReadQuoted(std::string_view text, size_t* pos, char close) {
  std::string out;
  while (*pos < text.size()) {
    char c = text[(*pos)++];
    if (c == close) break;
    if (c != '\\') {
      out.push_back(c);
    } else if (*pos < text.size()) {
      // The escape is consumed whole here, so an escaped closing quote does not end the text. A
      // lone backslash at the very end adds nothing.
      out.push_back(ReadEscape(text, pos));
    }
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    char c = text[pos++];
    if (c != '\\') {
      out.push_back(c);
    } else if (pos < text.size()) {
      out.push_back(ReadEscape(text, &pos));
    }
  }
  return out;
}

}  // namespace lexora::commands

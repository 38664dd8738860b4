#include "commands/escapes.h"

namespace lexora::commands {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// text[*pos] is the character after a backslash.
void AppendEscape(std::string_view text, size_t* pos, std::string* out) {
  char c = text[(*pos)++];
  switch (c) {
    case 'a':
      out->push_back('\a');
      return;
    case 'b':
      out->push_back('\b');
      return;
    case 'f':
      out->push_back('\f');
      return;
    case 'n':
      out->push_back('\n');
      return;
    case 'r':
      out->push_back('\r');
      return;
    case 's':
      out->push_back(' ');
      return;
    case 't':
      out->push_back('\t');
      return;
    case 'v':
      out->push_back('\v');
      return;
    default:
      break;
  }
  if (!IsDigit(c)) {
    out->push_back(c);
    return;
  }
  unsigned value = static_cast<unsigned>(c - '0');
  while (*pos < text.size() && IsDigit(text[*pos])) {
    value = (value * 10 + static_cast<unsigned>(text[(*pos)++] - '0')) & 0xFF;
  }
  out->push_back(static_cast<char>(value));
}

}  // namespace

std::string ReadQuoted(std::string_view text, size_t* pos, char close) {
  std::string out;
  while (*pos < text.size()) {
    char c = text[(*pos)++];
    if (c == close) break;
    if (c != '\\') {
      out.push_back(c);
    } else if (*pos < text.size()) {
      AppendEscape(text, pos, &out);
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
      AppendEscape(text, &pos, &out);
    }
  }
  return out;
}

}  // namespace lexora::commands

/*
 * Fits one typed character into a field's template. ApplyTemplate copies fixed characters until it
 * meets a place, and Accepts then decides whether that place takes the character.
 */
#include "editor/format_template.h"

#include "shell/text.h"

namespace lexora::editor {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsOneOf(char c, std::string_view set) {
  return set.find(c) != std::string_view::npos;
}

// Whether template character `t` takes typed characters at all.
bool IsPlace(char t) { return IsOneOf(t, "!X#9ALNTY"); }

// The cases must agree with the set in IsPlace: a character listed only there would be a place
// that refuses everything.
bool Accepts(char t, char c) {
  switch (t) {
    case '!':
    case 'X':
      return true;
    case '#':
      return IsDigit(c) || c == ' ' || c == '+' || c == '-';
    case '9':
      return IsDigit(c);
    case 'A':
      return shell::IsAlpha(c);
    case 'L':
      return IsOneOf(c, "YyNnTtFf");
    case 'N':
      return shell::IsAlphaNumeric(c);
    case 'T':
      return shell::IsNameChar(c);
    case 'Y':
      return IsOneOf(c, "YyNn");
    default:
      return false;
  }
}

}  // namespace

std::optional<std::string> ApplyTemplate(std::string_view format_template,
                                         size_t at, char c) {
  std::string out;
  while (at < format_template.size() && !IsPlace(format_template[at])) {
    // A typed character that is the fixed one itself stands for it.
    if (format_template[at] == c) return out + c;
    out += format_template[at++];
  }
  if (at >= format_template.size()) return std::nullopt;
  char t = format_template[at];
  if (!Accepts(t, c)) return std::nullopt;
  out += t == '!' ? shell::ToUpper(c) : c;
  return out;
}

}  // namespace lexora::editor

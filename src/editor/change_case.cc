/*
 * Scans the text for upper and lower case letters, then picks the next case from those two facts
 * alone.
 */
#include "editor/change_case.h"

#include "shell/text.h"

namespace lexora::editor {
namespace {

bool IsUpper(char c) { return shell::IsAlpha(c) && shell::ToLower(c) != c; }
bool IsLower(char c) { return shell::IsAlpha(c) && shell::ToUpper(c) != c; }

}  // namespace

std::string ChangeCase(std::string_view text) {
  bool has_upper = false;
  bool has_lower = false;
  for (char c : text) {
    has_upper = has_upper || IsUpper(c);
    has_lower = has_lower || IsLower(c);
  }
  if (!has_upper) return shell::ToUpper(text);
  // A lone "A" must go lower here: title case would give "A" again and the cycle would stick.
  if (has_lower || text.size() == 1) return shell::ToLower(text);
  std::string out(text);
  bool word_start = true;
  for (char& c : out) {
    c = word_start ? shell::ToUpper(c) : shell::ToLower(c);
    word_start = shell::IsWhiteSpace(c);
  }
  return out;
}

}  // namespace lexora::editor

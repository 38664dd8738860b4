/*
 * Checks, capitalises and compares names, relying on the character classes of shell/text.h.
 */
#include "records/names.h"

#include "shell/text.h"

namespace lexora::records {

bool IsLegalName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  if (name[0] != '_' && !shell::IsAlpha(name[0])) return false;
  for (char c : name) {
    if (!shell::IsNameChar(c)) return false;
  }
  return true;
}

std::string NormaliseName(std::string_view name) {
  std::string result(name);
  bool upper_next = true;
  for (char& c : result) {
    if (upper_next) c = shell::ToUpper(c);
    // Looks at the character just passed, so "smith_jones" becomes "Smith_Jones".
    upper_next = c == '_';
  }
  return result;
}

std::string_view LeadingName(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && shell::IsNameChar(text[n])) ++n;
  return text.substr(0, n);
}

// "Smith=x" equals "SMITH", since both are cut to their leading name first; two texts without one
// compare as equal.
int CompareNames(std::string_view a, std::string_view b) {
  return shell::CompareNoCase(LeadingName(a), LeadingName(b));
}

}  // namespace lexora::records

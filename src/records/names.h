#ifndef LEXORA_RECORDS_NAMES_H_
#define LEXORA_RECORDS_NAMES_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace lexora::records {

// Field type, record type and record names hold at most this many characters.
inline constexpr size_t kMaxNameLength = 31;

// 1 to 31 characters: a letter or underscore, then letters, digits and
// underscores.
bool IsLegalName(std::string_view name);

// Upper-cases the first character and every character after an underscore;
// the others keep their case.
std::string NormaliseName(std::string_view name);

// Case-blind comparison that ends at the first character of either text that
// cannot be part of a name, so that a name at the head of a longer line
// equals that name alone. <0, 0 or >0.
int CompareNames(std::string_view a, std::string_view b);

inline bool SameName(std::string_view a, std::string_view b) {
  return CompareNames(a, b) == 0;
}

// The name characters at the start of `text`.
std::string_view LeadingName(std::string_view text);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_NAMES_H_

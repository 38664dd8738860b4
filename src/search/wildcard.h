#ifndef LEXORA_SEARCH_WILDCARD_H_
#define LEXORA_SEARCH_WILDCARD_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lexora::search {

enum class WildcardForm {
  kAny,         // "*"
  kContains,    // "*" stem "*"
  kEndsWith,    // "*" stem
  kBeginsWith,  // stem "*"
  kBeginsEnds,  // stem "*" suffix
  kSoundsLike,  // '"' stem '"'
};

struct Wildcard {
  WildcardForm form = WildcardForm::kAny;
  std::string stem;    // after the prefix, if any was written
  std::string suffix;  // kBeginsEnds only
  char prefix = '\0';  // the record-type prefix, '!' or none
};

// Reads a wildcard value from the left; none when it has no wildcard form
// (the value is then improper). Stem and suffix are runs of `word_chars`.
std::optional<Wildcard> ParseWildcard(std::string_view value, char record_char,
                                      const std::array<bool, 256>& word_chars);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_WILDCARD_H_

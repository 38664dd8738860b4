#ifndef LEXORA_SEARCH_COLLATION_H_
#define LEXORA_SEARCH_COLLATION_H_

#include <string_view>

namespace lexora::search {

// The order a person expects of the system's text (Windows-1252), as lists
// and sorts use it: punctuation and symbols first (among themselves by
// character code), then digits, then letters alphabetically, an accented
// letter with its plain one. Two texts that are equal so far are told
// apart by their accents, and then, when `with_case`, a small letter comes
// before its capital. Without `with_case`, texts differing only in case are
// equal. <0, 0 or >0.
int CollateText(std::string_view a, std::string_view b, bool with_case);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_COLLATION_H_

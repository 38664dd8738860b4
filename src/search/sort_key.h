#ifndef LEXORA_SEARCH_SORT_KEY_H_
#define LEXORA_SEARCH_SORT_KEY_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexora::search {

// The bits of the SortFlags setting.
inline constexpr uint32_t kSortDescending = 0x01;
inline constexpr uint32_t kSortIgnoreBlanks = 0x02;
inline constexpr uint32_t kSortIgnorePunctuation = 0x04;
inline constexpr uint32_t kSortFirstWords = 0x08;
inline constexpr uint32_t kSortWithCase = 0x10;
inline constexpr uint32_t kSortLastWordOnly = 0x20;

// A key holds at most this many characters of its field.
inline constexpr size_t kMaxSortKey = 251;
// The first-words list holds at most this many characters.
inline constexpr size_t kMaxFirstWords = 31;

// The key a field's text sorts by under `flags`: Last Word Only alone, or
// else First Word(s) (with `first_words`, words between non-alphanumeric
// characters), Blanks and Punctuation in this order.
std::string TrimSortKey(std::string_view text, uint32_t flags,
                        std::string_view first_words);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SORT_KEY_H_

/*
 * Turns a field's text into the key it sorts by. TrimSortKey cuts the text to its maximum length
 * first, then either takes the last word alone or applies the other options one after another to a
 * copy.
 */
#include "search/sort_key.h"

#include <vector>

#include "shell/text.h"

namespace lexora::search {
namespace {

// Last Word Only splits at these, which leave out the non-breaking space
// that Blanks removes.
bool IsWordBreak(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0x0E;
}

// Text that ends in a word break has an empty last word: "John Smith" gives "Smith", but "John
// Smith " gives "".
std::string LastWord(std::string_view text) {
  size_t start = text.size();
  if (start == 0 || IsWordBreak(text.back())) return {};
  while (start > 0 && !IsWordBreak(text[start - 1])) --start;
  return std::string(text.substr(start));
}

std::vector<std::string_view> Words(std::string_view list) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && !shell::IsAlphaNumeric(list[i])) ++i;
    size_t start = i;
    while (i < list.size() && shell::IsAlphaNumeric(list[i])) ++i;
    if (i > start) words.push_back(list.substr(start, i - start));
  }
  return words;
}

// Each word of the list is tried once, in list order, where the key's
// first alphanumeric character stands; what comes before stays.
void RemoveFirstWords(std::string* key, std::string_view first_words) {
  size_t at = 0;
  while (at < key->size() && !shell::IsAlphaNumeric((*key)[at])) ++at;
  // With the list "the a", "The A Team" becomes "Team"; with "a the" it becomes "A Team", as "a"
  // has had its turn.
  for (std::string_view word : Words(first_words)) {
    std::string_view rest = std::string_view(*key).substr(at);
    if (rest.size() < word.size() ||
        !shell::EqualsNoCase(rest.substr(0, word.size()), word)) {
      continue;
    }
    size_t end = at + word.size();
    // The word must end here, so "the" does not cut "Theory". The separators after it go too,
    // which leaves the next word at the same position.
    if (end < key->size() && shell::IsAlphaNumeric((*key)[end])) continue;
    while (end < key->size() && !shell::IsAlphaNumeric((*key)[end])) ++end;
    key->erase(at, end - at);
  }
}

}  // namespace

std::string TrimSortKey(std::string_view text, uint32_t flags,
                        std::string_view first_words) {
  text = text.substr(0, kMaxSortKey);
  if (flags & kSortLastWordOnly) return LastWord(text);
  std::string key(text);
  // Must come before Blanks, which would join the words and hide where the first one ends.
  if ((flags & kSortFirstWords) && !first_words.empty()) {
    RemoveFirstWords(&key, first_words.substr(0, kMaxFirstWords));
  }
  if (flags & kSortIgnoreBlanks) std::erase_if(key, shell::IsWhiteSpace);
  if (flags & kSortIgnorePunctuation) {
    std::erase_if(key, [](char c) {
      return !shell::IsAlphaNumeric(c) && !shell::IsWhiteSpace(c);
    });
  }
  return key;
}

}  // namespace lexora::search

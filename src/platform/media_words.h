#ifndef LEXORA_PLATFORM_MEDIA_WORDS_H_
#define LEXORA_PLATFORM_MEDIA_WORDS_H_

#include <string>
#include <string_view>
#include <vector>

namespace lexora::platform {

// The words of one media control string: runs of characters between
// spaces and tabs, or, after a double quote, everything up to the next
// double quote, so that a file name may hold spaces ("" is an empty word).
// False, with no words, when a double quote is not closed.
bool SplitMediaWords(std::string_view command, std::vector<std::string>* words);

// Case-blind equality of the words of control strings; only the letters A
// to Z have a case here, so a non-ASCII byte matches only itself.
bool SameMediaWord(std::string_view a, std::string_view b);
// The order of that equality: <0, 0 or >0.
int CompareMediaWords(std::string_view a, std::string_view b);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_MEDIA_WORDS_H_

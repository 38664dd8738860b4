#ifndef LEXORA_SEARCH_SOUND_CODE_H_
#define LEXORA_SEARCH_SOUND_CODE_H_

#include <cstdint>
#include <string_view>

namespace lexora::search {

// The sound code of a folded value: five decimal digits from its first five
// characters at most, vowels (and y) 0, b f p v 1, c g j k q s x z 2, d t 3,
// l 4, m n 5, r 6; a letter equal to the character before it, and h and w,
// add no digit; 0s fill up to five digits. Kept in 16 bits, so a code above
// 65535 wraps.
uint16_t SoundCode(std::string_view value);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SOUND_CODE_H_

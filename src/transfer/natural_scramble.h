#ifndef LEXORA_TRANSFER_NATURAL_SCRAMBLE_H_
#define LEXORA_TRANSFER_NATURAL_SCRAMBLE_H_

#include <cstdint>
#include <string>

namespace lexora::transfer {

// The import and export flag that marks a Natural file as scrambled.
inline constexpr uint32_t kNaturalScrambled = 0x100;

// Scrambles or unscrambles Natural text in place; the operation is its own
// inverse. Every character of code 32 or more keeps its top three bits and
// has its low five combined with one of two constants, alternating by its
// position among such characters since the last CR, LF or 0x1A. The result
// of a printable character is printable again, so no line break is ever
// made or lost, and a line can be unscrambled on its own.
void ScrambleNaturalText(std::string* text);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_NATURAL_SCRAMBLE_H_

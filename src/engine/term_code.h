#ifndef LEXORA_ENGINE_TERM_CODE_H_
#define LEXORA_ENGINE_TERM_CODE_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/term_key.h"

namespace lexora::engine {

// The 6-bit code of each folded byte; kNotWordChar for bytes that are not
// word characters.
inline constexpr uint8_t kNotWordChar = 99;
inline constexpr uint8_t kFirstExtraCode = 57;
inline constexpr size_t kMaxExtraChars = 7;
using CodeTable = std::array<uint8_t, 256>;

// Digits 0-9, letters of either case 10, 12, ... 48 for "a" to "t" and
// 50-55 for "u" to "z", "_" 56, and the extra index characters 57 onward in
// the order given (at most 7; a 0 byte ends them).
CodeTable BuildCodeTable(std::string_view extra_chars = {});

// The 15-bit code of a key of index `kind`; keys in code order are in key
// order as far as their leading bytes go.
uint16_t TermCode(const CodeTable& table, int kind, std::string_view value);

// The bucket of `code` in a directory of `depth` (0 to 15): its leading bits.
inline uint32_t BucketOf(uint16_t code, int depth) {
  return static_cast<uint32_t>(code) >> (15 - depth);
}

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_TERM_CODE_H_

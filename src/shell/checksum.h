#ifndef LEXORA_SHELL_CHECKSUM_H_
#define LEXORA_SHELL_CHECKSUM_H_

#include <cstdint>
#include <span>
#include <string_view>

namespace lexora::shell {

// The 32-bit checksum of record file headers, word lists and definitions:
// seven rounds per byte (bit 7 is ignored), lowest bit first, polynomial
// 0x84084804, no final inversion.
uint32_t Checksum32(std::span<const uint8_t> bytes, uint32_t initial = 0);
uint32_t Checksum32(std::string_view bytes, uint32_t initial = 0);

// The text form: runs up to the first NUL and skips every byte of value 32
// or less, so that blanks and line breaks do not count.
uint32_t Checksum32Text(std::string_view text, uint32_t initial = 0);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_CHECKSUM_H_

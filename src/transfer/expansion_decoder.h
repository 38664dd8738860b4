#ifndef LEXORA_TRANSFER_EXPANSION_DECODER_H_
#define LEXORA_TRANSFER_EXPANSION_DECODER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexora::transfer {

// A file packed by the old compression utility starts with a header of 14
// bytes: an 8-byte magic, the mode letter 'A', the last character of the
// file's name that the packed name replaced (by '_'), and the expanded
// length, 32 bits little-endian. The packed data follows: a flag byte whose
// bits, lowest first, tell whether each of the next eight items is a literal
// byte (1) or a reference (0) of two bytes to a run of 3 to 18 bytes in a
// ring of the last 4096 bytes.
inline constexpr std::string_view kPackedMagic("SZDD\x88\xF0\x27\x33", 8);
inline constexpr size_t kPackedHeaderSize = 14;
inline constexpr char kPackedMode = 'A';

// The ring starts out as spaces, and the first byte written goes 16 bytes
// before its end; references into the part not yet written read spaces.
inline constexpr size_t kPackedRingSize = 4096;
inline constexpr size_t kPackedRingStart = kPackedRingSize - 16;
inline constexpr char kPackedRingFill = ' ';
inline constexpr size_t kPackedMinRun = 3;
inline constexpr size_t kPackedMaxRun = 18;

struct PackedHeader {
  char replaced_char = 0;  // 0 when the packer did not record it
  uint32_t expanded_size = 0;
};

// True when `bytes` begin with the magic, whatever follows.
bool IsPackedFile(std::string_view bytes);

enum class ExpandResult {
  kExpanded,
  kDamaged,  // a short header, an unknown mode or data that ends too soon
  kTooBig,   // the expanded length is over the caller's limit
};

// Expands a packed file into `out`, which is left empty unless it succeeds.
// The data is decoded up to the expanded length the header gives; anything
// after that is ignored. `header`, when given, receives the header even when
// the data is damaged.
ExpandResult ExpandPackedFile(std::string_view packed, size_t max_size,
                              std::string* out, PackedHeader* header = nullptr);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_EXPANSION_DECODER_H_

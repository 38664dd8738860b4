#include "transfer/utf8_source.h"

#include <cstdint>
#include <cstring>

namespace lexora::transfer {
namespace {

struct Piece {
  size_t length;
  bool well_formed;
};

// Follows the table of well-formed byte sequences: the first trailing byte's
// range depends on the lead byte, the others are 0x80 to 0xBF.
Piece ReadPiece(std::string_view text, size_t pos) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(pos);
  if (lead < 0x80) return {1, true};
  int trail;
  uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail = 2;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail = 3;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return {1, false};
  }
  size_t length = 1;
  for (int i = 0; i < trail; ++i) {
    if (pos + length >= text.size()) return {length, false};
    uint8_t b = byte(pos + length);
    if (b < low || b > high) return {length, false};
    low = 0x80;
    high = 0xBF;
    ++length;
  }
  return {length, true};
}

}  // namespace

bool IsUtf8WithNonAscii(std::string_view text) {
  bool non_ascii = false;
  size_t pos = 0;
  while (pos < text.size()) {
    // The whole of a file is looked at, mostly ASCII: eight bytes without
    // a high bit are passed over in one step.
    uint64_t word;
    if (text.size() - pos >= sizeof(word)) {
      std::memcpy(&word, text.data() + pos, sizeof(word));
      if ((word & 0x8080808080808080) == 0) {
        pos += sizeof(word);
        continue;
      }
    }
    if (static_cast<uint8_t>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    Piece piece = ReadPiece(text, pos);
    if (!piece.well_formed) return false;
    non_ascii = true;
    pos += piece.length;
  }
  return non_ascii;
}

size_t Utf8PieceLength(std::string_view text, size_t pos) {
  return ReadPiece(text, pos).length;
}

}  // namespace lexora::transfer

#ifndef LEXORA_TRANSFER_UTF8_SOURCE_H_
#define LEXORA_TRANSFER_UTF8_SOURCE_H_

#include <cstddef>
#include <string_view>

namespace lexora::transfer {

// Text files from outside often come in UTF-8; the system keeps single-byte
// text, so a source found to be UTF-8 is converted as it is read.

inline constexpr std::string_view kUtf8ByteOrderMark("\xEF\xBB\xBF", 3);

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF) and holds at least one character beyond ASCII:
// text of ASCII alone reads the same either way.
bool IsUtf8WithNonAscii(std::string_view text);

// The length of the piece at `pos` (below text.size()) that becomes one
// character: a whole well-formed sequence, or the longest start of one that
// is cut short or broken, at least one byte. An ASCII byte is always a piece
// of its own, so a line break never falls inside one.
size_t Utf8PieceLength(std::string_view text, size_t pos);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_UTF8_SOURCE_H_

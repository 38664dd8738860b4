#ifndef LEXORA_ENGINE_MAC_CHARSET_H_
#define LEXORA_ENGINE_MAC_CHARSET_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace lexora::engine {

// Text of the Macintosh edition against the Windows character set. Bytes
// below 0x80 are the same in both and never change.

// Entry i is the Windows byte for Macintosh byte 0x80 + i. Characters with
// no Windows counterpart become the bullet 0x95; the ligatures fi and fl
// become "f", the dotless i "i", the circumflex "^" and the fraction slash
// "/".
const std::array<uint8_t, 128>& MacToWindowsTable();

// Converts `length` bytes in place.
void MacToWindowsText(char* text, size_t length);
// Converts in place up to the first NUL (or the end).
void MacToWindowsString(std::string* text);
// The reverse, in place up to the first NUL: a Windows byte goes to the
// lowest Macintosh byte that gives it, one that none gives becomes "?".
void WindowsToMacString(std::string* text);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_MAC_CHARSET_H_

#ifndef LEXORA_PLATFORM_CHARSET_1252_H_
#define LEXORA_PLATFORM_CHARSET_1252_H_

#include <string>
#include <string_view>

namespace lexora::platform {

// Conversion between the system's text (Windows-1252 bytes) and UTF-8, for
// the edges only: widgets, the clipboard, file names, UTF-8 files.

// A code point that has a byte in Windows-1252 becomes that byte; any other,
// and each malformed piece of UTF-8 (its maximal invalid subpart, as Unicode
// recommends), becomes one '?'. U+0081, U+008D, U+008F, U+0090 and U+009D
// become the five bytes Windows-1252 leaves undefined, so every byte survives
// a round trip.
std::string Utf8ToWindows1252(std::string_view utf8);

// Every byte becomes its code point; the five undefined bytes become the C1
// control characters of the same value.
std::string Windows1252ToUtf8(std::string_view text);

// The code point of one Windows-1252 byte.
char32_t Windows1252ToCodePoint(unsigned char byte);

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_CHARSET_1252_H_

#include "platform/charset_1252.h"

#include <cstdint>

namespace lexora::platform {

namespace {

// Bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// -1 when the code point has no byte.
int CodePointToWindows1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == c) return 0x80 + i;
  }
  return -1;
}

void AppendUtf8(char32_t c, std::string* out) {
  if (c < 0x80) {
    *out += static_cast<char>(c);
  } else if (c < 0x800) {
    *out += static_cast<char>(0xC0 | (c >> 6));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out += static_cast<char>(0xE0 | (c >> 12));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one code point at `*pos`. On malformed input returns -1 and moves
// past the maximal subpart that could have begun a valid sequence.
int32_t DecodeUtf8(std::string_view in, size_t* pos) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(in[i]); };
  uint8_t lead = byte(*pos);
  ++*pos;
  if (lead < 0x80) return lead;
  int trail;
  uint8_t low = 0x80, high = 0xBF;  // range of the first trailing byte
  int32_t c;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail = 2;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail = 3;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return -1;
  }
  for (int i = 0; i < trail; ++i) {
    if (*pos >= in.size()) return -1;
    uint8_t b = byte(*pos);
    if (b < low || b > high) return -1;
    low = 0x80;
    high = 0xBF;
    c = (c << 6) | (b & 0x3F);
    ++*pos;
  }
  return c;
}

}  // namespace

char32_t Windows1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    int32_t c = DecodeUtf8(utf8, &pos);
    int b = c < 0 ? -1 : CodePointToWindows1252(static_cast<char32_t>(c));
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (char ch : text) {
    AppendUtf8(Windows1252ToCodePoint(static_cast<unsigned char>(ch)), &out);
  }
  return out;
}

}  // namespace lexora::platform

#include "engine/term_code.h"

namespace lexora::engine {

CodeTable BuildCodeTable(std::string_view extra_chars) {
  CodeTable table;
  table.fill(kNotWordChar);
  for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<uint8_t>(c - '0');
  for (int c = 'a'; c <= 'z'; ++c) {
    int i = c - 'a';
    // "a" to "t" take every other code so that the letters after them still
    // fit below the underscore.
    uint8_t code = static_cast<uint8_t>(i < 20 ? 10 + 2 * i : 50 + (i - 20));
    table[c] = code;
    table[c - 'a' + 'A'] = code;
  }
  table['_'] = 56;
  for (size_t i = 0; i < extra_chars.size() && i < kMaxExtraChars; ++i) {
    uint8_t c = static_cast<uint8_t>(extra_chars[i]);
    if (c == 0) break;
    table[c] = static_cast<uint8_t>(kFirstExtraCode + i);
  }
  return table;
}

uint16_t TermCode(const CodeTable& table, int kind, std::string_view value) {
  auto byte = [&](size_t i) -> uint32_t {
    return i < value.size() ? static_cast<uint8_t>(value[i]) : 0;
  };
  if (kind == kKindWord || kind == kKindRecordType || kind == kKindRecordName) {
    auto code = [&](size_t i) -> uint32_t {
      if (i >= value.size()) return 0;
      uint32_t c = table[byte(i)];
      // A byte that is no word character would carry the code past 15 bits
      // and the bucket past the directory's end; it sorts after the rest.
      return c > 63 ? 63 : c;
    };
    return static_cast<uint16_t>(code(0) * 512 + code(1) * 8 + code(2) / 8);
  }
  return static_cast<uint16_t>(byte(0) * 128 + byte(1) / 2);
}

}  // namespace lexora::engine

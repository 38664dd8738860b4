#include "platform/charset_1252.h"

#include <string>

#include "gtest/gtest.h"

namespace lexora::platform {
namespace {

// The code points of bytes 0x80..0x9F, written out independently of the
// table in the code.
// clang-format off
const char32_t kExpectedHigh[32] = {
    U'€', 0x81,  U'‚', U'ƒ', U'„', U'…', U'†', U'‡',
    U'ˆ', U'‰', U'Š', U'‹', U'Œ', 0x8D,  U'Ž', 0x8F,
    0x90,  U'‘', U'’', U'“', U'”', U'•', U'–', U'—',
    U'˜', U'™', U'š', U'›', U'œ', 0x9D,  U'ž', U'Ÿ',
};
// clang-format on

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

TEST(Charset1252Test, EveryByteHasItsCodePoint) {
  for (int b = 0; b < 256; ++b) {
    char32_t expected =
        b >= 0x80 && b < 0xA0 ? kExpectedHigh[b - 0x80] : char32_t(b);
    EXPECT_EQ(Windows1252ToCodePoint(static_cast<unsigned char>(b)), expected)
        << b;
  }
}

TEST(Charset1252Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    std::string one = Byte(b);
    std::string utf8 = Windows1252ToUtf8(one);
    EXPECT_EQ(Utf8ToWindows1252(utf8), one) << b;
    EXPECT_EQ(utf8.size(),
              b < 0x80 ? 1u : (Windows1252ToCodePoint(b) < 0x800 ? 2u : 3u))
        << b;
    all += one;
  }
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(Charset1252Test, KnownEncodings) {
  EXPECT_EQ(Windows1252ToUtf8("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(Windows1252ToUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(Windows1252ToUtf8("\x81\x9D"), "\xC2\x81\xC2\x9D");
  EXPECT_EQ(Windows1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(Utf8ToWindows1252("\xE2\x80\x9Cq\xE2\x80\x9D"), "\x93q\x94");
}

TEST(Charset1252Test, CodePointsWithoutAByteBecomeQuestionMarks) {
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {"\xC2\x80", "?"},              // U+0080: its byte is the euro sign's
      {"\xC2\x9F", "?"},              // U+009F: 0x9F is Y diaeresis
      {"\xC4\x80", "?"},              // U+0100
      {"\xE2\x82\xAD", "?"},          // U+20AD
      {"\xF0\x9F\x98\x80", "?"},      // U+1F600, one character
      {"a\xE4\xB8\xAD" "b", "a?b"},   // U+4E2D
  };
  // clang-format on
  for (const auto& [utf8, expected] : cases) {
    EXPECT_EQ(Utf8ToWindows1252(utf8), expected);
  }
}

// Each maximal piece that cannot be part of a character is one '?', and the
// character after it is kept.
TEST(Charset1252Test, MalformedUtf8) {
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {"\x80", "?"},
      {"\xBF" "a", "?a"},
      {"\xC3", "?"},                       // cut off at the end
      {"\xC3(", "?("},
      {"\xC0\xAF", "??"},                  // overlong, never valid
      {"\xC1\xBF", "??"},
      {"\xE0\x80\xAF", "???"},             // overlong three-byte form
      {"\xED\xA0\x80", "???"},             // a surrogate
      {"\xE2\x82" "A", "?A"},              // two of three bytes
      {"\xF0\x9F\x98" "x", "?x"},          // three of four bytes
      {"\xF4\x90\x80\x80", "????"},        // beyond U+10FFFF
      {"\xF5\x80", "??"},
      {"\xFE\xFF", "??"},
      {"\xC3\xA9\xC3", "\xE9?"},
  };
  // clang-format on
  for (const auto& [utf8, expected] : cases) {
    EXPECT_EQ(Utf8ToWindows1252(utf8), expected)
        << testing::PrintToString(utf8);
  }
}

}  // namespace
}  // namespace lexora::platform

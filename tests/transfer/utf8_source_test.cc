#include "transfer/utf8_source.h"

#include <string>

#include "gtest/gtest.h"
#include "platform/charset_1252.h"

namespace lexora::transfer {
namespace {

TEST(Utf8SourceTest, TellsWellFormedTextBeyondAscii) {
  struct Case {
    const char* name;
    std::string text;
    bool utf8;
  } cases[] = {
      {"empty", "", false},
      {"ASCII", "plain\r\n", false},
      {"two bytes", "\xC3\xA9", true},
      {"three bytes", "\xE2\x82\xAC", true},
      {"last code point", "\xF4\x8F\xBF\xBF", true},
      {"past the last code point", "\xF4\x90\x80\x80", false},
      {"overlong two bytes", "\xC1\xBF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"overlong four bytes", "\xF0\x80\x80\xAF", false},
      {"surrogate", "\xED\xB0\x80", false},
      {"cut at the end", "ab\xC3", false},
      {"cut by ASCII", "\xE2\x82x", false},
      {"stray trailing byte", "a\x80", false},
      {"single-byte letter", "caf\xE9", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUtf8WithNonAscii(c.text), c.utf8) << c.name;
  }
}

// Long ASCII runs are passed over several bytes at a time: what follows
// one is still looked at wherever it falls.
TEST(Utf8SourceTest, TellsTextBeyondAsciiAfterAsciiRunsOfAnyLength) {
  for (size_t run = 0; run <= 24; ++run) {
    const std::string ascii(run, 'a');
    const std::string tail(run % 9, 'b');
    EXPECT_FALSE(IsUtf8WithNonAscii(ascii + tail)) << run;
    EXPECT_TRUE(IsUtf8WithNonAscii(ascii + "\xE2\x82\xAC" + tail)) << run;
    EXPECT_FALSE(IsUtf8WithNonAscii(ascii + "\xE2\x82" + tail + "x")) << run;
    EXPECT_FALSE(IsUtf8WithNonAscii(ascii + "\xC3\xA9" + tail + "\xE9")) << run;
  }
}

// Each piece becomes one character when the text is converted, or lines
// would be cut at the wrong length.
TEST(Utf8SourceTest, PiecesAreTheCharactersOfTheConversion) {
  struct Case {
    std::string text;
    size_t pieces;
  } cases[] = {
      {"abc", 3},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 3},
      {"\xE2\x82x", 2},             // a cut sequence, then x
      {"\xF0\x9F\x98", 1},          // cut at the end
      {"\xED\xA0\x80", 3},          // a surrogate: each byte alone
      {"\xC0\xAF\xFF\x80", 4},      // bytes that never start a character
      {"\xE0\x80\xAF", 3},          // overlong
      {"\xF4\x90\x80\x80", 4},      // past the last code point
      {"\xE1\x80\xE1\x80\x80", 2},  // a cut sequence, then a whole one
  };
  for (const Case& c : cases) {
    size_t pieces = 0;
    for (size_t pos = 0; pos < c.text.size(); ++pieces) {
      size_t length = Utf8PieceLength(c.text, pos);
      ASSERT_GE(length, 1u);
      ASSERT_LE(pos + length, c.text.size());
      pos += length;
    }
    EXPECT_EQ(pieces, c.pieces) << c.text;
    EXPECT_EQ(platform::Utf8ToWindows1252(c.text).size(), pieces) << c.text;
  }
}

}  // namespace
}  // namespace lexora::transfer

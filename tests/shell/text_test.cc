/*
 * These tests fix the results of the low-level text helpers: Windows-1252 case and comparison,
 * white space, number parsing, the 32-bit checksum, token splitting and English ordinals. Inputs
 * and expected values sit side by side, mostly in tables walked by one loop. ReadToken is the one
 * helper called in sequence: the caller holds the position, and each call goes on from where the
 * last one left it.
 */
#include "shell/text.h"

#include <gtest/gtest.h>

#include "shell/checksum.h"
#include "shell/token.h"

namespace lexora::shell {
namespace {

TEST(Text, CaseOfWindows1252Letters) {
  // 0xD7 and 0xF7 are the multiplication and division signs. They lie 0x20 apart among the
  // accented letters, yet must not be turned into each other. 0x8A to 0x9A and 0x9F to 0xFF do not
  // follow the 0x20 step either.
  EXPECT_EQ(ToLower("ABC\xC9\xD7\x8A\x9F"), "abc\xE9\xD7\x9A\xFF");
  EXPECT_EQ(ToUpper("abc\xE9\xF7\x9A\xFF"), "ABC\xC9\xF7\x8A\x9F");
  EXPECT_TRUE(IsNameChar('_'));
  EXPECT_TRUE(IsNameChar('\xE9'));
  EXPECT_FALSE(IsNameChar('$'));
  EXPECT_FALSE(IsNameChar('\xD7'));
}

TEST(Text, CompareNoCase) {
  EXPECT_EQ(CompareNoCase("FileOpen", "fileopen"), 0);
  EXPECT_LT(CompareNoCase("File", "FileOpen"), 0);
  EXPECT_GT(CompareNoCase("b", "A"), 0);
  EXPECT_TRUE(EqualsNoCase("Caf\xC9", "caf\xE9"));
}

TEST(Text, WhiteSpaceSet) {
  // 0x0E counts as white space and 0x0B does not, the reverse of isspace() in the C locale, so
  // that function cannot stand in here.
  for (char c : std::string(" \t\xA0\r\n\x0E")) EXPECT_TRUE(IsWhiteSpace(c));
  EXPECT_FALSE(IsWhiteSpace('\x0B'));
  EXPECT_EQ(TrimWhiteSpace("\xA0 a b\r\n"), "a b");
}

TEST(Text, ParseNumber) {
  struct Case {
    const char* text;
    uint32_t value;
    bool digits;
  };
  // Values wrap at 32 bits: "-1" gives 0xFFFFFFFF and 4294967296 gives 0. The flag then tells a
  // parsed 0 from no number at all, as "0x" against "abc" shows.
  const Case cases[] = {
      {"425", 425, true},     {"  0x1A9", 0x1A9, true},
      {"0XfF", 255, true},    {"-1", 0xFFFFFFFF, true},
      {"12abc", 12, true},    {"abc", 0, false},
      {"", 0, false},         {"4294967296", 0, true},
      {"0x", 0, true},
  };
  for (const Case& c : cases) {
    bool digits = false;
    EXPECT_EQ(ParseNumber(c.text, &digits), c.value) << c.text;
    EXPECT_EQ(digits, c.digits) << c.text;
  }
  EXPECT_EQ(ParseSigned("-20"), -20);
}

TEST(Checksum32, KnownValueAndTextForm) {
  EXPECT_EQ(Checksum32(std::string_view("abc")), 0x8B71FD20u);
  // The text form skips blanks and line breaks, so this sums the same as "abc".
  EXPECT_EQ(Checksum32Text("a b\r\nc"), 0x8B71FD20u);
  // Bit 7 of every byte is ignored.
  EXPECT_EQ(Checksum32(std::string_view("\xE1\xE2\xE3")), 0x8B71FD20u);
  // The text form stops at a NUL.
  EXPECT_EQ(Checksum32Text(std::string_view("abc\0zz", 6)), 0x8B71FD20u);
  EXPECT_EQ(Checksum32(std::string_view("")), 0u);
}

TEST(ReadToken, QuotedAndPlainTokens) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  };
  // A doubled quote is no escape: it ends one token and starts the next. Runs of separators give
  // no empty tokens.
  const Case cases[] = {
      {"one two", {"one", "two"}},
      {" a=b,c;d", {"a", "b", "c", "d"}},
      {"\"two words\" x", {"two words", "x"}},
      {"'it''s'", {"it", "s"}},
      {"\x93typographic\x94 \x91single\x92", {"typographic", "single"}},
      {"\"unclosed rest", {"unclosed rest"}},
      {"", {}},
      {" , ; ", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    size_t pos = 0;
    std::string token;
    while (ReadToken(c.text, &pos, ',', 260, &token)) got.push_back(token);
    EXPECT_EQ(got, c.tokens) << c.text;
  }
}

TEST(ReadToken, LengthLimitAndListSeparator) {
  size_t pos = 0;
  std::string token;
  ASSERT_TRUE(ReadToken("abcdefgh|next", &pos, '|', 3, &token));
  EXPECT_EQ(token, "abc");
  // The limit cuts the token, not the reading: the first call passed all of "abcdefgh", so this
  // one starts at "next" rather than at "def".
  ASSERT_TRUE(ReadToken("abcdefgh|next", &pos, '|', 3, &token));
  EXPECT_EQ(token, "nex");
}

TEST(OrdinalSuffixTest, EnglishSuffixes) {
  struct Case {
    long n;
    const char* suffix;
  };
  // The endings 11 to 13 win over the last digit, so 111 takes "th" but 101 "st". Negative numbers
  // go by their magnitude.
  const Case cases[] = {{0, "th"},   {1, "st"},    {2, "nd"},     {3, "rd"},
                        {4, "th"},   {10, "th"},   {11, "th"},    {12, "th"},
                        {13, "th"},  {14, "th"},   {21, "st"},    {22, "nd"},
                        {23, "rd"},  {101, "st"},  {111, "th"},   {112, "th"},
                        {113, "th"}, {1001, "st"}, {16300, "th"}, {-1, "st"},
                        {-11, "th"}};
  for (const Case& c : cases) EXPECT_STREQ(OrdinalSuffix(c.n), c.suffix) << c.n;
}

}  // namespace
}  // namespace lexora::shell

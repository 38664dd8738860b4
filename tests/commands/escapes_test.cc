/*
 * Checks how quoted command text is read: backslash escapes become characters, a quoted string
 * ends at its partner, and opening quotes map to closing ones.
 */
#include "commands/escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace lexora::commands {
namespace {

TEST(EscapesTest, UnescapeTurnsEscapesIntoCharacters) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // 256 is 0x100, whose low eight bits are zero, hence a zero byte before the x; the length 2
  // keeps it in the string. The twenty nines are one less than a multiple of 256, so their low
  // byte is 0xFF.
  const Case cases[] = {
      {"\\65\\66\\n", "AB\n"},
      {"\\a\\b\\f\\n\\r\\s\\t\\v", "\a\b\f\n\r \t\v"},
      {"\\256x", std::string("\0x", 2)},  // kept to 8 bits
      {"\\99999999999999999999", "\xFF"},
      {"a\\\\b\\\"c\\q", "a\\b\"cq"},
      {"end\\", "end"},
      {"no escapes", "no escapes"},
  };
  for (const Case& c : cases) EXPECT_EQ(Unescape(c.text), c.expected) << c.text;
}

TEST(EscapesTest, ReadQuotedStopsAfterItsPartner) {
  // The escaped quote after b must not end the string.
  std::string text = "ab\\\"c\" rest";
  size_t pos = 0;
  EXPECT_EQ(ReadQuoted(text, &pos, '"'), "ab\"c");
  EXPECT_EQ(text.substr(pos), " rest");

  pos = 0;
  EXPECT_EQ(ReadQuoted("unclosed", &pos, '"'), "unclosed");
  EXPECT_EQ(pos, 8u);
}

TEST(EscapesTest, QuotePairs) {
  EXPECT_EQ(ClosingQuote('"'), '"');
  EXPECT_EQ(ClosingQuote('\''), '\'');
  EXPECT_EQ(ClosingQuote('\x91'), '\x92');
  EXPECT_EQ(ClosingQuote('\x93'), '\x94');
  // A closing curly quote opens nothing, so it has no partner.
  EXPECT_EQ(ClosingQuote('\x92'), '\0');
  EXPECT_EQ(ClosingQuote('('), '\0');
}

}  // namespace
}  // namespace lexora::commands

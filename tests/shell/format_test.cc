/*
 * Tests a printf-like formatter that takes its arguments as a list of typed values. Because each
 * value carries its type, a missing or wrong argument gives a fixed result instead of a stray
 * memory read.
 */
#include "shell/format.h"

#include <gtest/gtest.h>

namespace lexora::shell {
namespace {

struct FormatCase {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

TEST(FormatText, Conversions) {
  // The h forms keep only 16 bits: 70000 - 65536 is 4464, and 0xFFFF read as signed is -1.
  const FormatCase cases[] = {
      {"Cannot open '%s'.", {"a.tex"}, "Cannot open 'a.tex'."},
      {"%ld of %ld", {3, 17}, "3 of 17"},
      {"%d", {-5}, "-5"},
      {"%u", {-1}, "4294967295"},
      {"%lu", {4294967295u}, "4294967295"},
      {"%hu", {70000}, "4464"},
      {"%hd", {0xFFFF}, "-1"},
      {"Extended Message %04u.", {7}, "Extended Message 0007."},
      {"Extended Message %04u, %lu.", {83, 12}, "Extended Message 0083, 12."},
      {"%08lx", {0xABCDEFu}, "00abcdef"},
      {"%X", {255}, "FF"},
      {"%c%c", {'o', 'k'}, "ok"},
      {"Sorting %lu%%", {42}, "Sorting 42%"},
      {"[%5d]", {42}, "[   42]"},
      {"[%-5d]", {42}, "[42   ]"},
      {"[%05d]", {-42}, "[-0042]"},
      {"[%.2s]", {"abcdef"}, "[ab]"},
      {"[%6s]", {"ab"}, "[    ab]"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatText(c.format, c.args), c.expected) << c.format;
  }
}

TEST(FormatText, MissingAndMismatchedArgumentsAreHarmless) {
  EXPECT_EQ(FormatText("'%s' %ld %c.", {}), "'' 0 .");
  // The wrong kind of argument still uses up its conversion: text for %d gives 0, and a number for
  // %s gives nothing.
  EXPECT_EQ(FormatText("%d and %s", {"text", 5}), "0 and ");
  EXPECT_EQ(FormatText("100%", {}), "100%");
  EXPECT_EQ(FormatText("%q stays", {}), "%q stays");
  EXPECT_EQ(FormatText("%ld", {}), "0");
}

TEST(FormatText, TextIsCopiedByteForByte) {
  // The length 4 is needed because the bytes include a zero, where a plain C string would end.
  std::string bytes("\xE9\x93\0z", 4);
  EXPECT_EQ(FormatText("<%s>", {std::string_view(bytes)}),
            "<" + bytes + ">");
}

TEST(FormatText, HugeWidthIsBounded) {
  // Without a bound, this width would build a text of almost 100 million characters.
  std::string out = FormatText("%99999999d", {1});
  EXPECT_LE(out.size(), 1001u);
}

}  // namespace
}  // namespace lexora::shell

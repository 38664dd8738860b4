#include "engine/term_key.h"

#include <string>

#include "engine/term_code.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

struct CompareCase {
  TermKey a, b;
  // Expected signs of the three comparisons. For "ab" against "abc" the values differ by length
  // (-1), while the prefix comparison gives 0.
  int keys, values, prefix;
};

TEST(CompareKeys, ValueBytesThenLengthThenFieldId) {
  const CompareCase cases[] = {
      {{"abc", 1}, {"abc", 1}, 0, 0, 0},
      {{"abc", 1}, {"abc", 2}, -1, 0, 0},
      {{"abc", 0x0100}, {"abc", 0x00FF}, 1, 0, 0},  // unsigned 16-bit ids
      {{"ab", 9}, {"abc", 1}, -1, -1, 0},           // prefix is smaller
      {{"abd", 1}, {"abc", 9}, 1, 1, 1},
      {{"a\xE9", 1}, {"az", 1}, 1, 1, 1},  // bytes compare unsigned
      {{"", 5}, {"a", 0}, -1, -1, 0},
      {{"b", 0}, {"abc", 0}, 1, 1, 1},
      // Values compared eight bytes at a time: a difference at either end
      // of a block or in the bytes after it, a high byte in a block, and
      // one value a prefix of the other at a block's end.
      {{"abcdefgh", 1}, {"abcdefgh", 1}, 0, 0, 0},
      {{"abcdefgh", 1}, {"bbcdefgh", 1}, -1, -1, -1},
      {{"abcdefgz", 1}, {"abcdefgh", 1}, 1, 1, 1},
      {{"abcdefghi", 1}, {"abcdefghj", 1}, -1, -1, -1},
      {{"abcdefghijklmnoZ", 1}, {"abcdefghijklmnoA", 1}, 1, 1, 1},
      {{"abcdefgh\x80", 1}, {"abcdefgh\x7F", 1}, 1, 1, 1},
      {{"abc\xFF"
        "efgh",
        1},
       {"abc\x01"
        "efgh",
        1},
       1,
       1,
       1},
      {{"abcdefgh", 2}, {"abcdefghabcdefgh", 1}, -1, -1, 0},
      {{"abcdefghabcdefgh", 1}, {"abcdefghabcdefgh", 2}, -1, 0, 0},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.a.value + " / " + c.b.value);
    auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    EXPECT_EQ(sign(CompareKeys(c.a, c.b)), c.keys);
    EXPECT_EQ(sign(CompareKeys(c.b, c.a)), -c.keys);
    EXPECT_EQ(sign(CompareValues(c.a, c.b)), c.values);
    EXPECT_EQ(sign(ComparePrefix(c.a, c.b)), c.prefix);
  }
}

// Letters from a to u lie two codes apart ('t' is 10 + 2 * 19 = 48), those from u to z one apart.
// Extras follow '_' from 57, so the seventh gets 63, the last 6-bit code.
TEST(CodeTable, WordCharactersAndExtras) {
  CodeTable t = BuildCodeTable("#$");
  EXPECT_EQ(t['0'], 0);
  EXPECT_EQ(t['9'], 9);
  EXPECT_EQ(t['a'], 10);
  EXPECT_EQ(t['b'], 12);
  EXPECT_EQ(t['t'], 48);
  EXPECT_EQ(t['u'], 50);
  EXPECT_EQ(t['z'], 55);
  EXPECT_EQ(t['Q'], t['q']);
  EXPECT_EQ(t['_'], 56);
  EXPECT_EQ(t['#'], 57);
  EXPECT_EQ(t['$'], 58);
  EXPECT_EQ(t['-'], kNotWordChar);
  EXPECT_EQ(t[0xE9], kNotWordChar);
  EXPECT_EQ(BuildCodeTable()['#'], kNotWordChar);
  // Seven at most; a 0 byte ends the list.
  CodeTable seven = BuildCodeTable("!\"#$%&'(");
  EXPECT_EQ(seven['\''], 63);
  EXPECT_EQ(seven['('], kNotWordChar);
  EXPECT_EQ(BuildCodeTable(std::string_view("!\0#", 3))['#'], kNotWordChar);
}

// Two full 6-bit codes and the top three bits of a third make 15 bits. "aba", "abb" and "abc"
// therefore share one code, since 10, 12 and 14 all give 1 when divided by 8. Absent characters
// count as 0.
TEST(TermCode, WordKindsTakeThreeCharacters) {
  CodeTable t = BuildCodeTable();
  // "abc": 10 * 512 + 12 * 8 + 14 / 8.
  EXPECT_EQ(TermCode(t, kKindWord, "abc"), 10 * 512 + 12 * 8 + 1);
  EXPECT_EQ(TermCode(t, kKindRecordName, "abcdef"), TermCode(t, 0, "abc"));
  EXPECT_EQ(TermCode(t, kKindRecordType, "a"), 10 * 512);
  EXPECT_EQ(TermCode(t, kKindWord, ""), 0);
  EXPECT_LT(TermCode(t, kKindWord, "azz"), TermCode(t, kKindWord, "b"));
  EXPECT_LT(TermCode(t, kKindWord, "zzz"), TermCode(t, kKindWord, "_"));
  // A byte that is no word character stays inside 15 bits.
  EXPECT_LE(TermCode(t, kKindWord, "\x7F\x7F\x7F"), 0x7FFF);
}

// The first byte gives eight bits and the second its upper seven: 0x12 * 128 + 26 = 2330. An
// absent second byte counts as 0.
TEST(TermCode, ValueKindsTakeTwoBytes) {
  CodeTable t = BuildCodeTable();
  EXPECT_EQ(TermCode(t, kKindDate, "\x12\x35\x99"), 0x12 * 128 + 0x35 / 2);
  EXPECT_EQ(TermCode(t, kKindInteger, "\xFF\xFF"), 0x7FFF);
  EXPECT_EQ(TermCode(t, kKindNumber, "\x01"), 128);
}

// Depth d keeps the top d of 15 bits: 0x4000 >> 14 is 1, 0x3FFF >> 14 is 0.
TEST(BucketOf, LeadingBits) {
  EXPECT_EQ(BucketOf(0x7FFF, 0), 0u);
  EXPECT_EQ(BucketOf(0x4000, 1), 1u);
  EXPECT_EQ(BucketOf(0x3FFF, 1), 0u);
  EXPECT_EQ(BucketOf(0x1234, 15), 0x1234u);
}

}  // namespace
}  // namespace lexora::engine

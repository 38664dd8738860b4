/*
 * Checks how a term's kind is told from its look alone, with the default country settings of the
 * fixture. The same choice is then made through ParseValue, and the names that may be used are
 * checked at their limits.
 */
#include <gtest/gtest.h>

#include "records/classify_term.h"
#include "records/value_fixture.h"

namespace lexora::records {
namespace {

TEST(ClassifyTermTest, KindsByLook) {
  struct Case {
    const char* text;
    int kind;
  };
  // Plain digits such as "5" stay text; a point, as in "12.5", makes a number. The result -1 means
  // that the text fits no kind.
  const Case kCases[] = {
      {"1/2/94", kKindDate},
      {"12:30", kKindTime},
      {"12.5", kKindNumber},
      {"-12.5", kKindNumber},
      {"$5", kKindCurrency},
      {"word", kKindText},
      {"a.b", -1},
      {"", kKindText},
      {"5", kKindText},
      {":Book", kKindRecordType},
      {":1Book", -1},
      {":", -1},
      {"!Smith", kKindRecordName},
      {"!", -1},
      {"{Today}", kKindDate},
      {"{yesterday}", kKindDate},
      {"{Tomorrow}", kKindDate},
      {"{NOW}", kKindTime},
      {"1-2", -1},  // one punctuation character
      {"-1-2", kKindNumber},
      {"a1:2", -1},     // letters rule out times
      {"3:15 PM", -1},  // letters rule it out as well
      {"12am5$", kKindCurrency},
      {"--", -1},
  };
  ValueFixture f;
  for (const Case& c : kCases) {
    EXPECT_EQ(ClassifyTerm(f.settings(), c.text), c.kind) << c.text;
  }
}

TEST(ClassifyTermTest, ParseValueClassifiesWithoutAKind) {
  ValueFixture f;
  ValueKey key;
  EXPECT_EQ(ParseValue(f.settings(), "1/2/94", -1, 0, &key), kKindDate);
  EXPECT_EQ(ParseValue(f.settings(), "$5", -1, 0, &key), kKindCurrency);
  EXPECT_EQ(ParseValue(f.settings(), "a.b", -1, 0, &key), -1);
  // The key was used by two successful parses before, so it is empty only if a failed parse clears
  // it.
  EXPECT_TRUE(key.empty());
}

TEST(IsLegalNameTest, LettersDigitsUnderscores) {
  EXPECT_TRUE(IsLegalName("_a1"));
  // 31 characters is the longest name accepted.
  EXPECT_TRUE(IsLegalName(std::string(31, 'a')));
  EXPECT_FALSE(IsLegalName(std::string(32, 'a')));
  EXPECT_FALSE(IsLegalName("1a"));
  EXPECT_FALSE(IsLegalName("a-b"));
  EXPECT_FALSE(IsLegalName(""));
}

}  // namespace
}  // namespace lexora::records

/*
 * Checks how a typed value becomes an index key and how date keywords become dates. Keys are
 * compared directly first; then searches confirm that an expanded keyword finds the right records,
 * alone, after an operator and as a range bound.
 */
#include "search/query_key.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "search/search_fixture.h"

namespace lexora::search {
namespace {

class QueryKeyTest : public SearchTest {};

TEST_F(QueryKeyTest, ValuesBecomeTheKeysTheIndexHolds) {
  struct Case {
    std::string value;
    int kind;
    std::optional<std::string> key;
  };
  // Keys are lower case without accents, stop at the first character that is not part of a word,
  // and are cut at 66 characters. No key results from an empty value, a leading hyphen, an
  // impossible date or a kind out of range.
  const std::vector<Case> cases = {
      {"cat", 0, "cat"},
      {"\xC9"
       "CLAIR",
       0, "eclair"},
      {"cat-dog", 0, "cat"},
      {std::string(70, 'a'), 0, std::string(66, 'a')},
      {":Book", 5, "book"},
      {"book", 5, "book"},
      {"!Smith", 6, "smith"},
      {"", 0, std::nullopt},
      {"-cat", 0, std::nullopt},
      {"2/30/94", 1, std::nullopt},
      {"12/31/94", 1, std::string("\x0F\x95\x9F", 3)},
      {"cat", 9, std::nullopt},
      {"cat", -1, std::nullopt},
  };
  for (const Case& c : cases) {
    engine::TermKey key;
    ASSERT_EQ(ValueToKey(app_, c.value, c.kind, 0x1234, &key),
              c.key.has_value())
        << c.value;
    // Without a key there is nothing further to compare.
    if (!c.key) continue;
    EXPECT_EQ(key.value, *c.key) << c.value;
    EXPECT_EQ(key.field_id, 0x1234);
  }
}

TEST_F(QueryKeyTest, DateKeywordsBecomeTheDatesTheyName) {
  EXPECT_EQ(ExpandSearchKeyword(app_, "{today}"), "6/15/94");
  EXPECT_EQ(ExpandSearchKeyword(app_, "{Yesterday}"), "6/14/94");
  EXPECT_EQ(ExpandSearchKeyword(app_, "{tomorrow}"), "6/16/94");
  EXPECT_EQ(ExpandSearchKeyword(app_, "today"), "today");
  // A keyword counts when it is the whole value, braces included.
  EXPECT_EQ(ExpandSearchKeyword(app_, "{today}x"), "{today}x");

  records_ = {{"Book", "", {{"Born", "6/15/94"}}},
              {"Book", "", {{"Born", "6/14/94"}}},
              {"Book", "", {{"Born", "6/17/94"}}}};
  Build();
  EXPECT_EQ(Find("born={today}"), RecordSet{0});
  EXPECT_EQ(Find("{yesterday}"), RecordSet{1});
  // The bounds are given backwards and still cover 6/14 to 6/16, which leaves out record 2.
  EXPECT_EQ(Find("born={tomorrow} [to] {yesterday}"), (RecordSet{0, 1}));
  EXPECT_EQ(Find("born>{today}"), RecordSet{2});
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace lexora::search

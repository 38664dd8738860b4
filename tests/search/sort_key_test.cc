/*
 * Checks the three steps that turn record texts into something a sort can compare: trimming a text
 * to its key, collating two keys, and caching keys by record number. The trimming and slot-count
 * checks are tables whose rows stand alone, and the collation runs compare neighbours. The first
 * cache test is one sequence in which each call depends on what earlier calls left in the slots,
 * so its steps can't be reordered.
 */
#include "search/sort_key.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "search/collation.h"
#include "search/sort_key_cache.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

TEST(TrimSortKeyTest, OptionsTrimTheKey) {
  const uint32_t B = kSortIgnoreBlanks, P = kSortIgnorePunctuation,
                 F = kSortFirstWords, L = kSortLastWordOnly;
  const struct {
    const char* text;
    uint32_t flags;
    const char* first_words;
    // Under L the key is what follows the last plain space, so a trailing space gives an empty
    // key. \xA0 doesn't split words there, though B removes it as a blank.
    const char* key;
  } kCases[] = {
      {"The Cat", F, "a an the", "Cat"},
      {"an Apple", F, "a an the", "Apple"},
      {"A Dog", F, "a an the", "Dog"},
      {"The Cat", 0, "a an the", "The Cat"},
      {"The Cat", F, "", "The Cat"},
      // Whole words only, and the list is tried once in its order.
      {"Theory", F, "a an the", "Theory"},
      {"The A Cat", F, "a an the", "A Cat"},
      {"A The Cat", F, "a an the", "Cat"},
      {"\"The\" Cat", F, "the", "\"Cat"},
      {"THE, cat", F, "a,an;the", "cat"},
      {"O'Brien", B | P, "", "OBrien"},
      {"  New\tYork\xA0\r\nCity", B, "", "NewYorkCity"},
      {"a-b, c.", P, "", "ab c"},
      {"a-b, c.", B | P, "", "abc"},
      {"John  Smith", L, "", "Smith"},
      {"ends in space ", L, "", ""},
      {"non\xA0"
       "breaking",
       L, "",
       "non\xA0"
       "breaking"},
      // Last Word Only leaves the other options out.
      {"The O'Brien", L | F | P, "the", "O'Brien"},
      {"", B | P | F, "the", ""},
  };
  // "A The Cat" loses both words because "a" matches first and "the" is still to come in the list.
  // "The A Cat" loses only "The", since "a" has had its turn by then.
  for (const auto& c : kCases) {
    EXPECT_EQ(TrimSortKey(c.text, c.flags, c.first_words), c.key)
        << c.text << " " << c.flags;
  }
}

TEST(TrimSortKeyTest, KeysHoldAtMost251Characters) {
  std::string text(300, 'x');
  EXPECT_EQ(TrimSortKey(text, 0, "").size(), kMaxSortKey);
  // The text is 254 characters long. Cutting it to 251 leaves the 249 x's, the space and one
  // letter, and only then is the last word taken, hence "l".
  text = std::string(249, 'x') + " last";
  EXPECT_EQ(TrimSortKey(text, kSortLastWordOnly, ""), "l");
}

TEST(CollateTextTest, OrdersAsAPersonExpects) {
  // Each run is in ascending order, and no two of it are equal.
  const std::vector<std::vector<std::string>> kRuns = {
      {"", " ", "!", "-", ".", "_", "0", "9", "a", "B", "c"},
      {"apple", "Banana", "cherry"},
      {"cafe", "caf\xE9", "cafes", "cafF"},
      {"e", "\xE8", "\xE9", "f"},
      {"-0083498.99", "-0083499.99", "_", "_.50", "_0000005", "_0000005.50"},
      {"19931231", "19940102", "19940110"},
      {"a", "aa", "ab", "b"},
  };
  for (const auto& run : kRuns) {
    for (size_t i = 0; i + 1 < run.size(); ++i) {
      EXPECT_LT(CollateText(run[i], run[i + 1], false), 0)
          << run[i] << " " << run[i + 1];
      // Counting case may only break ties between equal letters, so the swapped pair must give the
      // opposite sign even with case on.
      EXPECT_GT(CollateText(run[i + 1], run[i], true), 0)
          << run[i] << " " << run[i + 1];
    }
  }
}

TEST(CollateTextTest, CaseCountsOnlyWhenAskedAndSmallComesFirst) {
  EXPECT_EQ(CollateText("Smith", "SMITH", false), 0);
  EXPECT_EQ(CollateText("\xC9t\xE9", "\xE9T\xC9", false), 0);
  EXPECT_LT(CollateText("smith", "Smith", true), 0);
  EXPECT_GT(CollateText("SMITH", "Smith", true), 0);
  // Letters decide before case does.
  EXPECT_LT(CollateText("Smith", "smiths", true), 0);
  EXPECT_EQ(CollateText("Smith", "Smith", true), 0);
}

TEST(SortKeyCacheTest, SlotsArePrimesAboveTheListLength) {
  const struct {
    size_t n;
    size_t slots;
  } kCases[] = {{0, 131},     {1, 131},     {128, 131},     {130, 131},
                {131, 137},   {1000, 1009}, {16299, 16301}, {16300, 16301},
                {16301, 503}, {40000, 503}};
  // The count is strictly greater than the list length: 130 gives 131, but 131 gives 137. From a
  // length of 16301 on it drops to 503, so records of such a list have to share slots.
  for (const auto& c : kCases) {
    EXPECT_EQ(SortKeyCache::SlotCount(c.n), c.slots) << c.n;
  }
}

TEST(SortKeyCacheTest, KeysAreBuiltOnceWhileTheirSlotsHoldThem) {
  shell::AppState app;
  SortKeyCache cache;
  ASSERT_TRUE(cache.Allocate(app, 10));
  ASSERT_EQ(cache.slots(), 131u);
  std::vector<uint32_t> built;
  auto key_of = [&](uint32_t record) {
    built.push_back(record);
    return "key" + std::to_string(record);
  };
  auto keys = cache.Keys(1, 2, key_of);
  EXPECT_EQ(keys[0], "key1");
  EXPECT_EQ(keys[1], "key2");
  cache.Keys(2, 1, key_of);
  EXPECT_EQ(built, (std::vector<uint32_t>{1, 2}));
  // 132 shares record 1's slot: it takes the collision slot and leaves 1
  // where it is.
  keys = cache.Keys(1, 132, key_of);
  EXPECT_EQ(keys[0], "key1");
  EXPECT_EQ(keys[1], "key132");
  EXPECT_EQ(built, (std::vector<uint32_t>{1, 2, 132}));
  // Compared with another record, 132 takes its own slot from 1.
  cache.Keys(132, 2, key_of);
  cache.Keys(1, 2, key_of);
  // 132 is built twice because its first key went to the collision slot, not to its own. The
  // second build puts 1 out (132 mod 131 is 1), so 1 is built again, while 2 is still held.
  EXPECT_EQ(built, (std::vector<uint32_t>{1, 2, 132, 132, 1}));
  EXPECT_EQ(cache.builds(), 5u);
}

TEST(SortKeyCacheTest, LongKeysAreCut) {
  shell::AppState app;
  SortKeyCache cache;
  ASSERT_TRUE(cache.Allocate(app, 1));
  // The cache does the cutting, so a key function may return a text of any length, here 400
  // characters for record 0.
  auto keys = cache.Keys(0, 1, [](uint32_t record) {
    return std::string(record == 0 ? 400 : 3, 'k');
  });
  EXPECT_EQ(keys[0].size(), kMaxSortKey);
  EXPECT_EQ(keys[1], "kkk");
}

}  // namespace
}  // namespace lexora::search

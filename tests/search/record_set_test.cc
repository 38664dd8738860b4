/*
 * Record sets are ascending lists of record numbers in which an entry may carry a mark bit.
 * Combining works in two steps: mark what a search found, then keep or drop the marked entries.
 * Order and comparison must therefore go by record number, with the mark left out.
 */
#include "search/record_set.h"

#include <algorithm>
#include <vector>

#include "gtest/gtest.h"

namespace lexora::search {
namespace {

constexpr uint32_t M = kRecordMark;

TEST(RecordSet, UnionKeepsOrderMarksAndNoRepeats) {
  RecordSet h;
  UniteInto(&h, std::vector<uint32_t>{3, 7});
  EXPECT_EQ(h, (RecordSet{3, 7}));
  h = {1, 5 | M, 9};
  UniteInto(&h, std::vector<uint32_t>{0, 5, 6, 9, 12});
  // 5 is found again, but is neither repeated nor stripped of its mark.
  EXPECT_EQ(h, (RecordSet{0, 1, 5 | M, 6, 9, 12}));
  UniteInto(&h, std::vector<uint32_t>{});
  EXPECT_EQ(h.size(), 6u);
}

TEST(RecordSet, UnionOfAFewIntoManyInsertsAtTheirPlaces) {
  RecordSet h;
  for (uint32_t n = 0; n < 100; n += 2) h.push_back(n);
  h[10] |= M;
  UniteInto(&h, std::vector<uint32_t>{3, 20, 99});
  // 50 even numbers plus 3 and 99; 20 was already there, and moves from place 10 to 11 when 3 goes
  // in.
  EXPECT_EQ(h.size(), 52u);
  EXPECT_TRUE(std::is_sorted(h.begin(), h.end(), [](uint32_t a, uint32_t b) {
    return RecordOf(a) < RecordOf(b);
  }));
  EXPECT_EQ(h[2], 3u);
  EXPECT_EQ(h[11], 20u | M);
  EXPECT_EQ(h.back(), 99u);
}

TEST(RecordSet, MarkThenKeepOrDropTheMarked) {
  RecordSet h = {2, 4, 6, 8};
  MarkFound(&h, std::vector<uint32_t>{1, 4, 8, 9});
  EXPECT_EQ(h, (RecordSet{2, 4 | M, 6, 8 | M}));
  // A mark already set is judged by its record number alone.
  MarkFound(&h, std::vector<uint32_t>{4, 6});
  EXPECT_EQ(h, (RecordSet{2, 4 | M, 6 | M, 8 | M}));
  RecordSet kept = h;
  KeepMarked(&kept);
  // Kept entries come out with the mark removed, ready for the next step.
  EXPECT_EQ(kept, (RecordSet{4, 6, 8}));
  DropMarked(&h);
  EXPECT_EQ(h, (RecordSet{2}));
}

TEST(RecordSet, ComplementAgainstAllRecords) {
  std::vector<uint32_t> all = {0, 1, 2, 5, 9};
  EXPECT_EQ(Complement(all, std::vector<uint32_t>{1, 5, 7}),
            (RecordSet{0, 2, 9}));
  EXPECT_EQ(Complement(all, std::vector<uint32_t>{}), all);
  EXPECT_TRUE(Complement({}, std::vector<uint32_t>{1}).empty());
}

TEST(RecordSet, NormalisingAListFromAFileLeavesOnlyRecordNumbers) {
  // The entry with the top bit set is dropped, not turned into 2, and 16384 is one past the last
  // record allowed.
  std::vector<uint32_t> list = {9, 3, 3, 0x80000002, 16384, 1, 16383};
  NormaliseRecords(&list, 16384);
  EXPECT_EQ(list, (std::vector<uint32_t>{1, 3, 9, 16383}));
}

}  // namespace
}  // namespace lexora::search

/*
 * Tests the functions behind the hit-list commands directly, mostly on a bare HitListState with no
 * database. The Sort flag decides how a list is treated: without it the list is taken to be in
 * ascending record order and is searched by halving, while a flagged one may be in any order and
 * is scanned instead. Marks are a separate ascending set of record numbers that may name records
 * outside the list.
 */
#include "search/hit_list_ops.h"

#include <cstdint>
#include <vector>

#include "gtest/gtest.h"
#include "search/hit_list_fixture.h"
#include "search/hit_list_marks.h"

namespace lexora::search {
namespace {

using Records = std::vector<uint32_t>;

// 16,257 would round up to 16,320 and is cut to 16,300; a request of 0 stays 0.
TEST(HitListCapacity, RoundsUpToSixtyFourAndCapsAtTheRecordLimit) {
  struct Case {
    size_t request, capacity;
  } cases[] = {{0, 0},         {1, 64},        {64, 64},       {65, 128},
               {16255, 16256}, {16257, 16300}, {16300, 16300}, {99999, 16300}};
  for (const Case& c : cases) {
    EXPECT_EQ(HitListCapacity(c.request), c.capacity) << c.request;
  }
}

TEST(HitListOps, RepositionSearchesByHalvesOrScansASortedListBackwards) {
  engine::HitListState hits;
  struct Case {
    Records list;
    uint16_t flags;
    uint32_t record;
    uint32_t position;
  } cases[] = {
      {{2, 4, 6, 8}, 0, 6, 2},
      {{2, 4, 6, 8}, 0, 8, 3},
      {{2, 4, 6, 8}, 0, 5, 0},  // absent
      {{}, 0, 5, 0},
      {{9, 3, 7, 3}, engine::kHitListSorted, 7, 2},
      // The scan goes from the end, so the later of two equal records wins,
      // and it stops before the first element, which gives 0 in any case.
      {{9, 3, 7, 3}, engine::kHitListSorted, 3, 3},
      {{9, 3, 7}, engine::kHitListSorted, 9, 0},
      {{9, 3, 7}, engine::kHitListSorted, 4, 0},
  };
  for (const Case& c : cases) {
    hits.list = c.list;
    hits.flags = c.flags;
    // A position no list here could have, so an unchanged value would show, also for the empty
    // list.
    hits.position = 77;
    RepositionOn(hits, c.record);
    EXPECT_EQ(hits.position, c.position) << c.record;
  }
}

TEST(HitListOps, ShellSortPutsASortedListBackIntoRecordOrder) {
  engine::HitListState hits;
  hits.list = {50, 3, 17, 9, 2, 40, 1, 33, 8};
  // The extra bit checks that sorting clears just the Sort flag. With that flag gone, the second
  // call below leaves 5, 1 as it is.
  hits.flags = engine::kHitListSorted | 0x0100;
  SortByRecordNumber(hits);
  EXPECT_EQ(hits.list, (Records{1, 2, 3, 8, 9, 17, 33, 40, 50}));
  EXPECT_EQ(hits.flags, 0x0100);

  // A list in record order is left alone, even when it is not ascending.
  hits.list = {5, 1};
  SortByRecordNumber(hits);
  EXPECT_EQ(hits.list, (Records{5, 1}));
}

TEST(HitListOps, CurrentRecordIsTheElementAtThePosition) {
  engine::HitListState hits;
  // No value rather than 0, because 0 is a real record number.
  EXPECT_FALSE(CurrentRecordNumber(hits).has_value());
  hits.list = {4, 8, 15};
  hits.position = 1;
  EXPECT_EQ(CurrentRecordNumber(hits), 8u);
}

TEST(HitListMarks, StayAscendingWithoutRepeatsAndGrowBySixtyFour) {
  engine::HitListState hits;
  for (uint32_t r : {9u, 3u, 9u, 5u, 3u}) MarkRecord(hits, r);
  EXPECT_EQ(hits.marked, (Records{3, 5, 9}));
  EXPECT_EQ(hits.marked.capacity(), 64u);
  for (uint32_t r = 100; r < 200; ++r) MarkRecord(hits, r);
  // 3 + 100 marks need a second step of 64. Unmarking 5 then leaves 102, and unmarking 6 changes
  // nothing.
  EXPECT_EQ(hits.marked.capacity(), 128u);
  UnmarkRecord(hits, 5);
  UnmarkRecord(hits, 6);  // not marked
  EXPECT_TRUE(IsRecordMarked(hits, 3));
  EXPECT_FALSE(IsRecordMarked(hits, 5));
  EXPECT_EQ(hits.marked.size(), 102u);
}

TEST(HitListOps, DropsKeepTheOrderOfWhatIsLeft) {
  engine::HitListState hits;
  hits.list = {7, 2, 9, 4, 1};
  MarkRecord(hits, 9);
  MarkRecord(hits, 2);
  MarkRecord(hits, 100);  // marked, but not in the list
  engine::HitListState unmarked = hits;
  DropMarkedRecords(hits);
  EXPECT_EQ(hits.list, (Records{7, 4, 1}));
  EXPECT_EQ(hits.marked, (Records{2, 9, 100}));
  DropUnmarkedRecords(unmarked);
  // Never adds a marked record that the list did not hold.
  EXPECT_EQ(unmarked.list, (Records{2, 9}));
}

TEST(HitListOps, RemovingADeletedRecordKeepsThePositionOnItsRecord) {
  engine::HitListState hits;
  hits.list = {1, 5, 3, 8};
  hits.position = 3;
  RemoveRecordFromHitList(hits, 5);
  EXPECT_EQ(hits.list, (Records{1, 3, 8}));
  // Removing index 1 moves record 8 from index 3 to 2, and the position goes with it.
  EXPECT_EQ(hits.position, 2u);
}

class HitListPositionTest : public HitListTest {};

TEST_F(HitListPositionTest, BringingInsideClampsOrRenewsAndLogsThePosition) {
  app_.settings.log_flags = shell::kLogHitList;
  SetList({3, 4, 5}, 7, engine::kHitListSorted);
  BringPositionInside(app_, hits());
  EXPECT_EQ(hits().position, 2u);
  EXPECT_EQ(hits().flags, engine::kHitListSorted);
  EXPECT_NE(LogText().find("3 of 3"), std::string::npos);

  ASSERT_TRUE(hits().hit_terms.Add(app_, "term"));
  // SetList leaves the hit terms alone, so it is BringPositionInside that clears them when the
  // list is empty. The log counts from 1, which gives 3 of 3 above and 1 of 0 here.
  SetList({}, 4, engine::kHitListSorted);
  BringPositionInside(app_, hits());
  EXPECT_EQ(hits().position, 0u);
  EXPECT_EQ(hits().flags, 0);
  EXPECT_EQ(hits().hit_terms.key_count(), 0u);
  EXPECT_NE(LogText().find("1 of 0"), std::string::npos);
}

}  // namespace
}  // namespace lexora::search

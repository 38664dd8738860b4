/*
 * These tests push the current hit list, with its position, flags, marks and terms, onto a stack
 * and compare what a pop brings back. Encoded blocks are also checked byte for byte, so a change
 * of layout shows even when both directions still agree. A view flag picks between a manual stack
 * that refuses a push when full and a ring that gives up its oldest entry.
 */
#include "search/hit_list_stack.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "gtest/gtest.h"
#include "search/hit_list_fixture.h"
#include "search/hit_list_marks.h"

namespace lexora::search {
namespace {

using Bytes = std::vector<uint8_t>;
using Records = std::vector<uint32_t>;

class HitListStackTest : public HitListTest {
 protected:
  // Taken by value, so that iterating starts on a copy and not on the set under test. Sorting
  // frees the tests from the order in which the set yields its keys.
  std::vector<std::string> Terms(engine::KeySet set) {
    std::vector<std::string> keys;
    set.StartIteration();
    std::string_view key;
    while (set.Next(&key, nullptr)) keys.emplace_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
};

TEST_F(HitListStackTest, AListInRecordOrderIsPushedPackedAndComesBackAlike) {
  SetList({5, 6, 7, 8, 20, 300, 16000}, 4);
  MarkRecord(hits(), 6);
  MarkRecord(hits(), 300);
  ASSERT_TRUE(hits().hit_terms.Add(app_, "cat"));
  ASSERT_TRUE(PushHitList(app_, hits()));
  ASSERT_EQ(hits().stack_top, 1);

  const engine::HitListStackEntry& entry = *hits().stack[0];
  // Ten header bytes, low byte first: length 11, position 4, flag word 4. Then the first record,
  // 5, in four bytes high byte first, and the gaps: 01 03 is a gap of 1 taken three times (6, 7,
  // 8), 0C is 12 (20), 81 18 is 0x118 or 280 (300), BD 54 is 0x3D54 or 15700 (16000).
  Bytes expected = {11,   0,    0,    0,    4,    0,    0,
                    0,    0x04, 0x00, 0x00, 0x00, 0x00, 0x05,
                    0x01, 0x03, 0x0C, 0x81, 0x18, 0xBD, 0x54};
  EXPECT_EQ(entry.list_block, expected);
  // Length 6, then record 6 and the gap 0x126 or 294 that leads to 300.
  EXPECT_EQ(entry.marks,
            (Bytes{6, 0, 0, 0, 0x00, 0x00, 0x00, 0x06, 0x81, 0x26}));

  engine::HitListState before = hits();
  // Sets a different list, position and flags, so that leftovers cannot satisfy the checks after
  // the pop.
  SetList({1}, 0, engine::kHitListSorted);
  hits().hit_terms.Clear();
  hits().marked.clear();
  ASSERT_TRUE(PopHitList(app_, hits()));
  EXPECT_EQ(hits().list, before.list);
  EXPECT_EQ(hits().position, 4u);
  // The 4 that marks the stored block as packed does not come back as a list flag.
  EXPECT_EQ(hits().flags, 0);
  EXPECT_EQ(hits().marked, (Records{6, 300}));
  EXPECT_EQ(Terms(hits().hit_terms), (std::vector<std::string>{"cat"}));
  EXPECT_EQ(hits().stack_top, 0);
  EXPECT_FALSE(hits().stack[0].has_value());
}

TEST_F(HitListStackTest, ASortedListIsPushedPlainAndComesBackSorted) {
  SetList({9, 2, 7}, 1, engine::kHitListSorted);
  ASSERT_TRUE(PushHitList(app_, hits()));
  // Flag word 1, then each record in four bytes, low byte first. Gaps would not serve here, as the
  // step from 9 to 2 goes backwards.
  Bytes expected = {12, 0, 0, 0, 1, 0, 0, 0, 1, 0, 9,
                    0,  0, 0, 2, 0, 0, 0, 7, 0, 0, 0};
  EXPECT_EQ(hits().stack[0]->list_block, expected);
  // No marks: no marks block, and popping leaves none.
  EXPECT_TRUE(hits().stack[0]->marks.empty());
  MarkRecord(hits(), 2);
  SetList({4});
  ASSERT_TRUE(PopHitList(app_, hits()));
  EXPECT_EQ(hits().list, (Records{9, 2, 7}));
  EXPECT_EQ(hits().flags, engine::kHitListSorted);
  EXPECT_TRUE(hits().marked.empty());
}

TEST_F(HitListStackTest, AnEmptyListIsNeverPushedAndAnEmptyStackNeverPops) {
  EXPECT_FALSE(PushHitList(app_, hits()));
  EXPECT_FALSE(PopHitList(app_, hits()));
  EXPECT_EQ(hits().stack_top, 0);
}

TEST_F(HitListStackTest, TheManualStackRefusesTheHundredAndFirstPush) {
  SetList({1, 2});
  // A push leaves the current list in place; were it emptied, the second push would be refused.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(PushHitList(app_, hits())) << i;
  EXPECT_FALSE(PushHitList(app_, hits()));
  EXPECT_EQ(StackedCount(app_, hits()), 100);
}

TEST_F(HitListStackTest, TheAutomaticRingKeepsTheNewestNinetyNine) {
  SetViewFlag(kViewStackAutomatically, true);
  for (uint32_t i = 0; i < 150; ++i) {
    SetList({i});
    ASSERT_TRUE(PushHitList(app_, hits()));
    EXPECT_LE(StackedCount(app_, hits()), 99);
  }
  EXPECT_EQ(StackedCount(app_, hits()), 99);
  int live = 0;
  // Looks at the slots themselves, to show that the 51 entries pushed out were freed.
  for (const auto& slot : hits().stack) live += slot.has_value();
  EXPECT_EQ(live, 99);
  // Popped newest first, down to the oldest survivor.
  for (uint32_t i = 149; i >= 51; --i) {
    ASSERT_TRUE(PopHitList(app_, hits()));
    ASSERT_EQ(hits().list, (Records{i}));
  }
  EXPECT_FALSE(PopHitList(app_, hits()));
  // The oldest entry cannot be asked for in the ring.
  SetList({1});
  PushHitList(app_, hits());
  EXPECT_FALSE(PopOldestHitList(app_, hits()));
}

TEST_F(HitListStackTest, GoingBackToTheOldestDiscardsEverythingAboveIt) {
  for (uint32_t i = 1; i <= 4; ++i) {
    SetList({i});
    PushHitList(app_, hits());
  }
  SetList({9});
  ASSERT_TRUE(PopOldestHitList(app_, hits()));
  EXPECT_EQ(hits().list, (Records{1}));
  EXPECT_EQ(hits().stack_top, 0);
  for (const auto& slot : hits().stack) EXPECT_FALSE(slot.has_value());
}

TEST_F(HitListStackTest, DiscardAndClearFreeEntriesInEitherMode) {
  for (bool automatic : {false, true}) {
    SetViewFlag(kViewStackAutomatically, automatic);
    ClearHitListStack(hits());
    SetList({1});
    PushHitList(app_, hits());
    SetList({2});
    PushHitList(app_, hits());
    DiscardTopEntry(app_, hits());
    EXPECT_EQ(StackedCount(app_, hits()), 1);
    ASSERT_TRUE(PopHitList(app_, hits()));
    EXPECT_EQ(hits().list, (Records{1}));
    PushHitList(app_, hits());
    ClearHitListStack(hits());
    EXPECT_EQ(StackedCount(app_, hits()), 0);
    EXPECT_EQ(hits().stack_bottom, 0);
  }
}

TEST_F(HitListStackTest, ABlockThatHoldsNoListDecodesToNothing) {
  engine::HitListState out;
  // Each block breaks one rule: a header of ten bytes, a length (8) within the 4 bytes that
  // follow, plain data in whole four-byte records (3 is not), packed data long enough for its
  // first record (2 is not).
  struct Case {
    const char* what;
    Bytes block;
  } cases[] = {
      {"short header", {1, 0, 0}},
      {"length past the block", {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"plain length not whole records",
       {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}},
      {"packed list damaged", {2, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    out.list = {1, 2};
    EXPECT_FALSE(DecodeListBlock(c.block, out)) << c.what;
    EXPECT_TRUE(out.list.empty()) << c.what;
  }
}

}  // namespace
}  // namespace lexora::search

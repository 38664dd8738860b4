/*
 * Runs each case twice, once on a memory table and once on a direct one, and expects the same
 * answers from both. SetUp creates an empty table on the default path and TearDown closes it;
 * Reopen swaps in a file with chosen bytes. Where a case looks at the file after changes, it
 * closes the table first, unless it is checking what a direct table has already written.
 */
#include "engine/offset_table.h"

#include <cstdint>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "offset_table_fixture.h"

namespace lexora::engine {
namespace {

// What both modes must do alike; the parameter is `direct`.
class BothModesTest : public OffsetTableTest,
                      public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateOffsetTable(app, table, Path(), GetParam()));
  }
  // Some tests close the table themselves to read the file, so the close has to bear being called
  // again on a closed table.
  void TearDown() override { CloseOffsetTable(app, table); }

  // The close must come first: a memory table writes its blocks back then, and would overwrite the
  // new bytes if it were closed after WriteFile.
  void Reopen(const std::string& bytes) {
    CloseOffsetTable(app, table);
    WriteFile(Path(), bytes);
    ASSERT_TRUE(OpenOffsetTable(app, table, Path(), GetParam(), false));
  }

  OffsetTable table;
};

INSTANTIATE_TEST_SUITE_P(Modes, BothModesTest, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "Direct" : "Memory";
                         });

TEST_P(BothModesTest, FirstRecordGetsNumberZero) {
  EXPECT_EQ(AssignRecordNumber(table, 64), 0);
  EXPECT_EQ(RecordOffset(table, 0), 64);
  EXPECT_EQ(CountRecords(table), 1);
}

TEST_P(BothModesTest, FreedNumbersAreGivenAgainLowestFirst) {
  for (uint32_t i = 0; i < 10; ++i) {
    ASSERT_EQ(AssignRecordNumber(table, 100 + i), i);
  }
  FreeRecordNumber(table, 3);
  EXPECT_EQ(RecordOffset(table, 3), -1);
  EXPECT_EQ(CountRecords(table), 9);
  EXPECT_EQ(AssignRecordNumber(table, 500), 3);
  EXPECT_EQ(RecordOffset(table, 3), 500);

  FreeRecordNumber(table, 7);
  FreeRecordNumber(table, 2);
  EXPECT_EQ(ListRecords(table),
            (std::vector<uint32_t>{0, 1, 3, 4, 5, 6, 8, 9}));
  // 7 was freed before 2, yet 2 is given first: the value decides, not the order of freeing. With
  // both gaps filled, numbering goes on at 10.
  EXPECT_EQ(AssignRecordNumber(table, 601), 2);
  EXPECT_EQ(AssignRecordNumber(table, 602), 7);
  EXPECT_EQ(AssignRecordNumber(table, 603), 10);
}

TEST_P(BothModesTest, NumbersWithoutARecordYieldNone) {
  ASSERT_EQ(AssignRecordNumber(table, 64), 0);
  for (int64_t number :
       {int64_t{-1}, INT64_MIN, int64_t{1}, int64_t{1023}, int64_t{1024},
        kMaxTableEntries, kMaxTableEntries + 1, INT64_MAX}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(RecordOffset(table, number), -1);
  }
  for (int64_t number : {int64_t{-1}, kMaxTableEntries, INT64_MAX}) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(SetRecordOffset(table, number, 99));
    FreeRecordNumber(table, number);
  }
  // Freeing what has no record writes nothing, so a direct file keeps its
  // length.
  FreeRecordNumber(table, 900);
  EXPECT_EQ(CountRecords(table), 1);
  EXPECT_EQ(RecordOffset(table, 0), 64);
  if (GetParam()) {
    // One entry is 4 bytes. Writing a zero for number 900 would have stretched the file to 3604.
    EXPECT_EQ(ReadFile(Path()).size(), 4u);
  }
}

TEST_P(BothModesTest, SetRecordOffsetMovesARecordAndKeepsItsNumber) {
  ASSERT_EQ(AssignRecordNumber(table, 64), 0);
  ASSERT_EQ(AssignRecordNumber(table, 200), 1);
  EXPECT_TRUE(SetRecordOffset(table, 1, 9000));
  EXPECT_EQ(RecordOffset(table, 1), 9000);
  EXPECT_EQ(RecordOffset(table, 0), 64);
  EXPECT_EQ(AssignRecordNumber(table, 300), 2);
}

TEST_P(BothModesTest, EntriesAreReadLeastSignificantByteFirst) {
  // The lengths are given explicitly because a string built from the bare literal would stop at
  // its first zero byte.
  Reopen(std::string("\x78\x56\x34\x12", 4) + Entries({0, kOffsetDamaged}) +
         std::string("\x01\x00\x00\x80", 4));
  EXPECT_EQ(RecordOffset(table, 0), 0x12345678);
  EXPECT_EQ(RecordOffset(table, 1), -1);
  // Only the reindex walk takes this value for free.
  EXPECT_EQ(RecordOffset(table, 2), int64_t{kOffsetDamaged});
  // The top bit is part of the offset, so the result stays positive and cannot be mistaken for the
  // -1 that means no record.
  EXPECT_EQ(RecordOffset(table, 3), 0x80000001);
  EXPECT_EQ(CountRecords(table), 3);
  EXPECT_EQ(ListRecords(table), (std::vector<uint32_t>{0, 2, 3}));

  EXPECT_EQ(AssignRecordNumber(table, 0xA1B2C3D4), 1);
  CloseOffsetTable(app, table);
  std::string bytes = ReadFile(Path());
  EXPECT_EQ(bytes.substr(0, 8),
            std::string("\x78\x56\x34\x12\xD4\xC3\xB2\xA1", 8));
}

TEST_P(BothModesTest, ClearZerosTheStartOfTheFileInSmallWrites) {
  Reopen(NumberedEntries(1100));
  // 300 bytes: 75 whole entries, the last write shorter than the others.
  ASSERT_TRUE(ClearOffsetTable(table, 300));
  // 300 / 4 = 75, so entries 0 to 74 are gone and entry 75 still holds 139.
  EXPECT_EQ(RecordOffset(table, 74), -1);
  EXPECT_EQ(RecordOffset(table, 75), 64 + 75);
  EXPECT_EQ(RecordOffset(table, 1099), 64 + 1099);
  EXPECT_EQ(CountRecords(table), 1100 - 75);
  EXPECT_EQ(AssignRecordNumber(table, 7), 0);

  // 1100 entries occupy two blocks; clearing three reaches past the end, so the memory table gains
  // a block and the direct file grows to 12288 bytes.
  ASSERT_TRUE(ClearOffsetTable(table, 3 * kOffsetBlockBytes));
  EXPECT_EQ(CountRecords(table), 0);
  EXPECT_EQ(RecordOffset(table, 1099), -1);
  if (!GetParam()) {
    EXPECT_EQ(table.blocks.size(), 3u);
  }
  CloseOffsetTable(app, table);
  EXPECT_EQ(ReadFile(Path()), std::string(3 * kOffsetBlockBytes, '\0'));
}

}  // namespace
}  // namespace lexora::engine

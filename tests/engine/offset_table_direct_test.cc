/*
 * Tests the offset table in direct mode, where a record number is the index of a four-byte entry
 * and a zero entry is a free number. Files are written as raw bytes, changed through the table
 * functions, and compared again after the close. The tests cover which number a new record gets,
 * two tables open on one file, a file ending in part of an entry, read-only use, and the walk over
 * stored records, which works on the file itself.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/offset_table.h"
#include "gtest/gtest.h"
#include "offset_table_fixture.h"

namespace lexora::engine {
namespace {

using DirectTableTest = OffsetTableTest;

// A file of `entries` records, with number `hole` free (none when -1), what
// the next new record gets and how long the file is then.
struct AssignCase {
  const char* name;
  size_t entries;
  int64_t hole;
  // The number the new record must get, or -1 when the table refuses it.
  int64_t expected;
  // Compared only when a number was given out; after a refusal the whole file must be unchanged.
  size_t length_after;
};

class DirectAssignTest : public OffsetTableTest,
                         public ::testing::WithParamInterface<AssignCase> {};

TEST_P(DirectAssignTest, FillsTheFirstHoleElseAppendsWhileTheFileIsSmall) {
  const AssignCase& c = GetParam();
  std::string bytes = NumberedEntries(c.entries);
  // Zeroing the four bytes at 4 x hole frees that number; hole 4 covers bytes 16 to 19.
  if (c.hole >= 0) bytes.replace(4 * c.hole, 4, 4, '\0');
  WriteFile(Path(), bytes);
  OffsetTable table;
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), /*direct=*/true, false));
  EXPECT_EQ(AssignRecordNumber(table, 0xCAFE), c.expected);
  CloseOffsetTable(app, table);

  std::string after = ReadFile(Path());
  if (c.expected < 0) {
    EXPECT_EQ(after, bytes);
  } else {
    EXPECT_EQ(after.size(), c.length_after);
    EXPECT_EQ(EntryAt(after, c.expected), 0xCAFEu);
  }
}

// With 16300 entries the file has 65,200 bytes and may still grow to 65,204. With 16301 it is
// already that long: a new entry is refused, but a hole at 16000 can still be filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectAssignTest,
    ::testing::Values(
        AssignCase{"Hole", 10, 4, 4, 40},
        AssignCase{"NoHoleAppends", 10, -1, 10, 44},
        // 65,200 bytes is still small enough to grow by one entry.
        AssignCase{"AtTheLimitAppends", 16300, -1, 16300, 65204},
        AssignCase{"PastTheLimitRefuses", 16301, -1, -1, 65204},
        AssignCase{"PastTheLimitWithAHole", 16301, 16000, 16000, 65204},
        // Entries past the table are never handed out.
        AssignCase{"HoleBeyondTheTable", 16400, 16390, -1, 65600}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectTableTest, SeesChangesOfAnotherOpenAtOnce) {
  OffsetTable first;
  OffsetTable second;
  ASSERT_TRUE(CreateOffsetTable(app, first, Path(), /*direct=*/true));
  ASSERT_TRUE(OpenOffsetTable(app, second, Path(), true, false));

  ASSERT_EQ(AssignRecordNumber(first, 64), 0);
  ASSERT_EQ(AssignRecordNumber(first, 128), 1);
  // Entries written through one table are visible in the other without reopening, so a table must
  // not answer from an old copy of the file.
  EXPECT_EQ(RecordOffset(second, 1), 128);
  EXPECT_EQ(CountRecords(second), 2);

  FreeRecordNumber(second, 0);
  EXPECT_EQ(RecordOffset(first, 0), -1);
  // The number freed through `second` is the first hole that `first` finds.
  EXPECT_EQ(AssignRecordNumber(first, 256), 0);
  EXPECT_TRUE(SetRecordOffset(second, 1, 512));
  EXPECT_EQ(RecordOffset(first, 1), 512);
  EXPECT_EQ(ListRecords(first), (std::vector<uint32_t>{0, 1}));
  CloseOffsetTable(app, first);
  CloseOffsetTable(app, second);
}

TEST_F(DirectTableTest, NewEntryTakesThePlaceOfAPartialLastOne) {
  WriteFile(Path(), Entries({64}) + "\x01\x02");
  OffsetTable table;
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), true, false));
  EXPECT_EQ(RecordOffset(table, 1), -1);
  EXPECT_EQ(CountRecords(table), 1);
  // Six bytes hold one whole entry, so the next number is 1. It is written at byte 4, over the two
  // stray bytes, and the file ends at 8 instead of 10.
  EXPECT_EQ(AssignRecordNumber(table, 300), 1);
  EXPECT_EQ(RecordOffset(table, 1), 300);
  EXPECT_EQ(RecordOffset(table, 0), 64);
  CloseOffsetTable(app, table);
  EXPECT_EQ(ReadFile(Path()), Entries({64, 300}));
}

TEST_F(DirectTableTest, SetRecordOffsetPastTheEndLeavesFreeNumbersBetween) {
  OffsetTable table;
  ASSERT_TRUE(CreateOffsetTable(app, table, Path(), true));
  // Entry 3 goes to byte 12 of an empty file. Numbers 0 to 2 then read as zero and are free, so
  // the next assignment takes 0.
  EXPECT_TRUE(SetRecordOffset(table, 3, 77));
  EXPECT_EQ(RecordOffset(table, 3), 77);
  EXPECT_EQ(AssignRecordNumber(table, 88), 0);
  CloseOffsetTable(app, table);
  EXPECT_EQ(ReadFile(Path()), Entries({88, 0, 0, 77}));
}

TEST_F(DirectTableTest, ReadOnlyTableChangesNothing) {
  std::string bytes = Entries({64, 0, 96});
  WriteFile(Path(), bytes);
  OffsetTable table;
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), true, /*read_only=*/true));
  EXPECT_EQ(RecordOffset(table, 2), 96);
  EXPECT_EQ(AssignRecordNumber(table, 5), -1);
  EXPECT_FALSE(SetRecordOffset(table, 1, 5));
  // This call returns nothing, so the offset read below shows that the entry survived.
  FreeRecordNumber(table, 0);
  EXPECT_FALSE(ClearOffsetTable(table, 12));
  EXPECT_EQ(RecordOffset(table, 0), 64);
  CloseOffsetTable(app, table);
  EXPECT_EQ(ReadFile(Path()), bytes);
  // Refused changes are reported through return values alone, with no message box.
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(DirectTableTest, StoredRecordWalkSkipsFreeAndDamagedEntries) {
  WriteFile(Path(), Entries({0, 100, kOffsetDamaged, 0, 200}) + "\x01\x02");
  OffsetTable table;
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), true, true));
  std::vector<std::pair<int64_t, uint32_t>> seen;
  // The walk looks for the next number after this one, so -1 starts it at entry 0. Both variables
  // are updated by each successful call.
  int64_t number = -1;
  uint32_t offset = 0;
  while (NextStoredRecord(*table.file, &number, &offset)) {
    seen.emplace_back(number, offset);
  }
  EXPECT_EQ(seen,
            (std::vector<std::pair<int64_t, uint32_t>>{{1, 100}, {4, 200}}));
  // The starts are the last entry, a number past the end, and the largest value, where adding one
  // or multiplying by four would overflow.
  for (int64_t start : {int64_t{4}, int64_t{1000}, INT64_MAX}) {
    number = start;
    EXPECT_FALSE(NextStoredRecord(*table.file, &number, &offset)) << start;
  }
  CloseOffsetTable(app, table);
}

TEST_F(DirectTableTest, StoredRecordWalkReadsAnOldFileToItsEnd) {
  std::string bytes(4 * 20000, '\0');
  bytes += Entries({42});
  WriteFile(Path(), bytes);
  OffsetTable table;
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), true, true));
  int64_t number = -1;
  uint32_t offset = 0;
  ASSERT_TRUE(NextStoredRecord(*table.file, &number, &offset));
  // Entry 20000 lies at byte 80,000, beyond the length at which new numbers are refused, yet the
  // walk still reaches it.
  EXPECT_EQ(number, 20000);
  EXPECT_EQ(offset, 42u);
  CloseOffsetTable(app, table);
}

}  // namespace
}  // namespace lexora::engine

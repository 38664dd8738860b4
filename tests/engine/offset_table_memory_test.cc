#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/offset_table.h"
#include "gtest/gtest.h"
#include "offset_table_fixture.h"

namespace lexora::engine {
namespace {

using MemoryTableTest = OffsetTableTest;

TEST_F(MemoryTableTest, RecordPastTheFirstBlockAddsOneAndTheFileGrowsByIt) {
  OffsetTable table;
  ASSERT_TRUE(CreateOffsetTable(app, table, Path(), /*direct=*/false));
  for (uint32_t i = 0; i < kEntriesPerBlock; ++i) {
    ASSERT_EQ(AssignRecordNumber(table, 64 + i), i);
  }
  EXPECT_EQ(table.blocks.size(), 1u);
  EXPECT_EQ(AssignRecordNumber(table, 777777), 1024);
  EXPECT_EQ(table.blocks.size(), 2u);
  // Nothing reaches the file before the table is closed.
  EXPECT_EQ(ReadFile(Path()), "");
  CloseOffsetTable(app, table);

  std::string bytes = ReadFile(Path());
  ASSERT_EQ(bytes.size(), 8192u);
  EXPECT_EQ(EntryAt(bytes, 1023), 64u + 1023);
  EXPECT_EQ(EntryAt(bytes, 1024), 777777u);
  EXPECT_EQ(EntryAt(bytes, 1025), 0u);

  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), false, false));
  EXPECT_EQ(CountRecords(table), 1025);
  EXPECT_EQ(RecordOffset(table, 1024), 777777);
  CloseOffsetTable(app, table);
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(MemoryTableTest, SixteenFullBlocksRefuseNumber16384) {
  WriteFile(Path(), NumberedEntries(kMaxTableEntries));
  OffsetTable table;
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), false, false));
  EXPECT_EQ(AssignRecordNumber(table, 5), -1);
  EXPECT_EQ(table.blocks.size(), 16u);
  EXPECT_EQ(RecordOffset(table, kMaxTableEntries - 1),
            64 + kMaxTableEntries - 1);
  EXPECT_FALSE(SetRecordOffset(table, kMaxTableEntries, 5));

  FreeRecordNumber(table, 5000);
  EXPECT_EQ(AssignRecordNumber(table, 5), 5000);
  CloseOffsetTable(app, table);
}

// The lowest free number is found after any mix of numbers given and
// freed, in either way, and after the table is opened again.
TEST_F(MemoryTableTest, TheLowestFreeNumberFollowsEveryFreeing) {
  OffsetTable table;
  ASSERT_TRUE(CreateOffsetTable(app, table, Path(), /*direct=*/false));
  for (uint32_t i = 0; i < 1030; ++i) {
    ASSERT_EQ(AssignRecordNumber(table, 64 + i), i);
  }
  FreeRecordNumber(table, 1027);
  FreeRecordNumber(table, 7);
  EXPECT_EQ(AssignRecordNumber(table, 90), 7);
  ASSERT_TRUE(SetRecordOffset(table, 3, 0));
  EXPECT_EQ(LowestFreeRecordNumber(table), 3);
  EXPECT_EQ(AssignRecordNumber(table, 91), 3);
  EXPECT_EQ(AssignRecordNumber(table, 92), 1027);
  EXPECT_EQ(AssignRecordNumber(table, 93), 1030);
  FreeRecordNumber(table, 0);
  CloseOffsetTable(app, table);
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), false, false));
  EXPECT_EQ(AssignRecordNumber(table, 94), 0);
  EXPECT_EQ(AssignRecordNumber(table, 95), 1031);
  CloseOffsetTable(app, table);
}

TEST_F(MemoryTableTest, SetRecordOffsetNeedsTheNumbersBlock) {
  OffsetTable table;
  ASSERT_TRUE(CreateOffsetTable(app, table, Path(), false));
  EXPECT_TRUE(SetRecordOffset(table, 1023, 80));
  EXPECT_FALSE(SetRecordOffset(table, 1024, 80));
  EXPECT_EQ(RecordOffset(table, 1023), 80);
  EXPECT_EQ(table.blocks.size(), 1u);
  CloseOffsetTable(app, table);
}

// Whatever length the file has, the load keeps what it holds, block by
// block, and the write-back rounds it up to whole blocks.
struct LoadCase {
  const char* name;
  std::string bytes;
  size_t blocks;
  int64_t number;       // one entry to look at
  int64_t offset;       // what it gives
  size_t length_after;  // of the file after the write-back
};

class LoadTest : public OffsetTableTest,
                 public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, KeepsWhatTheFileHolds) {
  const LoadCase& c = GetParam();
  WriteFile(Path(), c.bytes);
  OffsetTable table;
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), false, false));
  EXPECT_EQ(table.blocks.size(), c.blocks);
  EXPECT_EQ(RecordOffset(table, c.number), c.offset);
  CloseOffsetTable(app, table);
  std::string after = ReadFile(Path());
  EXPECT_EQ(after.size(), c.length_after);
  // What was there is written back as it was read.
  size_t kept = std::min(c.bytes.size(), c.blocks * kOffsetBlockBytes);
  EXPECT_EQ(after.substr(0, kept), c.bytes.substr(0, kept));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LoadTest,
    ::testing::Values(
        LoadCase{"Empty", "", 0, 0, -1, 0},
        // The entry the file ends inside holds the bytes there are.
        LoadCase{"SixBytes", std::string("\x44\x33\x22\x11\x55\x66", 6), 1, 1,
                 0x6655, 4096},
        LoadCase{"OneBlockAndOneByte", NumberedEntries(1024) + "\x09", 2, 1024,
                 9, 8192},
        LoadCase{"WholeBlocks", NumberedEntries(2048), 2, 2047, 64 + 2047,
                 8192},
        // Past sixteen blocks nothing is read, and the rest of the file is
        // left alone.
        LoadCase{"SeventeenBlocksAndThreeBytes",
                 NumberedEntries(17 * 1024) + "abc", 16, kMaxTableEntries, -1,
                 17 * 4096 + 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoryTableTest, FileOfGarbageIsOnlyData) {
  std::string garbage;
  uint32_t state = 12345;
  for (int i = 0; i < 3 * 4096 + 7; ++i) {
    state = state * 1103515245 + 12345;
    garbage.push_back(static_cast<char>(state >> 24));
  }
  WriteFile(Path(), garbage);
  OffsetTable table;
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), false, false));
  EXPECT_EQ(table.blocks.size(), 4u);
  EXPECT_EQ(RecordOffset(table, 0), EntryAt(garbage, 0));
  EXPECT_EQ(static_cast<size_t>(CountRecords(table)),
            ListRecords(table).size());
  // The last block holds one whole entry and three bytes of the next; the
  // first free number follows them.
  EXPECT_EQ(AssignRecordNumber(table, 1), 3 * 1024 + 2);
  CloseOffsetTable(app, table);
  std::string after = ReadFile(Path());
  ASSERT_EQ(after.size(), 4 * kOffsetBlockBytes);
  EXPECT_EQ(after.substr(0, garbage.size()), garbage);
}

TEST_F(MemoryTableTest, ReadOnlyTableIsNotWrittenBack) {
  std::string bytes = Entries({64, 0, 96});
  WriteFile(Path(), bytes);
  OffsetTable table;
  ASSERT_TRUE(OpenOffsetTable(app, table, Path(), false, /*read_only=*/true));
  EXPECT_EQ(RecordOffset(table, 2), 96);
  EXPECT_EQ(AssignRecordNumber(table, 5), 1);
  CloseOffsetTable(app, table);
  EXPECT_EQ(ReadFile(Path()), bytes);
  EXPECT_TRUE(MessageIds().empty());
}

}  // namespace
}  // namespace lexora::engine

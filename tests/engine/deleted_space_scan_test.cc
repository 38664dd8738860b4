/*
 * Checks ScanDeletedSpace, which walks the blocks of a .tex file from the end of the stopword
 * block and enters the deleted ones in the free-space table. WriteBlocks lays out a run of blocks
 * with known offsets, the scan runs over them, and Listed reads back what the table holds. The
 * return value separates a finished scan from one ended by damage or by the user, and in both of
 * those cases the entries found so far remain.
 */
#include "engine/deleted_space_scan.h"

#include <vector>

#include "engine/free_space_table.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

using Messages = std::vector<unsigned>;

class ScanTest : public EngineTest {
 protected:
  void SetUp() override { CreateDatabase(); }

  // Writes `count` blocks of `length` bytes from the data start, every
  // `deleted_every`th one deleted; returns the deleted ones' offsets.
  std::vector<uint32_t> WriteBlocks(int count, uint32_t length,
                                    int deleted_every) {
    std::vector<uint32_t> deleted;
    std::vector<uint8_t> bytes;
    uint64_t offset = 64;
    for (int i = 0; i < count; ++i) {
      // With 3 this picks blocks 2, 5, 8 and so on; with 1 it picks all of them.
      bool is_deleted = i % deleted_every == deleted_every - 1;
      std::vector<uint8_t> header =
          HeaderBytes(offset, length | (is_deleted ? kBlockDeleted : 0));
      bytes.insert(bytes.end(), header.begin(), header.end());
      // The length in a block header includes the header's own 8 bytes, so only length - 8 bytes
      // of content follow.
      bytes.resize(bytes.size() + length - 8, static_cast<uint8_t>(i));
      if (is_deleted) deleted.push_back(static_cast<uint32_t>(offset));
      offset += length;
    }
    Poke(64, bytes);
    return deleted;
  }
  std::vector<uint32_t> Listed() {
    std::vector<uint32_t> offsets;
    for (const FreeSpaceEntry& e : db_.free_space->entries) {
      if (!e.empty()) offsets.push_back(e.offset);
    }
    return offsets;
  }
};

TEST_F(ScanTest, ListsEveryDeletedBlockInFileOrder) {
  std::vector<uint32_t> deleted = WriteBlocks(200, 100, 3);
  EXPECT_TRUE(ScanDeletedSpace(app_, db_));
  EXPECT_EQ(Listed(), deleted);
  EXPECT_EQ(db_.free_space->entries[0].length, 100u);
  EXPECT_TRUE(TakeMessages().empty());
  // The progress went from 0 towards 50, shown only when it changed.
  EXPECT_GT(platform_.ui.pump_count(), 40);
  EXPECT_LE(platform_.ui.pump_count(), 50);
  EXPECT_EQ(app_.progress.dialog, nullptr);
}

TEST_F(ScanTest, StopsAtAFullTable) {
  // All 600 blocks are deleted but the table has 512 places. A full table is a normal end, not a
  // failure, and the last place holds block 511 at 64 + 511 * 16 = 8240.
  WriteBlocks(600, 16, 1);
  EXPECT_TRUE(ScanDeletedSpace(app_, db_));
  EXPECT_EQ(Listed().size(), 512u);
  EXPECT_EQ(db_.free_space->entries[511].offset, 64u + 511 * 16);
}

TEST_F(ScanTest, DamageEndsTheScanWithAMessage) {
  std::vector<uint32_t> deleted = WriteBlocks(30, 100, 2);
  // Block 10 starts at 1064 and its length sits 2 bytes in. The huge value would lead past the end
  // of the file, so the scan stops there with blocks 1, 3, 5, 7 and 9 listed.
  Poke(64 + 10 * 100 + 2, {0xFF, 0xFF, 0xFF, 0x7F});  // block 10's length
  EXPECT_FALSE(ScanDeletedSpace(app_, db_));
  EXPECT_EQ(TakeMessages(), Messages{317});
  EXPECT_EQ(Listed(),
            std::vector<uint32_t>(deleted.begin(), deleted.begin() + 5));
}

TEST_F(ScanTest, ACutLastBlockIsDamage) {
  // Cut in its header, and after its header: a block that runs past the
  // end is never listed, so that reusing it cannot write beyond the file.
  for (int cut : {5, 50, 99}) {
    // A new table for each cut; otherwise entries from the previous round would be counted again.
    db_.free_space.emplace();
    WriteBlocks(3, 100, 1);
    db_.tex_file->Truncate(64 + 200 + cut);
    EXPECT_FALSE(ScanDeletedSpace(app_, db_)) << cut;
    EXPECT_EQ(TakeMessages(), Messages{317});
    EXPECT_EQ(Listed().size(), 2u);
  }
}

TEST_F(ScanTest, StopEndsTheScan) {
  WriteBlocks(400, 100, 1);
  int pumps = 0;
  platform_.ui.set_pump_callback([&] {
    // The stop request arrives while the scan is pumping messages. The scan gives up without an
    // error message but still closes its dialog.
    if (++pumps == 3) app_.progress.stop = true;
  });
  EXPECT_FALSE(ScanDeletedSpace(app_, db_));
  EXPECT_GT(Listed().size(), 0u);
  EXPECT_LT(Listed().size(), 400u);
  EXPECT_EQ(app_.progress.dialog, nullptr);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ScanTest, AProgressAlreadyOpenIsLeftToGoOn) {
  WriteBlocks(10, 100, 2);
  shell::BeginProgress(app_, shell::kFrameWindow);
  EXPECT_TRUE(ScanDeletedSpace(app_, db_));
  ASSERT_NE(app_.progress.dialog, nullptr);
  // The scan fills only the first half of the range, and the last of the ten blocks begins about
  // nine tenths of the way through: 0.9 * 50 = 45.
  EXPECT_EQ(app_.progress.dialog->buffer(), "Scanning 45%");
  shell::EndProgress(app_);
}

TEST_F(ScanTest, StartsAfterTheStopwordBlock) {
  // Blocks then start at 64 + 36 = 100. A scan from 64 would take the filler bytes for a block
  // header.
  db_.header.stop_crc = 36;
  Poke(64, std::vector<uint8_t>(36, 'x'));
  std::vector<uint8_t> block = HeaderBytes(100, 20 | kBlockDeleted);
  block.resize(20);
  Poke(100, block);
  EXPECT_TRUE(ScanDeletedSpace(app_, db_));
  EXPECT_EQ(Listed(), std::vector<uint32_t>{100});
}

TEST_F(ScanTest, NothingWithoutATable) {
  WriteBlocks(10, 100, 1);
  // Without a table there is nowhere to put the results, so the scan succeeds at once and shows no
  // progress.
  db_.free_space.reset();
  EXPECT_TRUE(ScanDeletedSpace(app_, db_));
  EXPECT_EQ(platform_.ui.pump_count(), 0);
}

}  // namespace
}  // namespace lexora::engine

/*
 * Runs the record store on a database file and checks that three things agree: the blocks in the
 * file, the offset table that maps record numbers to them, and the table of deleted space. A test
 * puts an image into the shared record buffer, stores or rewrites it, then compares offsets, block
 * headers and raw bytes. Loading a record fills that same buffer, so an image has to be prepared
 * again after a load. Later tests make writes fail or the disk run full and expect what was stored
 * before to survive.
 */
#include "engine/record_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/current_record.h"
#include "engine/free_space_table.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

using Messages = std::vector<unsigned>;

class RecordFileTest : public EngineTest {
 protected:
  void SetUp() override { CreateDatabase(); }

  // The stored block of record `number` as bytes.
  std::string StoredBlock(int64_t number) {
    // `number` must be in use: OffsetOf gives -1 for a freed one, which is no position in the
    // file.
    int64_t offset = OffsetOf(number);
    BlockHeader h = HeaderAt(offset);
    // The length in the header covers the whole block, including cleared space behind a shorter
    // body.
    return FileBytes().substr(static_cast<size_t>(offset), h.length());
  }
  // Checks that record `number` loads with a body of `size` bytes of `fill`.
  void ExpectRecord(int64_t number, uint32_t size, uint8_t fill) {
    ASSERT_TRUE(LoadRecord(app_, db_, number)) << number;
    const uint8_t* block = app_.record_buffer.data();
    // Bytes 0 to 7 are the block header: the check word, the length at 2 and the entry count at 6.
    // `size` counts them too, so a 40-byte record has 32 fill bytes to compare.
    for (uint32_t i = 8; i < size; ++i) {
      ASSERT_EQ(block[i], fill) << "record " << number << " byte " << i;
    }
  }
  int FreeCount() { return CountFreeBlocks(*db_.free_space); }
};

// Blocks follow the 64-byte file header end to end: the first lies at 64, the second at 64 + 40 =
// 104, and the file ends at 104 + 30 = 134.
TEST_F(RecordFileTest, NewRecordsAreAppendedAsTheirImage) {
  int64_t first = AddRecord(40, 0x11);
  int64_t second = AddRecord(30, 0x22);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(OffsetOf(first), 64);
  EXPECT_EQ(OffsetOf(second), 104);
  EXPECT_EQ(FileSize(), 134);
  BlockHeader h = HeaderAt(104);
  EXPECT_EQ(h.offset_check, 104);  // not the 0xDEAD the image came with
  EXPECT_EQ(h.length_field, 30u);
  EXPECT_EQ(h.entry_count, 2);
  ExpectRecord(first, 40, 0x11);
  ExpectRecord(second, 30, 0x22);
  EXPECT_TRUE(TakeMessages().empty());
}

// Deleted space is not split. The 60-byte record takes all 100 bytes at 64, its header keeps
// length 100, and no entry for the other 40 bytes is left in the table.
TEST_F(RecordFileTest, DeletedSpaceIsReusedWithItsWholeLength) {
  int64_t a = AddRecord(100, 0xAA);
  int64_t b = AddRecord(50, 0xBB);
  ASSERT_TRUE(DeleteRecord(app_, db_, a));
  EXPECT_EQ(OffsetOf(a), -1);
  EXPECT_TRUE(HeaderAt(64).deleted());
  EXPECT_EQ(db_.free_space->entries[0].offset, 64u);
  EXPECT_EQ(db_.free_space->entries[0].length, 100u);

  const int64_t size = FileSize();
  int64_t c = AddRecord(60, 0xCC);
  EXPECT_EQ(c, a);  // the freed number comes back
  EXPECT_EQ(OffsetOf(c), 64);
  EXPECT_EQ(FileSize(), size);
  BlockHeader h = HeaderAt(64);
  EXPECT_FALSE(h.deleted());
  EXPECT_EQ(h.length(), 100u);
  EXPECT_EQ(FreeCount(), 0);
  // The space after the body is cleared, not left with the old record.
  std::string block = StoredBlock(c);
  EXPECT_EQ(block.substr(60), std::string(40, '\0'));
  ExpectRecord(c, 60, 0xCC);
  ExpectRecord(b, 50, 0xBB);
}

// The four blocks lie at 64, 94, 294 and 374, and are deleted in that order, so the table lists
// them the same way.
TEST_F(RecordFileTest, FirstFitInTableOrder) {
  std::vector<int64_t> numbers;
  for (uint32_t size : {30, 200, 80, 150}) {
    numbers.push_back(AddRecord(size, 1));
  }
  AddRecord(20, 2);  // keeps the last deletion from being at the end
  for (int64_t n : numbers) ASSERT_TRUE(DeleteRecord(app_, db_, n));
  const int64_t offset_of_200 = 64 + 30;
  PrepareImage(100, 3);
  // The 30-byte space is too short, so the 200-byte one is taken, although the 150-byte one
  // further on would fit more closely. The result is the block's offset; the record has no number
  // yet.
  EXPECT_EQ(StoreNewRecord(app_, db_), offset_of_200);
  PrepareImage(100, 3);
  EXPECT_EQ(StoreNewRecord(app_, db_), offset_of_200 + 200 + 80);  // 150
  const int64_t end = FileSize();
  PrepareImage(100, 3);
  EXPECT_EQ(StoreNewRecord(app_, db_), end);  // nothing else fits
}

// Entry 300 has 20 bytes and the others 40 or more, so the deleted 64-byte block replaces entry
// 300. The made-up offsets lie far past the end of the file; only the lengths decide here.
TEST_F(RecordFileTest, FullTableGivesUpItsShortestEntry) {
  int64_t n = AddRecord(64, 5);
  for (int i = 0; i < kFreeSpaceEntries; ++i) {
    db_.free_space->entries[i] = {100000u + 1000u * i,
                                  i == 300 ? 20u : 40u + i};
  }
  ASSERT_TRUE(DeleteRecord(app_, db_, n));
  EXPECT_EQ(db_.free_space->entries[300].offset, 64u);
  EXPECT_EQ(db_.free_space->entries[300].length, 64u);
  EXPECT_EQ(db_.free_space->entries[0].offset, 100000u);
}

// A block keeps its full length when its record shrinks. The 120-byte version leaves length 200 in
// the header and 80 zero bytes behind it, which is why a 200-byte version fits again without
// moving.
TEST_F(RecordFileTest, ShrinkingStaysInPlaceAndGrowingBackToo) {
  int64_t a = AddRecord(200, 0xA1);
  int64_t b = AddRecord(50, 0xB1);
  const int64_t size = FileSize();
  PrepareImage(120, 0xA2);
  db_.record_flags = kRecordModified;
  ASSERT_TRUE(RewriteRecord(app_, db_, a));
  EXPECT_EQ(db_.record_flags & kRecordModified, 0);
  EXPECT_EQ(OffsetOf(a), 64);
  EXPECT_EQ(HeaderAt(64).length_field, 200u);
  EXPECT_EQ(StoredBlock(a).substr(120), std::string(80, '\0'));
  ExpectRecord(a, 120, 0xA2);

  PrepareImage(200, 0xA3);
  ASSERT_TRUE(RewriteRecord(app_, db_, a));
  EXPECT_EQ(OffsetOf(a), 64);
  EXPECT_EQ(FileSize(), size);
  ExpectRecord(a, 200, 0xA3);
  ExpectRecord(b, 50, 0xB1);
  EXPECT_EQ(FreeCount(), 0);
}

// One byte too many is enough to move a record: 101 bytes do not fit the 100-byte block at 64, so
// the record goes to the end of the file and the old block is listed as free.
TEST_F(RecordFileTest, GrowingMovesTheRecordAndFreesItsOldBlock) {
  int64_t a = AddRecord(100, 0xA1);
  int64_t b = AddRecord(50, 0xB1);
  const int64_t end = FileSize();
  PrepareImage(101, 0xA2);
  ASSERT_TRUE(RewriteRecord(app_, db_, a));
  EXPECT_EQ(OffsetOf(a), end);
  EXPECT_EQ(FileSize(), end + 101);
  EXPECT_TRUE(HeaderAt(64).deleted());
  EXPECT_EQ(HeaderAt(64).length(), 100u);
  EXPECT_EQ(db_.free_space->entries[0].offset, 64u);
  EXPECT_EQ(db_.free_space->entries[0].length, 100u);
  // The old version is space to reuse, not a record to undelete.
  EXPECT_TRUE(db_.free_space->entries[0].replaced);
  ExpectRecord(a, 101, 0xA2);
  ExpectRecord(b, 50, 0xB1);

  // The next growth takes the first deleted space that holds it; its own
  // old block goes into the next empty entry.
  PrepareImage(95, 0xB3);
  ASSERT_TRUE(RewriteRecord(app_, db_, b));
  EXPECT_EQ(OffsetOf(b), 64);
  EXPECT_EQ(HeaderAt(64).length_field, 100u);
  // Entry 0 was still occupied when the old block at 164 was listed, so that block went to entry 1
  // and entry 0 was emptied afterwards.
  EXPECT_TRUE(db_.free_space->entries[0].empty());
  EXPECT_EQ(db_.free_space->entries[1], (FreeSpaceEntry{164, 50, true}));
  EXPECT_TRUE(HeaderAt(164).deleted());
  ExpectRecord(b, 95, 0xB3);
  ExpectRecord(a, 101, 0xA2);
}

// A move treats a full table differently from a deletion: the old 100-byte block does not push out
// a shorter entry, though the others have only 10 bytes. It stays marked deleted in the file but
// is listed nowhere.
TEST_F(RecordFileTest, FullTableForgetsTheBlockThatMoved) {
  int64_t a = AddRecord(100, 0xA1);
  int64_t big = AddRecord(300, 0xC1);
  AddRecord(20, 0xD1);
  ASSERT_TRUE(DeleteRecord(app_, db_, big));  // entry 0: (164, 300)
  for (int i = 1; i < kFreeSpaceEntries; ++i) {
    db_.free_space->entries[i] = {200000u + 1000u * i, 10};
  }
  PrepareImage(250, 0xA2);
  ASSERT_TRUE(RewriteRecord(app_, db_, a));
  EXPECT_EQ(OffsetOf(a), 164);
  EXPECT_TRUE(HeaderAt(64).deleted());
  // The old block did not fit into the full table; the reused entry is free.
  EXPECT_TRUE(db_.free_space->entries[0].empty());
  for (int i = 1; i < kFreeSpaceEntries; ++i) {
    ASSERT_NE(db_.free_space->entries[i].offset, 64u);
  }
  ExpectRecord(a, 250, 0xA2);
}

// With no table of deleted space, deleting still works but the space is lost to later stores, and
// a record that grows goes to the end of the file.
TEST_F(RecordFileTest, WithoutATableNothingIsReused) {
  db_.free_space.reset();
  int64_t a = AddRecord(100, 1);
  AddRecord(100, 2);
  ASSERT_TRUE(DeleteRecord(app_, db_, a));
  const int64_t end = FileSize();
  PrepareImage(50, 3);
  EXPECT_EQ(StoreNewRecord(app_, db_), end);
  // StoreNewRecord only wrote the block, so the test enters its offset under a number before
  // rewriting it by that number.
  int64_t b = AssignRecordNumber(db_.offsets, static_cast<uint32_t>(end));
  PrepareImage(150, 4);
  ASSERT_TRUE(RewriteRecord(app_, db_, b));
  EXPECT_EQ(OffsetOf(b), end + 50);
}

// Number 7 was never given, so each call fails with its own log code and shows no message box. A
// block whose header is damaged is a different case: rewriting or deleting it shows message 317.
TEST_F(RecordFileTest, MissingOffsetsAndDamagedBlocks) {
  PrepareImage(40, 1);
  ForgetLog();
  EXPECT_FALSE(RewriteRecord(app_, db_, 7));
  EXPECT_TRUE(Logged(3));
  EXPECT_FALSE(DeleteRecord(app_, db_, 7));
  EXPECT_TRUE(Logged(5));
  db_.record_flags = kRecordModified;
  EXPECT_FALSE(LoadRecord(app_, db_, 7));
  EXPECT_TRUE(Logged(2));
  EXPECT_EQ(db_.record_flags, 0);  // the current record is cleared
  EXPECT_TRUE(TakeMessages().empty());

  int64_t a = AddRecord(40, 1);
  int64_t b = AddRecord(40, 2);
  // The check word must equal the block's own offset, 64 or 0x40; this makes it 65.
  Poke(64, {0x41, 0x00});  // word 0 no longer matches
  const std::string damaged = FileBytes();
  db_.record_flags = kRecordModified;
  ForgetLog();
  EXPECT_FALSE(LoadRecord(app_, db_, a));
  EXPECT_TRUE(Logged(57));
  EXPECT_EQ(db_.record_flags, 0);
  PrepareImage(40, 3);
  EXPECT_FALSE(RewriteRecord(app_, db_, a));
  // The one message comes from the rewrite; the failed load before it only logged.
  EXPECT_EQ(TakeMessages(), Messages{317});
  EXPECT_EQ(OffsetOf(a), 64);
  // The number is freed before the block is looked at.
  EXPECT_FALSE(DeleteRecord(app_, db_, a));
  EXPECT_EQ(TakeMessages(), Messages{317});
  EXPECT_EQ(OffsetOf(a), -1);
  // Neither refused call wrote to the file, although the delete had already freed the number.
  EXPECT_EQ(FileBytes(), damaged);
  ExpectRecord(b, 40, 2);
}

// A block must lie wholly between the file header and the end of the file. With its length set to
// 200, the block at 64 would end at 264, while the file ends at 104.
TEST_F(RecordFileTest, BlocksOutsideTheDataAreNotWritten) {
  int64_t a = AddRecord(40, 1);
  // A block header that claims to run past the end of the file.
  Poke(64 + 2, {200, 0, 0, 0});
  const std::string before = FileBytes();
  PrepareImage(30, 2);
  EXPECT_FALSE(RewriteRecord(app_, db_, a));
  EXPECT_EQ(TakeMessages(), Messages{317});
  // An offset table entry inside the file header, where a plausible block
  // header has been planted.
  Poke(16, HeaderBytes(16, 20, 1));
  const std::string header = FileBytes();
  // The planted block names its own offset, 16, and would end at 36, so what rules it out is that
  // it starts before 64.
  ASSERT_TRUE(SetRecordOffset(db_.offsets, a, 16));
  EXPECT_FALSE(RewriteRecord(app_, db_, a));
  EXPECT_EQ(TakeMessages(), Messages{317});
  EXPECT_FALSE(DeleteRecord(app_, db_, a));
  EXPECT_EQ(TakeMessages(), Messages{317});
  EXPECT_EQ(FileBytes(), header);
  EXPECT_EQ(FreeCount(), 0);
}

// Pointing the freed number back at its deleted block imitates an offset table that is out of step
// with the file. The delete then only frees the number again.
TEST_F(RecordFileTest, DeletingTwiceIsLoggedAndSucceeds) {
  int64_t a = AddRecord(40, 1);
  ASSERT_TRUE(DeleteRecord(app_, db_, a));
  ASSERT_TRUE(SetRecordOffset(db_.offsets, a, 64));
  ForgetLog();
  EXPECT_TRUE(DeleteRecord(app_, db_, a));
  EXPECT_TRUE(Logged(1));
  EXPECT_EQ(FreeCount(), 1);  // not listed twice
  EXPECT_EQ(OffsetOf(a), -1);
}

// Each case starts from a valid 40-byte image and overwrites the length and entry count in its
// header. A length of 8 would be a header with no body. Nothing may be appended, so the file stays
// at its 64 header bytes.
TEST_F(RecordFileTest, ImagesThatBreakTheContractAreRefused) {
  struct Case {
    uint32_t length;
    uint16_t entries;
  } cases[] = {
      {8, 1},        {0, 1},   {40, 0}, {40, 162}, {0x80000000u | 40, 1},
      {10240000, 1}, {5000, 1}};  // 5000: longer than the buffer
  for (const Case& c : cases) {
    PrepareImage(40, 1);
    platform::Put32Le(app_.record_buffer.data() + 2, c.length);
    platform::Put16Le(app_.record_buffer.data() + 6, c.entries);
    ForgetLog();
    EXPECT_EQ(StoreNewRecord(app_, db_), -1) << c.length << " " << c.entries;
    EXPECT_TRUE(Logged(57));
  }
  EXPECT_EQ(FileSize(), 64);
}

// An undeleted record does not get its old number back. Numbers 3 and 6 are free, so the block
// that was record 6 returns as record 3, recognised by its fill byte 6.
TEST_F(RecordFileTest, UndeleteGivesTheLowestFreeNumber) {
  std::vector<int64_t> numbers;
  for (int i = 0; i < 10; ++i) {
    numbers.push_back(AddRecord(40, static_cast<uint8_t>(i)));
  }
  ASSERT_TRUE(DeleteRecord(app_, db_, 3));
  ASSERT_TRUE(DeleteRecord(app_, db_, 6));
  const uint32_t offset_of_6 = db_.free_space->entries[1].offset;
  EXPECT_EQ(UndeleteRecord(app_, db_, 1), 3);
  EXPECT_EQ(OffsetOf(3), offset_of_6);
  ExpectRecord(3, 40, 6);
  EXPECT_FALSE(HeaderAt(offset_of_6).deleted());
  EXPECT_TRUE(db_.free_space->entries[1].empty());

  ForgetLog();
  EXPECT_EQ(UndeleteRecord(app_, db_, 1), -1);  // now empty
  EXPECT_TRUE(Logged(106));
  EXPECT_EQ(UndeleteRecord(app_, db_, kFreeSpaceEntries), -1);
  EXPECT_EQ(UndeleteRecord(app_, db_, -1), -1);

  db_.free_space->entries[5] = {65, 40};  // not a block
  EXPECT_EQ(UndeleteRecord(app_, db_, 5), -1);
  EXPECT_EQ(TakeMessages(), Messages{317});
  // Number 6 is now the lowest free one; the refused undeletes used up none.
  EXPECT_EQ(AddRecord(40, 0x33), 6);
}

// A store that fails must leave the space it had chosen in the table, or those 100 bytes would be
// lost to later stores. The copies taken before the write error show that neither table nor file
// changed.
TEST_F(RecordFileTest, AStoreIntoDeletedSpaceThatFailsGivesTheSpaceBack) {
  int64_t a = AddRecord(100, 0xA1);
  AddRecord(50, 0xB1);
  ASSERT_TRUE(DeleteRecord(app_, db_, a));
  const FreeSpaceTable table = *db_.free_space;
  const std::string before = FileBytes();
  platform_.files.set_write_error(platform::FileError::kIo);
  PrepareImage(80, 0xC1);
  EXPECT_EQ(StoreNewRecord(app_, db_), -1);
  EXPECT_EQ(TakeMessages(), Messages{357});
  EXPECT_EQ(db_.free_space->entries, table.entries);
  EXPECT_EQ(FileBytes(), before);
  // The space is still there for the next store.
  platform_.files.set_write_error(platform::FileError::kNone);
  EXPECT_EQ(OffsetOf(AddRecord(80, 0xC1)), 64);
}

// A fixed Retry answer would repeat forever on a disk that stays full, so the store gives up after
// the third question.
TEST_F(RecordFileTest, AnUnattendedRetryGivesUpOnAFullDisk) {
  int64_t a = AddRecord(100, 0xA1);
  const std::string before = FileBytes();
  platform_.files.set_free_space(30);
  app_.messages.reply_value = shell::kBtnRetry;
  PrepareImage(200, 0xB1);
  EXPECT_EQ(StoreNewRecord(app_, db_), -1);
  EXPECT_EQ(TakeMessages(), (Messages{329, 329, 329}));
  EXPECT_EQ(FileBytes(), before);
  ExpectRecord(a, 100, 0xA1);
}

// A Ui that answers the disk-full question with Retry and gives space back
// before the `give_back_at`th question, or answers Cancel.
class DiskFullUi : public platform::HeadlessUi {
 public:
  explicit DiskFullUi(platform::FaultInjectingFiles& files) : files_(files) {}
  uint16_t RunMessageBox(const platform::MessageBoxModel& box) override {
    HeadlessUi::RunMessageBox(box);
    // Other boxes get OK and are not counted, so `questions` holds disk-full questions alone.
    if (box.message_id != 329) return shell::kBtnOk;
    ++questions;
    // Counting comes first, so questions are numbered from 1 and a `give_back_at` of 0 never gives
    // space back. The space returns before the answer, so the retry that follows already finds it.
    if (questions == give_back_at) files_.clear_disk_full();
    return questions <= retries ? shell::kBtnRetry : shell::kBtnCancel;
  }
  int questions = 0;
  int give_back_at = 2;
  int retries = 100;

 private:
  platform::FaultInjectingFiles& files_;
};

class RecordDiskFullTest : public RecordFileTest {
 protected:
  // The constructor runs before SetUp, so this Ui is in place when the database is created.
  RecordDiskFullTest() { app_.platform.ui = &ui_; }
  DiskFullUi ui_{platform_.files};
};

// Only 30 bytes are free for a 200-byte block. The first retry fails again, the second succeeds,
// and the block lies at 164 as if nothing had happened, with the bytes before it unchanged.
TEST_F(RecordDiskFullTest, RetrySucceedsOnceSpaceReturns) {
  int64_t a = AddRecord(100, 0xA1);
  const std::string before = FileBytes();
  platform_.files.set_free_space(30);
  int64_t b = AddRecord(200, 0xB1);
  EXPECT_EQ(ui_.questions, 2);
  EXPECT_EQ(TakeMessages(), (Messages{329, 329}));
  EXPECT_TRUE(Logged(46));
  EXPECT_EQ(OffsetOf(b), 164);
  EXPECT_EQ(FileSize(), 364);
  EXPECT_EQ(FileBytes().substr(0, before.size()), before);
  ExpectRecord(a, 100, 0xA1);
  ExpectRecord(b, 200, 0xB1);
}

TEST_F(RecordDiskFullTest, CancelLeavesTheFileAsItWas) {
  int64_t a = AddRecord(100, 0xA1);
  const std::string before = FileBytes();
  platform_.files.set_free_space(30);
  // The first question is answered Retry and the second Cancel, with no space returned in between.
  ui_.retries = 1;
  ui_.give_back_at = 0;
  PrepareImage(200, 0xB1);
  EXPECT_EQ(StoreNewRecord(app_, db_), -1);
  EXPECT_EQ(ui_.questions, 2);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(platform_.files.free_space(), 30u);  // all given back
  ExpectRecord(a, 100, 0xA1);
}

// The free 50-byte block is too short for 300 bytes, so the move needs the end of the file, where
// 30 bytes are left. The old block may be given up only once the new one is written, so the record
// still loads from 64.
TEST_F(RecordDiskFullTest, AMoveThatCannotBeWrittenKeepsTheStoredRecord) {
  int64_t a = AddRecord(100, 0xA1);
  int64_t b = AddRecord(50, 0xB1);
  ASSERT_TRUE(DeleteRecord(app_, db_, b));
  const std::string before = FileBytes();
  const FreeSpaceTable table = *db_.free_space;
  platform_.files.set_free_space(30);
  PrepareImage(300, 0xA2);
  ForgetLog();
  EXPECT_FALSE(RewriteRecord(app_, db_, a));
  EXPECT_EQ(ui_.questions, 0);  // no question on this path
  EXPECT_TRUE(Logged(46));
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(OffsetOf(a), 64);
  EXPECT_EQ(db_.free_space->entries, table.entries);
  ExpectRecord(a, 100, 0xA1);
}

}  // namespace
}  // namespace lexora::engine

/*
 * Checks the 8-byte header in front of each record block and the reading of whole blocks into the
 * shared record buffer. A header is believed only if its first word repeats the low 16 bits of its
 * own file offset and its length and entry count are in range. NextValidBlock relies on that test
 * to find blocks among damaged bytes, and ReadRecordBlock applies it before it reads a body.
 */
#include "engine/record_block.h"

#include <vector>

#include "engine/read_record_block.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

TEST(BlockHeaderTest, Validity) {
  // A length runs from 9, one byte more than the header, to 10239999, and the entry count from 1
  // to 161. The top bit of the length marks a deleted block and is left out of the range check. At
  // offset 0x12345 the first word must be 0x2345.
  struct Case {
    uint64_t offset;
    uint16_t word0;
    uint32_t length;
    uint16_t entries;
    bool valid;
  } cases[] = {
      {64, 64, 9, 1, true},
      {64, 64, 8, 1, false},
      {64, 64, 0, 1, false},
      {64, 64, 10239999, 1, true},
      {64, 64, 10240000, 1, false},
      {64, 64, 0x80000000u | 100, 1, true},  // deleted
      {64, 64, 0x80000000u | 8, 1, false},
      {64, 64, 0x80000000u | 10240000, 1, false},
      {64, 64, 100, 0, false},
      {64, 64, 100, 161, true},
      {64, 64, 100, 162, false},
      {64, 65, 100, 2, false},  // word 0 does not match
      {64, 0, 100, 2, false},
      {0x12345, 0x2345, 100, 2, true},
      {0x12345, 0x1234, 100, 2, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidBlockHeader({c.word0, c.length, c.entries}, c.offset),
              c.valid)
        << c.offset << " " << c.word0 << " " << c.length << " " << c.entries;
  }
}

TEST(BlockHeaderTest, NativeAndForeignByteOrder) {
  // The length field reads 0x80002710: the top bit says deleted, and the rest is 10000.
  const uint8_t native[8] = {0x40, 0x00, 0x10, 0x27, 0x00, 0x80, 0x05, 0x00};
  BlockHeader h = DecodeBlockHeader(native);
  EXPECT_EQ(h.offset_check, 0x40);
  EXPECT_EQ(h.length(), 10000u);
  EXPECT_TRUE(h.deleted());
  EXPECT_EQ(h.entry_count, 5);
  uint8_t again[8];
  EncodeBlockHeader(h, again);
  EXPECT_EQ(std::vector<uint8_t>(again, again + 8),
            std::vector<uint8_t>(native, native + 8));

  const uint8_t foreign[8] = {0x00, 0x40, 0x00, 0x00, 0x27, 0x10, 0x00, 0x05};
  h = DecodeBlockHeader(foreign, true);
  EXPECT_EQ(h.offset_check, 0x40);
  EXPECT_EQ(h.length_field, 10000u);
  EXPECT_EQ(h.entry_count, 5);
}

class RecordBlockTest : public EngineTest {};

TEST_F(RecordBlockTest, HeaderReadAndWriteFailuresAreLogged) {
  CreateDatabase();
  BlockHeader h;
  EXPECT_FALSE(ReadBlockHeader(app_, *db_.tex_file, 60, &h));  // 4 bytes left
  EXPECT_TRUE(Logged(59));
  // Room for half of the 8-byte header makes the write fail; the same write succeeds once the
  // limit is gone.
  platform_.files.set_free_space(4);
  EXPECT_FALSE(WriteBlockHeader(app_, *db_.tex_file, 64, {64, 20, 1}));
  EXPECT_TRUE(Logged(60));
  platform_.files.clear_disk_full();
  ASSERT_TRUE(WriteBlockHeader(app_, *db_.tex_file, 64, {64, 20, 1}));
  ASSERT_TRUE(ReadBlockHeader(app_, *db_.tex_file, 64, &h));
  EXPECT_EQ(h.length(), 20u);
}

TEST_F(RecordBlockTest, NextValidBlockStepsOverDamage) {
  CreateDatabase();
  // Filler that is never a valid header: its length field is 0x7FFFFFFF.
  Poke(64, std::vector<uint8_t>(200000, 0xFF));
  // Planted headers, one across the boundary of the first read, one in the
  // last 8 bytes of the file.
  const std::vector<uint64_t> planted = {1000, 64 * 1024 + 60, 131072,
                                         200064 - 8};
  for (uint64_t at : planted) Poke(at, HeaderBytes(at, 100, 3));
  // Near misses: the right word 0 at the wrong place, a bad length.
  Poke(5000, HeaderBytes(5001, 100, 3));
  // A length of 8 would be a header without a body.
  Poke(6000, HeaderBytes(6000, 8, 3));
  // The length is still 64 + 200000, so the header planted in the last 8 bytes did not extend the
  // file.
  ASSERT_EQ(FileSize(), 200064);

  std::vector<int64_t> found;
  // Each search starts one byte after the last hit, because the start offset itself is included,
  // as the check at 1000 below shows.
  for (int64_t at = NextValidBlock(*db_.tex_file, 64); at >= 0;
       at = NextValidBlock(*db_.tex_file, static_cast<uint64_t>(at) + 1)) {
    found.push_back(at);
  }
  EXPECT_EQ(found, std::vector<int64_t>(planted.begin(), planted.end()));
  EXPECT_EQ(NextValidBlock(*db_.tex_file, 1000), 1000);
  EXPECT_EQ(NextValidBlock(*db_.tex_file, 300000), -1);
}

TEST_F(RecordBlockTest, ReadRecordBlock) {
  CreateDatabase();
  std::vector<uint8_t> block = HeaderBytes(64, 6000, 4);
  for (int i = 8; i < 6000; ++i) block.push_back(static_cast<uint8_t>(i));
  Poke(64, block);
  ASSERT_TRUE(ReadRecordBlock(app_, *db_.tex_file, 64, false));
  // The buffer keeps 1024 bytes to spare beyond the block.
  EXPECT_GE(app_.record_buffer.size(), 6000u + 1024);
  EXPECT_EQ(std::vector<uint8_t>(app_.record_buffer.data(),
                                 app_.record_buffer.data() + 6000),
            block);

  // The log is emptied before each failing read, so that the code found afterwards belongs to that
  // read alone.
  ForgetLog();
  EXPECT_FALSE(ReadRecordBlock(app_, *db_.tex_file, 0, false));
  EXPECT_TRUE(Logged(106));
  ForgetLog();
  EXPECT_FALSE(ReadRecordBlock(app_, *db_.tex_file, 65, false));
  EXPECT_TRUE(Logged(57));
  ForgetLog();
  // Read in the foreign order, the first word 40 00 becomes 0x4000, which does not match offset
  // 64.
  EXPECT_FALSE(ReadRecordBlock(app_, *db_.tex_file, 64, true));  // not foreign
  EXPECT_TRUE(Logged(57));

  // One byte of the body is missing here, and below one byte of the header; the two are logged
  // under different codes.
  db_.tex_file->Truncate(64 + 5999);
  ForgetLog();
  EXPECT_FALSE(ReadRecordBlock(app_, *db_.tex_file, 64, false));
  EXPECT_TRUE(Logged(58));
  db_.tex_file->Truncate(64 + 7);
  ForgetLog();
  EXPECT_FALSE(ReadRecordBlock(app_, *db_.tex_file, 64, false));
  EXPECT_TRUE(Logged(59));
}

// Only the header is converted. Whoever reads the body afterwards still finds it in the foreign
// byte order.
TEST_F(RecordBlockTest, ForeignBlockLeavesANativeHeader) {
  CreateDatabase();
  std::vector<uint8_t> block = {0x00, 0x40, 0x00, 0x00, 0x00, 0x10, 0x00, 0x03};
  for (int i = 8; i < 16; ++i) block.push_back(static_cast<uint8_t>(0xA0 + i));
  Poke(64, block);
  ASSERT_TRUE(ReadRecordBlock(app_, *db_.tex_file, 64, true));
  BlockHeader h = DecodeBlockHeader(app_.record_buffer.data());
  EXPECT_EQ(h.offset_check, 64);
  EXPECT_EQ(h.length_field, 16u);
  EXPECT_EQ(h.entry_count, 3);
  EXPECT_EQ(app_.record_buffer.data()[8], 0xA8);  // the body as stored
  EXPECT_EQ(app_.record_buffer.data()[15], 0xAF);
}

TEST_F(RecordBlockTest, BufferGrowsToTheLargestBlockAndKeepsItsBytes) {
  RecordBuffer& buffer = app_.record_buffer;
  EXPECT_EQ(buffer.size(), 4096u);
  // 3000 + 1024 fits into the initial 4096 bytes, while 5000 + 1024 does not and gives 6024.
  ASSERT_TRUE(buffer.ReserveForBlock(app_, 3000));
  EXPECT_EQ(buffer.size(), 4096u);
  // The last byte of the old buffer shows whether growing copies all of it.
  buffer.data()[4095] = 0x5A;
  ASSERT_TRUE(buffer.ReserveForBlock(app_, 5000));
  EXPECT_EQ(buffer.size(), 6024u);
  EXPECT_EQ(buffer.data()[4095], 0x5A);
  ASSERT_TRUE(buffer.ReserveForBlock(app_, 100));
  EXPECT_EQ(buffer.size(), 6024u);  // never shrinks

  ForgetLog();
  // With the spare 1024 bytes this would come to exactly kLimit, which is refused and leaves the
  // buffer as it was; one byte less is accepted.
  EXPECT_FALSE(buffer.ReserveForBlock(app_, RecordBuffer::kLimit - 1024));
  EXPECT_TRUE(Logged(64));
  EXPECT_EQ(buffer.size(), 6024u);
  EXPECT_TRUE(buffer.ReserveForBlock(app_, RecordBuffer::kLimit - 1025));
  EXPECT_EQ(buffer.size(), RecordBuffer::kLimit - 1);
}

}  // namespace
}  // namespace lexora::engine

/*
 * Pins the byte format of one list block: an eight-byte header with capacity and used length, then
 * the records in plain or packed form. The tests pass byte vectors straight to the size, encode
 * and decode functions, without opening a file. Because the expected bytes are literals, an
 * encoder and a decoder that changed together would still fail here.
 */
#include "engine/occurrence_block.h"

#include <cstdint>
#include <vector>

#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(OccurrenceBlock, CapacityDoublesSmallListsAndAddsAKilobyteToLargeOnes) {
  // The used length is first rounded up to a multiple of 8, then given room to grow. So 17 becomes
  // 24 and doubles to 48, while 8185 becomes 8192, where 1024 is added instead of doubling, giving
  // 9216.
  struct Case {
    uint32_t used, capacity;
  } cases[] = {{40, 80},      {9000, 10024}, {16, 32},     {17, 48},
               {8184, 16368}, {8185, 9216},  {8192, 9216}, {8193, 9224}};
  for (const Case& c : cases) {
    EXPECT_EQ(BlockCapacity(c.used), c.capacity) << c.used;
  }
}

TEST(OccurrenceBlock, HeaderIsLittleEndianWithThePackedBitOnTheUsedLength) {
  Bytes bytes(kBlockHeaderBytes);
  EncodeBlockHeader({.capacity = 0x01020304, .used = 0x0A0B0C, .packed = true},
                    std::span<uint8_t, kBlockHeaderBytes>(bytes));
  EXPECT_EQ(bytes, (Bytes{0x04, 0x03, 0x02, 0x01, 0x0C, 0x0B, 0x0A, 0x80}));
  BlockHeader header =
      DecodeBlockHeader(std::span<const uint8_t, kBlockHeaderBytes>(bytes));
  EXPECT_EQ(header.capacity, 0x01020304u);
  EXPECT_EQ(header.used, 0x0A0B0Cu);
  EXPECT_TRUE(header.packed);
  EXPECT_FALSE(header.is_free());
  // A used word of 0 is free; with only the packed bit it is not.
  Bytes free_block = {16, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(
      DecodeBlockHeader(std::span<const uint8_t, kBlockHeaderBytes>(free_block))
          .is_free());
  free_block[7] = 0x80;
  EXPECT_FALSE(
      DecodeBlockHeader(std::span<const uint8_t, kBlockHeaderBytes>(free_block))
          .is_free());
}

TEST(OccurrenceBlock, EncodesPlainAndPackedLists) {
  std::vector<uint32_t> records = {5, 6, 7, 8, 0x010203};
  EXPECT_EQ(
      EncodeListBlock(records, /*packed=*/false, 64),
      (Bytes{64, 0, 0, 0, 28, 0, 0, 0,  // header
             5,  0, 0, 0, 6,  0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 3, 2, 1, 0}));
  EXPECT_EQ(ListUsedLength(records, false), 28u);
  // A 00 byte introduces a whole record in three big-endian bytes, so 0 0 0 5 is 5. Then 1 3
  // stands for the next three records, 6 to 8, and 0 1 2 3 is 0x010203. With the header that is 8
  // + 4 + 2 + 4 = 18 bytes.
  EXPECT_EQ(EncodeListBlock(records, /*packed=*/true, 32),
            (Bytes{32, 0, 0, 0, 18, 0, 0, 0x80,  // header
                   0, 0, 0, 5, 1, 3, 0, 1, 2, 3}));
  EXPECT_EQ(ListUsedLength(records, true), 18u);
}

TEST(OccurrenceBlock, DecodesBothFormsAndRefusesDamagedLists) {
  std::vector<uint32_t> records;
  ASSERT_TRUE(DecodeList(Bytes{2, 0, 0, 0, 9, 0, 0, 0}, false, &records));
  EXPECT_EQ(records, (std::vector<uint32_t>{2, 9}));
  // Bytes short of a whole number are not a record.
  ASSERT_TRUE(DecodeList(Bytes{2, 0, 0, 0, 9, 0}, false, &records));
  EXPECT_EQ(records, (std::vector<uint32_t>{2}));
  ASSERT_TRUE(DecodeList(Bytes{0, 0, 0, 2, 7}, true, &records));
  EXPECT_EQ(records, (std::vector<uint32_t>{2, 9}));

  EXPECT_FALSE(DecodeList(Bytes{9, 0, 0, 0, 2, 0, 0, 0}, false, &records));
  EXPECT_FALSE(DecodeList(Bytes{9, 0, 0, 0, 9, 0, 0, 0}, false, &records));
  EXPECT_FALSE(DecodeList(Bytes{0, 0, 0}, true, &records));
  // The records count up from 0, in order, so it is their number that gets the list refused.
  // Dropping the last one below brings it exactly to the limit.
  Bytes too_many(4 * (kMaxListRecords + 1));
  for (size_t i = 0; i <= kMaxListRecords; ++i) {
    too_many[4 * i] = static_cast<uint8_t>(i);
    too_many[4 * i + 1] = static_cast<uint8_t>(i >> 8);
  }
  EXPECT_FALSE(DecodeList(too_many, false, &records));
  too_many.resize(4 * kMaxListRecords);
  EXPECT_TRUE(DecodeList(too_many, false, &records));
}

}  // namespace
}  // namespace lexora::engine

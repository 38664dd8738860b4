/*
 * Checks the bytes of a term page, of the index header and of the bucket directories. A page has a
 * 10-byte head, then 6-byte entries growing upwards, and a heap of keys growing down from the end,
 * so the free room lies between them. Entries stay in key order, which the binary layout does not
 * enforce by itself: the insert position comes from the caller. The directory part shows how
 * depths fix the length of the stored list.
 */
#include "engine/term_page.h"

#include <string>
#include <vector>

#include "engine/term_directory.h"
#include "engine/trm_header.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

// Each key is inserted at its own index, so the keys must be passed in ascending order. Data count
// up from 100 and the local depth is 3.
std::vector<uint8_t> PageWith(const std::vector<TermKey>& keys,
                              size_t size = 256) {
  std::vector<uint8_t> page(size);
  InitTermPage(page, 3);
  for (size_t i = 0; i < keys.size(); ++i) {
    InsertEntry(page, i, keys[i], static_cast<uint32_t>(100 + i));
  }
  return page;
}

TEST(TermPage, LayoutFieldByField) {
  std::vector<uint8_t> page = PageWith({{"ab", 0x0102}});
  EXPECT_EQ(EntryCount(page), 1);
  EXPECT_EQ(LocalDepth(page), 3);
  // The key "ab" + id takes 5 bytes after its length byte at the end.
  EXPECT_EQ(HeapStart(page), 256 - 5);
  EXPECT_EQ(GetU16(page, 10), 251);
  EXPECT_EQ(GetU32(page, 12), 100u);
  // The length byte counts the text and the 2-byte field id but not itself: 2 + 2 = 4.
  const uint8_t stored[] = {4, 'a', 'b', 0x02, 0x01};
  EXPECT_TRUE(
      std::equal(std::begin(stored), std::end(stored), page.begin() + 251));
  EXPECT_TRUE(CheckTermPage(page));
}

TEST(TermPage, InsertKeepsOrderAndRebuildCompacts) {
  std::vector<uint8_t> page = PageWith({{"b", 1}});
  InsertEntry(page, 0, TermKey{"a", 1}, 7);
  InsertEntry(page, 2, TermKey{"c", 1}, 8);
  ASSERT_EQ(EntryCount(page), 3);
  EXPECT_EQ(EntryKey(page, 0).value, "a");
  EXPECT_EQ(EntryKey(page, 1).value, "b");
  EXPECT_EQ(EntryDatum(page, 2), 8u);
  EXPECT_EQ(LowerBound(page, TermKey{"b", 0}, false), 1u);
  EXPECT_EQ(LowerBound(page, TermKey{"b", 5}, false), 2u);
  // With true only the value counts, so the search stops at ("b", 1) although its field id is
  // below 5.
  EXPECT_EQ(LowerBound(page, TermKey{"b", 5}, true), 1u);
  std::vector<PageEntry> entries = PageEntries(page);
  entries.erase(entries.begin() + 1);
  SetNextBucketLink(page, 9);
  RebuildPage(page, entries);
  EXPECT_EQ(EntryCount(page), 2);
  EXPECT_EQ(NextBucketLink(page), 9);
  // Each remaining key takes 1 length byte, 1 character and 2 id bytes. The removed key's 4 bytes
  // are free again.
  EXPECT_EQ(HeapStart(page), 256 - 2 * 4);
  EXPECT_TRUE(CheckTermPage(page));
}

// The 7 bytes beyond the key are its length byte and its 6-byte entry. HasRoom takes the text
// length without the field id, hence 21 for n = 23.
TEST(TermPage, RoomIsHeapStartLessEntriesAndHead) {
  std::vector<uint8_t> page(40);
  InitTermPage(page, 0);
  // 40 - 10 = 30 bytes: a key of n bytes needs n + 7.
  EXPECT_TRUE(HasRoom(page, 21));   // n = 23
  EXPECT_FALSE(HasRoom(page, 22));  // n = 24 needs 31
}

TEST(TermPage, HostilePagesAreRefused) {
  struct Case {
    const char* what;
    size_t offset;
    uint16_t value;
  };
  const Case cases[] = {
      {"count past the heap", 4, 60},
      {"heap start past the end", 8, 300},
      {"heap start inside the entries", 8, 12},
      {"key offset past the end", 10, 256},
      {"key offset below the heap", 10, 20},
      {"key offset whose key runs past the end", 10, 255},
      {"local depth above 15", 6, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh page for each case, checked before the change, so that a refusal can only come from
    // the one field altered. Its two entries end at 10 + 2 * 6 = 22 and its heap starts at 246.
    std::vector<uint8_t> page = PageWith({{"ab", 1}, {"cd", 2}});
    ASSERT_TRUE(CheckTermPage(page));
    PutU16(page, c.offset, c.value);
    EXPECT_FALSE(CheckTermPage(page));
  }
  std::vector<uint8_t> page = PageWith({{"ab", 1}});
  page[HeapStart(page)] = 1;  // a key too short for its field id
  EXPECT_FALSE(CheckTermPage(page));
}

// The page size takes two bytes and each depth two more, so depth i sits at 2 + 2 * i and the last
// at 16.
TEST(TrmHeader, RoundTripLittleEndian) {
  TrmHeader header;
  header.page_size = 0x1000;
  header.depths = {1, 2, 3, 4, 5, 6, 7, 15};
  auto bytes = EncodeTrmHeader(header);
  EXPECT_EQ(bytes[0], 0x00);
  EXPECT_EQ(bytes[1], 0x10);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(bytes[16], 15);
  EXPECT_EQ(DecodeTrmHeader(bytes), header);
}

// A directory of depth d has 2^d page numbers of two bytes. Depths {1, 0} need 2 + 1 = 3 numbers,
// exactly the 6 bytes given, while {0, 0} needs 4 bytes and {2, 0} needs 10.
TEST(TermDirectory, LengthMustMatchTheDepths) {
  std::vector<TermDirectory> dirs;
  std::string bytes = {1, 0, 2, 0, 3, 0};
  EXPECT_TRUE(DecodeDirectories(bytes, {1, 0}, &dirs));
  ASSERT_EQ(dirs.size(), 2u);
  EXPECT_EQ(dirs[0].pages, (std::vector<uint16_t>{1, 2}));
  EXPECT_EQ(dirs[1].pages, (std::vector<uint16_t>{3}));
  EXPECT_EQ(EncodeDirectories(dirs), bytes);
  EXPECT_FALSE(DecodeDirectories(bytes, {0, 0}, &dirs));
  EXPECT_FALSE(DecodeDirectories(bytes, {2, 0}, &dirs));
  EXPECT_EQ(DirectoryFileBytes(std::vector<int>(8, 0)), 16u);
  // Each page number is repeated beside itself, because old bucket b becomes 2b and 2b + 1 when
  // one more leading bit counts.
  DoubleDirectory(dirs[0]);
  EXPECT_EQ(dirs[0].depth, 2);
  EXPECT_EQ(dirs[0].pages, (std::vector<uint16_t>{1, 1, 2, 2}));
}

}  // namespace
}  // namespace lexora::engine

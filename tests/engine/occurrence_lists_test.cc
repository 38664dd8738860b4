/*
 * Follows occurrence lists through their normal life: one record inside the datum, two or more in
 * a file block, and back again as records go. Most tests compare the file with hand-built block
 * images, so both the list and its place are checked. A random run compares the engine with
 * ordinary sets. The remaining tests cover the table of free blocks, which removals and moves fill
 * during work and a scan fills after opening, and the opening and closing of the file.
 */
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/occurrence_block.h"
#include "engine/occurrence_datum.h"
#include "engine/occurrences.h"
#include "gtest/gtest.h"
#include "occurrence_fixture.h"

namespace lexora::engine {
namespace {

using testing::BlockImage;
using testing::FakeTerm;
using testing::Le32;
using testing::OccurrenceTest;
using Bytes = std::vector<uint8_t>;
using Records = std::vector<uint32_t>;

TEST_F(OccurrenceTest, FirstRecordLivesInTheDatumTheSecondMakesABlock) {
  Create();
  FakeTerm term;
  ASSERT_TRUE(Add(term, 7));
  EXPECT_EQ(term.datum, OneRecordDatum(7));
  EXPECT_TRUE(FileBytes().empty());
  EXPECT_EQ(ListOf(term), Records{7});

  ASSERT_TRUE(Add(term, 3));
  // The datum now holds the offset of the block, and the first block starts at 0. An offset of 0
  // is thus a real list, not an empty one.
  EXPECT_EQ(term.datum, 0u);
  // used = 8 + 4 + 1 = 13, capacity 2 x 16; packed, so bit 31 is set.
  EXPECT_EQ(FileBytes(), BlockImage(32, 0x8000000D, {0, 0, 0, 3, 4}, 32));
  EXPECT_EQ(ListOf(term), (Records{3, 7}));

  // With one record left the list returns to the datum, and its block is given up.
  ASSERT_TRUE(Remove(term, 3));
  EXPECT_EQ(term.datum, OneRecordDatum(7));
  // The block is free on disk and in the table.
  Bytes bytes = FileBytes();
  // Freeing sets the used word to 0 but keeps the capacity, which a scan needs to step to the next
  // block. The old list bytes are not compared.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), BlockImage(32, 0, {}));
  EXPECT_EQ(occ.free_table->entries[0].offset, 0u);
  EXPECT_EQ(occ.free_table->entries[0].capacity, 32u);

  // Removing the last record deletes the term instead of leaving an empty list.
  ASSERT_TRUE(Remove(term, 7));
  EXPECT_FALSE(term.datum.has_value());
  EXPECT_TRUE(t.TakeExtended().empty());
}

TEST_F(OccurrenceTest, OldDatabasesGetPlainLists) {
  EXPECT_FALSE(ListsArePacked(9305));
  EXPECT_TRUE(ListsArePacked(9306));
  Create(kPlainVersion);
  FakeTerm term;
  ASSERT_TRUE(Add(term, 2));
  ASSERT_TRUE(Add(term, 1));
  // used = 8 + 2 x 4 = 16, capacity 32; bit 31 clear.
  Bytes list = Le32(1);
  Bytes second = Le32(2);
  list.insert(list.end(), second.begin(), second.end());
  // The records went in as 2, then 1, but are stored in ascending order.
  EXPECT_EQ(FileBytes(), BlockImage(32, 16, list, 32));
  EXPECT_EQ(ListOf(term), (Records{1, 2}));
}

TEST_F(OccurrenceTest, EitherFormReadsWhateverTheVersion) {
  Bytes file = BlockImage(16, 16, {1, 0, 0, 0, 4, 0, 0, 0});
  // The bytes 0x81 0x00 are a two-byte gap: without the top bit they give 0x0100, so 256 is added
  // to 9. Used is 8 + 4 + 2 = 14.
  Bytes packed = BlockImage(16, 0x8000000E, {0, 0, 0, 9, 0x81, 0x00});
  file.insert(file.end(), packed.begin(), packed.end());
  file.resize(32);
  OpenWith(file, kPackedVersion);
  Records records;
  // The packed bit in the block's own header chooses the decoder, so a plain list is readable in a
  // database whose new lists are packed.
  ASSERT_TRUE(ReadOccurrences(app(), occ, 0, &records));
  EXPECT_EQ(records, (Records{1, 4}));
  ASSERT_TRUE(ReadOccurrences(app(), occ, 16, &records));
  EXPECT_EQ(records, (Records{9, 9 + 256}));
  // A one-record datum is answered from its own value, without looking at a block.
  ASSERT_TRUE(ReadOccurrences(app(), occ, OneRecordDatum(12), &records));
  EXPECT_EQ(records, Records{12});
}

TEST_F(OccurrenceTest, AddingARecordAlreadyThereChangesNothing) {
  Create();
  FakeTerm term;
  for (uint32_t r : {4u, 9u, 5u}) ASSERT_TRUE(Add(term, r));
  Bytes before = FileBytes();
  uint32_t datum = *term.datum;
  // Creating the block already called SetDatum, so the count is compared with this value and not
  // with 0.
  int set_calls = term.set_calls;
  ASSERT_TRUE(Add(term, 9));
  ASSERT_TRUE(Add(term, 4));
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(term.datum, datum);
  EXPECT_EQ(term.set_calls, set_calls);

  FakeTerm single;
  ASSERT_TRUE(Add(single, 3));
  ASSERT_TRUE(Add(single, 3));
  EXPECT_EQ(single.datum, OneRecordDatum(3));
  // Removing a record the list lacks leaves it too.
  ASSERT_TRUE(Remove(term, 6));
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(ListOf(term), (Records{4, 5, 9}));
}

TEST_F(OccurrenceTest, RemovingTheRecordOfAnotherSingleRecordTermKeepsIt) {
  Create();
  FakeTerm term;
  ASSERT_TRUE(Add(term, 3));
  // The single record has to be compared before the term is deleted, or removing 4 would lose 3.
  ASSERT_TRUE(Remove(term, 4));
  EXPECT_EQ(term.datum, OneRecordDatum(3));
}

TEST_F(OccurrenceTest, ABrokenRunStaysInItsBlockWhileItFits) {
  Create();
  FakeTerm term;
  for (uint32_t r : {5u, 6u, 7u, 8u}) ASSERT_TRUE(Add(term, r));
  // 00 00 00 05 01 03: used 14, capacity 32.
  ASSERT_EQ(FileBytes(), BlockImage(32, 0x8000000E, {0, 0, 0, 5, 1, 3}, 32));
  ASSERT_TRUE(Remove(term, 6));
  EXPECT_EQ(term.datum, 0u);
  // Removing a record can lengthen a packed list. The run 5 to 8 took six bytes; now 5, a gap of 2
  // to 7 and a run of one more to 8 take seven, so used rises from 14 to 15.
  EXPECT_EQ(FileBytes(), BlockImage(32, 0x8000000F, {0, 0, 0, 5, 2, 1, 1}, 32));
}

TEST_F(OccurrenceTest, ABrokenRunThatOutgrowsItsBlockMoves) {
  // A block filled to its last byte, as a damaged-free but tight file has.
  OpenWith(BlockImage(14, 0x8000000E, {0, 0, 0, 5, 1, 3}));
  FakeTerm term;
  term.datum = 0;
  // The shorter list needs 15 bytes and the block has 14, so even a removal must find a new block.
  // It is appended at 14 with capacity 32, from 15 rounded up to 16 and doubled.
  ASSERT_TRUE(Remove(term, 6));
  EXPECT_EQ(term.datum, 14u);
  EXPECT_EQ(ListOf(term), (Records{5, 7, 8}));
  // Only the used word of the old block is cleared; its list bytes stay in the file.
  Bytes expected = BlockImage(14, 0, {0, 0, 0, 5, 1, 3});
  Bytes moved = BlockImage(32, 0x8000000F, {0, 0, 0, 5, 2, 1, 1}, 32);
  expected.insert(expected.end(), moved.begin(), moved.end());
  EXPECT_EQ(FileBytes(), expected);
  EXPECT_EQ(occ.free_table->entries[0].capacity, 14u);
  EXPECT_TRUE(t.TakeExtended().empty());
}

TEST_F(OccurrenceTest, ListsGrowAndShrinkAcrossDatumAndBlocks) {
  for (int version : {kPlainVersion, kPackedVersion}) {
    Create(version);
    // A fixed seed makes each run repeat the same steps, so a reported step number can be reached
    // again.
    std::mt19937 random(version);
    // Runs and gaps of every size, so that both forms change shape.
    std::vector<FakeTerm> terms(5);
    // The sets are the model: sorted and without duplicates, just as a list must read back.
    std::vector<std::set<uint32_t>> expected(terms.size());
    for (int step = 0; step < 3000; ++step) {
      size_t i = random() % terms.size();
      // Term 0 draws from 40 numbers and so fills up with runs, while the others draw from 3000
      // and get mostly gaps.
      uint32_t record = random() % (i == 0 ? 40 : 3000);
      bool add = random() % 3 != 0;
      if (add) {
        ASSERT_TRUE(Add(terms[i], record));
        expected[i].insert(record);
      } else if (terms[i].datum) {
        // Terms without a datum are left out, because removing from a missing term fails and logs
        // a message.
        ASSERT_TRUE(Remove(terms[i], record));
        expected[i].erase(record);
      }
      ASSERT_EQ(ListOf(terms[i]),
                Records(expected[i].begin(), expected[i].end()))
          << "version " << version << " step " << step;
      ASSERT_EQ(terms[i].datum.has_value(), !expected[i].empty());
      // One record must be in the datum and two or more in a block, whatever path led there.
      if (expected[i].size() == 1) {
        EXPECT_EQ(terms[i].datum, OneRecordDatum(*expected[i].begin()));
      } else if (!expected[i].empty()) {
        EXPECT_FALSE(IsOneRecordDatum(*terms[i].datum));
      }
    }
    // Empty every list; every block is then free.
    for (size_t i = 0; i < terms.size(); ++i) {
      for (uint32_t record : Records(expected[i].begin(), expected[i].end())) {
        ASSERT_TRUE(Remove(terms[i], record));
      }
      EXPECT_FALSE(terms[i].datum.has_value());
    }
    Bytes bytes = FileBytes();
    size_t blocks = 0;
    // Blocks lie end to end, so adding each capacity to its offset must lead through the file from
    // header to header.
    for (size_t at = 0; at < bytes.size(); ++blocks) {
      ASSERT_LE(at + 8, bytes.size());
      uint32_t capacity = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                          bytes[at + 3] << 24;
      EXPECT_EQ(Bytes(bytes.begin() + at + 4, bytes.begin() + at + 8),
                Bytes(4, 0));
      // A capacity below the header size would put the next step inside this header or, at 0, on
      // the same block again.
      ASSERT_GE(capacity, 8u);
      at += capacity;
    }
    EXPECT_GT(blocks, 0u);
    EXPECT_TRUE(t.TakeExtended().empty());
    CloseOccurrenceFile(app(), occ, false);
  }
}

TEST_F(OccurrenceTest, FreedBlocksAreReusedFirstFit) {
  Create();
  FakeTerm a, b;
  ASSERT_TRUE(Add(a, 1));
  ASSERT_TRUE(Add(a, 10));  // block at 0, capacity 32
  ASSERT_TRUE(Remove(a, 10));
  ASSERT_TRUE(Add(b, 100));
  ASSERT_TRUE(Add(b, 200));
  // `b` gets the block that `a` gave up, so the file stays at 32 bytes.
  EXPECT_EQ(b.datum, 0u);
  EXPECT_EQ(FileBytes().size(), 32u);
  EXPECT_EQ(ListOf(b), (Records{100, 200}));
  // A block too small for a list is passed over.
  ASSERT_TRUE(Remove(b, 100));
  ASSERT_TRUE(Add(a, 2000));
  Records big;
  // Each gap of 500 takes at least two bytes, so 20 records use at least 8 + 4 + 38 = 50 bytes,
  // more than a 32-byte block holds.
  for (uint32_t r = 0; r < 20; ++r) big.push_back(r * 500);
  FakeTerm c;
  for (uint32_t r : big) ASSERT_TRUE(Add(c, r));
  EXPECT_GT(*c.datum, 0u);
  EXPECT_EQ(ListOf(c), big);
}

TEST_F(OccurrenceTest, ScanFindsFreeBlocksAndProgressRunsFrom50To100) {
  Bytes file = BlockImage(16, 0x8000000D, {0, 0, 0, 1, 4}, 16);
  Bytes free1 = BlockImage(32, 0, {}, 32);
  Bytes used = BlockImage(16, 16, {1, 0, 0, 0, 2, 0, 0, 0});
  Bytes free2 = BlockImage(64, 0, {}, 64);
  for (const Bytes* part : {&free1, &used, &free2}) {
    file.insert(file.end(), part->begin(), part->end());
  }
  OpenWith(file);
  std::vector<std::string> shown;
  // Notes the dialog text at each pump, skipping those that come while no progress is open.
  t.headless.ui.set_pump_callback([&] {
    if (app().progress.dialog) shown.push_back(app().progress.dialog->buffer());
  });
  shell::BeginProgress(app(), shell::kFrameWindow);
  EXPECT_TRUE(ScanFreeListBlocks(app(), occ));
  // The progress of the whole scan stays open for its opener.
  EXPECT_NE(app().progress.dialog, nullptr);
  shell::EndProgress(app());
  // Blocks at 0 and 48 are in use, so the table holds the other two in file order. A capacity of 0
  // marks the first unused entry.
  EXPECT_EQ(occ.free_table->entries[0].offset, 16u);
  EXPECT_EQ(occ.free_table->entries[0].capacity, 32u);
  EXPECT_EQ(occ.free_table->entries[1].offset, 64u);
  EXPECT_EQ(occ.free_table->entries[1].capacity, 64u);
  EXPECT_EQ(occ.free_table->entries[2].capacity, 0u);
  // Offsets 0, 16, 48 and 64 of 128 bytes.
  EXPECT_EQ(shown, (std::vector<std::string>{"Scanning 50%", "Scanning 56%",
                                             "Scanning 68%", "Scanning 75%"}));

  // The reopened file reuses what the scan found.
  FakeTerm term;
  ASSERT_TRUE(Add(term, 1));
  ASSERT_TRUE(Add(term, 2));
  // The first entry is large enough, so the new list goes to offset 16 and the file does not grow.
  EXPECT_EQ(term.datum, 16u);
  EXPECT_EQ(FileBytes().size(), file.size());
}

TEST_F(OccurrenceTest, ScanStopsAtDamageAndWhenStopped) {
  // A capacity of 0 would never advance; one past the end is not a block.
  for (uint32_t bad_capacity : {0u, 4u, 1000u}) {
    Bytes file = BlockImage(16, 0, {}, 16);
    Bytes bad = BlockImage(bad_capacity, 0, {}, 16);
    Bytes after = BlockImage(16, 0, {}, 16);
    file.insert(file.end(), bad.begin(), bad.end());
    file.insert(file.end(), after.begin(), after.end());
    OpenWith(file);
    // Damage ends the scan without making it fail. The free block at 32 is not found, since
    // without a usable capacity at 16 there is no way to reach it.
    EXPECT_TRUE(ScanFreeListBlocks(app(), occ));
    EXPECT_EQ(occ.free_table->entries[0].capacity, 16u);
    EXPECT_EQ(occ.free_table->entries[1].capacity, 0u) << bad_capacity;
  }
  OpenWith(BlockImage(16, 0, {}, 16));
  shell::BeginProgress(app(), shell::kFrameWindow);
  app().progress.stop = true;
  // Being stopped does count as failure, unlike damage, and here it comes before the first block
  // is taken.
  EXPECT_FALSE(ScanFreeListBlocks(app(), occ));
  shell::EndProgress(app());
  EXPECT_EQ(occ.free_table->entries[0].capacity, 0u);

  // Alone, the scan opens and closes a progress of its own.
  std::vector<std::string> shown;
  t.headless.ui.set_pump_callback([&] {
    if (app().progress.dialog) shown.push_back(app().progress.dialog->buffer());
  });
  EXPECT_TRUE(ScanFreeListBlocks(app(), occ));
  // The earlier stop no longer applies, and a file with one block gives one step, at offset 0.
  EXPECT_EQ(shown, std::vector<std::string>{"Scanning 50%"});
  EXPECT_EQ(app().progress.dialog, nullptr);
  EXPECT_EQ(occ.free_table->entries[0].capacity, 16u);
}

TEST_F(OccurrenceTest, TheScanTakesAtMost64Blocks) {
  Bytes file;
  for (int i = 0; i < 70; ++i) {
    // A block of 8 bytes is a bare header, the smallest one the scan can step over.
    Bytes block = BlockImage(8, 0, {});
    file.insert(file.end(), block.begin(), block.end());
  }
  OpenWith(file);
  EXPECT_TRUE(ScanFreeListBlocks(app(), occ));
  // The last of the 64 entries holds block 63, at 504; the six blocks after it are left out and
  // the scan still succeeds.
  EXPECT_EQ(occ.free_table->entries[63].offset, 63u * 8);
  EXPECT_EQ(occ.free_table->entries[63].capacity, 8u);
}

TEST_F(OccurrenceTest, ReadOnlyFilesHaveNoFreeTableAndNoScan) {
  OpenWith(BlockImage(16, 0, {}, 16));
  CloseOccurrenceFile(app(), occ, false);
  ASSERT_TRUE(OpenOccurrenceFile(app(), occ, path(), kPackedVersion,
                                 /*read_only=*/true));
  EXPECT_EQ(occ.free_table, nullptr);
  // Without a table there is nothing to fill, and the scan reports success.
  EXPECT_TRUE(ScanFreeListBlocks(app(), occ));
  ASSERT_TRUE(CreateOccurrenceFile(app(), occ, dir.File("other.occ"),
                                   kPackedVersion, /*changeable=*/false));
  EXPECT_EQ(occ.free_table, nullptr);
}

TEST_F(OccurrenceTest, OpenAndCreateFailuresShowTheirMessage) {
  EXPECT_FALSE(OpenOccurrenceFile(app(), occ, dir.File("missing.occ"),
                                  kPackedVersion, false));
  EXPECT_FALSE(
      OpenOccurrenceFile(app(), occ, dir.path(), kPackedVersion, true));
  EXPECT_FALSE(CreateOccurrenceFile(app(), occ, dir.File("no/such.occ"),
                                    kPackedVersion, true));
  // Both failed opens, of a missing file and of a directory, show 300; creating below a missing
  // directory shows 328.
  EXPECT_EQ(t.TakeMessages(), (std::vector<unsigned>{300, 300, 328}));
}

TEST_F(OccurrenceTest, SharedCloseCommits) {
  Create();
  CloseOccurrenceFile(app(), occ, /*shared=*/false);
  // An unshared close leaves the commit count alone, so the 1 below comes from the shared close.
  EXPECT_EQ(t.headless.files.commit_count(), 0);
  ASSERT_TRUE(OpenOccurrenceFile(app(), occ, path(), kPackedVersion, false));
  CloseOccurrenceFile(app(), occ, /*shared=*/true);
  EXPECT_EQ(t.headless.files.commit_count(), 1);
  EXPECT_EQ(occ.file, nullptr);
  EXPECT_EQ(occ.free_table, nullptr);
}

}  // namespace
}  // namespace lexora::engine

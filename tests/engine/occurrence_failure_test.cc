/*
 * Drives adding, removing and reading of occurrences into failures: damaged blocks, a full disk, a
 * closed file and an index entry that refuses a change. Each test checks the logged codes and also
 * that the term still leads to a whole list. Since TakeExtended and TakeMessages return what came
 * since their last call, the order of operations and checks matters. Faults are switched on in the
 * term or the headless files just before the call that should meet them.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/occurrence_datum.h"
#include "engine/occurrences.h"
#include "gtest/gtest.h"
#include "occurrence_fixture.h"
#include "platform/headless/headless_ui.h"
#include "shell/buttons.h"

namespace lexora::engine {
namespace {

using testing::BlockImage;
using testing::FakeTerm;
using testing::OccurrenceTest;
using Bytes = std::vector<uint8_t>;
using Records = std::vector<uint32_t>;
using Codes = std::vector<unsigned>;

TEST_F(OccurrenceTest, HostileBlocksFailWithTheirMessageAndChangeNothing) {
  struct Case {
    const char* what;
    // The image is the whole file. Some cases make it shorter than its header claims, such as a
    // capacity of 64 in a file of 13 bytes.
    Bytes file;
    uint32_t offset;
    // In these cases 49 goes with a block whose used length is 0, with or without the packed bit.
    // 45 goes with a header or used bytes that run past the end of the file, and 113 with
    // contradictory lengths or a list that breaks the format.
    unsigned code;
  } cases[] = {
      {"used above capacity", BlockImage(16, 0x80000011, {0, 0, 0, 1, 4}, 32),
       0, 113},
      {"used below the header", BlockImage(16, 4, {}, 16), 0, 113},
      {"free block", BlockImage(16, 0, {}, 16), 0, 49},
      {"free block with the packed bit", BlockImage(16, 0x80000000, {}, 16), 0,
       49},
      {"capacity past the end", BlockImage(64, 0x8000000D, {0, 0, 0, 1, 4}), 0,
       113},
      {"used past the end",
       BlockImage(0x7FFFFFF0, 0x7FFFFFF0, {1, 0, 0, 0, 2, 0, 0, 0}), 0, 45},
      {"long block cut short", BlockImage(400, 400, {1, 0, 0, 0}, 300), 0, 45},
      {"offset past the end", BlockImage(16, 0x8000000D, {0, 0, 0, 1, 4}, 16),
       100, 45},
      {"header cut short", BlockImage(16, 0x8000000D, {0, 0, 0, 1, 4}, 16), 12,
       45},
      {"packed list that does not decode",
       BlockImage(16, 0x8000000D, {7, 0, 0, 1, 4}, 16), 0, 113},
      {"plain list going back", BlockImage(16, 16, {9, 0, 0, 0, 2, 0, 0, 0}), 0,
       113},
      {"plain list past any record",
       BlockImage(16, 16, {9, 0, 0, 0, 0, 0, 0, 1}), 0, 113},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenWith(c.file);
    Records records;
    EXPECT_FALSE(ReadOccurrences(app(), occ, c.offset, &records));
    EXPECT_EQ(t.TakeExtended(), Codes{c.code});

    FakeTerm term;
    // The datum is set by hand, so Add and Remove must read the damaged block before they can
    // change the list.
    term.datum = c.offset;
    EXPECT_FALSE(Add(term, 3));
    EXPECT_EQ(t.TakeExtended(), Codes{c.code});
    EXPECT_FALSE(Remove(term, 1));
    // Remove logs 67 after the code of the failed read, whereas Add above logs the read's code
    // alone.
    EXPECT_EQ(t.TakeExtended(), (Codes{c.code, 67}));
    // The term keeps its entry and nothing was written.
    EXPECT_EQ(term.datum, c.offset);
    EXPECT_EQ(FileBytes(), c.file);
    CloseOccurrenceFile(app(), occ, false);
  }
}

TEST_F(OccurrenceTest, ALongListIsReadPastTheFirstRead) {
  Create();
  FakeTerm term;
  Records expected;
  for (uint32_t r = 0; r < 400; ++r) {
    // Steps of 3 prevent runs, so each later record takes a byte of its own: 8 + 4 + 399 = 411
    // bytes used.
    expected.push_back(r * 3);
    ASSERT_TRUE(Add(term, r * 3));
  }
  // Reopening makes the list come from the file; the term keeps its block offset across the close.
  CloseOccurrenceFile(app(), occ, false);
  ASSERT_TRUE(OpenOccurrenceFile(app(), occ, path(), kPackedVersion, false));
  EXPECT_EQ(ListOf(term), expected);
}

// Answers the disk-full question with Retry after making room, and counts
// the questions.
class RetryingUi : public platform::HeadlessUi {
 public:
  explicit RetryingUi(platform::FaultInjectingFiles& files) : files_(files) {}
  uint16_t RunMessageBox(const platform::MessageBoxModel& box) override {
    // The base class still records the box, so the usual message checks keep working.
    HeadlessUi::RunMessageBox(box);
    ++asked;
    // Room has to be made before Retry is returned, or the next attempt would run into the same
    // full disk.
    files_.clear_disk_full();
    return shell::kBtnRetry;
  }
  int asked = 0;

 private:
  platform::FaultInjectingFiles& files_;
};

TEST_F(OccurrenceTest, ADiskFullAppendIsCutBackAndAsksRetryOrCancel) {
  Create();
  FakeTerm term;
  ASSERT_TRUE(Add(term, 1));
  ASSERT_TRUE(Add(term, 2));
  Bytes before = FileBytes();

  FakeTerm other;
  ASSERT_TRUE(Add(other, 5));
  // The second record of `other` needs a new 32-byte block, and 10 free bytes cannot hold it.
  t.headless.files.set_free_space(10);
  app().messages.reply_value = shell::kBtnCancel;
  EXPECT_FALSE(Add(other, 6));
  EXPECT_EQ(t.TakeExtended(), Codes{19});
  EXPECT_EQ(t.TakeMessages(), Codes{329});
  std::vector<uint16_t> buttons;
  for (const auto& button : t.headless.ui.message_boxes().back().buttons) {
    buttons.push_back(button.value);
  }
  EXPECT_EQ(buttons,
            (std::vector<uint16_t>{shell::kBtnRetry, shell::kBtnCancel}));
  // Whatever part of the block reached the disk has been cut off again, and the term still holds
  // its single record.
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(other.datum, OneRecordDatum(5));

  RetryingUi ui(t.headless.files);
  app().platform.ui = &ui;
  EXPECT_TRUE(Add(other, 6));
  EXPECT_EQ(ui.asked, 1);
  EXPECT_EQ(t.TakeExtended(), Codes{19});
  // The retried block starts at the old end of the file, which shows that the cancelled attempt
  // left no gap.
  EXPECT_EQ(other.datum, before.size());
  EXPECT_EQ(ListOf(other), (Records{5, 6}));
  EXPECT_EQ(ListOf(term), (Records{1, 2}));
}

TEST_F(OccurrenceTest, AFailedSetDatumLeavesTheTermOnItsOldList) {
  Create();
  FakeTerm term;
  for (uint32_t r = 0; r < 8; ++r) ASSERT_TRUE(Add(term, r * 100));
  uint32_t datum = *term.datum;
  Bytes before = FileBytes();

  // The list outgrows its block; the term cannot be moved to the new one.
  term.fail_set = true;
  Records kept = ListOf(term);
  uint32_t r = 0;
  // While Add succeeds the list is rewritten in its own block, so the file size must not change.
  // `kept` and `r` therefore describe the last good state when the loop ends.
  while (Add(term, r * 100 + 50)) {
    kept = ListOf(term);
    ++r;
    ASSERT_EQ(FileBytes().size(), before.size());
  }
  EXPECT_EQ(t.TakeExtended(), Codes{48});
  EXPECT_EQ(term.datum, datum);
  // The old list is still whole; the new block is free for reuse.
  EXPECT_EQ(ListOf(term), kept);
  EXPECT_EQ(kept.size(), 8u + r);
  // The new block is written before the term is pointed at it, and the old one is given up only
  // after that. A refused SetDatum thus costs a free block but no records.
  EXPECT_GT(FileBytes().size(), before.size());
  EXPECT_EQ(occ.free_table->entries[0].offset, before.size());

  term.fail_set = false;
  FakeTerm pair;
  ASSERT_TRUE(Add(pair, 1));
  ASSERT_TRUE(Add(pair, 2));
  pair.fail_set = true;
  // Going from two records to one also needs SetDatum, because the remaining record moves into the
  // datum.
  EXPECT_FALSE(Remove(pair, 1));
  EXPECT_EQ(t.TakeExtended(), Codes{48});
  EXPECT_EQ(ListOf(pair), (Records{1, 2}));
}

TEST_F(OccurrenceTest, AClosedFileReadsNothingAndTakesNoBlock) {
  Create();
  CloseOccurrenceFile(app(), occ, false);
  Records records;
  EXPECT_FALSE(ReadOccurrences(app(), occ, 0, &records));
  EXPECT_EQ(t.TakeExtended(), Codes{44});
  FakeTerm term;
  // One record lives in the datum, so this works without a file; the second would need a block.
  ASSERT_TRUE(Add(term, 1));
  EXPECT_FALSE(Add(term, 2));
  EXPECT_EQ(t.TakeExtended(), Codes{19});
  EXPECT_TRUE(t.TakeMessages().empty());
  EXPECT_EQ(term.datum, OneRecordDatum(1));
}

TEST_F(OccurrenceTest, IndexFailuresAreReported) {
  Create();
  FakeTerm missing;
  EXPECT_FALSE(Remove(missing, 1));
  EXPECT_EQ(t.TakeExtended(), Codes{8});

  FakeTerm broken;
  broken.fail_find = true;
  // When the lookup itself fails, neither call adds an extended message of its own.
  EXPECT_FALSE(Add(broken, 1));
  EXPECT_FALSE(Remove(broken, 1));
  EXPECT_TRUE(t.TakeExtended().empty());

  FakeTerm single;
  ASSERT_TRUE(Add(single, 4));
  single.fail_delete = true;
  EXPECT_FALSE(Remove(single, 4));
  EXPECT_EQ(t.TakeExtended(), Codes{66});
  EXPECT_EQ(single.datum, OneRecordDatum(4));

  FakeTerm pair;
  ASSERT_TRUE(Add(pair, 4));
  pair.fail_set = true;
  EXPECT_FALSE(Add(pair, 5));
  EXPECT_EQ(t.TakeExtended(), Codes{48});
  EXPECT_EQ(pair.datum, OneRecordDatum(4));

  FakeTerm huge;
  // 0x01000000 is the first number that does not fit in the three bytes a packed record has.
  EXPECT_FALSE(Add(huge, 0x01000000));
  EXPECT_FALSE(huge.datum.has_value());
}

}  // namespace
}  // namespace lexora::engine

/*
 * Checks how an offset table's entries reach its file, in the two modes chosen by the last
 * argument of CreateOffsetTable. With false, entries gather in blocks in memory and
 * CloseOffsetTable writes them out as whole blocks; with true, no blocks are held and the file
 * ends with just the entries assigned. The tests therefore read the file after closing the table.
 * The disk-full tests limit the free space before the close and answer message 329 through a
 * preset reply.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/offset_table.h"
#include "gtest/gtest.h"
#include "offset_table_fixture.h"
#include "shell/buttons.h"

namespace lexora::engine {
namespace {

using OffsetTableFileTest = OffsetTableTest;

TEST_F(OffsetTableFileTest, NewTableStartsEmpty) {
  OffsetTable memory;
  ASSERT_TRUE(CreateOffsetTable(app, memory, Path("m.rot"), false));
  EXPECT_EQ(memory.blocks.size(), 1u);
  EXPECT_EQ(ReadFile(Path("m.rot")), "");
  // The single block exists only in memory until the close, which writes it in full even though no
  // number was assigned.
  CloseOffsetTable(app, memory);
  EXPECT_EQ(ReadFile(Path("m.rot")), std::string(kOffsetBlockBytes, '\0'));

  OffsetTable direct;
  ASSERT_TRUE(CreateOffsetTable(app, direct, Path("d.rot"), true));
  EXPECT_TRUE(direct.blocks.empty());
  EXPECT_EQ(CountRecords(direct), 0);
  EXPECT_EQ(AssignRecordNumber(direct, 64), 0);
  CloseOffsetTable(app, direct);
  EXPECT_EQ(ReadFile(Path("d.rot")), Entries({64}));
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(OffsetTableFileTest, CreatingReplacesAnOldFile) {
  // The 5000 old entries span several blocks, so a file of exactly one block afterwards shows that
  // none of them survived.
  WriteFile(Path(), NumberedEntries(5000));
  OffsetTable table;
  ASSERT_TRUE(CreateOffsetTable(app, table, Path(), false));
  EXPECT_EQ(AssignRecordNumber(table, 64), 0);
  CloseOffsetTable(app, table);
  EXPECT_EQ(ReadFile(Path()).size(), kOffsetBlockBytes);
}

TEST_F(OffsetTableFileTest,
       FailuresShowTheirMessageAndLeaveATableThatDoesNothing) {
  std::string nowhere = dir.File("missing/db.rot");
  for (bool direct : {false, true}) {
    SCOPED_TRACE(direct);
    // The lines add up over both passes, so the exact comparison below needs them cleared first.
    headless.ui.ClearLines();
    OffsetTable created;
    EXPECT_FALSE(CreateOffsetTable(app, created, nowhere, direct));
    OffsetTable opened;
    EXPECT_FALSE(OpenOffsetTable(app, opened, Path(), direct, false));
    EXPECT_FALSE(headless.files.Exists(Path()));
    EXPECT_EQ(
        headless.ui.lines(),
        (std::vector<std::string>{
            "[328] Cannot create '" + nowhere + "': No such file or directory.",
            "[300] Cannot open '" + Path() + "': No such file or directory."}));
    for (OffsetTable* table : {&created, &opened}) {
      EXPECT_EQ(RecordOffset(*table, 0), -1);
      // Without a file, a direct table cannot assign and returns -1, while an in-memory one still
      // hands out number 0 from its block.
      EXPECT_EQ(AssignRecordNumber(*table, 64), direct ? -1 : 0);
      EXPECT_FALSE(ClearOffsetTable(*table, 256));
      CloseOffsetTable(app, *table);
    }
  }
}

// The write-back of three blocks onto a disk with room for one block and a
// little: the second block does not fit.
class DiskFullTest : public OffsetTableTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateOffsetTable(app, table, Path(), false));
    for (uint32_t i = 0; i < 2 * kEntriesPerBlock + 1; ++i) {
      ASSERT_EQ(AssignRecordNumber(table, 64 + i), i);
    }
    // Set only after the entries are assigned, so that the shortage is first met by the write-back
    // in CloseOffsetTable.
    headless.files.set_free_space(kOffsetBlockBytes + 100);
  }

  OffsetTable table;
};

TEST_F(DiskFullTest, RetryWritesTheRestOnceThereIsRoom) {
  app.messages.reply_value = shell::kBtnRetry;
  std::vector<size_t> lengths_at_prompt;
  headless.ui.set_sink([&](const std::string& line) {
    if (line.rfind("[329] ", 0) != 0) return;
    lengths_at_prompt.push_back(ReadFile(Path()).size());
    // Room for the block that failed; the one after it fails in turn, and
    // then the disk is cleared.
    if (lengths_at_prompt.size() == 1) {
      headless.files.set_free_space(kOffsetBlockBytes);
    } else {
      headless.files.clear_disk_full();
    }
  });
  CloseOffsetTable(app, table);

  EXPECT_EQ(MessageIds(), (std::vector<unsigned>{329, 329}));
  // Each length is a whole number of blocks: the 100 bytes that still fitted at the first prompt
  // were cut off before the question was asked.
  EXPECT_EQ(lengths_at_prompt,
            (std::vector<size_t>{kOffsetBlockBytes, 2 * kOffsetBlockBytes}));
  EXPECT_TRUE(LoggedExtended("0047"));
  std::string bytes = ReadFile(Path());
  ASSERT_EQ(bytes.size(), 3 * kOffsetBlockBytes);
  // These entries lie at the ends of the blocks, where a retry that skipped or repeated a block
  // would show.
  for (uint32_t i : {0u, 1023u, 1024u, 2047u, 2048u}) {
    EXPECT_EQ(EntryAt(bytes, i), 64 + i) << i;
  }
  EXPECT_EQ(EntryAt(bytes, 2049), 0u);
  EXPECT_TRUE(table.blocks.empty());
  EXPECT_EQ(table.file, nullptr);
}

TEST_F(DiskFullTest, CancelKeepsTheBlocksWrittenAndGivesUpTheRest) {
  app.messages.reply_value = shell::kBtnCancel;
  CloseOffsetTable(app, table);

  const auto& boxes = headless.ui.message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message_id, 329u);
  std::vector<uint16_t> buttons;
  for (const auto& button : boxes[0].buttons) buttons.push_back(button.value);
  EXPECT_EQ(buttons,
            (std::vector<uint16_t>{shell::kBtnRetry, shell::kBtnCancel}));
  EXPECT_TRUE(LoggedExtended("0047"));
  // Cut back to the block that failed: no part of it is left.
  EXPECT_EQ(ReadFile(Path()), NumberedEntries(kEntriesPerBlock));
  // One block used its share of the space, and cutting back the partial second block gave the
  // other 100 bytes back.
  EXPECT_EQ(headless.files.free_space(), std::optional<uint64_t>(100));
}

}  // namespace
}  // namespace lexora::engine

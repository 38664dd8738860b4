#include <cstring>
#include <string>
#include <vector>

#include "engine/offset_table.h"
#include "engine/reindex_rebuild.h"
#include "engine/term_index.h"
#include "engine/term_page_cache.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"
#include "shell/paths.h"
#include "shell/progress.h"

namespace lexora::engine {
namespace {

// Records here are block images of one repeated byte, as the record file
// takes them without a body decoder: each is known by that byte.
class RebuildTest : public EngineTest {
 protected:
  RebuildTest() : old_path_(dir_.File("old.tex")) {}

  std::string OldFile(const char* extension) {
    return shell::ChangeExtension(old_path_, extension);
  }

  // The old database: records of `sizes` bytes filled with 'a', 'b', ...
  // in turn, then `deleted` deleted; its offset table written out. Fills
  // old_offsets_ with where each record number's block lies.
  void BuildOld(const std::vector<uint32_t>& sizes,
                const std::vector<int64_t>& deleted = {}) {
    db_.path = old_path_;
    CreateDatabase(/*free_space=*/false);
    ASSERT_TRUE(
        CreateOffsetTable(app_, db_.offsets, OldFile("rot"), /*direct=*/false));
    uint8_t fill = 'a';
    for (uint32_t size : sizes) ASSERT_GE(AddRecord(size, fill++), 0);
    for (int64_t n : deleted) ASSERT_TRUE(DeleteRecord(app_, db_, n));
    old_offsets_.clear();
    for (size_t n = 0; n < sizes.size(); ++n) {
      old_offsets_.push_back(OffsetOf(static_cast<int64_t>(n)));
    }
    CloseOffsetTable(app_, db_.offsets);
    old_bytes_ = FileBytes();
    db_ = DatabaseState{};
  }

  // Appends one more record after the old database was built, under the
  // lowest free number.
  void AppendToOld(uint32_t size, uint8_t fill) {
    db_.path = old_path_;
    db_.tex_file = files().Open(old_path_, platform::OpenMode::kReadWrite);
    ASSERT_NE(db_.tex_file, nullptr);
    ASSERT_TRUE(ReadTexHeader(app_, *db_.tex_file, &db_.header));
    ASSERT_TRUE(
        OpenOffsetTable(app_, db_.offsets, OldFile("rot"), false, false));
    ASSERT_GE(AddRecord(size, fill), 0);
    CloseOffsetTable(app_, db_.offsets);
    old_bytes_ = FileBytes();
    db_ = DatabaseState{};
  }

  // The new database the records go into: empty and open.
  void OpenNew() {
    db_.path = dir_.File("db.tex");
    CreateDatabase(/*free_space=*/true);
    ASSERT_TRUE(CreateOffsetTable(
        app_, db_.offsets, shell::ChangeExtension(db_.path, "rot"), false));
    ASSERT_TRUE(CreateTermIndex(
        app_, db_.term_index, shell::ChangeExtension(db_.path, "trm"),
        shell::ChangeExtension(db_.path, "dir"), 8, 4096, false));
  }

  bool Rebuild() {
    OpenNew();
    TakeMessages();
    ForgetLog();
    return RebuildRecords(app_, db_, old_path_);
  }

  // The fill byte of the record under `number` in the new database, 0 when
  // it has none.
  char FillOf(int64_t number) {
    int64_t offset = OffsetOf(number);
    if (offset <= 0) return 0;
    std::string bytes = FileBytes();
    if (bytes.size() < static_cast<size_t>(offset) + 9) return 0;
    return bytes[offset + 8];
  }

  std::string Fills(int64_t count) {
    std::string fills;
    for (int64_t n = 0; n < count; ++n) {
      char c = FillOf(n);
      fills.push_back(c == 0 ? '.' : c);
    }
    return fills;
  }

  void PokeOld(uint64_t offset, const std::vector<uint8_t>& bytes) {
    std::memcpy(old_bytes_.data() + offset, bytes.data(), bytes.size());
    ASSERT_TRUE(platform::WriteWholeFile(files(), old_path_, old_bytes_));
  }

  void WriteOldTable(const std::vector<uint32_t>& entries) {
    std::string bytes(entries.size() * 4, '\0');
    for (size_t i = 0; i < entries.size(); ++i) {
      platform::Put32Le(reinterpret_cast<uint8_t*>(&bytes[i * 4]), entries[i]);
    }
    ASSERT_TRUE(platform::WriteWholeFile(files(), OldFile("rot"), bytes));
  }

  const std::string old_path_;
  std::string old_bytes_;
  std::vector<int64_t> old_offsets_;
};

TEST_F(RebuildTest, RecordsKeepTheirNumbersFromTheOffsetTable) {
  BuildOld({40, 50, 60, 70}, /*deleted=*/{1});
  // Record number 1 is given again, to a block at the end of the file.
  AppendToOld(200, 'z');
  ASSERT_TRUE(Rebuild());
  EXPECT_EQ(Fills(5), "azcd.");
  EXPECT_EQ(db_.hit_list.list, (std::vector<uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(db_.hit_list.position, 0u);
  EXPECT_FALSE(Logged(111));
  EXPECT_TRUE(TakeMessages().empty());
  // The cache is back to its normal size.
  EXPECT_EQ(db_.term_index.cache.slots.size(), kNormalCacheSlots);
}

TEST_F(RebuildTest, RecordsStoredSinceTheTableWasWrittenAreKept) {
  BuildOld({40, 50, 60}, /*deleted=*/{1});
  std::string table;
  ASSERT_TRUE(platform::ReadWholeFile(files(), OldFile("rot"), &table));
  // Two records reach the record file, but the program dies before the
  // offset table is written: the table on disk is the one from before.
  AppendToOld(80, 'y');
  AppendToOld(90, 'z');
  ASSERT_TRUE(platform::WriteWholeFile(files(), OldFile("rot"), table));
  ASSERT_TRUE(Rebuild());
  EXPECT_EQ(Fills(5), "aycz.");
  EXPECT_EQ(db_.hit_list.list, (std::vector<uint32_t>{0, 1, 2, 3}));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(RebuildTest, WithoutTheOffsetTableBlocksAreNumberedInFileOrder) {
  BuildOld({40, 50, 60, 70}, /*deleted=*/{1});
  AppendToOld(200, 'z');
  ASSERT_TRUE(files().Remove(OldFile("rot")));
  ASSERT_TRUE(Rebuild());
  // The deleted block uses up number 1; the last block comes last.
  EXPECT_EQ(Fills(6), "a.cdz.");
  EXPECT_EQ(db_.hit_list.list, (std::vector<uint32_t>{0, 2, 3, 4}));
  EXPECT_TRUE(Logged(111));
}

TEST_F(RebuildTest, AnEmptyOffsetTableCountsAsMissing) {
  BuildOld({40, 50});
  ASSERT_TRUE(platform::WriteWholeFile(files(), OldFile("rot"), ""));
  ASSERT_TRUE(Rebuild());
  EXPECT_EQ(Fills(2), "ab");
  EXPECT_TRUE(Logged(111));
}

TEST_F(RebuildTest, DamageInFileOrderIsSteppedOverAfterOneMessage) {
  BuildOld({40, 50, 60, 70, 80});
  ASSERT_TRUE(files().Remove(OldFile("rot")));
  // Two damaged headers: blocks 1 and 3. Each uses up its number.
  PokeOld(old_offsets_[1], {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0});
  PokeOld(old_offsets_[3], {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0});
  ASSERT_TRUE(Rebuild());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{317});
  EXPECT_EQ(Fills(5), "a.c.e");
}

TEST_F(RebuildTest, GarbageAfterTheLastBlockEndsTheWalk) {
  BuildOld({40, 50});
  old_bytes_.append(5, '\xEE');
  ASSERT_TRUE(platform::WriteWholeFile(files(), old_path_, old_bytes_));
  ASSERT_TRUE(files().Remove(OldFile("rot")));
  ASSERT_TRUE(Rebuild());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{317});
  EXPECT_EQ(Fills(3), "ab.");
}

TEST_F(RebuildTest, HostileOffsetTableEntries) {
  BuildOld({40, 50, 60});
  const uint32_t a = static_cast<uint32_t>(old_offsets_[0]);
  const uint32_t c = static_cast<uint32_t>(old_offsets_[2]);
  // Into the file header, past the end, inside a block, damaged, the same
  // block twice, and beyond what a table holds.
  std::vector<uint32_t> entries = {a, 8, 0x7FFFFFF0, a + 3, kOffsetDamaged,
                                   c, a};
  entries.resize(kMaxTableEntries + 1, 0);
  entries.back() = c;
  WriteOldTable(entries);
  ASSERT_TRUE(Rebuild());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{317});
  // The block that no entry names validly is taken in under the lowest
  // free number.
  EXPECT_EQ(Fills(7), "ab...c.");
  EXPECT_EQ(db_.hit_list.list, (std::vector<uint32_t>{0, 1, 5}));
  // The table was cleared over no more than a table holds.
  EXPECT_EQ(files().Stat(shell::ChangeExtension(db_.path, "rot")).size,
            static_cast<uint64_t>(kMaxTableEntries) * 4);
}

TEST_F(RebuildTest, ABlockRunningPastTheEndWithBlocksAfterItAborts) {
  BuildOld({40, 50, 60});
  ASSERT_TRUE(files().Remove(OldFile("rot")));
  // The middle block claims more bytes than the file holds, yet blocks
  // follow it: damage within the records, not a last block cut short.
  PokeOld(old_offsets_[1] + 2, {0x00, 0x10, 0x00, 0x00});
  EXPECT_FALSE(Rebuild());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{306});
  EXPECT_EQ(Fills(3), "a..");
  EXPECT_EQ(app_.log.window->text().find("Extended Message 0115"),
            std::string::npos);
}

TEST_F(RebuildTest, AMissingOrUnreadableBackupAborts) {
  BuildOld({40});
  ASSERT_TRUE(platform::WriteWholeFile(files(), old_path_, "not a header"));
  EXPECT_FALSE(Rebuild());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{356});

  ASSERT_TRUE(files().Remove(old_path_));
  db_ = DatabaseState{};
  EXPECT_FALSE(Rebuild());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{300});
}

TEST_F(RebuildTest, AFullDiskAbortsAfterItsQuestion) {
  BuildOld({40, 50, 60});
  OpenNew();
  TakeMessages();
  // Room for the cleared offset table and the first record only; the
  // disk-full question is answered Cancel.
  platform_.files.set_free_space(kOffsetBlockBytes + 45);
  app_.messages.reply_value = shell::kBtnCancel;
  EXPECT_FALSE(RebuildRecords(app_, db_, old_path_));
  platform_.files.clear_disk_full();
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{329});
  EXPECT_EQ(Fills(3), "a..");
}

TEST_F(RebuildTest, StopAbortsAndProgressCountsRecords) {
  BuildOld({40, 50, 60, 70});
  std::vector<std::string> shown;
  int pumps = 0;
  platform_.ui.set_pump_callback([&] {
    if (app_.progress.dialog) shown.push_back(app_.progress.dialog->buffer());
    if (++pumps == 2) {
      app_.messages.reply_value = shell::kBtnYes;  // yes, stop
      shell::PressStop(app_);
    }
  });
  EXPECT_FALSE(Rebuild());
  EXPECT_EQ(shown, (std::vector<std::string>{"Rebuilding Index 2",
                                             "Rebuilding Index 3"}));
  // The two records before the stop are in.
  EXPECT_EQ(Fills(4), "ab..");
  EXPECT_EQ(app_.progress.dialog, nullptr);
}

}  // namespace
}  // namespace lexora::engine

/*
 * Rebuilds a database from its record blocks and checks what survives. MakeDatabase creates, fills
 * and closes db.tex; FileReindex then renames the files to a numbered backup, copies the records
 * into a new database under the old name, and removes the backup on success. Fills reads the
 * result as one letter per record number, through the offset table and the bytes on disk. The last
 * tests reopen the database to check the undelete list and the password lock.
 */
#include <string>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/password.h"
#include "engine/reindex.h"
#include "engine/undelete_model.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"
#include "shell/paths.h"
#include "text_body.h"

namespace lexora::engine {
namespace {

// A database made, opened and closed by the lifecycle, holding block
// images known by their fill byte.
class FileReindexTest : public EngineTest {
 protected:
  // New databases take their stop words from this path, so the file is written before MakeDatabase
  // runs.
  void SetUp() override {
    app_.word_lists.stopword_path = dir_.File("stopword.lst");
    ASSERT_TRUE(platform::WriteWholeFile(files(), app_.word_lists.stopword_path,
                                         "the a"));
  }

  std::string Path(const std::string& name) { return dir_.File(name); }
  bool Exists(const std::string& name) { return files().Exists(Path(name)); }

  // Creates db.tex with records whose text is 'a's, 'b's, ... and closes
  // it.
  void MakeDatabase(int records, const std::vector<int64_t>& deleted = {}) {
    // The engine:: prefix is needed: the fixture's own CreateDatabase(bool) would otherwise hide
    // the lifecycle function.
    ASSERT_TRUE(engine::CreateDatabase(app_, db_));
    for (int i = 0; i < records; ++i) {
      // Record i is 20 + 10 * i characters long, so record 2 is 40 times 'c'. The body goes into
      // the record buffer, from which StoreNewRecord takes it, so the two calls stay paired.
      ASSERT_TRUE(PrepareTextBody(
          app_, std::string(20 + 10 * i, static_cast<char>('a' + i))));
      int64_t offset = StoreNewRecord(app_, db_);
      ASSERT_GE(offset, 0);
      ASSERT_GE(AssignRecordNumber(db_.offsets, static_cast<uint32_t>(offset)),
                0);
    }
    // Deletions wait until all records are stored, so record i has number i whichever ones are
    // deleted.
    for (int64_t n : deleted) ASSERT_TRUE(DeleteRecord(app_, db_, n));
    CloseDatabase(app_, db_);
    TakeMessages();
  }

  // Gives the first text byte of a record as it is on disk, or '.' when the number has no live
  // record or the file ends too early.
  char FillOf(int64_t number) {
    int64_t offset = OffsetOf(number);
    if (offset <= 0) return '.';
    std::string bytes = FileBytes();
    return bytes.size() > static_cast<size_t>(offset) + kTextBodyStart
               ? bytes[offset + kTextBodyStart]
               : '.';
  }
  std::string Fills(int64_t count) {
    std::string fills;
    for (int64_t n = 0; n < count; ++n) fills.push_back(FillOf(n));
    return fills;
  }
};

TEST_F(FileReindexTest, RebuildsInPlaceKeepingPasswordAndFlags) {
  MakeDatabase(4, /*deleted=*/{1});
  // As the header was last written: a password, its flags, a record
  // number base and an old version text.
  SetHeaderPassword(db_.header, "secret");
  db_.header.flags = kHeaderChangesAllowed;
  db_.header.recno_base = 1000;
  std::memcpy(db_.header.tex_version.data(), "Nov94", 5);

  ASSERT_TRUE(FileReindex(app_, db_));
  EXPECT_TRUE(TakeMessages().empty());
  // Number 1 stays vacant, so c and d keep 2 and 3 instead of moving down.
  EXPECT_EQ(Fills(4), "a.cd");
  EXPECT_EQ(db_.hit_list.list, (std::vector<uint32_t>{0, 2, 3}));
  EXPECT_EQ(HeaderPassword(db_.header), "secret");
  EXPECT_EQ(db_.header.flags, kHeaderChangesAllowed);
  EXPECT_EQ(db_.header.recno_base, 0);
  EXPECT_EQ(HeaderVersion(db_.header), 9407);  // "Jly94", as new
  // The backup is gone.
  for (const char* name : {"0.tex", "0.rot", "0.occ", "0.trm", "0.dir"}) {
    EXPECT_FALSE(Exists(name)) << name;
  }
  // The password is on disk already.
  CloseDatabase(app_, db_);
  db_ = DatabaseState{};
  db_.path = Path("db.tex");
  auto file = files().Open(db_.path, platform::OpenMode::kRead);
  TexHeader header;
  ASSERT_TRUE(ReadTexHeader(app_, *file, &header));
  EXPECT_EQ(HeaderPassword(header), "secret");
}

TEST_F(FileReindexTest, TheBackupNameIsTheFirstNumberNotInUse) {
  // The path is only computed: db.tex does not exist here, and no backup is made.
  EXPECT_EQ(ReindexBackupPath(app_, Path("db.tex")), Path("0.tex"));
  ASSERT_TRUE(platform::WriteWholeFile(files(), Path("0.tex"), "x"));
  EXPECT_EQ(ReindexBackupPath(app_, Path("db.tex")), Path("1.tex"));
  // Any file of a database keeps its number from being used.
  ASSERT_TRUE(platform::WriteWholeFile(files(), Path("1.occ"), "x"));
  EXPECT_EQ(ReindexBackupPath(app_, Path("db.tex")), Path("2.tex"));
}

TEST_F(FileReindexTest, AStoppedReindexLeavesTheBackupAndSaysWhere) {
  ASSERT_TRUE(platform::WriteWholeFile(files(), Path("0.tex"), "other"));
  MakeDatabase(3);
  int pumps = 0;
  // The first pump presses Stop and has Yes ready as the answer to a question; later pumps do
  // nothing.
  platform_.ui.set_pump_callback([&] {
    if (++pumps == 1) {
      app_.messages.reply_value = shell::kBtnYes;
      shell::PressStop(app_);
    }
  });
  EXPECT_FALSE(FileReindex(app_, db_));
  // The callback refers to the local pumps, so it is removed before the test returns.
  platform_.ui.set_pump_callback(nullptr);
  std::vector<unsigned> shown = TakeMessages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 331u);
  EXPECT_NE(platform_.ui.message_boxes().back().text.find(Path("1.tex")),
            std::string::npos);
  EXPECT_TRUE(Exists("1.tex"));
  EXPECT_TRUE(Exists("1.rot"));
  std::string other;
  ASSERT_TRUE(platform::ReadWholeFile(files(), Path("0.tex"), &other));
  EXPECT_EQ(other, "other");
  // The new database holds what was done before the stop.
  EXPECT_EQ(Fills(3), "a..");
}

TEST_F(FileReindexTest, AFailedRenameChangesNothing) {
  MakeDatabase(2);
  const std::string before = FileBytes();
  platform_.files.set_rename_fails(true);
  EXPECT_FALSE(FileReindex(app_, db_));
  platform_.files.set_rename_fails(false);
  // The failure is reported by the return value alone, with no box shown.
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_FALSE(Exists("0.tex"));
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(FileReindexTest, AnEmptyOffsetTableNumbersInFileOrder) {
  MakeDatabase(3, /*deleted=*/{0});
  ASSERT_TRUE(platform::WriteWholeFile(files(), Path("db.rot"), ""));
  ASSERT_TRUE(FileReindex(app_, db_));
  // The deleted block still uses up number 0, so b and c get 1 and 2.
  EXPECT_EQ(Fills(3), ".bc");
}

TEST_F(FileReindexTest, UndeleteKnowsNothingAfterReopeningWithoutTheScan) {
  MakeDatabase(2);
  ASSERT_TRUE(OpenDatabase(app_, db_));
  ASSERT_TRUE(DeleteRecord(app_, db_, 0));
  EXPECT_EQ(UndeleteModel(app_, db_).items().size(), 1u);
  CloseDatabase(app_, db_);
  // A fresh state drops everything remembered about the deletion, so the list could be filled only
  // from the files.
  db_ = DatabaseState{};
  db_.path = Path("db.tex");
  ASSERT_TRUE(OpenDatabase(app_, db_));
  UndeleteModel model(app_, db_);
  EXPECT_TRUE(model.items().empty());
  EXPECT_FALSE(model.OkEnabled());
  CloseDatabase(app_, db_);
}

TEST_F(FileReindexTest, APasswordLocksChangesUnlessAllowed) {
  MakeDatabase(1);
  ASSERT_TRUE(OpenDatabase(app_, db_));
  SetHeaderPassword(db_.header, "pw");
  db_.header.flags = 0;
  CloseDatabase(app_, db_);
  struct Case {
    uint8_t flags;
    bool can_change;
  } cases[] = {{0, false}, {kHeaderChangesAllowed, true}};
  for (const Case& c : cases) {
    db_ = DatabaseState{};
    db_.path = Path("db.tex");
    ASSERT_TRUE(OpenDatabase(app_, db_));
    EXPECT_TRUE(platform_.ui.input_boxes().empty());  // not asked for
    // The header in memory is changed after opening, so one file serves both cases.
    db_.header.flags = c.flags;
    EXPECT_EQ(CanChange(app_, db_), c.can_change);
    // Refused without a word when locked; otherwise asked, and No (the
    // default) answers.
    TakeMessages();
    app_.messages.reply_value = shell::kBtnNo;
    EXPECT_FALSE(ConfirmReindex(app_, db_));
    EXPECT_EQ(TakeMessages(), c.can_change ? std::vector<unsigned>{436}
                                           : std::vector<unsigned>{});
    // A Yes cannot override the lock: the result still follows CanChange.
    app_.messages.reply_value = shell::kBtnYes;
    EXPECT_EQ(ConfirmReindex(app_, db_), c.can_change);
    CloseDatabase(app_, db_);
  }
}

}  // namespace
}  // namespace lexora::engine

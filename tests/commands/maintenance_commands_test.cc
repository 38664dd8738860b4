/*
 * Runs maintenance commands as text on a small database that the engine really builds in a
 * temporary directory. The commands reach it through app_.active_database, and the tests judge
 * them by their effects: the offset of a record, negative once deleted and positive while present,
 * the dialogs run and the message numbers shown. Replies to questions and dialogs are set before
 * the command runs.
 */
#include "commands/maintenance_commands.h"

#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "engine/change_password_model.h"
#include "engine/database_lifecycle.h"
#include "engine/engine_fixture.h"
#include "engine/tex_header_model.h"
#include "engine/text_body.h"
#include "engine/undelete_model.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

class MaintenanceCommandsTest : public EngineTest {
 protected:
  // The command table is filled and sealed before use, and an empty stopword file is written
  // before the database is created. The last step discards messages from the setup, so that the
  // tests see just those of their own commands.
  void SetUp() override {
    RegisterMaintenanceCommands(app_.interpreter.table);
    app_.interpreter.table.Seal();
    app_.word_lists.stopword_path = dir_.File("stopword.lst");
    ASSERT_TRUE(
        platform::WriteWholeFile(files(), app_.word_lists.stopword_path, ""));
    ASSERT_TRUE(engine::CreateDatabase(app_, db_));
    // Gives the three texts record numbers 0, 1 and 2. The body has to be prepared before it is
    // stored, and the offset that storing returns is then entered under the next number; a
    // negative result from either call is a failure.
    for (const char* text : {"a", "b", "c"}) {
      ASSERT_TRUE(engine::PrepareTextBody(app_, text));
      int64_t offset = engine::StoreNewRecord(app_, db_);
      ASSERT_GE(offset, 0);
      ASSERT_GE(engine::AssignRecordNumber(db_.offsets,
                                           static_cast<uint32_t>(offset)),
                0);
    }
    app_.active_database = &db_;
    TakeMessages();
  }
  void TearDown() override {
    // Cleared before closing, so that the application does not keep pointing at a closed database.
    app_.active_database = nullptr;
    engine::CloseDatabase(app_, db_);
  }
  // True does not mean that a command did its work: a refused command also returns true here, so
  // the tests check its effects as well.
  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
  const std::vector<int>& Dialogs() { return platform_.ui.dialogs_run(); }
};

TEST_F(MaintenanceCommandsTest, RecordUndeleteWithAnIndexNeedsNoDialog) {
  ASSERT_TRUE(engine::DeleteRecord(app_, db_, 1));
  // The argument is a position among the deleted records and not a record number: record 1 is the
  // only deleted one, so index 0 brings it back.
  ASSERT_TRUE(Run("RecordUndelete(0)"));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_GT(OffsetOf(1), 0);
  EXPECT_TRUE(db_.record_flags & engine::kRecordModified);

  ASSERT_TRUE(engine::DeleteRecord(app_, db_, 1));
  ASSERT_TRUE(Run("RecordUndelete()"));  // the dialog, cancelled headless
  EXPECT_EQ(Dialogs(), std::vector<int>{engine::UndeleteModel::kDialogId});
  EXPECT_LT(OffsetOf(1), 0);
}

TEST_F(MaintenanceCommandsTest, RefusedWhenTheDatabaseCannotBeChanged) {
  ASSERT_TRUE(engine::DeleteRecord(app_, db_, 1));
  db_.state_flags |= engine::kStateReadOnly;
  // Refusal is silent: the run succeeds, record 1 stays deleted, and the reindex does not even
  // reach its question, message 436.
  ASSERT_TRUE(Run("RecordUndelete(0) FileReindex()"));
  db_.state_flags &= ~engine::kStateReadOnly;
  EXPECT_LT(OffsetOf(1), 0);
  EXPECT_TRUE(TakeMessages().empty());  // no question either

  // Shared mode skips all three.
  app_.run_flags |= shell::kRunShared;
  ASSERT_TRUE(Run("RecordUndelete(0) FileReindex() FilePassword()"));
  app_.run_flags &= ~shell::kRunShared;
  EXPECT_LT(OffsetOf(1), 0);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(MaintenanceCommandsTest, FilePasswordRunsItsDialog) {
  ASSERT_TRUE(Run("FilePassword()"));
  EXPECT_EQ(Dialogs(),
            std::vector<int>{engine::ChangePasswordModel::kDialogId});
}

TEST_F(MaintenanceCommandsTest, FileReindexAsksThenRebuildsInPlace) {
  ASSERT_TRUE(engine::DeleteRecord(app_, db_, 0));
  // Answering No still shows the question once but leaves the database as it was.
  app_.messages.reply_value = shell::kBtnNo;
  ASSERT_TRUE(Run("FileReindex()"));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{436});
  EXPECT_LT(OffsetOf(0), 0);

  app_.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("FileReindex()"));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{436});
  // Open again, its records under their numbers, the backup gone.
  ASSERT_NE(db_.tex_file, nullptr);
  // A rebuild keeps the numbering: deleted record 0 still has its negative offset, and records 1
  // and 2 do not move down to fill the gap.
  EXPECT_LT(OffsetOf(0), 0);
  EXPECT_GT(OffsetOf(1), 0);
  EXPECT_GT(OffsetOf(2), 0);
  EXPECT_EQ(db_.hit_list.list, (std::vector<uint32_t>{1, 2}));
  EXPECT_FALSE(files().Exists(dir_.File("0.tex")));
}

TEST_F(MaintenanceCommandsTest, AReindexThatCannotRenameReopensTheDatabase) {
  // Makes the rebuild fail after the user has agreed. The database must then be open and usable
  // again, with its records in place and not marked abandoned.
  platform_.files.set_rename_fails(true);
  app_.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("FileReindex()"));
  platform_.files.set_rename_fails(false);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{436});
  ASSERT_NE(db_.tex_file, nullptr);
  EXPECT_FALSE(db_.abandoned());
  EXPECT_GT(OffsetOf(2), 0);
}

TEST_F(MaintenanceCommandsTest, ModifyTexHeaderTakesAPathOfAClosedDatabase) {
  engine::TexHeader other = engine::NewHeader();
  // An arbitrary value to recognise: seeing 77 in the dialog proves that the header came from this
  // file.
  other.recno_base = 77;
  auto file = files().Open(dir_.File("other.tex"), platform::OpenMode::kCreate);
  ASSERT_TRUE(engine::WriteTexHeader(app_, *file, &other));
  // Closes the file before the command opens it by name.
  file.reset();
  std::string seen;
  // The handler stays registered for the rest of the test and writes to seen by reference, so seen
  // has to outlive both runs. The cast relies on the handler being called for this dialog id
  // alone.
  platform_.ui.SetDialogHandler(
      TexHeaderModel::kDialogId, [&seen](platform::DialogModel& d) {
        auto& model = static_cast<TexHeaderModel&>(d);
        seen = model.text(TexHeaderModel::FindBox("Recno Base"));
        return true;
      });
  const std::string start = files().CurrentDirectory();
  ASSERT_TRUE(files().SetCurrentDirectory(dir_.path()));
  // The bare name "other" must find other.tex in the current directory. The result is kept and
  // checked later, so that a failure cannot end the test before the directory is restored.
  bool ran = Run("ModifyTexHeader(other)");
  ASSERT_TRUE(files().SetCurrentDirectory(start));
  ASSERT_TRUE(ran);
  EXPECT_EQ(seen, "77");

  // The open database's own file is refused with a beep.
  seen.clear();
  ASSERT_TRUE(Run("ModifyTexHeader(" + db_.path + ")"));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(platform_.ui.beeps().size(), 1u);
  // Hidden from the command lists.
  const commands::CommandRow* row =
      app_.interpreter.table.Find("ModifyTexHeader");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->flags & commands::kCommandHidden);
}

}  // namespace
}  // namespace lexora::engine

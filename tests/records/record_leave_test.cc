#include "engine/shared_locks.h"
#include "record_ops_fixture.h"
#include "records/leave_record.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

using Names = std::vector<std::string>;

class RecordLeaveTest : public RecordOpsTest {
 protected:
  // A Stamp record, stored and shown, with "Old words" in its Pages field.
  uint32_t StampRecord() {
    EXPECT_TRUE(Run("RecordCreate(Stamp)"));
    EXPECT_TRUE(Run("FieldGoto(Pages)"));
    record().fields[6].SetStoredText("Old words");
    db().record_flags |= engine::kRecordModified;
    EXPECT_TRUE(Run("Save"));
    return CurrentNumber();
  }
};

TEST_F(RecordLeaveTest, ChangedRecordGetsModificationFieldsWhenLeft) {
  uint32_t number = StampRecord();
  // Saving filled them; empty them to see leaving fill them again.
  record().fields[4].SetStoredText("");
  record().fields[5].SetStoredText("");
  platform_.settable_clock.SetLocalTime({1994, 8, 2, 9, 0, 0});
  ASSERT_TRUE(Run("FieldGoto(Pages)"));
  ASSERT_TRUE(Run("Insert(\"New \")"));
  ASSERT_TRUE(LeaveRecord(app_, db(), true));
  EXPECT_FALSE(HasCurrentRecord(db()));
  EXPECT_EQ(db().old_keys.key_count(), 0u);
  EXPECT_EQ(db().remembered_field_id, FieldId("Pages"));
  EXPECT_EQ(db().remembered_field_occurrence, 1);
  ASSERT_TRUE(engine::LoadRecord(app_, db(), number));
  EXPECT_EQ(FieldTexts()[4], "8/2/94");
  EXPECT_EQ(FieldTexts()[5], "Tess");
  EXPECT_EQ(FieldTexts()[6], "New Old words");
  ExpectIndexConsistent();
}

TEST_F(RecordLeaveTest, UnchangedRecordIsNotWritten) {
  uint32_t number = StampRecord();
  record().fields[5].SetStoredText("");  // unsaved, and no change noted
  ASSERT_TRUE(LeaveRecord(app_, db(), true));
  ASSERT_TRUE(engine::LoadRecord(app_, db(), number));
  EXPECT_EQ(FieldTexts()[5], "Tess");
}

TEST_F(RecordLeaveTest, FailedRewriteKeepsStoredRecordIndexAndEdits) {
  uint32_t number = StampRecord();
  // A text far longer than the block, so the record must move and grow the
  // file, which the disk cannot take.
  record().fields[6].SetStoredText(std::string(4000, 'x') + " fresh");
  db().record_flags |= engine::kRecordModified;
  platform_.files.set_free_space(0);
  app_.messages.reply_value = shell::kBtnCancel;
  TakeMessages();
  EXPECT_FALSE(LeaveRecord(app_, db(), false));
  std::vector<unsigned> messages = TakeMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), shell::kMsgCannotWriteRecord);
  // Still on the record, its edit kept for another try.
  EXPECT_TRUE(HasCurrentRecord(db()));
  EXPECT_NE(db().record_flags & engine::kRecordModified, 0);
  EXPECT_EQ(FieldTexts()[6].substr(0, 4), "xxxx");

  platform_.files.clear_disk_full();
  CurrentRecord kept = std::move(record());
  uint16_t flags = db().record_flags;
  ASSERT_TRUE(engine::LoadRecord(app_, db(), number));
  EXPECT_EQ(FieldTexts()[6], "Old words");
  ExpectIndexConsistent();
  // With room again the same edit is saved.
  record() = std::move(kept);
  db().record_flags = flags;
  EXPECT_TRUE(LeaveRecord(app_, db(), false));
  ASSERT_TRUE(engine::LoadRecord(app_, db(), number));
  EXPECT_EQ(FieldTexts()[6].substr(4000), " fresh");
  ExpectIndexConsistent();
}

TEST_F(RecordLeaveTest, RefusedValidationStaysOnTheRecord) {
  app_.global_definitions.fields.back().attributes |= kAttrMandatory;
  ASSERT_TRUE(Run("RecordCreate(Stamp)"));
  uint32_t number = CurrentNumber();
  record().fields[6].SetStoredText("");
  db().record_flags |= engine::kRecordModified;
  app_.messages.reply_value = shell::kBtnYes;  // Yes: go back to the field
  TakeMessages();
  EXPECT_FALSE(LeaveRecord(app_, db(), true));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgMandatoryEmpty});
  EXPECT_TRUE(HasCurrentRecord(db()));
  EXPECT_EQ(record().current_field, 6);
  // No lets it through.
  app_.messages.reply_value = shell::kBtnNo;
  EXPECT_TRUE(LeaveRecord(app_, db(), true));
  ASSERT_TRUE(engine::LoadRecord(app_, db(), number));
  EXPECT_EQ(FieldTexts()[6], "");
}

// A close asks nothing and cannot be refused: a changed record that its
// checks would hold back is saved as it stands instead of being lost.
TEST_F(RecordLeaveTest, ClosingSavesAChangedRecordItsChecksWouldHoldBack) {
  for (FieldDef& def : app_.global_definitions.fields) {
    if (def.name == "Year") def.attributes |= kAttrMandatory;
  }
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  uint32_t number = CurrentNumber();
  ASSERT_TRUE(Run("Insert(Dune)"));
  // Leaving with the checks would go back to the empty Year field.
  app_.messages.reply_value = shell::kBtnYes;
  TakeMessages();
  app_.active_database = nullptr;
  engine::CloseDatabase(app_, db());
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_FALSE(HasCurrentRecord(db()));

  OpenAgain();
  ASSERT_TRUE(engine::LoadRecord(app_, db(), number));
  EXPECT_EQ(FieldTexts()[0], "Dune");
  ExpectIndexConsistent();
}

TEST_F(RecordLeaveTest, LeaveAllRecordsLeavesEachDatabase) {
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  ASSERT_TRUE(Run("Insert(Dune)"));
  engine::DatabaseState* all[] = {&db()};
  LeaveAllRecords(app_, all);
  EXPECT_FALSE(HasCurrentRecord(db()));
  ASSERT_TRUE(engine::LoadRecord(app_, db(), 0));
  EXPECT_EQ(FieldTexts()[0], "Dune");
  ExpectIndexConsistent();
}

}  // namespace
}  // namespace lexora::records

namespace lexora::records {
namespace {

TEST_F(RecordLeaveTest, SharedIndexLockAnswersKeepOrSkipTheSave) {
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  ASSERT_TRUE(Run("Insert(First)"));
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ReopenDatabase(/*shared=*/true);
  std::unique_ptr<engine::DatabaseState> other = OpenAsOther();
  db().hit_list.list = {0};
  ShowCurrentRecord(app_, db());
  ASSERT_EQ(FieldTexts()[0], "First");

  // The other user holds the index.
  ASSERT_EQ(engine::LockIndex(app_, *other, false), shell::kBtnYes);
  record().fields[0].SetStoredText("Second");
  db().record_flags |= engine::kRecordModified;
  app_.messages.reply_value = shell::kBtnNo;
  TakeMessages();
  EXPECT_FALSE(LeaveRecord(app_, db(), false));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgIndexBusy});
  EXPECT_EQ(FieldTexts()[0], "Second");  // still on it
  app_.messages.reply_value = shell::kBtnCancel;
  EXPECT_TRUE(LeaveRecord(app_, db(), false));
  EXPECT_FALSE(HasCurrentRecord(db()));
  ShowCurrentRecord(app_, db());
  EXPECT_EQ(FieldTexts()[0], "First");  // the save was skipped

  // Free again, the change is saved and indexed.
  engine::UnlockIndex(app_, *other, false);
  record().fields[0].SetStoredText("Third");
  db().record_flags |= engine::kRecordModified;
  EXPECT_TRUE(LeaveRecord(app_, db(), false));
  ASSERT_TRUE(engine::LoadRecord(app_, db(), 0));
  EXPECT_EQ(FieldTexts()[0], "Third");
  engine::CloseDatabase(app_, *other);
  // Alone again, the index is read as one user reads it.
  ReopenDatabase(/*shared=*/false);
  ExpectIndexConsistent();
}

}  // namespace
}  // namespace lexora::records

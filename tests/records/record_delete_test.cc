/*
 * Deletes records by command and checks the hit list, the offset table and the index afterwards. A
 * deleted body stays in the file as an entry in the free space table, and RestoreDeletedRecord
 * brings it back from there. The tests also cover the question asked before a whole hit list is
 * erased and the hooks that keep related records up to date.
 */
#include "engine/free_space_table.h"
#include "record_ops_fixture.h"
#include "records/delete_record.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

using Names = std::vector<std::string>;

class RecordDeleteTest : public RecordOpsTest {
 protected:
  // Makes Book_0, Book_1 and so on, with record numbers from 0 and titles Volume0, Volume1. The
  // last one is still being edited when the loop ends, so it is left explicitly to be saved and
  // indexed before the first is shown.
  void MakeBooks(int count) {
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(Run("RecordCreate(Book)"));
      ASSERT_TRUE(Run("Insert(Volume" + std::to_string(i) + ")"));
      ASSERT_TRUE(Run("RecordName(Book_" + std::to_string(i) + ")"));
    }
    ASSERT_TRUE(LeaveRecord(app_, db(), false));
    db().hit_list.position = 0;
    ShowCurrentRecord(app_, db());
  }
};

TEST_F(RecordDeleteTest, DeleteDropsTheRecordAndItsTerms) {
  MakeBooks(3);
  db().hit_list.position = 1;
  ShowCurrentRecord(app_, db());
  ASSERT_TRUE(Run("RecordDelete"));
  // Record numbers do not close up after a deletion: 1 is gone and 2 keeps its number. Position 1
  // of the list now holds record 2.
  EXPECT_EQ(db().hit_list.list, (std::vector<uint32_t>{0, 2}));
  EXPECT_EQ(engine::CountRecords(db().offsets), 2);
  // The record after it is shown.
  EXPECT_EQ(record().record_name, "Book_2");
  ExpectIndexConsistent();
}

TEST_F(RecordDeleteTest, UndeleteRestoresFieldsAndName) {
  MakeBooks(2);
  // Noted before the deletion, because afterwards the number no longer leads to the body. The
  // offset is what identifies the right entry in the free space table.
  int64_t offset = engine::RecordOffset(db().offsets, 0);
  ASSERT_TRUE(Run("RecordDelete"));
  ASSERT_TRUE(db().free_space.has_value());
  int entry = -1;
  for (size_t i = 0; i < db().free_space->entries.size(); ++i) {
    if (db().free_space->entries[i].offset == offset) entry = int(i);
  }
  ASSERT_GE(entry, 0);
  ASSERT_TRUE(RestoreDeletedRecord(app_, db(), entry));
  EXPECT_EQ(record().record_name, "Book_0");
  EXPECT_EQ(FieldTexts()[0], "Volume0");
  // The restored record counts as changed because its terms are not in the index yet; the flag
  // makes leaving it do that work.
  EXPECT_NE(db().record_flags & engine::kRecordModified, 0);
  // Leaving it indexes it again.
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ExpectIndexConsistent();
  EXPECT_EQ(engine::CountRecords(db().offsets), 2);
}

TEST_F(RecordDeleteTest, ViewDeleteAsksAndErasesTheHitList) {
  MakeBooks(3);
  // The scripted answer to the question. With No the command still succeeds but deletes nothing.
  app_.messages.reply_value = shell::kBtnNo;
  TakeMessages();
  ASSERT_TRUE(Run("ViewDelete"));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgEraseHitList});
  EXPECT_EQ(engine::CountRecords(db().offsets), 3);
  app_.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(Run("ViewDelete"));
  EXPECT_EQ(engine::CountRecords(db().offsets), 0);
  EXPECT_TRUE(db().hit_list.empty());
  EXPECT_FALSE(HasCurrentRecord(db()));
  ExpectIndexConsistent();
}

TEST_F(RecordDeleteTest, KinHooksHearOfDeleteAndRename) {
  // Static so that the hooks can be lambdas without captures. The counter is reset because statics
  // keep their value if the test is run again in the same process.
  static int removed = 0;
  static std::string renamed_from;
  removed = 0;
  app_.remove_from_kin = [](shell::AppState&, engine::DatabaseState&) {
    ++removed;
  };
  app_.rename_in_kin = [](shell::AppState&, engine::DatabaseState&,
                          const std::string& old_name) {
    renamed_from = old_name;
  };
  MakeBooks(1);
  record().children = "Child_A";
  ASSERT_TRUE(Run("RecordName(new_name)"));
  EXPECT_EQ(record().record_name, "New_Name");
  // The hook is given the name before the change. MakeBooks names its record too, so the value
  // checked here is the one from the latest renaming.
  EXPECT_EQ(renamed_from, "Book_0");
  ASSERT_TRUE(Run("RecordDelete"));
  EXPECT_EQ(removed, 1);
}

}  // namespace
}  // namespace lexora::records

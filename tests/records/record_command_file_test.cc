// A command file that creates, fills, saves, names, changes and deletes
// records, run through the interpreter against a database opened as a
// window opens it, and the database read back from its files afterwards.

#include "commands/command_file.h"
#include "record_ops_fixture.h"

namespace lexora::records {
namespace {

using Names = std::vector<std::string>;

class RecordCommandFileTest : public RecordOpsTest {
 protected:
  // Closes the database and opens it again from its files.
  void Reopen() {
    app_.active_database = nullptr;
    engine::CloseDatabase(app_, *db_state_);
    db_state_ = NewState();
    ASSERT_TRUE(engine::OpenDatabase(app_, *db_state_));
    app_.active_database = db_state_.get();
  }
  // The stored record `number`'s type, name and field texts.
  struct Stored {
    std::string type, name;
    Names fields;
    bool operator==(const Stored&) const = default;
    friend void PrintTo(const Stored& s, std::ostream* out) {
      *out << s.type << " " << s.name << " {";
      for (const std::string& f : s.fields) *out << " \"" << f << "\"";
      *out << " }";
    }
  };
  Stored Read(uint32_t number) {
    Stored stored;
    if (!engine::LoadRecord(app_, db(), number)) return stored;
    stored.type = record().record_type;
    stored.name = record().record_name;
    stored.fields = FieldTexts();
    return stored;
  }
};

TEST_F(RecordCommandFileTest, CommandFileMakesAndChangesRecords) {
  const std::string path = dir_.File("records.cmd");
  WriteFile(path,
            "; three records, one renamed, one changed, one deleted\r\n"
            "RecordCreate(Book)\r\n"
            "Insert(\"Dune\")\r\n"
            "FieldGoto(Author)\r\n"
            "Insert(\"Herbert\")\r\n"
            "FieldGoto(Year)\r\n"
            "Insert(1965)\r\n"
            "RecordName(dune_book)\r\n"
            "Save\r\n"
            "RecordCreate(Loose)\r\n"
            "Insert(1999)\r\n"
            "FieldGoto(Title)\r\n"
            "Insert(\"Gone soon\")\r\n"
            "RecordCreate(Loose)\r\n"
            "FieldGoto(Title)\r\n"
            "Insert(\"Kept\")\r\n"
            "RecordChangeType(Entry)\r\n"
            "RecordConform\r\n"
            "FieldAppend(Note)\r\n"
            "Insert(\"split here\")\r\n"
            "RecordName(Kept_Entry)\r\n"
            "FieldDelete(Author)\r\n");
  ASSERT_TRUE(commands::RunCommandFile(app_, path));
  // Moving back saves the third record; the second one is deleted, which
  // shows the third again, and the record shown last is saved as the
  // window closes.
  ASSERT_TRUE(Run("Prev"));
  ASSERT_EQ(record().record_type, "Loose");
  ASSERT_TRUE(Run("RecordDelete"));
  EXPECT_EQ(db().hit_list.list, (std::vector<uint32_t>{0, 2}));
  ASSERT_EQ(record().record_name, "Kept_Entry");
  ASSERT_TRUE(Run("FieldGoto(Note[2])"));
  record().fields[record().current_field].editor->SetSelection(5, 5);
  ASSERT_TRUE(Run("FieldSplit"));
  record().fields[record().current_field].editor->SetSelection(0, 0);
  ASSERT_TRUE(Run("Insert(\"now \")"));
  Reopen();

  EXPECT_EQ(engine::CountRecords(db().offsets), 2);
  EXPECT_EQ(Read(0),
            (Stored{"Book", "Dune_Book", {"Dune", "Herbert", "", "1965"}}));
  EXPECT_EQ(Read(1).type, "");  // deleted
  EXPECT_EQ(
      Read(2),
      (Stored{"Entry", "Kept_Entry", {"Kept", "", "", "split", "now  here"}}));
  ExpectIndexConsistent();
}

}  // namespace
}  // namespace lexora::records

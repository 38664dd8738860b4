/*
 * Checks how command arguments and the record functions read the active database's current record.
 * The fixture builds that record in memory, and a test makes it visible by pointing
 * app.active_database at it. References and variables are then replaced while Run reads the
 * arguments, and the call trace shows the resulting values.
 */
#include "commands/record_values.h"

#include <string>

#include "commands_fixture.h"
#include "engine/database_state.h"
#include "records/field_id.h"
#include "records/type_word.h"

namespace lexora::testing {
namespace {

class RecordValuesTest : public CommandsTest {
 protected:
  // Two Author fields are needed for {Author[2]}. Position counts from 0, so 1 selects hit 9,
  // shown as "2nd of 3", and with a base of 100 its record number is 100 + 9 + 1 = 110.
  RecordValuesTest() {
    db.path = "/data/books.tex";
    db.current_record.record_type = "Book";
    db.current_record.record_name = "B7";
    Add("Title", records::kTypeLineOfText | records::kTypeUnindexed,
        "Moby Dick");
    Add("Author", records::kTypeText, "Melville");
    Add("Author", records::kTypeText, "Hawthorne");
    db.hit_list.list = {4, 9, 12};
    db.hit_list.position = 1;
    db.header.recno_base = 100;
  }

  // Fields are appended in call order, which fixes their index: Title is 0 and the two Authors are
  // 1 and 2.
  void Add(const std::string& name, uint16_t type, const std::string& text) {
    records::FieldSlot slot;
    slot.def.name = name;
    slot.def.id = records::FieldId(name);
    slot.def.type = type;
    slot.SetStoredText(text);
    db.current_record.fields.push_back(std::move(slot));
  }

  engine::DatabaseState db;
};

// Names match in any case, and a name without an index means the first such field. A field the
// record lacks keeps its written text.
TEST_F(RecordValuesTest, ArgumentsNameFieldsOfTheActiveRecord) {
  EXPECT_TRUE(Run("Find({Title}; {Author[2]}; {Missing}; \"{author}\")"));
  // Without an active database every reference keeps its written text.
  EXPECT_EQ(CallText(), "Find<{Title}><{Author[2]}><{Missing}><{author}>");
  Calls().clear();

  app.active_database = &db;
  EXPECT_TRUE(Run("Find({Title}; {Author[2]}; {Missing}; \"{author}\")"));
  EXPECT_EQ(CallText(), "Find<Moby Dick><Hawthorne><{Missing}><Melville>");
  Calls().clear();

  // Kin is not read in arguments: the reference is the record's own field.
  db.current_record.children = "C1";
  EXPECT_TRUE(Run("Find(\"{Title FROM Children}\")"));
  EXPECT_EQ(CallText(), "Find<Moby Dick>");
}

TEST_F(RecordValuesTest, SelectionAndVariablesReadTheRecord) {
  app.active_database = &db;
  db.current_record.current_field = 1;
  // The end is exclusive: 1 to 4 in "Melville" selects "elv".
  db.current_record.fields[1].editor->SetSelection(1, 4);
  EXPECT_TRUE(
      Run("Find(Selection; {@Fieldname}; {@Fieldtype}; {@Type}; {@Name}; "
          "{@Recno}; {@Position}; {@Fields})"));
  EXPECT_EQ(CallText(),
            "Find<elv><Author><Text><Book><B7><110><2nd of 3>"
            "<Title Author Author >");
  Calls().clear();

  // The unindexed flag a field carries does not hide its data type.
  db.current_record.current_field = 0;
  EXPECT_TRUE(Run("Find({@Fieldtype})"));
  EXPECT_EQ(CallText(), "Find<Line of text>");
}

// The checksum starts from the ids of the record's type and name and takes the field texts in
// record order.
TEST_F(RecordValuesTest, ChecksumRunsOverTheShownTexts) {
  app.active_database = &db;
  std::vector<std::string> texts = {"Moby Dick", "Melville", "Hawthorne"};
  EXPECT_EQ(commands::CurrentRecordChecksum(app),
            commands::RecordChecksum(records::FieldId("Book"),
                                     records::FieldId("B7"), texts));
  EXPECT_EQ(commands::ActiveDatabaseDirectory(app), "/data");
  EXPECT_EQ(commands::ActiveDatabasePath(app), "/data/books.tex");

  // A database showing no record has no record values.
  db.current_record = records::CurrentRecord{};
  // The database stays active and its hit list still has a position, yet even the record number is
  // absent once no record is shown.
  EXPECT_FALSE(commands::CurrentRecordName(app).has_value());
  EXPECT_FALSE(commands::CurrentSelection(app).has_value());
  EXPECT_FALSE(commands::CurrentRecordNumber(app).has_value());
}

}  // namespace
}  // namespace lexora::testing

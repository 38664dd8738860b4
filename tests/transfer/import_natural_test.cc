#include <string>
#include <vector>

#include "engine/offset_table.h"
#include "gtest/gtest.h"
#include "records/record_body.h"
#include "records/record_index.h"
#include "shell/message_numbers.h"
#include "transfer/import_fixture.h"
#include "transfer/natural_writer.h"

namespace lexora::transfer {
namespace {

class ImportNaturalTest : public ImportTest {
 protected:
  // Stores the current record directly, as another database would hold it.
  void StoreOriginal() {
    int64_t number = Store();
    ASSERT_GE(number, 0);
    ASSERT_TRUE(records::IndexRecord(app_, db_, static_cast<uint32_t>(number)));
  }
};

TEST_F(ImportNaturalTest, RoundTripGivesTheSameRecordsAndASoundIndex) {
  // Records as a database holds them, written out in the Natural format.
  std::vector<records::CurrentRecord> originals;
  NewRecord("Book", "Tiwanuko");
  db_.current_record.parents = "Series_One";
  db_.current_record.children = "Part_A Part_B";
  AddField("Title", "The Lost Valley");
  AddField("Author", "Smith J\r\n:not a record line\r\n-nor a field");
  AddField("Born", "1/2/94");
  originals.push_back(db_.current_record);
  NewRecord("Note");
  AddField("Body", "plain words");
  AddField("Body", "second body, same field type");
  originals.push_back(db_.current_record);
  NewRecord("Book");
  AddField("Author", "");
  AddField("Title", "only a title");
  originals.push_back(db_.current_record);

  std::string text;
  for (const records::CurrentRecord& r : originals) {
    text += NaturalRecordText(r, ':', '-');
  }
  std::string source = Source("export.txt", text);
  db_.current_record = records::CurrentRecord{};

  ImportOutcome outcome = Import(ImportMethod::kNatural, source);
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, 3);
  std::vector<records::CurrentRecord> back = Imported();
  ASSERT_EQ(back.size(), originals.size());
  for (size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].record_type, originals[i].record_type) << i;
    EXPECT_EQ(back[i].record_name, originals[i].record_name) << i;
    EXPECT_EQ(back[i].parents, originals[i].parents) << i;
    EXPECT_EQ(back[i].children, originals[i].children) << i;
    ASSERT_EQ(back[i].fields.size(), originals[i].fields.size()) << i;
    for (size_t f = 0; f < back[i].fields.size(); ++f) {
      EXPECT_EQ(back[i].fields[f].id(), originals[i].fields[f].id());
      // The writer protects lines that begin like record or field lines
      // with a space, and the reader keeps it.
      std::string expected = originals[i].fields[f].StoredText();
      if (i == 0 && f == 1) {
        expected = "Smith J\r\n :not a record line\r\n -nor a field";
      }
      EXPECT_EQ(back[i].fields[f].StoredText(), expected) << i << " " << f;
    }
  }
  ExpectIndexConsistent();
  EXPECT_EQ(Records(Word("valley", "Title")),
            std::vector<uint32_t>{db_.hit_list.list.front()});
}

TEST_F(ImportNaturalTest, ImportAddsToRecordsAlreadyThere) {
  NewRecord("Note");
  AddField("Body", "already here");
  StoreOriginal();
  std::string source = Source("in.txt", ":Note\r\n-Body\r\nimported words\r\n");
  ImportOutcome outcome = Import(ImportMethod::kNatural, source);
  EXPECT_EQ(outcome.imported, 1);
  EXPECT_EQ(db_.hit_list.list, std::vector<uint32_t>{1});
  EXPECT_EQ(engine::CountRecords(db_.offsets), 2);
  EXPECT_EQ(Records(Word("imported", "Body")), std::vector<uint32_t>{1});
  EXPECT_EQ(Records(Word("already", "Body")), std::vector<uint32_t>{0});
}

TEST_F(ImportNaturalTest, SyntaxErrorKeepsTheRecordsBeforeIt) {
  std::string source = Source("in.txt",
                              ":Note\r\n-Body\r\nfirst\r\n"
                              ":Note\r\nno field line\r\n");
  ImportOutcome outcome = Import(ImportMethod::kNatural, source);
  EXPECT_EQ(outcome.end, ImportEnd::kFailed);
  EXPECT_EQ(outcome.imported, 1);
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgNaturalFormatError});
  ExpectIndexConsistent();
}

TEST_F(ImportNaturalTest, ReadOnlyDatabaseIsRefused) {
  db_.state_flags |= engine::kStateReadOnly;
  std::string source = Source("in.txt", ":Note\r\n-Body\r\nx\r\n");
  ImportOutcome outcome = Import(ImportMethod::kNatural, source);
  EXPECT_EQ(outcome.imported, 0);
  EXPECT_EQ(engine::CountRecords(db_.offsets), 0);
}

// A field text longer than a record stores (here one endless line, which the
// reader takes in pieces) is cut to what the record holds, so that the
// index gives exactly the words stored; the fields after it are read.
TEST_F(ImportNaturalTest, OverlongFieldIsCutToWhatTheRecordStores) {
  std::string endless;
  while (endless.size() < 3 * records::kMaxStoredText) endless += "words ";
  struct Case {
    const char* form;
    std::string text;
    const char* next_field;
  } cases[] = {
      {"named", ":Note\r\n-Body\r\n" + endless + "\r\n-Notes\r\nlast\r\n",
       "Notes"},
      // Note's field list ends with Body; the next block is a Text field.
      {"order", ":Note\r\n" + endless + "\r\n-\r\nlast\r\n", "Text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    ImportOutcome outcome =
        Import(ImportMethod::kNatural, Source("in.txt", c.text));
    EXPECT_EQ(outcome.imported, 1);
    std::vector<records::CurrentRecord> records = Imported();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(FieldText(records[0], "Body"),
              endless.substr(0, records::kMaxStoredText));
    EXPECT_EQ(FieldText(records[0], c.next_field), "last");
    ExpectIndexConsistent();
  }
}

}  // namespace
}  // namespace lexora::transfer

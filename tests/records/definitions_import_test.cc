/*
 * Tests taking field types and record types from another definitions file, a dBASE table or a DOS
 * definitions file. The file's name chooses the reader. ImportFieldTypes and ImportRecordTypes
 * each read the file by themselves and merge into a list the caller already has, asking through a
 * message when a name is taken; the tests check the merged list, the messages and their order.
 */
#include "records/definitions_import.h"

#include <string>

#include "gtest/gtest.h"
#include "records/definitions.h"
#include "records/field_id.h"
#include "shell/buttons.h"
#include "shell/fakes.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

// A dBASE header with 32-byte descriptors, or 16-byte ones for version 2.
std::string Dbase(uint8_t version,
                  std::vector<std::pair<std::string, char>> fields) {
  // The top bit is not part of the version: 0x83 masks to 3 and gets the long layout, while 2 gets
  // the 8-byte header with 16-byte descriptors.
  const bool old = (version & 0x7F) == 2;
  const size_t size = old ? 16 : 32;
  std::string bytes(old ? 8 : 32, '\0');
  bytes[0] = static_cast<char>(version);
  for (const auto& [name, type] : fields) {
    std::string d(size, '\0');
    // The name sits at the start, padded with zeros, and the type letter at byte 11 in both
    // layouts, so a name may take at most eleven bytes.
    d.replace(0, name.size(), name);
    d[11] = type;
    bytes += d;
  }
  // This byte ends the descriptors; the text after it must not be read as more fields.
  bytes += '\x0D';
  bytes += "trailing data FIELDS";
  return bytes;
}

class ImportTest : public ::testing::Test {
 protected:
  // The list starts with the built-in Text, so imported types are found from index 1 on.
  std::vector<FieldDef> Fields(const std::string& path) {
    std::vector<FieldDef> list = DefaultDefinitions().fields;
    EXPECT_TRUE(ImportFieldTypes(t_.app, path, &list));
    return list;
  }
  testing::TestApp t_;
};

TEST_F(ImportTest, TheFileNameChoosesTheKind) {
  // Only the name lexora.def means a DOS file; another .def is an ordinary definitions file, and
  // the dBASE extension counts in any case.
  EXPECT_EQ(SourceKind("/x/lexora.def"), DefinitionsSource::kDosDefinitions);
  EXPECT_EQ(SourceKind("/x/BOOKS.DBF"), DefinitionsSource::kDbase);
  EXPECT_EQ(SourceKind("/x/books.def"), DefinitionsSource::kDefinitions);
}

TEST_F(ImportTest, DbaseFieldsBecomeTypedFieldTypes) {
  t_.files.AddFile("/x/books.dbf", Dbase(0x83, {{"TITLE", 'C'},
                                                {"PUBLISHED", 'D'},
                                                {"PRICE", 'N'},
                                                {"RATE", 'F'},
                                                {"LENT", 'L'},
                                                {"NOTES", 'M'},
                                                {"BLOB", 'B'},
                                                {"1BAD", 'C'}}));
  std::vector<FieldDef> list = Fields("/x/books.dbf");
  // Text and seven imported types: "1BAD" starts with a digit, so it is left out here and in the
  // record type below.
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(list[1].name, "Title");
  EXPECT_EQ(list[1].type, kTypeLineOfText);
  EXPECT_EQ(list[2].type, kTypeDate);
  EXPECT_EQ(list[3].type, kTypeNumber);
  EXPECT_EQ(list[4].type, kTypeNumber);
  // A logical field becomes a line of one character with the template Y. Memo fields and the
  // letter B both become Text.
  EXPECT_EQ(list[5].type, kTypeLineOfText);
  EXPECT_EQ(list[5].max_chars, 1);
  EXPECT_EQ(list[5].format_template, "Y");
  EXPECT_EQ(list[6].type, kTypeText);
  EXPECT_EQ(list[7].type, kTypeText);

  std::vector<std::string> records;
  ASSERT_TRUE(ImportRecordTypes(t_.app, "/x/books.dbf", &records));
  // The record type takes its name from the file, books.dbf giving Books, and lists the fields in
  // header order.
  EXPECT_EQ(records, std::vector<std::string>{
                         "Books Title Published Price Rate Lent Notes Blob "});
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(ImportTest, OldDbaseHeadersAndOtherFiles) {
  t_.files.AddFile("/x/old.dbf", Dbase(2, {{"NAME", 'C'}}));
  EXPECT_EQ(Fields("/x/old.dbf").back().name, "Name");
  // Cut off inside the first descriptor: no fields, no failure.
  t_.files.AddFile("/x/short.dbf", Dbase(3, {}).substr(0, 40));
  // 40 bytes are the 32-byte header and 8 more, less than one descriptor, so only the built-in
  // Text is in the list.
  EXPECT_EQ(Fields("/x/short.dbf").size(), 1u);

  t_.files.AddFile("/x/text.dbf", "Not a database");
  std::vector<FieldDef> list;
  // A file without a dBASE header and a file that is not there both fail, but with different
  // messages.
  EXPECT_FALSE(ImportFieldTypes(t_.app, "/x/text.dbf", &list));
  EXPECT_FALSE(ImportFieldTypes(t_.app, "/x/missing.dbf", &list));
  EXPECT_EQ(t_.TakeMessages(), (std::vector<unsigned>{shell::kMsgNotDbase,
                                                      shell::kMsgCannotOpen}));
}

TEST_F(ImportTest, ClashesFollowTheAnswer) {
  t_.files.AddFile("/x/more.def",
                   "[fields]\r\nTitle Type=Date\r\nText Type=Number\r\n"
                   "New\r\n[records]\r\nDefault Title\r\n");
  // Title and Text in the file clash with the list, New does not. Yes and No are asked for each
  // clash; Yes to all is asked once and replaces both. Cancel stops at the first question, so
  // neither clash is replaced, New is not added and the import returns false.
  struct Case {
    uint16_t answer;
    size_t questions;
    bool replaced;
    bool added;  // New, after both clashes
  } cases[] = {
      {shell::kBtnYes, 2, true, true},
      {shell::kBtnYesToAll, 1, true, true},
      {shell::kBtnNo, 2, false, true},
      {shell::kBtnCancel, 1, false, false},
  };
  for (const Case& c : cases) {
    std::vector<FieldDef> list = DefaultDefinitions().fields;
    // With Title put before Text the list has two entries, so a size of three means that New was
    // added.
    list.insert(list.begin(), FieldDefLike(TextFieldDef(), "Title"));
    t_.app.messages.reply_value = c.answer;
    EXPECT_EQ(ImportFieldTypes(t_.app, "/x/more.def", &list),
              c.answer != shell::kBtnCancel);
    std::vector<unsigned> asked = t_.TakeMessages();
    EXPECT_EQ(asked.size(), c.questions) << c.answer;
    EXPECT_EQ(list[0].type == kTypeDate, c.replaced) << c.answer;
    EXPECT_EQ(list[1].type == kTypeNumber, c.replaced) << c.answer;
    EXPECT_EQ(list.size() == 3, c.added) << c.answer;
  }
  std::vector<std::string> records = {"Default=Text"};
  t_.app.messages.reply_value = shell::kBtnYes;
  ASSERT_TRUE(ImportRecordTypes(t_.app, "/x/more.def", &records));
  // The existing Default line is replaced as a whole, not merged field by field.
  EXPECT_EQ(records, std::vector<std::string>{"Default Title"});
  EXPECT_EQ(t_.TakeMessages(),
            std::vector<unsigned>{shell::kMsgAlreadyDefined});
}

TEST_F(ImportTest, DosDefinitionsGiveFieldsAndRecordTypes) {
  // A line starting with a colon opens a record type, and fields before the first one belong to
  // Default. The word after a field's name sets its type or a property, and reading a line stops
  // at a word that is not known.
  t_.files.AddFile("/x/lexora.def",
                   "loose\r\n"
                   ":book\r\n"
                   "title mandatory maxlength 40 upper\r\n"
                   "# comment\r\n"
                   "cost currency noindex\r\n"
                   "born date picture \"99/99\" stops here mandatory\r\n"
                   ":note\r\n"
                   "title\r\n"
                   "body cat\r\n");
  std::vector<FieldDef> list = Fields("/x/lexora.def");
  // Text, Loose, Title, Cost, Born and Body: the second "title", under note, adds no further field
  // type.
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[1].name, "Loose");
  EXPECT_EQ(list[2].name, "Title");
  EXPECT_EQ(list[2].attributes, kAttrMandatory);
  EXPECT_EQ(list[2].max_chars, 40);
  EXPECT_EQ(list[3].type, kTypeCurrency);
  EXPECT_EQ(list[3].attributes, kAttrUnindexed);
  EXPECT_EQ(list[4].type, kTypeDate);
  EXPECT_EQ(list[4].format_template, "99/99");
  EXPECT_EQ(list[4].attributes, 0);  // after the unknown word
  EXPECT_EQ(list[5].name, "Body");

  std::vector<std::string> records;
  ASSERT_TRUE(ImportRecordTypes(t_.app, "/x/lexora.def", &records));
  // Title is listed under both Book and Note, although it is one field type.
  EXPECT_EQ(records,
            (std::vector<std::string>{"Default Loose ", "Book Title Cost Born ",
                                      "Note Title Body "}));
}

}  // namespace
}  // namespace lexora::records

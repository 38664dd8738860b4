/*
 * Checks how a format file becomes a record type, an optional record delimiter and a list of
 * entries, and which message a refused file gives. Read puts the text at a fixed path of the test
 * application and parses it into format_; OnlyMessage then takes the messages shown and returns
 * the text of the last box. Messages pile up until taken, so each refusal is followed by a take
 * before the next one. The left side of an entry is also tested alone, through ParseImportTarget.
 */
#include "transfer/import_format.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "records/field_id.h"
#include "shell/fakes.h"
#include "shell/message_numbers.h"

namespace lexora::transfer {
namespace {

using Kind = ImportTarget::Kind;

class ImportFormatTest : public ::testing::Test {
 protected:
  ImportFormatTest() {
    // Article has to be defined here, since a format naming an unknown type is refused, as the
    // Letter case below shows.
    t_.app.global_definitions.record_types = {"Default=Text",
                                              "Article Title Author"};
  }

  // `inflected` says which kind of format the caller expects; a record line of the other kind
  // makes the read fail. Every call writes to the same path and the same format_.
  bool Read(const std::string& contents, bool inflected) {
    t_.files.AddFile(kPath, contents);
    return ReadImportFormat(t_.app, t_.app.global_definitions, kPath, inflected,
                            &format_);
  }

  // The one message shown since the last call, which must be `id`.
  std::string OnlyMessage(unsigned id) {
    EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{id});
    const auto& boxes = t_.ui.message_boxes();
    // With no box shown the check above has already failed, and back() on an empty list would be
    // undefined, so an empty text is returned.
    return boxes.empty() ? std::string() : boxes.back().text;
  }

  // The expected message texts below spell this path out and must change with it.
  static constexpr const char* kPath = "/t/refs.imp";
  testing::TestApp t_;
  ImportFormat format_;
};

TEST_F(ImportFormatTest, ReadsAnInflectedFormat) {
  // Eight lines give four entries: the two comment lines, one with # and one with ;, and the blank
  // line are skipped, and the line with the colon supplies the record type and delimiter instead
  // of an entry.
  ASSERT_TRUE(
      Read("# tagged references\r\n"
           "\r\n"
           ":Article=^%0\r\n"
           "; the tags\r\n"
           "Title=^%T \r\n"
           "Author[2]=^%A \r\n"
           "@Type=^%Y\r\n"
           "!=^%N\r\n",
           /*inflected=*/true));
  EXPECT_TRUE(t_.TakeMessages().empty());
  EXPECT_EQ(format_.record_type, "Article");
  EXPECT_FALSE(format_.from_template);
  ASSERT_TRUE(format_.record_delimiter.has_value());
  EXPECT_EQ(format_.record_delimiter->pattern(), "^%0");
  // The end of a match is one past its last character: "%0" takes positions 0 and 1, which gives
  // {0, 2}.
  EXPECT_EQ(format_.record_delimiter->Search("%0 x"), (RegexMatch{0, 2}));
  // Stops the test here if the count is wrong, since the lines below index the entries. They stand
  // in file order.
  ASSERT_EQ(format_.entries.size(), 4u);
  const ImportFormatEntry& title = format_.entries[0];
  EXPECT_EQ(title.target.kind, Kind::kField);
  EXPECT_EQ(title.target.field_name, "Title");
  EXPECT_EQ(title.target.field_id, records::FieldId("Title"));
  EXPECT_EQ(title.target.occurrence, 1);
  // The expression runs to the end of the line, its space included.
  EXPECT_EQ(title.expression.pattern(), "^%T ");
  EXPECT_EQ(format_.entries[1].target.occurrence, 2);
  EXPECT_EQ(format_.entries[2].target.kind, Kind::kRecordType);
  EXPECT_EQ(format_.entries[3].target.kind, Kind::kRecordName);
}

TEST_F(ImportFormatTest, ReadsANonInflectedFormatWithATemplate) {
  // The blanks around the template name are dropped. The name is in no record type definition, yet
  // the format is accepted, unlike one that names an undefined plain type.
  ASSERT_TRUE(Read(":  article.tem  \r\nTitle=\\t\r\nAuthor=$\r\n",
                   /*inflected=*/false));
  EXPECT_EQ(format_.record_type, "article.tem");
  EXPECT_TRUE(format_.from_template);
  EXPECT_FALSE(format_.record_delimiter.has_value());
  ASSERT_EQ(format_.entries.size(), 2u);
  // The file holds a backslash and a t, which the expression reads as a tab. In "a\tb" the tab is
  // at position 1, so the match is {1, 2}.
  EXPECT_EQ(format_.entries[0].expression.Search("a\tb"), (RegexMatch{1, 2}));
}

TEST_F(ImportFormatTest, ReadsEveryFormOfTarget) {
  // The occurrence is 1 when it is left out, empty or given as 0. In the rows that are not legal,
  // kind and occurrence are fillers and are not compared.
  struct Case {
    std::string text;
    bool legal;
    Kind kind;
    int occurrence;
  } cases[] = {
      {"@Type", true, Kind::kRecordType, 1},
      {"@type", true, Kind::kRecordType, 1},
      {":", true, Kind::kRecordType, 1},
      {"@Name", true, Kind::kRecordName, 1},
      {" ! ", true, Kind::kRecordName, 1},
      {"Author", true, Kind::kField, 1},
      {"Author[]", true, Kind::kField, 1},
      {"Author[0]", true, Kind::kField, 1},
      {"Author[1]", true, Kind::kField, 1},
      {"Author [ 3 ] ", true, Kind::kField, 3},
      {"Author[2", false, Kind::kField, 0},
      {"Author[x]", false, Kind::kField, 0},
      {"Author[2]x", false, Kind::kField, 0},
      {"Au-thor", false, Kind::kField, 0},
      {"9Lives", false, Kind::kField, 0},
      {"@Other", false, Kind::kField, 0},
      {"", false, Kind::kField, 0},
      {std::string(32, 'A'), false, Kind::kField, 0},
  };
  for (const Case& c : cases) {
    ImportTarget target;
    ASSERT_EQ(ParseImportTarget(c.text, &target), c.legal) << c.text;
    if (!c.legal) continue;
    EXPECT_EQ(target.kind, c.kind) << c.text;
    EXPECT_EQ(target.occurrence, c.occurrence) << c.text;
  }
}

TEST_F(ImportFormatTest, RefusesBrokenFilesWithOneMessage) {
  // A record line with an expression belongs to an inflected format and one without to a
  // non-inflected format, so ":Article" and ":Article=^%0" each fail when read as the other kind.
  // An empty `text` means that the message number alone is checked.
  struct Case {
    std::string contents;
    bool inflected;
    unsigned message;
    std::string text;
  } cases[] = {
      {"# only comments\r\n\r\n", true, shell::kMsgNotImportFormat,
       "'/t/refs.imp' is not a legal import format file."},
      {"Title=^%T\r\n", true, shell::kMsgNotImportFormat,
       "'/t/refs.imp' is not a legal import format file."},
      {":Article\r\nTitle=x\r\n", true, shell::kMsgNoRecordDelimiter,
       "'/t/refs.imp' does not contain a record-delimiting regular "
       "expression."},
      {":Article=^%0\r\n", false, shell::kMsgInflectedFormat,
       "'/t/refs.imp' is an inflected import format file."},
      {":Letter=^%0\r\n", true, shell::kMsgRecordTypeUndefined,
       "Record type 'Letter' has not been defined."},
      {":Article=*x\r\n", true, shell::kMsgIllegalRegex,
       "'*x' is not a legal regular expression."},
      {":Article=^%0\r\nTitle=[abc\r\n", true, shell::kMsgIllegalRegex,
       "'[abc' is not a legal regular expression."},
      {":Article\r\nTitle[2=x\r\n", false, shell::kMsgIllegalName, ""},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Read(c.contents, c.inflected)) << c.contents;
    std::string text = OnlyMessage(c.message);
    if (!c.text.empty()) {
      EXPECT_EQ(text, c.text) << c.contents;
    }
  }
  // This path was never added to the test files, so the failure comes from opening the file and
  // not from its contents.
  EXPECT_FALSE(ReadImportFormat(t_.app, t_.app.global_definitions,
                                "/t/missing.imp", true, &format_));
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
}

}  // namespace
}  // namespace lexora::transfer

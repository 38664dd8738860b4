/*
 * Drives field and record commands as command text through Run, then compares the record's field
 * names, texts and current field with what each command should leave. Most tests start from
 * RecordCreate, which fills a record from a named record type, and reach into the editors only to
 * place a caret or load text. Several end by leaving the record and checking the index, so that
 * the edited state is also proved to be what was stored. Run is asserted even for commands that
 * change nothing, so the proof there lies in the unchanged fields.
 */
#include "record_ops_fixture.h"
#include "records/field_operations.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

using Names = std::vector<std::string>;

class RecordFieldOpsTest : public RecordOpsTest {
 protected:
  // These types supplement those of the base fixture. Two are wrapped text, so that a change
  // between wrapped types can be tried, and Who and Line give non-wrapped partners.
  RecordFieldOpsTest() {
    Define("Abstract", kTypeWrappedText);
    Define("Summary", kTypeWrappedText);
    Define("Who", kTypeName);
    Define("Line", kTypeLineOfText);
  }
};

TEST_F(RecordFieldOpsTest, SplitAtTheCaretAndJoinAgain) {
  ASSERT_TRUE(Run("RecordCreate(Default)"));
  ASSERT_TRUE(Run("Insert(abcdef)"));
  // Equal ends make a bare caret. The text from offset 3 on moves to a new field of the same type,
  // which becomes the current one.
  record().fields[0].editor->SetSelection(3, 3);
  ASSERT_TRUE(Run("FieldSplit"));
  EXPECT_EQ(FieldTexts(), (Names{"abc", "def"}));
  EXPECT_EQ(FieldNames(), (Names{"Text", "Text"}));
  EXPECT_EQ(record().current_field, 1);
  // The split left field 1 current, which has nothing after it to join. A name without an
  // occurrence number goes to the first such field.
  ASSERT_TRUE(Run("FieldGoto(Text)"));
  ASSERT_TRUE(Run("FieldJoin"));
  EXPECT_EQ(FieldTexts(), (Names{"abcdef"}));
  EXPECT_EQ(record().fields[0].editor->caret(), 0u);
  // Stored and indexed as joined.
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ASSERT_TRUE(engine::LoadRecord(app_, db(), 0));
  EXPECT_EQ(FieldTexts(), (Names{"abcdef"}));
  ExpectIndexConsistent();
}

TEST_F(RecordFieldOpsTest, SplitMovesTheSelectionOnly) {
  ASSERT_TRUE(Run("RecordCreate(Default)"));
  ASSERT_TRUE(Run("Insert(abcdef)"));
  // The selection covers offsets 1 up to but not including 3, "bc". What surrounds it closes up as
  // "a" + "def".
  record().fields[0].editor->SetSelection(1, 3);
  ASSERT_TRUE(Run("FieldSplit"));
  EXPECT_EQ(FieldTexts(), (Names{"adef", "bc"}));
  // Joining needs a next field.
  ASSERT_TRUE(Run("FieldJoin"));
  EXPECT_EQ(FieldTexts(), (Names{"adef", "bc"}));
}

TEST_F(RecordFieldOpsTest, DeleteNeverTakesTheLastField) {
  ASSERT_TRUE(Run("RecordCreate(Default)"));
  ASSERT_TRUE(Run("Insert(only)"));
  // Creating and typing may have set the modified bit, so it is cleared here. If it is set below,
  // FieldDelete set it.
  db().record_flags = 0;
  ASSERT_TRUE(Run("FieldDelete"));
  EXPECT_EQ(FieldTexts(), (Names{"only"}));
  EXPECT_EQ(db().record_flags & engine::kRecordModified, 0);
}

TEST_F(RecordFieldOpsTest, DeleteByReferenceMovesTheCaret) {
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  // Occurrences count from 1: in Title, Author, Author, Year the second Author has index 2.
  ASSERT_TRUE(Run("FieldGoto(Author[2])"));
  EXPECT_EQ(record().current_field, 2);
  ASSERT_TRUE(Run("Insert(Second)"));
  // Year lies at index 3, behind the current field, so the current index stays 2. Deleting the
  // current field, now the last, steps it back to 1.
  ASSERT_TRUE(Run("FieldDelete(Year)"));
  EXPECT_EQ(FieldNames(), (Names{"Title", "Author", "Author"}));
  EXPECT_EQ(record().current_field, 2);
  ASSERT_TRUE(Run("FieldDelete(Author[2])"));
  EXPECT_EQ(FieldNames(), (Names{"Title", "Author"}));
  EXPECT_EQ(record().current_field, 1);
  ASSERT_TRUE(Run("FieldDelete(Author[5])"));  // no such field
  EXPECT_EQ(FieldNames(), (Names{"Title", "Author"}));
}

TEST_F(RecordFieldOpsTest, InsertAppendAndChangeType) {
  ASSERT_TRUE(Run("RecordCreate(Default)"));
  // Insert puts the new field before the current one and makes it current, so index 0 now means
  // Pages.
  ASSERT_TRUE(Run("FieldInsert(Pages)"));
  EXPECT_EQ(FieldNames(), (Names{"Pages", "Text"}));
  EXPECT_EQ(FieldTexts(), (Names{"100", ""}));  // its default contents
  EXPECT_EQ(record().current_field, 0);
  // Append goes to the end, not just behind the current field: Pages at 0 is current, yet Note
  // lands at index 2.
  ASSERT_TRUE(Run("FieldAppend(Note)"));
  EXPECT_EQ(FieldNames(), (Names{"Pages", "Text", "Note"}));
  EXPECT_EQ(record().current_field, 2);
  ASSERT_TRUE(Run("Insert(keep me)"));
  ASSERT_TRUE(Run("FieldChangeType(Author)"));
  EXPECT_EQ(FieldNames(), (Names{"Pages", "Text", "Author"}));
  EXPECT_EQ(FieldTexts()[2], "keep me");
  // Undefined and illegal types are refused with their messages.
  TakeMessages();
  // The results are not asserted here, since the messages, one for each refusal and in order, are
  // what is compared.
  Run("FieldAppend(Nothing)");
  Run("FieldAppend(1x)");
  EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{shell::kMsgFieldNotDefined,
                                                   shell::kMsgIllegalName}));
  EXPECT_EQ(FieldNames().size(), 3u);
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ExpectIndexConsistent();
}

// Going into a wrapped field the lines become paragraphs; coming out of one
// the wrapped lines, soft line ends included, become lines of their own.
TEST_F(RecordFieldOpsTest, ChangeTypeGivesTheTextTheNewLineStructure) {
  struct Case {
    const char* from;
    const char* to;
    std::string held;  // the editor's text, soft line ends included
    std::string expected;
  };
  // Into wrapped text a single line end becomes a space and an empty line ends the paragraph, so
  // "one", "two", empty, "three" gives "one two" and "three". Out of it the soft end \x0E becomes
  // a real line end, and a paragraph end becomes two, leaving an empty line between paragraphs.
  const Case cases[] = {
      {"Note", "Abstract", "one\r\ntwo\r\n\r\nthree", "one two\r\nthree"},
      {"Who", "Abstract", "Smith J\r\nJones K", "Smith J Jones K"},
      {"Abstract", "Note", "long \x0Eline\r\nnext",
       "long \r\nline\r\n\r\nnext"},
      {"Abstract", "Who", "Smith J\r\nJones K", "Smith J\r\n\r\nJones K"},
      // No change of line structure between other types.
      {"Abstract", "Summary", "a\r\nb", "a\r\nb"},
      {"Line", "Abstract", "a b", "a b"},
      {"Note", "Author", "a\r\nb", "a\r\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    ASSERT_TRUE(Run("RecordCreate(Default)"));
    ASSERT_TRUE(Run(std::string("FieldChangeType(") + c.from + ")"));
    // Loaded only after the first type change, so that the second change alone can restructure it.
    // LoadText is used because the case text may hold soft line ends.
    record().fields[0].editor->LoadText(c.held);
    ASSERT_TRUE(Run(std::string("FieldChangeType(") + c.to + ")"));
    EXPECT_EQ(FieldNames(), (Names{c.to}));
    EXPECT_EQ(FieldTexts(), (Names{c.expected}));
    EXPECT_NE(db().record_flags & engine::kRecordModified, 0);
  }
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ExpectIndexConsistent();
}

// Re-applying the definitions keeps the text as it is stored, even when a
// field type became Wrapped text since the record was made.
TEST_F(RecordFieldOpsTest, ChangeTypeAllKeepsTheLines) {
  ASSERT_TRUE(Run("RecordCreate(Default)"));
  ASSERT_TRUE(Run("FieldChangeType(Note)"));
  ASSERT_TRUE(Run("Insert(one\r\ntwo)"));
  // Changes the definition under a field that already holds text, leaving the record to catch up
  // through FieldChangeTypeAll.
  for (FieldDef& def : app_.global_definitions.fields) {
    if (def.name == "Note") def.type = kTypeWrappedText;
  }
  ASSERT_TRUE(Run("FieldChangeTypeAll"));
  EXPECT_EQ(record().fields[0].type(), kTypeWrappedText);
  // FieldChangeType from Note to a wrapped type would have given "one two" here.
  EXPECT_EQ(FieldTexts(), (Names{"one\r\ntwo"}));
}

TEST_F(RecordFieldOpsTest, ConformPutsFieldsInTheTypesOrder) {
  ASSERT_TRUE(Run("RecordCreate(Loose)"));
  EXPECT_EQ(FieldNames(), (Names{"Year", "Note", "Title"}));
  // The indexes follow the order of Loose: Year, Note, Title. Distinct texts show that each value
  // travels with its field.
  record().fields[0].SetStoredText("1965");
  record().fields[1].SetStoredText("a note");
  record().fields[2].SetStoredText("Dune");
  // Entry wants an Author that the record lacks, so an empty one is added between Title and Year.
  ASSERT_TRUE(Run("RecordConform(Entry)"));
  EXPECT_EQ(FieldNames(), (Names{"Title", "Author", "Year", "Note"}));
  EXPECT_EQ(FieldTexts(), (Names{"Dune", "", "1965", "a note"}));
  EXPECT_NE(db().record_flags & engine::kRecordModified, 0);
  // An undefined record type leaves the fields as they were.
  ASSERT_TRUE(Run("RecordConform(Undefined)"));
  EXPECT_EQ(FieldNames(), (Names{"Title", "Author", "Year", "Note"}));
}

TEST_F(RecordFieldOpsTest, ChangeTypeKeepsFieldsAndConformThenAddsMissing) {
  ASSERT_TRUE(Run("RecordCreate(Loose)"));
  // Only the record's type changes; its fields wait for a conform.
  ASSERT_TRUE(Run("RecordChangeType(Book)"));
  EXPECT_EQ(record().record_type, "Book");
  EXPECT_EQ(FieldNames(), (Names{"Year", "Note", "Title"}));
  // Without an argument the record's own type, now Book, is used. It asks for two Authors, and
  // Note, which Book does not have, is kept at the end.
  ASSERT_TRUE(Run("RecordConform"));
  EXPECT_EQ(FieldNames(), (Names{"Title", "Author", "Author", "Year", "Note"}));
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ASSERT_TRUE(engine::LoadRecord(app_, db(), 0));
  EXPECT_EQ(record().record_type, "Book");
  EXPECT_EQ(FieldNames().size(), 5u);
  ExpectIndexConsistent();
}

TEST_F(RecordFieldOpsTest, ReadOnlyFieldsAreLeftAlone) {
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  // Each command would show in the names: a split adds a Title, a join swallows the first Author,
  // a delete drops Title.
  record().fields[0].editor->SetReadOnly(true);
  Run("FieldGoto(Title)");
  Run("FieldSplit");
  Run("FieldJoin");
  Run("FieldDelete");
  EXPECT_EQ(FieldNames(), (Names{"Title", "Author", "Author", "Year"}));
}

}  // namespace
}  // namespace lexora::records

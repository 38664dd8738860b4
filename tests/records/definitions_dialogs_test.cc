/*
 * Tests the models behind the dialogs for field types and record types, without a window. Each
 * fixture starts from the default definitions and appends one type, so index 0 is the built-in
 * type and index 1 the added one. A model edits its own copy; the tests check that defs_ changes
 * only at Ok and that refusals leave the expected message numbers.
 */
#include <string>

#include "gtest/gtest.h"
#include "records/define_fields_model.h"
#include "records/define_records_model.h"
#include "records/field_id.h"
#include "shell/fakes.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

class DefineFieldsTest : public ::testing::Test {
 protected:
  DefineFieldsTest() {
    defs_ = DefaultDefinitions();
    FieldDef when = FieldDefLike(TextFieldDef(), "When");
    // A date, so that the tests of changed value kinds have something other than text to start
    // from.
    when.type = kTypeDate;
    defs_.fields.push_back(when);
  }
  testing::TestApp t_;
  Definitions defs_;
};

TEST_F(DefineFieldsTest, NothingReachesTheTableBeforeOk) {
  DefineFieldsModel model(t_.app, &defs_, "/db/notes.tex", 9308);
  EXPECT_EQ(model.Title(), "Define Field Types Local to '/db/notes.tex'");
  ASSERT_TRUE(model.Add("first_name"));
  EXPECT_EQ(model.Selected()->name, "First_Name");
  // The template has 14 characters, and with no maximum set by hand that length becomes max_chars.
  model.SetFormatTemplate("(999) 999-9999");
  EXPECT_EQ(defs_.fields.size(), 2u);
  ASSERT_TRUE(model.Ok());
  ASSERT_EQ(defs_.fields.size(), 3u);
  EXPECT_EQ(defs_.fields[2].max_chars, 14);  // the template's length
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(DefineFieldsTest, AddRefusesIllegalAndClashingNames) {
  DefineFieldsModel model(t_.app, &defs_, "", 9308);
  // The first name starts with a digit; the second is legal but gives the id Text already has.
  // Each refusal leaves its own message, in this order.
  EXPECT_FALSE(model.Add("9lives"));
  EXPECT_FALSE(model.Add("TEXT"));
  EXPECT_EQ(
      t_.TakeMessages(),
      (std::vector<unsigned>{shell::kMsgIllegalName, shell::kMsgFieldIdClash}));
  EXPECT_EQ(model.list().size(), 2u);
}

TEST_F(DefineFieldsTest, NewTypesCopyTextWithoutWordFiles) {
  // New types are copied from Text. Vocabulary and comment belong to word files of the field
  // itself, so they and the loaded words are dropped, while Hidden is carried over.
  defs_.fields[0].attributes = kAttrVocabulary | kAttrComment | kAttrHidden;
  defs_.fields[0].word_list = {"w"};
  DefineFieldsModel model(t_.app, &defs_, "", 9308);
  ASSERT_TRUE(model.Add("Extra"));
  EXPECT_EQ(model.Selected()->attributes, kAttrHidden);
  EXPECT_TRUE(model.Selected()->word_list.empty());
}

TEST_F(DefineFieldsTest, TextIsNeverDeleted) {
  DefineFieldsModel model(t_.app, &defs_, "", 9308);
  model.Select(0);
  EXPECT_FALSE(model.Delete());
  model.Select(1);
  EXPECT_TRUE(model.Delete());
  EXPECT_EQ(model.list().size(), 1u);
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(DefineFieldsTest, ExclusiveAttributesAndCalculatedFields) {
  DefineFieldsModel model(t_.app, &defs_, "", 9308);
  model.Select(0);
  // Of two attributes that exclude each other the one set last stays: the pick list displaces the
  // vocabulary, and initial capitals displace uppercase. Mandatory excludes neither.
  model.SetAttribute(kAttrVocabulary, true);
  model.SetAttribute(kAttrPickList, true);
  model.SetAttribute(kAttrUppercase, true);
  model.SetAttribute(kAttrInitialCaps, true);
  model.SetAttribute(kAttrMandatory, true);
  EXPECT_EQ(model.Selected()->attributes,
            kAttrPickList | kAttrInitialCaps | kAttrMandatory);
  model.SetDataType(kTypeCalculated);
  // For a calculated field Unindexed shows as set but cannot be changed.
  EXPECT_TRUE(model.AttributeShown(kAttrUnindexed));
  EXPECT_FALSE(model.AttributeEnabled(kAttrUnindexed));
  EXPECT_FALSE(model.AttributeEnabled(kAttrSpellcheck));
}

TEST_F(DefineFieldsTest, MaximumCharsAndIntegerForOldDatabases) {
  DefineFieldsModel model(t_.app, &defs_, "/db/old.tex", 9307);
  model.Select(0);
  // An empty text, 0 and a number above 64000 all leave the box empty, meaning no limit. 64000
  // itself shows as empty too, while 12 is kept.
  for (const char* text : {"", "0", "64001"}) {
    model.SetMaxChars(text);
    EXPECT_EQ(model.MaxCharsText(), "") << text;
  }
  model.SetMaxChars("64000");
  EXPECT_EQ(model.MaxCharsText(), "");
  model.SetMaxChars("12");
  EXPECT_EQ(model.MaxCharsText(), "12");
  EXPECT_FALSE(model.DataTypeEnabled(kTypeInteger));
  // The rule is kept by the model as well as by the disabled choice: the type stays Text.
  model.SetDataType(kTypeInteger);
  EXPECT_EQ(model.Selected()->type, kTypeText);
}

TEST_F(DefineFieldsTest, ChangingTheValueKindWarnsOnOk) {
  struct Case {
    uint16_t new_type;
    bool warned;
  } cases[] = {{kTypeNumber, true}, {kTypeDate, false}, {kTypeText, true}};
  for (const Case& c : cases) {
    // Ok writes into the definitions, so each round needs a fresh copy. With a shared one the
    // second case, Date to Date, would start from the Number left by the first.
    Definitions defs = defs_;
    DefineFieldsModel model(t_.app, &defs, "", 9308);
    model.Select(1);
    model.SetDataType(c.new_type);
    ASSERT_TRUE(model.Ok());
    // The warning does not stop Ok, since the new type is stored in every case. TakeMessages also
    // empties the list, so each round counts only its own.
    EXPECT_EQ(t_.TakeMessages().size(), c.warned ? 1u : 0u) << c.new_type;
    EXPECT_EQ(defs.fields[1].type, c.new_type);
  }
}

TEST_F(DefineFieldsTest, ReadOnlyDefinitionsCannotBeConfirmed) {
  defs_.read_only = true;
  DefineFieldsModel model(t_.app, &defs_, "", 9308);
  // Read-only definitions can still be edited in the model's copy; only confirming is refused.
  ASSERT_TRUE(model.Add("Extra"));
  EXPECT_FALSE(model.OkEnabled());
  EXPECT_FALSE(model.Ok());
  EXPECT_EQ(defs_.fields.size(), 2u);
}

class DefineRecordsTest : public ::testing::Test {
 protected:
  DefineRecordsTest() {
    defs_ = DefaultDefinitions();
    defs_.record_types.push_back("Book Title Author");
  }
  testing::TestApp t_;
  Definitions defs_;
};

TEST_F(DefineRecordsTest, SelectsTheCurrentTypeElseDefault) {
  // The current type is found whatever the case of its name; an empty name falls back to index 0.
  DefineRecordsModel book(t_.app, &defs_, "", "BOOK", {}, true);
  EXPECT_EQ(book.selected(), 1);
  DefineRecordsModel none(t_.app, &defs_, "", "", {}, false);
  EXPECT_EQ(none.selected(), 0);
  EXPECT_EQ(none.Title(), "Define Global Record Types");
  EXPECT_FALSE(none.MakeEnabled());
}

TEST_F(DefineRecordsTest, EditsAndOkRebuildTheList) {
  DefineRecordsModel model(t_.app, &defs_, "", "Book", {"Title", "Note"}, true);
  // Book starts as Title Author. Inserting gives Title Year Author, appending gives Title Year
  // Author Author, and removing index 0 leaves Year Author Author. A field may occur more than
  // once.
  ASSERT_TRUE(model.Insert("Year", 1));
  ASSERT_TRUE(model.Append("Author"));
  ASSERT_TRUE(model.Remove(0));
  ASSERT_TRUE(model.Add("empty_one"));  // no fields: dropped on OK
  // Make builds its type from the fields given to the constructor, here Title and Note, not from
  // the selected type.
  ASSERT_TRUE(model.Make("copy"));
  EXPECT_FALSE(model.Add("bad name"));
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgIllegalName});
  ASSERT_TRUE(model.Ok());
  // Ok rebuilds each line as the name and its fields with a space after each, which is why
  // "Default=Text" comes back as "Default Text ".
  EXPECT_EQ(defs_.record_types, (std::vector<std::string>{
                                    "Default Text ", "Book Year Author Author ",
                                    "Copy Title Note "}));
}

TEST_F(DefineRecordsTest, LimitsOfTheDialog) {
  DefineRecordsModel model(t_.app, &defs_, "", "Default", {}, false);
  EXPECT_FALSE(model.Delete());   // Default stays
  EXPECT_FALSE(model.Remove(0));  // and keeps its one field
  // Starts at 1 because Default already holds one field; the loop fills the type to the limit, and
  // the next Append is refused with a message.
  for (size_t i = 1; i < kMaxRecordFields; ++i) ASSERT_TRUE(model.Append("F"));
  EXPECT_FALSE(model.Append("F"));
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgTooManyFields});
  model.Select(1);
  EXPECT_TRUE(model.Delete());
  defs_.read_only = true;
  // Book is already gone from the model's copy, but the refused Ok leaves both types in defs_.
  EXPECT_FALSE(model.Ok());
  EXPECT_EQ(defs_.record_types.size(), 2u);
}

}  // namespace
}  // namespace lexora::records

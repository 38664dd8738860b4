// The dialogs the record commands open when they have no argument.

#include "record_ops_fixture.h"
#include "records/choose_dialogs.h"
#include "records/create_record.h"
#include "records/names.h"
#include "records/record_name.h"
#include "records/word_picker.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

using Names = std::vector<std::string>;

class RecordDialogsTest : public RecordOpsTest {};

TEST_F(RecordDialogsTest, RecordNameDialogStaysOpenOnAnIllegalName) {
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  int runs = 0;
  // The handler plays the user: it is called whenever the dialog opens, fills in the model and
  // returns true to accept it.
  ui().SetDialogHandler(RecordNameModel::kDialogId,
                        [&](platform::DialogModel& model) {
                          auto& dialog = static_cast<RecordNameModel&>(model);
                          ++runs;
                          if (runs == 1) {
                            EXPECT_EQ(dialog.name(), "");
                            dialog.SetName("2bad");
                          } else {
                            dialog.SetName("good_name");
                            dialog.SetAutoneologize(true);
                          }
                          return true;
                        });
  TakeMessages();
  ASSERT_TRUE(Run("RecordName"));
  // One command opened the dialog twice. The illegal name gave a message and a second try instead
  // of ending the command.
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgIllegalName});
  EXPECT_EQ(record().record_name, "Good_Name");
  EXPECT_NE(app_.settings.record_flags & kRecordAutoneologize, 0u);

  // Neologi&ze fills in a name; an empty one removes the name.
  ui().SetDialogHandler(RecordNameModel::kDialogId,
                        [&](platform::DialogModel& model) {
                          auto& dialog = static_cast<RecordNameModel&>(model);
                          EXPECT_EQ(dialog.name(), "Good_Name");
                          // The invented name goes into the dialog's model, not into the record,
                          // so emptying the field afterwards discards it.
                          dialog.Neologize();
                          EXPECT_TRUE(IsLegalName(dialog.name()));
                          dialog.SetName("");
                          return true;
                        });
  ASSERT_TRUE(Run("RecordName"));
  EXPECT_EQ(record().record_name, "");
}

TEST_F(RecordDialogsTest, ChooseDialogsOfferTheDefinitionsAndCheckTheAnswer) {
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  Names offered;
  std::string answer;
  ui().SetDialogHandler(1700, [&](platform::DialogModel& model) {
    auto& dialog = static_cast<ChooseNameModel&>(model);
    offered = dialog.names();
    // Holds for every case because the loop returns to Title first; without that, the Note
    // inserted by the first case would be the current field.
    EXPECT_EQ(dialog.text(), "Title");  // the current field's type
    dialog.SetText(answer);
    return true;
  });
  struct Case {
    const char* answer;
    std::vector<unsigned> messages;
    size_t fields;
  };
  // The counts carry over from case to case: Book starts with 4 fields, Note makes 5, and the
  // others must add none. An empty answer is dropped silently, while an undefined name and an
  // illegal one have different messages.
  const Case cases[] = {
      {"Note", {}, 5},
      {"", {}, 5},
      {"Nothing", {shell::kMsgFieldNotDefined}, 5},
      {"bad name", {shell::kMsgIllegalName}, 5},
  };
  for (const Case& c : cases) {
    answer = c.answer;
    TakeMessages();
    ASSERT_TRUE(Run("FieldGoto(Title)"));
    ASSERT_TRUE(Run("FieldInsert"));
    EXPECT_EQ(TakeMessages(), c.messages) << c.answer;
    EXPECT_EQ(record().fields.size(), c.fields) << c.answer;
  }
  // The new field goes in front of the current one, which was Title at index 0.
  EXPECT_EQ(FieldNames()[0], "Note");
  EXPECT_EQ(offered.front(), "Text");
  EXPECT_EQ(offered.size(), app_.global_definitions.fields.size());

  // Choose Record Type refuses an undefined type with 340.
  ui().SetDialogHandler(600, [](platform::DialogModel& model) {
    static_cast<ChooseNameModel&>(model).SetText("Unknown");
    return true;
  });
  TakeMessages();
  ASSERT_TRUE(Run("RecordChangeType"));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgRecordNotDefined});
  EXPECT_EQ(record().record_type, "Book");
}

TEST_F(RecordDialogsTest, ChooseFieldGoesToTheSelectedField) {
  ASSERT_TRUE(Run("RecordCreate(Book)"));
  ui().SetDialogHandler(1700, [](platform::DialogModel& model) {
    // FieldGoto and FieldInsert both use dialog 1700 but with different models. This cast is right
    // because the handler is replaced before FieldGoto runs.
    auto& dialog = static_cast<ChooseFieldModel&>(model);
    EXPECT_EQ(dialog.names(), (Names{"Title", "Author", "Author", "Year"}));
    // Index 2 is the second Author. Selecting by position reaches it, whereas the name alone would
    // not tell the two apart.
    dialog.Select(2);
    return true;
  });
  ASSERT_TRUE(Run("FieldGoto"));
  EXPECT_EQ(record().current_field, 2);
  ui().SetDialogHandler(1700, [](platform::DialogModel& model) {
    static_cast<ChooseFieldModel&>(model).SetText("Year");
    return true;
  });
  ASSERT_TRUE(Run("FieldGoto"));
  EXPECT_EQ(record().current_field, 3);
}

TEST_F(RecordDialogsTest, PickListReplacesAndVocabularyInserts) {
  Define("Colour", kTypeText);
  // This reference is finished with before the next Define, since adding a definition may move the
  // others in memory and leave it dangling.
  FieldDef& colour = app_.global_definitions.fields.back();
  colour.attributes |= kAttrPickList;
  colour.word_list = {"red", "green", "blue"};
  Define("Tags", kTypeText);
  FieldDef& tags = app_.global_definitions.fields.back();
  tags.attributes |= kAttrVocabulary;
  tags.word_list = {"old", "rare", "signed"};
  ASSERT_TRUE(Run("RecordCreate(Default)"));
  ASSERT_TRUE(Run("FieldAppend(Colour)"));
  ASSERT_TRUE(Run("Insert(\"typed\")"));
  ui().SetDialogHandler(5500, [](platform::DialogModel& model) {
    auto& dialog = static_cast<WordPickerModel&>(model);
    dialog.Select(0);
    // The second selection replaces the first, so the result is "blue". It also replaces the whole
    // text of the field, here "typed".
    dialog.Select(2);  // one item only
    return true;
  });
  ASSERT_TRUE(Run("EditInsertPickList"));
  EXPECT_EQ(FieldTexts()[1], "blue");
  ASSERT_TRUE(Run("FieldAppend(Tags)"));
  ASSERT_TRUE(Run("Insert(\"[]\")"));
  // Puts the cursor between the brackets, to show that vocabulary words go in at the cursor and
  // leave the text around it alone.
  record().fields[2].editor->SetSelection(1, 1);
  ui().SetDialogHandler(3400, [](platform::DialogModel& model) {
    auto& dialog = static_cast<WordPickerModel&>(model);
    // Both words stay selected, and they are inserted in the order of the list, separated by a
    // space: choosing 2 and then 0 still gives "old signed".
    dialog.Select(2);
    dialog.Select(0);
    return true;
  });
  ASSERT_TRUE(Run("EditInsertVocab"));
  EXPECT_EQ(FieldTexts()[2], "[old signed]");
  // A field without a list is left alone.
  ASSERT_TRUE(Run("FieldGoto(Text)"));
  ASSERT_TRUE(Run("EditInsertPickList"));
  EXPECT_EQ(FieldTexts()[0], "");
}

}  // namespace
}  // namespace lexora::records

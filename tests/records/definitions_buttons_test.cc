/*
 * Tests the buttons of the definition dialogs that reach beyond the dialog itself: choosing a
 * font, opening a word file, and opening the field dialog from the record dialog. The fixture
 * supplies test files, scripted dialog answers and a shell that records the paths it is asked to
 * open. A test works on a model, then looks at the model's own copy, at defs_ and at what was
 * recorded; edits reach defs_ only through Ok.
 */
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/headless/recording_shell.h"
#include "records/define_fields_model.h"
#include "records/define_records_model.h"
#include "records/field_font_dialog.h"
#include "records/type_word.h"
#include "shell/fakes.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

class DefinitionButtonsTest : public ::testing::Test {
 protected:
  DefinitionButtonsTest() {
    t_.app.platform.shell = &shell_;
    // A model given no database path puts its word files in this file's directory.
    t_.app.definitions_file = "/etc/lex/qlex.def";
    defs_ = DefaultDefinitions();
    // Becomes index 1, after Text. Of this name only "keywords" reaches the names of its word
    // files.
    FieldDef keywords = FieldDefLike(TextFieldDef(), "Keywords_Of_Book");
    keywords.attributes = kAttrPickList;
    defs_.fields.push_back(keywords);
  }

  testing::TestApp t_;
  platform::RecordingShell shell_;
  Definitions defs_;
};

TEST_F(DefinitionButtonsTest, FontIsTakenOnlyOnOk) {
  DefineFieldsModel model(t_.app, &defs_, "", 9308);
  model.Select(1);
  // Headless, the font dialog answers Cancel.
  EXPECT_FALSE(model.ChooseFont());
  EXPECT_EQ(model.Selected()->font.face_name, "Courier");

  // Plays the user: the handler changes the dialog's model in place, and returning true means OK.
  // The cast holds because the handler is registered under this dialog's own id.
  t_.ui.SetDialogHandler(FieldFontDialog::kDialogId,
                         [](platform::DialogModel& dialog) {
                           auto& font = static_cast<FieldFontDialog&>(dialog);
                           EXPECT_EQ(font.font.face_name, "Courier");
                           font.font.face_name = "Arial";
                           font.font.height = 12;
                           font.font.weight = 700;
                           font.color = 0x0000FF;
                           return true;
                         });
  EXPECT_TRUE(model.ChooseFont());
  EXPECT_EQ(model.Selected()->font.face_name, "Arial");
  EXPECT_EQ(model.Selected()->font.height, 12);
  EXPECT_EQ(model.Selected()->color, 0x0000FFu);
  EXPECT_EQ(defs_.fields[1].font.face_name, "Courier");  // until OK
  ASSERT_TRUE(model.Ok());
  EXPECT_EQ(defs_.fields[1].font.weight, 700);
}

TEST_F(DefinitionButtonsTest, EditOpensTheListFileAfterMakingIt) {
  DefineFieldsModel model(t_.app, &defs_, "/db/notes.tex", 9308);
  model.Select(0);
  // Text has no word list attribute here, so there is no file to edit.
  EXPECT_FALSE(model.EditEnabled());
  EXPECT_FALSE(model.Edit());
  model.Select(1);
  ASSERT_TRUE(model.EditEnabled());
  ASSERT_TRUE(model.Edit());
  EXPECT_EQ(shell_.opened(), std::vector<std::string>{"/db/keywords.pck"});
  // A newly made list file holds one comment line with the field's full name.
  EXPECT_EQ(t_.files.Contents("/db/keywords.pck"), "; Keywords_Of_Book\r\n");

  // An existing file is opened as it is; a vocabulary comes first.
  t_.files.AddFile("/db/keywords.vcb", "alpha\r\nbeta\r\n");
  model.SetAttribute(kAttrVocabulary, true);
  ASSERT_TRUE(model.Edit());
  EXPECT_EQ(shell_.opened().back(), "/db/keywords.vcb");
  // The words are unchanged, so no heading was written into a file that already existed.
  EXPECT_EQ(t_.files.Contents("/db/keywords.vcb"), "alpha\r\nbeta\r\n");
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(DefinitionButtonsTest, CommentSetsTheAttributeAndOpensItsFile) {
  DefineFieldsModel model(t_.app, &defs_, "", 9308);
  model.Select(0);
  ASSERT_TRUE(model.Comment());
  EXPECT_NE(model.Selected()->attributes & kAttrComment, 0);
  // Global word files sit beside the global definitions file.
  EXPECT_EQ(shell_.opened(), std::vector<std::string>{"/etc/lex/text.cmt"});
  EXPECT_EQ(t_.files.Contents("/etc/lex/text.cmt"), "; Text\r\n");
  EXPECT_EQ(defs_.fields[0].attributes & kAttrComment, 0);  // until OK
}

// A disk on which nothing can be made.
class WriteProtectedFiles : public platform::MemoryFiles {
 public:
  std::unique_ptr<platform::File> Open(const std::string& path,
                                       platform::OpenMode mode,
                                       platform::FileError* error) override {
    // Refuses every mode but reading before the memory files are asked, so nothing gets created.
    // The caller may leave error out, hence the null check.
    if (mode != platform::OpenMode::kRead) {
      if (error != nullptr) *error = platform::FileError::kAccessDenied;
      return nullptr;
    }
    return MemoryFiles::Open(path, mode, error);
  }
};

TEST_F(DefinitionButtonsTest, AFileThatCannotBeMadeShows328) {
  WriteProtectedFiles files;
  t_.app.platform.files = &files;
  DefineFieldsModel model(t_.app, &defs_, "", 9308);
  // Comment has to make text.cmt first; when that fails it returns false, and the shell is not
  // asked to open anything.
  model.Select(0);
  EXPECT_FALSE(model.Comment());
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgCannotCreate});
  EXPECT_TRUE(shell_.opened().empty());
}

TEST_F(DefinitionButtonsTest, DefineFromRecordsDialogRefreshesTheFieldTypes) {
  DefineRecordsModel model(t_.app, &defs_, "", "", {}, false);
  EXPECT_FALSE(model.DefineFields(9308));  // Cancel changes nothing
  EXPECT_EQ(model.FieldTypeNames().size(), 2u);
  // The field dialog is answered under id 300. The handler returns what Add returns, so a
  // successful Add also confirms the dialog, and the record dialog then lists Year as well.
  t_.ui.SetDialogHandler(300, [](platform::DialogModel& dialog) {
    return static_cast<DefineFieldsModel&>(dialog).Add("Year");
  });
  ASSERT_TRUE(model.DefineFields(9308));
  EXPECT_EQ(model.FieldTypeNames(),
            (std::vector<std::string>{"Text", "Keywords_Of_Book", "Year"}));
}

}  // namespace
}  // namespace lexora::records

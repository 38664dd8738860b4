// The glossary on disk: read at start-up, written back at exit when it
// changed and the person says so.

#include <functional>
#include <string>

#include "commands/interpreter.h"
#include "editor/field_editor.h"
#include "editor/glossary.h"
#include "editor/glossary_dialog.h"
#include "engine/database_state.h"
#include "gtest/gtest.h"
#include "program/startup.h"
#include "program/startup_fixture.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"

namespace lexora::program {
namespace {

class GlossaryFileTest : public StartupTest {
 protected:
  // A run of the program from start-up to shutdown, `reply` answering the
  // question at its end: a record holding `text`, all of it selected, and
  // the Glossary dialog defining entry `name` from it.
  void DefineInARun(uint16_t reply, const std::string& text,
                    const std::string& name) {
    shell::AppState app;
    app.platform = headless_.platform();
    app.environment = app_.environment;
    ASSERT_TRUE(StartUp(app, ""));
    ASSERT_TRUE(commands::RunCommandText(
        app, "FileNew(notes" + std::to_string(++runs_) +
                 ") RecordCreate(Default) Insert(\"" + text + "\")"));
    ASSERT_NE(app.active_database, nullptr);
    app.active_database->current_record.fields[0].editor->SelectAll();
    headless_.ui.SetDialogHandler(
        editor::GlossaryDialog::kDialogId,
        [name](platform::DialogModel& model) {
          auto& dialog = static_cast<editor::GlossaryDialog&>(model);
          dialog.SetName(name);
          dialog.PressDefine();
          return true;
        });
    ASSERT_TRUE(commands::RunCommandText(app, "EditGlossary()"));
    loaded_ = editor::GlossaryText(app.word_lists.glossary->block, "sig")
                  .value_or("");
    app.messages.reply_value = reply;
    ShutDown(app);
  }

  size_t Asked() const {
    size_t n = 0;
    for (const auto& box : headless_.ui.message_boxes()) {
      n += box.message_id == shell::kMsgGlossaryChanged;
    }
    return n;
  }

  std::string loaded_;
  int runs_ = 0;
};

TEST_F(GlossaryFileTest, ADefinedEntryIsSavedOnYesAndNotOnNo) {
  Write("work/glossary.lst", "addr 1 Main Street\r\nsig two\x0Elines\r\n");
  DefineInARun(shell::kBtnNo, "Jim", "me");
  EXPECT_EQ(Asked(), 1u);
  EXPECT_EQ(loaded_, "two\rlines");  // a carried line break
  EXPECT_EQ(Read("work/glossary.lst"),
            "addr 1 Main Street\r\nsig two\x0Elines\r\n");

  DefineInARun(shell::kBtnYes, "Jane Doe", "me");
  EXPECT_EQ(Asked(), 2u);
  EXPECT_EQ(Read("work/glossary.lst"),
            "addr 1 Main Street\r\nsig two\x0Elines\r\nme Jane Doe\r\n");
}

}  // namespace
}  // namespace lexora::program

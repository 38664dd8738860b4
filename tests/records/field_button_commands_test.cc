/*
 * Runs the CheckButton and RadioButton commands on the buttons embedded in a field's text and
 * compares each button's value and caption afterwards. The commands act on the button that has the
 * focus, so a test first calls FocusFieldButton with a field and a button number, both counted
 * from 0, and then runs command text through the interpreter. The last test goes through the ways
 * that focus is lost, after which the commands must change nothing.
 */
#include "records/field_button_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "program/register_commands.h"
#include "records/record_view_fixture.h"
#include "records/record_view_focus.h"

namespace lexora::records {
namespace {

class FieldButtonCommandsTest : public RecordViewTest {
 protected:
  // The commands must be in the interpreter's table before any text is run. Each button is written
  // as 0x11, caption, 0x7F, command, 0x10.
  FieldButtonCommandsTest() {
    program::RegisterAllCommands(app.interpreter.table);
    AddField("Notes", kTypeText, "");
    FieldSlot& sizes = AddField("Size", kTypeText, "");
    sizes.editor->SetButtons(
        "\x11S\x7F"
        "RadioButton(x, small)\x10 \x11M\x7F"
        "RadioButton(x, "
        "medium)\x10 \x11L\x7F"
        "RadioButton(x, large)\x10");
    db().current_record.current_field = 1;
  }

  editor::FieldEditor& Sizes() { return *db().current_record.fields[1].editor; }

  // True does not mean that a button changed: commands without a focused button or without their
  // arguments also succeed.
  bool Run(const std::string& text) {
    return commands::RunCommandText(app, text);
  }

  // Each button's value, or "-" for none, and its caption.
  std::vector<std::string> States() {
    std::vector<std::string> states;
    for (const editor::EmbeddedButton& button : Sizes().buttons()) {
      states.push_back(button.value.value_or("-") + "/" + button.caption);
    }
    return states;
  }
};

// The toggle looks at whether the button holds a value, not at which one: "other" releases a
// button that was set with "medium". The original caption M does not come back; it stays empty.
TEST_F(FieldButtonCommandsTest, CheckButtonTogglesTheFocusedButton) {
  FocusFieldButton(app, db(), 1, 1);
  ASSERT_TRUE(Run("CheckButton(X, medium)"));
  EXPECT_EQ(States(), (std::vector<std::string>{"-/S", "medium/X", "-/L"}));
  // Set again, it lets its value go and shows no caption.
  ASSERT_TRUE(Run("CheckButton(X, other)"));
  EXPECT_EQ(States(), (std::vector<std::string>{"-/S", "-/", "-/L"}));
  // Checking one leaves the others as they are.
  ASSERT_TRUE(Run("CheckButton(X, medium)"));
  FocusFieldButton(app, db(), 1, 0);
  ASSERT_TRUE(Run("CheckButton(X, small)"));
  EXPECT_EQ(States(), (std::vector<std::string>{"small/X", "medium/X", "-/L"}));
}

TEST_F(FieldButtonCommandsTest, RadioButtonClearsTheRestOfTheField) {
  FocusFieldButton(app, db(), 1, 0);
  // Set and released, S already reads "-/" before RadioButton runs. L, which still holds "large",
  // is the button that shows the clearing.
  ASSERT_TRUE(Run("CheckButton(X, small) CheckButton(X, small)"));
  FocusFieldButton(app, db(), 1, 2);
  ASSERT_TRUE(Run("CheckButton(X, large)"));
  FocusFieldButton(app, db(), 1, 1);
  ASSERT_TRUE(Run("RadioButton(X, medium)"));
  EXPECT_EQ(States(), (std::vector<std::string>{"-/", "medium/X", "-/"}));
}

TEST_F(FieldButtonCommandsTest, TheMarkIsACharacterOrACode) {
  struct Case {
    const char* mark;
    std::string caption;
  };
  // Text gives its first character and a number gives a character code, cut to its low byte: 8730
  // is 0x221A and leaves 0x1A.
  const Case cases[] = {
      {"xyz", "x"}, {"65", "A"}, {"0x42", "B"}, {"8730", "\x1A"}, {"\"\"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    // The button is made anew for each mark. One that kept its value from the case before would be
    // released by CheckButton instead of set.
    Sizes().SetButtons(
        "\x11S\x7F"
        "x\x10");
    FocusFieldButton(app, db(), 1, 0);
    ASSERT_TRUE(Run(std::string("CheckButton(") + c.mark + ", v)"));
    EXPECT_EQ(Sizes().buttons()[0].value, std::optional<std::string>("v"));
    EXPECT_EQ(Sizes().buttons()[0].caption, c.caption);
  }
}

TEST_F(FieldButtonCommandsTest, NothingWithoutAFocusedButtonOrAnArgument) {
  std::vector<std::string> before = States();
  // The field's text has the focus, not a button.
  ASSERT_TRUE(Run("CheckButton(X, small) RadioButton(X, small)"));
  EXPECT_EQ(States(), before);
  FocusFieldButton(app, db(), 1, 0);
  ASSERT_TRUE(Run("CheckButton(X) RadioButton()"));
  EXPECT_EQ(States(), before);
  // Another field taking the focus takes it from the button.
  FocusField(app, db(), 0);
  EXPECT_EQ(db().current_record.current_field, 0);
  EXPECT_EQ(Sizes().focused_button(), -1);
  ASSERT_TRUE(Run("CheckButton(X, small)"));
  EXPECT_EQ(States(), before);
  // So do the caret and the record shown again.
  FocusFieldButton(app, db(), 1, 0);
  EXPECT_EQ(db().current_record.current_field, 1);
  // A focused button and the caret exclude each other: the field becomes current, but its editor
  // has no focus until SetFocus gives it the caret and takes it from the button.
  EXPECT_FALSE(Sizes().has_focus());
  Sizes().SetFocus(true);
  EXPECT_EQ(Sizes().focused_button(), -1);
  FocusFieldButton(app, db(), 1, 0);
  Sizes().SetButtons(
      "\x11S\x7F"
      "x\x10");
  EXPECT_EQ(Sizes().focused_button(), -1);
  // A number that is no button focuses none.
  FocusFieldButton(app, db(), 1, 5);
  EXPECT_EQ(Sizes().focused_button(), -1);
}

}  // namespace
}  // namespace lexora::records

/*
 * Registers two commands that toggle the button holding the focus in the active database's current
 * field. Both handlers run one routine, which finds the field's editor, works on its buttons and
 * differs only in whether the field's other buttons are cleared first. The caption comes from the
 * first argument and the stored value from the second.
 */
#include "records/field_button_commands.h"

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/windows/frame_model.h"

namespace lexora::records {
namespace {

enum class Group { kAlone, kRadio };

// The editor of the active database's current field when one of its
// buttons holds the focus.
editor::FieldEditor* EditorWithFocusedButton(shell::AppState& app) {
  engine::DatabaseState* db = shell::ActiveDatabase(app);
  if (db == nullptr) return nullptr;
  CurrentRecord& record = db->current_record;
  if (record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return nullptr;
  }
  editor::FieldEditor* editor =
      record.fields[record.current_field].editor.get();
  // A negative index means that no button has the focus, so callers may cast the index of a
  // returned editor to size_t.
  return editor->focused_button() >= 0 ? editor : nullptr;
}

void ToggleButton(shell::AppState& app, Group group) {
  if (commands::ArgumentsMissing(app, 2)) return;
  editor::FieldEditor* editor = EditorWithFocusedButton(app);
  if (editor == nullptr) return;
  size_t focused = static_cast<size_t>(editor->focused_button());
  if (group == Group::kRadio) {
    // The focused button is left out so that its own value still decides below between clearing
    // and setting.
    for (size_t i = 0; i < editor->buttons().size(); ++i) {
      if (i != focused) editor->SetButtonValue(i, std::nullopt, "");
    }
  }
  if (editor->buttons()[focused].value) {
    editor->SetButtonValue(focused, std::nullopt, "");
  } else {
    editor->SetButtonValue(focused, *commands::Argument(app, 2),
                           ButtonMark(*commands::Argument(app, 1)));
  }
}

void CheckButtonCommand(shell::AppState& app) {
  ToggleButton(app, Group::kAlone);
}
void RadioButtonCommand(shell::AppState& app) {
  ToggleButton(app, Group::kRadio);
}

constexpr commands::CommandRow kRows[] = {
    {"CheckButton", commands::kNoMenu, 0, CheckButtonCommand},
    {"RadioButton", commands::kNoMenu, 0, RadioButtonCommand},
};

}  // namespace

std::string ButtonMark(std::string_view mark) {
  if (mark.empty()) return "";
  if (mark[0] >= '0' && mark[0] <= '9') {
    // Only the low eight bits of the number are kept: "65" gives 'A', and so does "321", since 321
    // is 256 + 65.
    return std::string(1, static_cast<char>(shell::ParseNumber(mark) & 0xFF));
  }
  return std::string(1, mark[0]);
}

void RegisterFieldButtonCommands(commands::CommandTable& table) {
  table.Add(kRows);
}

}  // namespace lexora::records

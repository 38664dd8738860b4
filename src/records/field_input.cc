/*
 * Passes keyboard and mouse events to the editor of one field of the current record. Each handler
 * that needs an editor gets it from EditorOf and gives up on null; most then build a short-lived
 * FieldEditorHost through which the editor can answer. Typed characters and deleting keys are also
 * checked against RecordChangeable, while mouse handling is not.
 */
#include "records/field_input.h"

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "records/field_editor_host.h"
#include "records/record_view_focus.h"
#include "shell/app_state.h"

namespace lexora::records {

namespace {

// Gives null for a negative index or one past the last field. The pointer is borrowed: the slot
// keeps ownership of the editor.
editor::FieldEditor* EditorOf(engine::DatabaseState& db, int index) {
  std::vector<FieldSlot>& fields = db.current_record.fields;
  if (index < 0 || static_cast<size_t>(index) >= fields.size()) return nullptr;
  return fields[index].editor.get();
}

// Only these two keys are held back by FieldKeyDown in a locked record; other keys still reach the
// editor, and characters are checked in FieldType.
bool ChangesText(editor::Key key) {
  return key == editor::Key::kBackspace || key == editor::Key::kDelete;
}

}  // namespace

bool RecordChangeable(const shell::AppState& app,
                      const engine::DatabaseState& db) {
  // Both must hold: the database accepts changes, and the locked-elsewhere bit of this record is
  // clear.
  return engine::CanChange(app, db) &&
         (db.record_flags & engine::kRecordLockedElsewhere) == 0;
}

void FieldType(shell::AppState& app, engine::DatabaseState& db, int index,
               std::string_view text, bool shift) {
  // For "a\r\nb", 'a' and the CR go to the editor, the LF is skipped, and 'b' goes to whichever
  // field is current after the Enter.
  int at = index;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // CR LF is one Enter.
    if (c == '\n' && i > 0 && text[i - 1] == '\r') continue;
    // Looked up again for each character, because `at` may name another field by now.
    editor::FieldEditor* editor = EditorOf(db, at);
    if (editor == nullptr) return;
    // A read-only field's keys move between and press its buttons.
    if (!editor->read_only() && !RecordChangeable(app, db)) return;
    FieldEditorHost host(app, db, at);
    editor->Type(c, shift, host);
    // Enter may have moved the focus on: the rest goes where the caret is.
    at = db.current_record.current_field;
  }
}

void FieldKeyDown(shell::AppState& app, engine::DatabaseState& db, int index,
                  editor::Key key, editor::KeyMods mods) {
  editor::FieldEditor* editor = EditorOf(db, index);
  if (editor == nullptr) return;
  // The check comes before the host is built, so a refused key leaves the editor untouched.
  if (ChangesText(key) && !RecordChangeable(app, db)) return;
  FieldEditorHost host(app, db, index);
  editor->KeyDown(key, mods, host);
}

void FieldRefuseText(shell::AppState& app) {
  if (app.platform.ui != nullptr) {
    app.platform.ui->Beep(platform::Beep::kExclamation);
  }
}

void FieldMouseDown(shell::AppState& app, engine::DatabaseState& db, int index,
                    int x, int y, bool shift) {
  editor::FieldEditor* editor = EditorOf(db, index);
  if (editor == nullptr) return;
  FieldEditorHost host(app, db, index);
  editor->MouseDown(x, y, shift, host);
}

void FieldMouseMove(shell::AppState& app, engine::DatabaseState& db, int index,
                    int x, int y) {
  editor::FieldEditor* editor = EditorOf(db, index);
  if (editor == nullptr) return;
  FieldEditorHost host(app, db, index);
  editor->MouseMove(x, y, host);
}

void FieldMouseUp(shell::AppState&, engine::DatabaseState& db, int index) {
  // Releasing the button needs no host, so the application state goes unused.
  if (editor::FieldEditor* editor = EditorOf(db, index)) editor->MouseUp();
}

void FieldDoubleClick(shell::AppState& app, engine::DatabaseState& db,
                      int index, int x, int y) {
  editor::FieldEditor* editor = EditorOf(db, index);
  // A picture field does nothing with a double-click.
  if (editor == nullptr || db.current_record.fields[index].picture) return;
  FieldEditorHost host(app, db, index);
  editor->DoubleClick(x, y, host);
}

void FieldOtherButton(shell::AppState& app, engine::DatabaseState& db,
                      int index, int x, int y, bool right) {
  editor::FieldEditor* editor = EditorOf(db, index);
  if (editor == nullptr) return;
  FieldEditorHost host(app, db, index);
  editor->OtherButtonDown(x, y, right, host);
}

void FieldPressButton(shell::AppState& app, engine::DatabaseState& db,
                      int index, int button) {
  editor::FieldEditor* editor = EditorOf(db, index);
  // With 2 buttons only 0 and 1 pass; anything else returns before the focus moves.
  if (editor == nullptr || button < 0 ||
      static_cast<size_t>(button) >= editor->buttons().size()) {
    return;
  }
  // Focus goes to the button before its command is posted. RunCommand ignores an empty command, so
  // such a button only takes the focus.
  FocusFieldButton(app, db, index, button);
  FieldEditorHost host(app, db, index);
  host.RunCommand(editor->buttons()[button].command);
}

}  // namespace lexora::records

/*
 * Binds edit command names to handlers that act on the field being edited. The handlers find the
 * database and field from the application state on each call, so nothing is kept between commands.
 * Cut, paste, clear, line deletion and the insertions ask ChangeableField first, and its null
 * means do nothing. Clipboard work and clearing then reach the editor through WithHost, while
 * inserted text goes through InsertText and a hard space through FieldType, like a typed key.
 */
#include "records/field_edit_commands.h"

#include <string>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "commands/record_values.h"
#include "engine/database_state.h"
#include "records/current_field_editor.h"
#include "records/current_record.h"
#include "records/field_editor_host.h"
#include "records/field_input.h"
#include "records/record_view_focus.h"
#include "records/record_view_layout.h"
#include "records/shown_record.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/time_format.h"

namespace lexora::records {

namespace {

// The current field when its text may change now.
FieldSlot* ChangeableField(shell::AppState& app, engine::DatabaseState** db) {
  *db = CurrentEditDatabase(app);
  // `*db` is written even when the result is null, so callers must test the returned slot, not the
  // database. A non-null slot comes with a non-null database.
  if (*db == nullptr || !RecordChangeable(app, **db)) return nullptr;
  FieldSlot* slot = CurrentEditField(app);
  return slot->read_only() ? nullptr : slot;
}

// Puts `text` in place of the selection, or of the whole field.
void InsertText(shell::AppState& app, std::string_view text, bool whole_field) {
  engine::DatabaseState* db = nullptr;
  FieldSlot* slot = ChangeableField(app, &db);
  if (slot == nullptr) return;
  // With the whole field selected, the insertion below replaces the old contents instead of adding
  // to them.
  if (whole_field) slot->editor->SelectAll();
  InsertIntoField(app, *db, db->current_record.current_field, text);
}

// Runs an editor operation with the record view as its host.
template <typename Operation>
void WithHost(shell::AppState& app, Operation operation) {
  engine::DatabaseState* db = CurrentEditDatabase(app);
  if (db == nullptr) return;
  // The host lives on this stack frame, so an operation must finish with it before returning.
  FieldEditorHost host(app, *db, db->current_record.current_field);
  operation(*CurrentEditField(app)->editor, host);
}

// Copying changes no text, so it skips ChangeableField and still works in a locked record or a
// read-only field.
void EditCopyCommand(shell::AppState& app) {
  WithHost(app, [](editor::FieldEditor& editor, editor::EditorHost& host) {
    editor.Copy(host);
  });
}

void EditCutCommand(shell::AppState& app) {
  engine::DatabaseState* db = nullptr;
  // The slot serves only as a yes or no here; WithHost looks the field up again.
  if (ChangeableField(app, &db) == nullptr) return;
  WithHost(app, [](editor::FieldEditor& editor, editor::EditorHost& host) {
    editor.Cut(host);
  });
}

void EditPasteCommand(shell::AppState& app) {
  engine::DatabaseState* db = nullptr;
  if (ChangeableField(app, &db) == nullptr) return;
  WithHost(app, [](editor::FieldEditor& editor, editor::EditorHost& host) {
    editor.Paste(host);
  });
}

void EditClearCommand(shell::AppState& app) {
  engine::DatabaseState* db = nullptr;
  if (ChangeableField(app, &db) == nullptr) return;
  int count = CountArgument(app, 1, 1);
  // `count` is captured by value, read once before the editor starts clearing.
  WithHost(app, [count](editor::FieldEditor& editor, editor::EditorHost& host) {
    editor.Clear(count, host);
  });
}

void EditSelectAllCommand(shell::AppState& app) {
  if (FieldSlot* slot = CurrentEditField(app)) slot->editor->SelectAll();
}

// Undo covers the whole record, not just the current field, so it checks the record alone and
// ignores whether the field is read-only.
void EditUndoCommand(shell::AppState& app) {
  engine::DatabaseState* db = CurrentEditDatabase(app);
  if (db == nullptr || !RecordChangeable(app, *db)) return;
  // Reading the record again drops every change made since it was shown.
  ShowCurrentRecord(app, *db);
}

void EditDeleteLineCommand(shell::AppState& app) {
  engine::DatabaseState* db = nullptr;
  FieldSlot* slot = ChangeableField(app, &db);
  if (slot == nullptr) return;
  // The count must be taken before the deletion. Going from 3 lines to 2 lays the fields out
  // again; a count that stays the same leaves the layout alone.
  size_t lines_before = slot->editor->LineCount();
  if (slot->editor->DeleteCaretLine() &&
      slot->editor->LineCount() != lines_before) {
    LayOutFields(app, *db);
  }
}

void HardSpaceCommand(shell::AppState& app) {
  engine::DatabaseState* db = CurrentEditDatabase(app);
  if (db == nullptr) return;
  // FieldType makes its own check that the record can change, so none is needed here.
  FieldType(app, *db, db->current_record.current_field,
            std::string(1, editor::kHardSpace), false);
}

// Looks only at the type's character, so every type whose character is L, T or W passes.
bool IsStandardTextField(const FieldSlot& slot) {
  uint8_t c = TypeCharacter(slot.type());
  return c == 'L' || c == 'T' || c == 'W';
}

void EditInsertButtonCommand(shell::AppState& app) {
  FieldSlot* slot = CurrentEditField(app);
  engine::DatabaseState* db = CurrentEditDatabase(app);
  // Buttons can be inserted only in the source view, and only in fields that pass
  // IsStandardTextField.
  if (slot == nullptr || !(db->state_flags & engine::kStateSourceView) ||
      !IsStandardTextField(*slot)) {
    return;
  }
  // The braces build a two-character string, a start byte directly followed by an end byte: the
  // empty button that PaintEditor frames in the source view.
  InsertText(app, std::string{editor::kButtonStart, editor::kButtonEnd}, false);
}

platform::LocalTime Now(shell::AppState& app) {
  return app.platform.clock->Now();
}

void EditInsertDateCommand(shell::AppState& app) {
  FieldSlot* slot = CurrentEditField(app);
  if (slot == nullptr) return;
  // A date field gets the short form even when the long one is asked for, and its whole contents
  // are replaced. In other fields the date goes in at the selection.
  bool date_field = TypeCharacter(slot->type()) == 'D';
  bool long_form = SelectArgument(app, 1, commands::ShiftHeld(app));
  platform::LocalTime now = Now(app);
  std::string text = long_form && !date_field
                         ? shell::FormatLongDate(app.country, now)
                         : shell::FormatShortDate(app.country, now);
  InsertText(app, text, date_field);
}

void EditInsertTimeCommand(shell::AppState& app) {
  FieldSlot* slot = CurrentEditField(app);
  if (slot == nullptr) return;
  // A field whose type character is ':' is overwritten whole; elsewhere the time goes in at the
  // selection.
  InsertText(app, shell::FormatTimeOfDay(app.country, Now(app)),
             TypeCharacter(slot->type()) == ':');
}

void EditInsertRecNoCommand(shell::AppState& app) {
  if (CurrentEditField(app) == nullptr) return;
  std::optional<long> number = commands::CurrentRecordNumber(app);
  // Without a record number nothing is inserted, and the selection stays as it was.
  if (number) InsertText(app, std::to_string(*number), false);
}

// A handler is reachable by name only through its row here, so a new command needs both.
constexpr commands::CommandRow kFieldEditCommandRows[] = {
    {"EditUndo", 1101, 0, EditUndoCommand},
    {"EditCut", 1102, 0, EditCutCommand},
    {"EditCopy", 1103, 0, EditCopyCommand},
    {"EditPaste", 1105, 0, EditPasteCommand},
    {"EditInsertDate", 1110, 0, EditInsertDateCommand},
    {"EditInsertTime", 1111, 0, EditInsertTimeCommand},
    {"EditInsertRecNo", 1113, 0, EditInsertRecNoCommand},
    {"EditInsertButton", 1115, 0, EditInsertButtonCommand},
    {"EditSelectAll", 1124, 0, EditSelectAllCommand},
    {"EditClear", 1125, 0, EditClearCommand},
    {"EditDeleteLine", 1131, 0, EditDeleteLineCommand},
    {"HardSpace", 1909, 0, HardSpaceCommand},
};

}  // namespace

void RegisterFieldEditCommands(commands::CommandTable& table) {
  table.Add(kFieldEditCommandRows);
}

}  // namespace lexora::records

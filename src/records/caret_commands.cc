#include "records/caret_commands.h"

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/current_field_editor.h"
#include "records/field_input.h"
#include "shell/app_state.h"

namespace lexora::records {

namespace {

using editor::Key;

// What each command presses, and which of its arguments it reads.
struct CaretMove {
  Key key;
  bool ctrl;
  int count_slot;   // 0: the key is pressed once
  int select_slot;  // 0: never extends the selection
  bool select_defaults_to_shift;
};

// The key goes to whichever field holds the caret at each press: a move
// past a field's edge carries the next press into the field beyond.
void Press(shell::AppState& app, const CaretMove& move) {
  engine::DatabaseState* db = CurrentEditDatabase(app);
  if (db == nullptr) return;
  int count = move.count_slot != 0 ? CountArgument(app, move.count_slot, 1) : 1;
  bool select = false;
  if (move.select_slot != 0) {
    select = SelectArgument(
        app, move.select_slot,
        move.select_defaults_to_shift && commands::ShiftHeld(app));
  }
  for (int n = 0; n < count; ++n) {
    FieldKeyDown(app, *db, db->current_record.current_field, move.key,
                 editor::KeyMods{.shift = select, .ctrl = move.ctrl});
  }
}

template <Key key, bool ctrl, int count_slot, int select_slot,
          bool select_defaults_to_shift = true>
void MoveCommand(shell::AppState& app) {
  Press(app, CaretMove{key, ctrl, count_slot, select_slot,
                       select_defaults_to_shift});
}

constexpr commands::CommandRow kCaretCommandRows[] = {
    {"CharLeft", 1901, 0, MoveCommand<Key::kLeft, false, 1, 2>},
    {"CharRight", 1902, 0, MoveCommand<Key::kRight, false, 1, 2>},
    {"LineUp", 1903, 0, MoveCommand<Key::kUp, false, 1, 2, false>},
    {"LineDown", 1904, 0, MoveCommand<Key::kDown, false, 1, 2>},
    {"StartOfLine", 1905, 0, MoveCommand<Key::kHome, false, 0, 1>},
    {"EndOfLine", 1906, 0, MoveCommand<Key::kEnd, false, 0, 1>},
    {"WordLeft", 1907, 0, MoveCommand<Key::kLeft, true, 1, 2>},
    {"WordRight", 1908, 0, MoveCommand<Key::kRight, true, 1, 2>},
    {"StartOfField", 1918, 0, MoveCommand<Key::kHome, true, 0, 1>},
    {"EndOfField", 1920, 0, MoveCommand<Key::kEnd, true, 0, 1>},
    {"StartOfRecord", 1921, 0, MoveCommand<Key::kPageUp, true, 0, 0>},
    {"EndOfRecord", 1922, 0, MoveCommand<Key::kPageDown, true, 0, 0>},
    {"FieldUp", 1923, 0, MoveCommand<Key::kUp, true, 1, 0>},
    {"FieldDown", 1924, 0, MoveCommand<Key::kDown, true, 1, 0>},
};

}  // namespace

void RegisterCaretCommands(commands::CommandTable& table) {
  table.Add(kCaretCommandRows);
}

}  // namespace lexora::records

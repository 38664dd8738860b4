/*
 * Runs the command that writes a picture file's path into the current field of the active
 * database. The record must accept changes and a field must be current before the path is taken
 * from the argument or a dialog. The insertion needs the source view, so the command switches
 * there through SetSourceView when necessary, restores focus and selection, inserts, and then asks
 * for the result view again.
 */
#include "program/insert_graphic.h"

#include <optional>
#include <string>

#include "commands/command_table.h"
#include "commands/file_dialog.h"
#include "commands/interpreter.h"
#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "program/view_options_model.h"
#include "records/current_record.h"
#include "records/record_changes.h"
#include "records/record_view_focus.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"

namespace lexora::program {
namespace {

// The file the argument names, or the one chosen in the Choose Graphic
// dialog; none on Cancel.
std::optional<std::string> GraphicFile(shell::AppState& app) {
  if (std::optional<std::string> name = commands::FirstArgument(app)) {
    return name;
  }
  commands::FileDialogModel dialog(commands::FileDialogModel::Kind::kOpen,
                                   shell::kTextChooseGraphicTitle);
  dialog.title = std::string(
      shell::LoadString(shell::kTextChooseGraphicTitle).value_or(""));
  // The filter is joined from the strings of consecutive ids, both ends included; an id that does
  // not load adds nothing.
  for (unsigned id = shell::kTextGraphicFilterFirst;
       id <= shell::kTextGraphicFilterLast; ++id) {
    dialog.filter += shell::LoadString(id).value_or("");
  }
  if (!app.platform.ui->RunDialog(dialog) || dialog.path.empty()) {
    return std::nullopt;
  }
  return dialog.path;
}

// Paths keep their case: a file name lower-cased names another file.
void EditInsertGraphicCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || !records::RecordTakesChanges(app, *db)) return;
  records::FieldSlot* field = records::CurrentFieldSlot(*db);
  if (field == nullptr) return;
  std::optional<std::string> path = GraphicFile(app);
  // GraphicFile already turns an empty dialog path into none, so the empty test here is for an
  // empty argument.
  if (!path || path->empty()) return;
  bool source_view = (db->state_flags & engine::kStateSourceView) != 0;
  // The record is shown again in the other view: the caret goes back to
  // where it was.
  int index = db->current_record.current_field;
  size_t anchor = field->editor->anchor();
  size_t caret = field->editor->caret();
  if (!source_view) {
    if (!SetSourceView(app, true)) return;
    records::FocusField(app, *db, index);
    // The slot is looked up again because the switch showed the record anew; the result may be
    // null.
    field = records::CurrentFieldSlot(*db);
    if (field != nullptr) field->editor->SetSelection(anchor, caret);
  }
  if (field != nullptr && !field->read_only()) {
    // A graphic field has its whole text selected first; other fields take the path at their
    // current selection.
    if (field->type() == records::kTypeGraphic) field->editor->SelectAll();
    records::InsertIntoField(app, *db, db->current_record.current_field, *path);
  }
  // Also reached when the field was missing or read-only, so the switch made above is undone
  // without an insertion.
  if (!source_view) SetSourceView(app, false);
}

constexpr commands::CommandRow kInsertGraphicRows[] = {
    {"EditInsertGraphic", 1112, 0, EditInsertGraphicCommand},
};

}  // namespace

void RegisterInsertGraphicCommand(commands::CommandTable& table) {
  table.Add(kInsertGraphicRows);
}

}  // namespace lexora::program

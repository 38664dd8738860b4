/*
 * Implements the commands that insert glossary entries into the active field and that open the
 * dialog for editing them. Both handlers work on the one glossary block in app.word_lists and put
 * text into the record through InsertIntoField. They do nothing when there is no suitable field or
 * no glossary is loaded.
 */
#include "records/glossary_commands.h"

#include <optional>
#include <string>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "editor/field_editor.h"
#include "editor/glossary.h"
#include "editor/glossary_dialog.h"
#include "editor/word_at_caret.h"
#include "engine/database_state.h"
#include "records/current_record.h"
#include "records/record_changes.h"
#include "records/record_view_focus.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::records {
namespace {

void GetGlossaryCommand(shell::AppState& app) {
  int index = 0;
  FieldSlot* field = ChangeableActiveField(app, &index);
  if (field == nullptr || !app.word_lists.glossary) return;
  editor::FieldEditor& editor = *field->editor;
  // A name given goes into the selection, or the caret when there is
  // none; the word at the caret is replaced only when it is the name.
  std::optional<std::string> name = commands::FirstArgument(app);
  // These bounds stand when the command has an argument; without one, the range and the name are
  // both taken from the selection or the word at the caret, so they match.
  editor::TextMatch range{editor.selection_start(), editor.selection_end()};
  if (!name) {
    range = editor::SelectionOrWordAtCaret(editor);
    // One character more than a name holds: a longer word names no entry,
    // rather than the entry its start would name.
    name = editor::SelectionOrWordText(editor, editor::kMaxGlossaryName + 1);
  }
  if (name->empty()) {
    app.platform.ui->Beep(platform::Beep::kDefault);
    return;
  }
  const std::string& block = app.word_lists.glossary->block;
  // An illegal name is never looked up; it ends in the same message as a legal name without an
  // entry.
  std::optional<std::string> text = editor::IsGlossaryName(*name)
                                        ? editor::GlossaryText(block, *name)
                                        : std::nullopt;
  if (!text) {
    shell::ShowMessage(app, app.active_database->window, shell::kBtnOk,
                       shell::kMsgNoGlossaryEntry, {*name});
    return;
  }
  // The selection is set only once the entry is known to exist, so a failed lookup leaves it
  // unchanged. It must precede the insertion, which replaces what is selected.
  editor.SetSelection(range.start, range.end);
  InsertIntoField(app, *app.active_database, index,
                  editor::ExpandGlossaryReferences(block, *text));
}

void EditGlossaryCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  FieldSlot* field = db != nullptr ? CurrentFieldSlot(*db) : nullptr;
  if (field == nullptr || !app.word_lists.glossary) return;
  shell::WordList& list = *app.word_lists.glossary;
  int index = 0;
  // A field that cannot be changed still lets the dialog open, for the glossary itself. `index` is
  // used below only when this is true.
  bool can_insert = ChangeableActiveField(app, &index) != nullptr;
  editor::GlossaryDialog dialog(list.block, field->editor->SelectedText(),
                                can_insert, list.read_only);
  if (!app.platform.ui->RunDialog(dialog)) return;
  // The block is stored before the insertion and independently of it, so edits are kept even when
  // nothing is inserted. A dialog that returns false changes neither.
  if (dialog.changed()) list.block = dialog.block();
  if (dialog.inserted() && can_insert) {
    InsertIntoField(app, *db, index, *dialog.inserted());
  }
}

constexpr commands::CommandRow kGlossaryRows[] = {
    {"EditGlossary", 1108, 0, EditGlossaryCommand},
    {"GetGlossary", 1121, 0, GetGlossaryCommand},
    {"ModifyGlossary", commands::kNoMenu, commands::kCommandHidden,
     EditGlossaryCommand},
};

}  // namespace

void RegisterGlossaryCommands(commands::CommandTable& table) {
  table.Add(kGlossaryRows);
}

}  // namespace lexora::records

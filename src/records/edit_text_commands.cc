#include "records/edit_text_commands.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "commands/choose_command.h"
#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "editor/change_case.h"
#include "editor/field_editor.h"
#include "editor/reform.h"
#include "editor/text_counts.h"
#include "editor/word_at_caret.h"
#include "engine/database_state.h"
#include "records/current_record.h"
#include "records/field_def.h"
#include "records/increment_field.h"
#include "records/record_changes.h"
#include "records/record_view_focus.h"
#include "records/record_view_layout.h"
#include "records/record_view_lines.h"
#include "records/type_word.h"
#include "records/value_settings.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::records {
namespace {

// The longest selection or word EditIncrement reads.
constexpr size_t kMaxIncrementText = 63;

void Beep(shell::AppState& app) {
  app.platform.ui->Beep(platform::Beep::kDefault);
}

// Replaces bytes [start, end) of field `index` by `text`, as typing would.
bool ReplaceRange(shell::AppState& app, int index, size_t start, size_t end,
                  const std::string& text) {
  engine::DatabaseState& db = *app.active_database;
  db.current_record.fields[index].editor->SetSelection(start, end);
  return InsertIntoField(app, db, index, text);
}

void EditChangeCaseCommand(shell::AppState& app) {
  int index = 0;
  FieldSlot* field = ChangeableActiveField(app, &index);
  if (field == nullptr) return;
  editor::FieldEditor& editor = *field->editor;
  size_t start = editor.selection_start();
  if (start == editor.selection_end()) return;
  // The text stays selected, so that the next change goes on from it.
  if (ReplaceRange(app, index, start, editor.selection_end(),
                   editor::ChangeCase(editor.SelectedText()))) {
    editor.SetSelection(start, editor.caret());
  }
}

void EditReformCommand(shell::AppState& app) {
  int index = 0;
  FieldSlot* field = ChangeableActiveField(app, &index);
  if (field == nullptr) return;
  editor::FieldEditor& editor = *field->editor;
  if (editor.word_wrap() || editor.single_line()) return;
  engine::DatabaseState& db = *app.active_database;
  shell::DatabaseWindow* window = app.frame.Find(db.window);
  int client = window != nullptr ? window->viewport().size().width : 0;
  int width = client - db.header.field_bar_width - 2 * kEditorInset;
  platform::FontMetrics& metrics = Metrics(app);
  platform::FontSpec font = EditorFont(app, *field);
  editor::Reformed reformed = editor::ReformParagraph(
      editor.Text(), editor.caret(), width, editor.word_break_characters(),
      [&](std::string_view line) { return metrics.TextWidth(font, line); });
  if (reformed.text == editor.Text()) {
    editor.SetSelection(reformed.caret, reformed.caret);
    return;
  }
  // Cut to the limit, the paragraph would lose its end.
  if (reformed.text.size() > editor.length_limit()) {
    Beep(app);
    return;
  }
  if (ReplaceRange(app, index, 0, editor.length(), reformed.text)) {
    editor.SetSelection(reformed.caret, reformed.caret);
    KeepCaretVisible(app, db);
  }
}

void EditIncrementCommand(shell::AppState& app) {
  int index = 0;
  FieldSlot* field = ChangeableActiveField(app, &index);
  if (field == nullptr) return;
  double amount = 1.0;
  if (std::optional<std::string> text = commands::FirstArgument(app)) {
    char* end = nullptr;
    double given = std::strtod(text->c_str(), &end);
    if (end != text->c_str()) amount = given;
  }
  editor::FieldEditor& editor = *field->editor;
  editor::TextMatch range = editor::SelectionOrWordAtCaret(editor);
  // Read cut short, a longer text would lose its end to the result.
  std::string text = editor::SelectionOrWordText(editor, kMaxIncrementText + 1);
  if (text.size() > kMaxIncrementText) return;
  std::optional<std::string> next =
      IncrementFieldText(ValueSettingsOf(app), field->type(), text, amount);
  if (next) ReplaceRange(app, index, range.start, range.end, *next);
}

void WordCountCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  FieldSlot* field = db != nullptr ? CurrentFieldSlot(*db) : nullptr;
  if (field == nullptr) return;
  const std::optional<std::string>& argument = commands::Argument(app, 1);
  bool whole_record =
      argument ? shell::ParseNumber(*argument) != 0 : commands::ShiftHeld(app);
  if (!whole_record) {
    editor::TextCounts counts = editor::CountText(*field->editor);
    shell::ShowMessage(app, db->window, shell::kBtnOk, shell::kMsgFieldCounts,
                       {counts.characters, counts.words, counts.lines});
    return;
  }
  editor::TextCounts counts;
  for (const FieldSlot& slot : db->current_record.fields) {
    counts += editor::CountText(*slot.editor);
  }
  shell::ShowMessage(app, db->window, shell::kBtnOk, shell::kMsgRecordCounts,
                     {counts.characters, counts.words, counts.lines,
                      static_cast<int>(db->current_record.fields.size())});
}

void EditCopyRecordCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  if (db == nullptr || CurrentFieldSlot(*db) == nullptr ||
      app.platform.clipboard == nullptr) {
    return;
  }
  std::string text;
  for (const FieldSlot& slot : db->current_record.fields) {
    // A picture shows no text; its file name is what it holds.
    text += slot.picture ? slot.StoredText() : slot.ShownText();
    text += "\r\n";
  }
  if (app.platform.clipboard->SetText(text) ==
      platform::ClipboardStatus::kInUse) {
    shell::ShowMessage(app, db->window, shell::kBtnOk,
                       shell::kMsgClipboardInUse);
  }
}

// Whether `caret` lies inside a field button: after its start byte and at
// or before its end byte.
bool InsideButton(const std::string& text, size_t caret) {
  size_t start = text.rfind(editor::kButtonStart,
                            caret == 0 ? std::string::npos : caret - 1);
  if (caret == 0 || start == std::string::npos) return false;
  size_t end = text.find(editor::kButtonEnd, start + 1);
  return end != std::string::npos && end >= caret;
}

// The insert command that suits the current field: the first that applies
// in the order date, time, picture, vocabulary, pick list, function,
// command; empty when none does.
std::string InsertCommandFor(const FieldSlot& field) {
  uint16_t type = field.type();
  if (type == kTypeDate) return "EditInsertDate";
  if (type == kTypeTime) return "EditInsertTime";
  if (type == kTypeGraphic) return "EditInsertGraphic";
  if (field.def.attributes & kAttrVocabulary) return "EditInsertVocab";
  if (field.def.attributes & kAttrPickList) return "EditInsertPickList";
  if (type == kTypeCalculated) return "EditInsertFunction";
  if (InsideButton(field.editor->buffer(), field.editor->caret())) {
    return "EditInsertCommand";
  }
  return std::string();
}

void EditInsertCommand(shell::AppState& app) {
  engine::DatabaseState* db = app.active_database;
  FieldSlot* field = db != nullptr ? CurrentFieldSlot(*db) : nullptr;
  if (field == nullptr) return;
  std::string name = InsertCommandFor(*field);
  // The insert commands belong to several parts of the program; one not
  // in the table is one this program does without.
  if (name.empty() || app.interpreter.table.Find(name) == nullptr) {
    Beep(app);
    return;
  }
  commands::RunNested(app, name + "()");
}

void EditInsertCommandCommand(shell::AppState& app) {
  int index = 0;
  if (ChangeableActiveField(app, &index) == nullptr) return;
  engine::DatabaseState& db = *app.active_database;
  if ((db.state_flags & engine::kStateSourceView) == 0) return;
  if (!commands::ChooseCommand(app, db.window) || app.work_buffer.empty()) {
    return;
  }
  InsertIntoField(app, db, index, app.work_buffer);
}

constexpr commands::CommandRow kEditTextRows[] = {
    {"EditChangeCase", 1122, 0, EditChangeCaseCommand},
    {"EditCopyRecord", 1104, 0, EditCopyRecordCommand},
    {"EditIncrement", commands::kNoMenu, 0, EditIncrementCommand},
    {"EditInsert", 1128, 0, EditInsertCommand},
    {"EditInsertCommand", 1117, 0, EditInsertCommandCommand},
    {"EditReform", 1123, 0, EditReformCommand},
    {"WordCount", commands::kNoMenu, 0, WordCountCommand},
};

}  // namespace

void RegisterEditTextCommands(commands::CommandTable& table) {
  table.Add(kEditTextRows);
}

}  // namespace lexora::records

#include "automation/command_line_words.h"

#include "editor/field_editor.h"
#include "editor/word_at_caret.h"
#include "engine/database_state.h"

namespace lexora::automation {
namespace {

// Where a program's arguments break: white space, but not a hard space,
// which keeps two words one.
bool BreaksArguments(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0x0E;
}

}  // namespace

std::vector<std::string> SplitParameters(std::string_view parameters) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (size_t i = 0; i < parameters.size(); ++i) {
    char c = parameters[i];
    if (c == '\\' && i + 1 < parameters.size() && parameters[i + 1] == '"') {
      word += '"';
      in_word = true;
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
      in_word = true;
    } else if (BreaksArguments(c) && !quoted) {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}

std::optional<std::string> SelectionOrWordAtCaret(engine::DatabaseState& db) {
  records::CurrentRecord& record = db.current_record;
  if (record.current_field < 0 ||
      static_cast<size_t>(record.current_field) >= record.fields.size()) {
    return std::nullopt;
  }
  editor::FieldEditor& editor = *record.fields[record.current_field].editor;
  // The word becomes the selection, as the person then sees what ran.
  editor::TextMatch word = editor::SelectionOrWordAtCaret(editor);
  editor.SetSelection(word.start, word.end);
  return editor.SelectedText();
}

}  // namespace lexora::automation

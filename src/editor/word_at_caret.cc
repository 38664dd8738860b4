#include "editor/word_at_caret.h"

#include "editor/field_editor.h"
#include "shell/text.h"

namespace lexora::editor {

TextMatch SelectionOrWordAtCaret(const FieldEditor& editor) {
  if (editor.selection_start() != editor.selection_end()) {
    return TextMatch{editor.selection_start(), editor.selection_end()};
  }
  const std::string& text = editor.buffer();
  size_t start = editor.caret();
  size_t end = start;
  while (start > 0 && !shell::IsWhiteSpace(text[start - 1])) --start;
  while (end < text.size() && !shell::IsWhiteSpace(text[end])) ++end;
  return TextMatch{start, end};
}

std::string SelectionOrWordText(const FieldEditor& editor, size_t max_chars) {
  TextMatch range = SelectionOrWordAtCaret(editor);
  std::string out;
  for (size_t i = range.start; i < range.end && out.size() < max_chars; ++i) {
    if (editor.buffer()[i] != kSoftLineEnd) out += editor.buffer()[i];
  }
  return out;
}

}  // namespace lexora::editor

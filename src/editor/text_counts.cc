#include "editor/text_counts.h"

#include "editor/field_editor.h"
#include "shell/text.h"

namespace lexora::editor {

TextCounts CountText(const FieldEditor& editor) {
  TextCounts counts;
  bool in_word = false;
  for (char c : editor.buffer()) {
    if (c != kSoftLineEnd) ++counts.characters;
    bool white = shell::IsWhiteSpace(c);
    if (!white && !in_word) ++counts.words;
    in_word = !white;
  }
  counts.lines = editor.LineCount();
  return counts;
}

}  // namespace lexora::editor

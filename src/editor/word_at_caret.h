#ifndef LEXORA_EDITOR_WORD_AT_CARET_H_
#define LEXORA_EDITOR_WORD_AT_CARET_H_

#include <cstddef>
#include <string>

#include "editor/find_text.h"

namespace lexora::editor {

class FieldEditor;

// What the commands that take "the selection, or the word at the caret"
// act on: the selection when there is one, else the run of non-white-space
// around the caret (empty between two white spaces). Offsets are the
// editor's, soft line ends included.
TextMatch SelectionOrWordAtCaret(const FieldEditor& editor);

// The text of that range without soft line ends, cut to `max_chars`.
std::string SelectionOrWordText(const FieldEditor& editor, size_t max_chars);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_WORD_AT_CARET_H_

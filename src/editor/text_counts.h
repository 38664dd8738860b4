#ifndef LEXORA_EDITOR_TEXT_COUNTS_H_
#define LEXORA_EDITOR_TEXT_COUNTS_H_

#include <cstddef>

namespace lexora::editor {

class FieldEditor;

// What WordCount tells of a field: its characters (soft line ends are not
// part of the text), its words (runs of non-white-space) and its display
// lines.
struct TextCounts {
  unsigned long characters = 0;
  unsigned long words = 0;
  unsigned long lines = 0;

  TextCounts& operator+=(const TextCounts& other) {
    characters += other.characters;
    words += other.words;
    lines += other.lines;
    return *this;
  }
};

TextCounts CountText(const FieldEditor& editor);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_TEXT_COUNTS_H_

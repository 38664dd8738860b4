#ifndef LEXORA_EDITOR_LINE_STRUCTURE_H_
#define LEXORA_EDITOR_LINE_STRUCTURE_H_

#include <string>
#include <string_view>

namespace lexora::editor {

// The ways a field's text can be given another line structure. A line end
// is CR LF or a CR alone; every line end written is CR LF.
enum class LineConversion {
  // Lines become paragraphs: a single line end becomes one space (none
  // when a space or tab is already beside it), each blank line becomes one
  // line end, and soft line ends vanish. Used when text goes into a
  // wrapping field, so that wrapping rather than the old lines shapes it.
  kJoinLines = 0,
  // The other way: every soft line end becomes a line end and every line
  // end a blank line, so that the text keeps its shape without wrapping.
  kHardLines = 1,
  // Every line end becomes a space; soft line ends vanish.
  kOneLine = 2,
};

std::string ConvertLineStructure(std::string_view text,
                                 LineConversion conversion);

}  // namespace lexora::editor

#endif  // LEXORA_EDITOR_LINE_STRUCTURE_H_

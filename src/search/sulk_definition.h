#ifndef LEXORA_SEARCH_SULK_DEFINITION_H_
#define LEXORA_SEARCH_SULK_DEFINITION_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::search {

// A rectangle in dialog units.
struct DialogRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const DialogRect&) const = default;
};

// A Search-U-Like definition file: the caption and place of the dialog,
// then per line a label and the field part its edit box searches (a field
// name or a type name; empty for a line that only shows text).
struct SulkDefinition {
  static constexpr size_t kMaxCaption = 55;
  static constexpr size_t kMaxLabel = 56;
  static constexpr size_t kMaxFieldPart = 32;

  struct Line {
    std::string label;
    std::string field_part;
    DialogRect label_rect;
    DialogRect edit_rect;
  };

  std::string caption;
  DialogRect rect;
  std::vector<Line> lines;
};

// Reads the definition from the file's text: lines that are empty or begin
// with "#" or ";" are skipped; tokens are separated and quoted as command
// arguments are; a number that is missing or not a whole decimal number
// counts as 0.
SulkDefinition ParseSulkDefinition(std::string_view text, char list_separator);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SULK_DEFINITION_H_

/*
 * Parses the text of a form definition. The first line that is neither blank nor a comment gives
 * the caption and the dialog's rectangle; each later one gives a label, a field part and two
 * rectangles. LineTokens keeps the read position within a line, so the order of the calls is the
 * order of the tokens.
 */
#include "search/sulk_definition.h"

#include <cstdlib>

#include "shell/token.h"

namespace lexora::search {
namespace {

// Longer than any token the file holds: a number or a text is cut later.
constexpr size_t kMaxToken = 256;

class LineTokens {
 public:
  LineTokens(std::string_view line, char list_separator)
      : line_(line), separator_(list_separator) {}

  std::string Text(size_t max_length) {
    std::string token;
    shell::ReadToken(line_, &pos_, separator_, kMaxToken, &token);
    if (token.size() > max_length) token.resize(max_length);
    return token;
  }

  // Accepts 0 to 32767. "12a" gives 0 because the conversion stops before the end, and "40000"
  // gives 0 as out of range.
  int Number() {
    std::string token = Text(kMaxToken);
    if (token.empty()) return 0;
    char* end = nullptr;
    long value = std::strtol(token.c_str(), &end, 10);
    if (*end != '\0' || value < 0 || value > 0x7FFF) return 0;
    return static_cast<int>(value);
  }

  DialogRect Rect() {
    DialogRect rect;
    rect.x = Number();
    rect.y = Number();
    rect.width = Number();
    rect.height = Number();
    return rect;
  }

 private:
  std::string_view line_;
  char separator_;
  size_t pos_ = 0;
};

}  // namespace

SulkDefinition ParseSulkDefinition(std::string_view text, char list_separator) {
  SulkDefinition definition;
  bool first = true;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Between the two characters of a CR LF pair this yields an empty line, which the next test
    // skips.
    start = end + 1;
    // The marker counts only in the first column; an indented "#" starts an ordinary line.
    if (line.find_first_not_of(" \t") == std::string_view::npos ||
        line[0] == '#' || line[0] == ';') {
      continue;
    }
    LineTokens tokens(line, list_separator);
    if (first) {
      definition.caption = tokens.Text(SulkDefinition::kMaxCaption);
      definition.rect = tokens.Rect();
      first = false;
      continue;
    }
    SulkDefinition::Line entry;
    entry.label = tokens.Text(SulkDefinition::kMaxLabel);
    entry.field_part = tokens.Text(SulkDefinition::kMaxFieldPart);
    entry.label_rect = tokens.Rect();
    entry.edit_rect = tokens.Rect();
    definition.lines.push_back(std::move(entry));
  }
  return definition;
}

}  // namespace lexora::search

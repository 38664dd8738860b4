#include "editor/reform.h"

#include <vector>

#include "editor/field_editor.h"

namespace lexora::editor {
namespace {

constexpr std::string_view kBlankLine = "\r\n\r\n";

// The paragraph's text with its line ends as spaces, runs of spaces as
// one, soft line ends gone.
std::string JoinLines(std::string_view paragraph) {
  std::string out;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    char c = paragraph[i];
    if (c == kSoftLineEnd) continue;
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < paragraph.size() && paragraph[i + 1] == '\n') {
        ++i;
      }
      c = ' ';
    }
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// The pieces a line may be broken after: each ends after a run of break
// characters, or at the end of the text.
std::vector<std::string_view> Pieces(std::string_view text,
                                     std::string_view break_chars) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  size_t i = 0;
  auto is_break = [&](size_t j) {
    return break_chars.find(text[j]) != std::string_view::npos;
  };
  while (i < text.size()) {
    while (i < text.size() && !is_break(i)) ++i;
    while (i < text.size() && is_break(i)) ++i;
    pieces.push_back(text.substr(start, i - start));
    start = i;
  }
  return pieces;
}

std::string_view WithoutTrailingSpaces(std::string_view line) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line;
}

std::string BreakLines(std::string_view text, int width,
                       std::string_view break_chars,
                       const LineWidth& line_width) {
  std::string out;
  std::string line;
  for (std::string_view piece : Pieces(text, break_chars)) {
    std::string wider = line + std::string(piece);
    if (!line.empty() && line_width(WithoutTrailingSpaces(wider)) > width) {
      out += WithoutTrailingSpaces(line);
      out += "\r\n";
      line = std::string(piece);
    } else {
      line = std::move(wider);
    }
  }
  out += line;
  return out;
}

}  // namespace

Reformed ReformParagraph(std::string_view text, size_t caret, int width,
                         std::string_view break_chars,
                         const LineWidth& line_width) {
  if (caret > text.size()) caret = text.size();
  size_t before = text.substr(0, caret).rfind(kBlankLine);
  size_t start = before == std::string_view::npos ? 0 : before + 4;
  // Every blank line wholly before the caret lies before `start`, so the
  // next one ends the paragraph, also when the caret is inside it.
  size_t end = text.find(kBlankLine, start);
  if (end == std::string_view::npos) end = text.size();
  std::string paragraph = JoinLines(text.substr(start, end - start));
  if (width > 0 && !break_chars.empty()) {
    paragraph = BreakLines(paragraph, width, break_chars, line_width);
  }
  Reformed reformed;
  reformed.text = std::string(text.substr(0, start)) + paragraph +
                  std::string(text.substr(end));
  reformed.caret = start + paragraph.size();
  return reformed;
}

}  // namespace lexora::editor

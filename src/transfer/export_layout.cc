/*
 * Two independent passes over a string: one drops blank lines in place, the other indents and
 * re-breaks. The second cuts the text at each CR, then sends a line straight to the margin writer
 * when the width is 0, or through the word breaker otherwise. Both routes end in EndPiece, which
 * adds the margin and the CR LF.
 */
#include "transfer/export_layout.h"

#include <vector>

namespace lexora::transfer {

namespace {

bool IsBreakChar(char c) { return c == ' ' || c == '-'; }

void EndPiece(std::string_view piece, unsigned left_margin, std::string* out) {
  out->append(left_margin, ' ');
  out->append(piece);
  out->append("\r\n");
}

// Grows a piece word by word from piece_start until the next word would end past text_width.
// Separators before that word are not counted: with width 7, "one two-three" gives "one two-", 8
// characters long, then "three".
void BreakLine(std::string_view line, unsigned left_margin, unsigned text_width,
               std::string* out) {
  size_t n = line.size();
  size_t piece_start = 0;
  bool piece_has_word = false;
  size_t pos = 0;
  while (true) {
    size_t word_start = pos;
    while (word_start < n && IsBreakChar(line[word_start])) ++word_start;
    // Trailing separators go out with the last piece; an empty line also ends here and becomes a
    // line of margin only.
    if (word_start == n) break;
    size_t word_end = word_start;
    while (word_end < n && !IsBreakChar(line[word_end])) ++word_end;
    if (!piece_has_word) {
      piece_has_word = true;
      if (word_end - piece_start > text_width) {
        // Too long even alone: the word keeps its line, and the separators
        // after it are not carried over.
        EndPiece(line.substr(piece_start, word_end - piece_start), left_margin,
                 out);
        pos = word_end;
        while (pos < n && IsBreakChar(line[pos])) ++pos;
        piece_start = pos;
        piece_has_word = false;
        // Going on would add an empty piece after the word.
        if (pos == n) return;
        continue;
      }
      pos = word_end;
    } else if (word_end - piece_start <= text_width) {
      pos = word_end;
    } else {
      EndPiece(line.substr(piece_start, word_start - piece_start), left_margin,
               out);
      // pos stays at the word that did not fit, so the next turn measures it again as the first of
      // its piece and can find it too long.
      piece_start = word_start;
      piece_has_word = false;
      pos = word_start;
    }
  }
  EndPiece(line.substr(piece_start), left_margin, out);
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

void SuppressBlankLines(std::string* text) {
  std::string kept;
  kept.reserve(text->size());
  std::string_view rest = *text;
  while (!rest.empty()) {
    size_t lf = rest.find('\n');
    size_t next = lf == std::string_view::npos ? rest.size() : lf + 1;
    std::string_view line = rest.substr(0, next);
    std::string_view content = line;
    if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    if (!IsBlank(content)) kept.append(line);
    rest.remove_prefix(next);
  }
  *text = std::move(kept);
}

std::string ReformatWithMargins(std::string_view text, unsigned left_margin,
                                unsigned text_width) {
  std::string out;
  out.reserve(text.size() + text.size() / 8 + left_margin + 2);
  size_t start = 0;
  while (start < text.size()) {
    size_t cr = text.find('\r', start);
    size_t end = cr == std::string_view::npos ? text.size() : cr;
    std::string_view line = text.substr(start, end - start);
    if (text_width == 0) {
      EndPiece(line, left_margin, &out);
    } else {
      BreakLine(line, left_margin, text_width, &out);
    }
    start = end;
    if (start < text.size()) ++start;  // the CR
    // A LF with no CR before it stays inside its line, and a break at the very end starts no
    // further line.
    if (start < text.size() && text[start] == '\n') ++start;
  }
  return out;
}

}  // namespace lexora::transfer

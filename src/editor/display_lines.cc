/*
 * Finds display lines by scanning the text afresh on each call, with no index kept between calls,
 * and measures along one line with the width table. A lone LF does not end a line.
 */
#include "editor/display_lines.h"

#include <algorithm>

#include "editor/text_bytes.h"

namespace lexora::editor {

namespace {

bool EndsLine(char c) { return c == '\r' || c == kSoftLineEnd; }

}  // namespace

std::vector<size_t> LineStarts(std::string_view text, bool single_line) {
  std::vector<size_t> starts = {0};
  if (single_line) return starts;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!EndsLine(text[i])) continue;
    // The LF is skipped with its CR, so "a\r\nb" gives starts 0 and 3. A line end that closes the
    // text adds an empty last line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    starts.push_back(i + 1);
  }
  return starts;
}

size_t LineStartOf(std::string_view text, size_t pos, bool single_line) {
  if (single_line) return 0;
  pos = std::min(pos, text.size());
  while (pos > 0) {
    char c = text[pos - 1];
    if (c == kSoftLineEnd || c == '\r') return pos;
    // An LF counts only behind a CR; otherwise it is an ordinary byte and the scan goes on.
    if (c == '\n' && pos >= 2 && text[pos - 2] == '\r') return pos;
    --pos;
  }
  return 0;
}

size_t LineEndOf(std::string_view text, size_t start, bool single_line) {
  if (single_line) return text.size();
  size_t i = start;
  while (i < text.size() && !EndsLine(text[i])) ++i;
  return i;
}

size_t LineOf(std::string_view text, size_t pos, bool single_line) {
  if (single_line) return 0;
  pos = std::min(pos, text.size());
  size_t line = 0;
  for (size_t i = 0; i < pos; ++i) {
    if (!EndsLine(text[i])) continue;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // Between a CR and its LF is still the CR's line.
      if (i + 1 == pos) break;
      ++i;
    }
    ++line;
  }
  return line;
}

// Tab stops are counted from `start`, so it must be the beginning of a line for tabs to measure
// right.
int WidthBetween(const CharWidths& widths, std::string_view text, size_t start,
                 size_t end) {
  end = std::min(end, text.size());
  int x = 0;
  for (size_t i = start; i < end; ++i) x = widths.Advance(x, text[i]);
  return x;
}

size_t OffsetAtX(const CharWidths& widths, std::string_view text, size_t start,
                 size_t end, int x) {
  end = std::min(end, text.size());
  int left = 0;
  for (size_t i = start; i < end; ++i) {
    int right = widths.Advance(left, text[i]);
    // With characters 8 pixels wide, x = 11 gives the second character, whose middle is 12, and x
    // = 12 already gives the third.
    if ((left + right) / 2 > x) return i;
    left = right;
  }
  return end;
}

}  // namespace lexora::editor

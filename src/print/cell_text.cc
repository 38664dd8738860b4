/*
 * Breaks text into lines and draws them in a rectangle, measuring everything in the font the
 * surface has at that moment, so the font must be set first and left alone until drawing is done.
 * WidthTo is the common ruler: WrapEnd finds a cut with it, LineWidth hands it out and
 * DrawCellText aligns by it. CellLines splits the text at its line ends and, when wrapping, cuts
 * each paragraph with WrapEnd; DrawCellText then draws what CellLines returns.
 */
#include "print/cell_text.h"

#include <algorithm>

namespace lexora::print {

namespace {

// At least 1 even when the tab width or the font's average width is 0, because the callers divide
// by it.
int TabStop(platform::PageSurface& surface, int tab_width) {
  return std::max(1, std::max(1, tab_width) * surface.AverageCharWidth());
}

// The width from the line's start to `end`, tabs taken to their stops.
int WidthTo(platform::PageSurface& surface, std::string_view line, int stop) {
  int x = 0;
  size_t start = 0;
  while (start <= line.size()) {
    size_t tab = line.find('\t', start);
    std::string_view piece = line.substr(start, tab == std::string_view::npos
                                                    ? std::string_view::npos
                                                    : tab - start);
    x += surface.TextWidth(piece);
    if (tab == std::string_view::npos) break;
    // With stops every 40, x = 39 goes to 40 but x = 40 goes to 80: a tab moves on even from a
    // stop.
    x = (x / stop + 1) * stop;
    start = tab + 1;
  }
  return x;
}

bool IsBreak(char c) { return c == ' ' || c == '-'; }

// Where the first line of `paragraph` that fits `width` ends: after the
// last break character that fits, else after as many characters as fit
// (at least one).
size_t WrapEnd(platform::PageSurface& surface, std::string_view paragraph,
               int width, int stop) {
  if (WidthTo(surface, paragraph, stop) <= width) return paragraph.size();
  // The longest prefix that fits, found by halving: widths grow with the
  // prefix.
  size_t low = 1, high = paragraph.size();
  while (low < high) {
    // Rounded up so that the search ends: with low 3 and high 4, a mid of 3 that fits would leave
    // both bounds as they are.
    size_t mid = (low + high + 1) / 2;
    if (WidthTo(surface, paragraph.substr(0, mid), stop) <= width) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  size_t fit = low;
  // A run of spaces at the break stays on the line it ends.
  if (fit < paragraph.size() && paragraph[fit] == ' ') {
    while (fit < paragraph.size() && paragraph[fit] == ' ') ++fit;
    return fit;
  }
  // In "ab cd-efgh" with 8 characters fitting, the search back stops at the hyphen and returns 6:
  // "ab cd-" is the line and "efgh" is left.
  for (size_t i = fit; i > 0; --i) {
    if (IsBreak(paragraph[i - 1])) return i;
  }
  return fit;
}

}  // namespace

int LineWidth(platform::PageSurface& surface, std::string_view line,
              int tab_width) {
  return WidthTo(surface, line, TabStop(surface, tab_width));
}

// The views point into `text`, which must outlive them. An empty text gives one empty line, unless
// max_lines is 0.
std::vector<std::string_view> CellLines(platform::PageSurface& surface,
                                        std::string_view text, int width,
                                        const TextSetting& setting,
                                        size_t max_lines) {
  std::vector<std::string_view> lines;
  int stop = TabStop(surface, setting.tab_width);
  size_t pos = 0;
  while (lines.size() < max_lines) {
    size_t end = text.find_first_of("\r\n", pos);
    std::string_view paragraph =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos
                                                       : end - pos);
    while (setting.wrap && !paragraph.empty() && lines.size() < max_lines) {
      size_t cut = WrapEnd(surface, paragraph, width, stop);
      // What is left fits on one line and is added below, like a paragraph that is not wrapped.
      if (cut >= paragraph.size()) break;
      lines.push_back(paragraph.substr(0, cut));
      paragraph.remove_prefix(cut);
    }
    if (lines.size() >= max_lines) break;
    lines.push_back(paragraph);
    if (end == std::string_view::npos) break;
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    // A line end at the very end starts no further line: "a\r\n" is one line, while "a\n\nb" is
    // three.
    if (pos >= text.size()) break;
  }
  return lines;
}

void DrawCellText(platform::PageSurface& surface,
                  const platform::PageRect& rect, std::string_view text,
                  const TextSetting& setting) {
  if (rect.width <= 0 || rect.height <= 0) return;
  int advance = std::max(1, surface.LineHeight() + surface.ExternalLeading());
  // Rounded up so that a line cut off by the lower edge is still drawn: height 50 with an advance
  // of 20 gives 3 lines, the last starting at 40.
  size_t room = static_cast<size_t>((rect.height + advance - 1) / advance);
  int stop = TabStop(surface, setting.tab_width);
  int y = rect.y;
  for (std::string_view line :
       CellLines(surface, text, rect.width, setting, room)) {
    int spare = rect.width - WidthTo(surface, line, stop);
    int x = rect.x;
    if (setting.align == Align::kCenter) x += spare / 2;
    if (setting.align == Align::kRight) x += spare;
    // Each piece between tabs is drawn at its stop.
    int offset = 0;
    size_t start = 0;
    while (start <= line.size()) {
      size_t tab = line.find('\t', start);
      std::string_view piece = line.substr(start, tab == std::string_view::npos
                                                      ? std::string_view::npos
                                                      : tab - start);
      if (!piece.empty()) surface.DrawText(x + offset, y, piece, rect);
      offset += surface.TextWidth(piece);
      if (tab == std::string_view::npos) break;
      // Must step exactly as WidthTo does, or the drawn line would not match the width it was
      // aligned by.
      offset = (offset / stop + 1) * stop;
      start = tab + 1;
    }
    y += advance;
  }
}

}  // namespace lexora::print

/*
 * Finds a pattern in a field's text and reads the start and range of a search out of its option
 * bits. FindText tries one offset after another; MatchAt says whether the pattern fits there and
 * where the fit ends, and the whole-word test then looks at both neighbours. Since spaces and
 * wildcards can take in line ends, a match may be longer or shorter than its pattern, which is why
 * the end is carried along with the start.
 */
#include "editor/find_text.h"

#include "editor/field_editor.h"
#include "shell/text.h"

namespace lexora::editor {
namespace {

constexpr char kHardSpace = static_cast<char>(0xA0);

bool IsSpace(char c) { return c == ' ' || c == kHardSpace; }

size_t SkipSoftEnds(std::string_view text, size_t i) {
  while (i < text.size() && text[i] == kSoftLineEnd) ++i;
  return i;
}

// The length of the line end at text[i]: 2 for CR LF, 1 for a CR or an LF
// alone, 0 for anything else.
size_t LineEndLength(std::string_view text, size_t i) {
  if (i >= text.size()) return 0;
  if (text[i] == '\r') {
    return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
  }
  return text[i] == '\n' ? 1 : 0;
}

// Where a match of `pattern` that starts at `start` ends, or none.
std::optional<size_t> MatchAt(std::string_view text, std::string_view pattern,
                              size_t start, uint16_t flags) {
  size_t i = start;
  for (char p : pattern) {
    if (IsSpace(p)) {
      // Soft ends are passed first, so a real space or line end behind them is taken too. With "a
      // b", a soft end followed by a space uses up both, while a soft end alone reaches the last
      // branch.
      size_t after_soft = SkipSoftEnds(text, i);
      if (after_soft < text.size() && IsSpace(text[after_soft])) {
        i = after_soft + 1;
      } else if (size_t n = LineEndLength(text, after_soft); n > 0) {
        i = after_soft + n;
      } else if (after_soft > i) {
        i = after_soft;  // the soft line end stands for the space
      } else {
        return std::nullopt;
      }
      continue;
    }
    // Skipping before each character rather than after it leaves a soft end behind the last letter
    // outside the match.
    i = SkipSoftEnds(text, i);
    if (i >= text.size()) return std::nullopt;
    if (p == '?' && (flags & kFindWildcard)) {
      size_t n = LineEndLength(text, i);
      i += n > 0 ? n : 1;
      continue;
    }
    char c = text[i];
    bool same = (flags & kFindMatchCase)
                    ? c == p
                    : shell::ToLower(c) == shell::ToLower(p);
    if (!same) return std::nullopt;
    ++i;
  }
  return i;
}

// Looks past soft ends, so a word broken by wrapping still counts as one word.
bool WordCharBefore(std::string_view text, size_t start) {
  while (start > 0 && text[start - 1] == kSoftLineEnd) --start;
  return start > 0 && shell::IsAlphaNumeric(text[start - 1]);
}

bool WordCharAfter(std::string_view text, size_t end) {
  end = SkipSoftEnds(text, end);
  return end < text.size() && shell::IsAlphaNumeric(text[end]);
}

}  // namespace

FindStart StartOf(uint16_t flags) {
  if (flags & kFindFromRecordStart) return FindStart::kRecordStart;
  if (flags & kFindFromFieldStart) return FindStart::kFieldStart;
  return FindStart::kCaret;
}

FindRange RangeOf(uint16_t flags) {
  if (flags & kFindFieldOnly) return FindRange::kField;
  if (flags & kFindThroughHitList) return FindRange::kHitList;
  return FindRange::kRecord;
}

std::optional<TextMatch> FindText(std::string_view text,
                                  std::string_view pattern, size_t from,
                                  uint16_t flags) {
  if (pattern.empty()) return std::nullopt;
  for (size_t start = from; start < text.size(); ++start) {
    // Without this, MatchAt would skip the soft end itself and the match would begin one byte
    // early.
    if (text[start] == kSoftLineEnd) continue;
    std::optional<size_t> end = MatchAt(text, pattern, start, flags);
    if (!end) continue;
    // A refused match doesn't end the search: "cat" in "concat cat" is refused at 3 and found at
    // 7.
    if ((flags & kFindWholeWord) &&
        (WordCharBefore(text, start) || WordCharAfter(text, *end))) {
      continue;
    }
    return TextMatch{start, *end};
  }
  return std::nullopt;
}

}  // namespace lexora::editor

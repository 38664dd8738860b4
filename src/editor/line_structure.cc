#include "editor/line_structure.h"

#include "editor/field_editor.h"

namespace lexora::editor {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// Counts the hard line ends of the run that starts at `*pos` (a CR) and
// moves `*pos` past it; soft line ends inside the run belong to it.
int TakeLineEndRun(std::string_view text, size_t* pos) {
  int count = 0;
  size_t i = *pos;
  while (i < text.size()) {
    if (text[i] == '\r') {
      ++count;
      ++i;
      if (i < text.size() && text[i] == '\n') ++i;
    } else if (text[i] == kSoftLineEnd) {
      ++i;
    } else {
      break;
    }
  }
  *pos = i;
  return count;
}

std::string JoinLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == kSoftLineEnd) {
      ++i;
    } else if (c == '\r') {
      int count = TakeLineEndRun(text, &i);
      if (count > 1) {
        // The line end before the first blank line goes; each blank line
        // leaves one line end.
        for (int n = 1; n < count; ++n) out += kLineEnd;
      } else {
        bool space_before = !out.empty() && IsSpaceOrTab(out.back());
        bool space_after = i < text.size() && IsSpaceOrTab(text[i]);
        if (!space_before && !space_after) out += ' ';
      }
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::string HardLines(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == kSoftLineEnd) {
      out += kLineEnd;
    } else if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += kLineEnd;
      out += kLineEnd;
    } else {
      out += c;
    }
  }
  return out;
}

std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == kSoftLineEnd) continue;
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string ConvertLineStructure(std::string_view text,
                                 LineConversion conversion) {
  switch (conversion) {
    case LineConversion::kJoinLines:
      return JoinLines(text);
    case LineConversion::kHardLines:
      return HardLines(text);
    case LineConversion::kOneLine:
      return OneLine(text);
  }
  return std::string(text);
}

}  // namespace lexora::editor

#include "editor/text_bytes.h"

#include <cstdint>

namespace lexora::editor {

bool IsEditorWhite(char c) {
  switch (static_cast<uint8_t>(c)) {
    case ' ':
    case '\t':
    case 0xA0:
    case '\r':
    case '\n':
    case kSoftLineEnd:
      return true;
    default:
      return false;
  }
}

std::string WithoutSoftLineEnds(std::string_view text) {
  // One copy, then the few soft line ends taken out: far quicker than
  // appending byte by byte for the long texts records hold.
  std::string out(text);
  // Most texts have none, and finding that is much quicker than erasing.
  if (out.find(kSoftLineEnd) != std::string::npos) {
    std::erase(out, kSoftLineEnd);
  }
  return out;
}

size_t StepRight(std::string_view text, size_t pos) {
  if (pos >= text.size()) return text.size();
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
    return pos + 2;
  }
  return pos + 1;
}

size_t StepLeft(std::string_view text, size_t pos) {
  if (pos == 0) return 0;
  pos = pos > text.size() ? text.size() : pos;
  if (pos >= 2 && text[pos - 1] == '\n' && text[pos - 2] == '\r') {
    return pos - 2;
  }
  return pos - 1;
}

size_t OffLineEndInside(std::string_view text, size_t pos) {
  if (pos > 0 && pos < text.size() && text[pos] == '\n' &&
      text[pos - 1] == '\r') {
    return pos - 1;
  }
  return pos;
}

size_t PreviousWordStart(std::string_view text, size_t pos) {
  pos = pos > text.size() ? text.size() : pos;
  while (pos > 0 && IsEditorWhite(text[pos - 1])) --pos;
  while (pos > 0 && !IsEditorWhite(text[pos - 1])) --pos;
  return pos;
}

size_t NextWordStart(std::string_view text, size_t pos) {
  while (pos < text.size() && !IsEditorWhite(text[pos])) ++pos;
  while (pos < text.size() && IsEditorWhite(text[pos])) ++pos;
  return pos;
}

}  // namespace lexora::editor

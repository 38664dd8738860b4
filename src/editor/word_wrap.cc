#include "editor/word_wrap.h"

#include "editor/text_bytes.h"

namespace lexora::editor {

namespace {

void Erase(std::string* text, size_t at, std::span<size_t* const> offsets,
           size_t* changed_end) {
  text->erase(at, 1);
  for (size_t* offset : offsets) {
    if (*offset > at) --*offset;
  }
  if (*changed_end > at) --*changed_end;
}

// A soft line end put at the caret's place sends the caret to the next
// line, where the word being typed now goes on.
void Insert(std::string* text, size_t at, std::span<size_t* const> offsets,
            size_t* changed_end) {
  text->insert(at, 1, kSoftLineEnd);
  for (size_t* offset : offsets) {
    if (*offset >= at) ++*offset;
  }
  if (*changed_end >= at) ++*changed_end;
}

bool IsBreak(const WrapRule& rule, char c) {
  return rule.breaks.find(c) != std::string_view::npos;
}

// Where the line that starts at `start` ends: the place for its soft
// line end (set *hard false), or its CR or the text's end (*hard true).
// Soft line ends inside it are passed over as if absent.
size_t FindLineEnd(const std::string& text, size_t start, const WrapRule& rule,
                   bool* hard) {
  int x = 0;
  size_t after_break = std::string::npos;
  bool content = false;
  for (size_t i = start; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      *hard = true;
      return i;
    }
    if (c == kSoftLineEnd) continue;
    if (IsBreak(rule, c)) {
      x = rule.widths->Advance(x, c);
      after_break = i + 1;
      content = true;
      continue;
    }
    int next = rule.widths->Advance(x, c);
    if (next > rule.room && content) {
      if (after_break != std::string::npos) {
        *hard = false;
        return after_break;
      }
      // A word wider than the line keeps its line, with the break
      // characters after it.
      size_t j = i;
      while (j < text.size() && text[j] != '\r' &&
             (text[j] == kSoftLineEnd || !IsBreak(rule, text[j]))) {
        ++j;
      }
      while (j < text.size() && text[j] != '\r' &&
             (text[j] == kSoftLineEnd || IsBreak(rule, text[j]))) {
        ++j;
      }
      *hard = j >= text.size() || text[j] == '\r';
      // An old soft end at the place is the one to keep.
      while (!*hard && j > i && text[j - 1] == kSoftLineEnd) --j;
      return j;
    }
    x = next;
    content = true;
  }
  *hard = true;
  return text.size();
}

}  // namespace

void WrapFrom(std::string* text, size_t from, size_t changed_end,
              const WrapRule& rule, std::span<size_t* const> offsets) {
  if (rule.breaks.empty() || rule.widths == nullptr) {
    RemoveSoftLineEnds(text, offsets);
    return;
  }
  size_t start = from;
  while (start < text->size()) {
    bool hard = false;
    size_t end = FindLineEnd(*text, start, rule, &hard);
    // A soft end already just before `end` belongs to the break run.
    size_t i = start;
    while (i < end) {
      if ((*text)[i] == kSoftLineEnd) {
        Erase(text, i, offsets, &changed_end);
        --end;
      } else {
        ++i;
      }
    }
    if (hard) {
      if (end >= text->size()) return;
      size_t next = StepRight(*text, end);
      if (end >= changed_end) return;
      start = next;
      continue;
    }
    if ((*text)[end] == kSoftLineEnd) {
      if (end >= changed_end) return;
    } else {
      Insert(text, end, offsets, &changed_end);
    }
    start = end + 1;
  }
}

void RemoveSoftLineEnds(std::string* text, std::span<size_t* const> offsets) {
  size_t ignored = 0;
  for (size_t i = text->size(); i-- > 0;) {
    if ((*text)[i] == kSoftLineEnd) Erase(text, i, offsets, &ignored);
  }
}

}  // namespace lexora::editor

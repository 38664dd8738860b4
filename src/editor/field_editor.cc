#include "editor/field_editor.h"

#include <algorithm>

#include "shell/text.h"

namespace lexora::editor {

namespace {

constexpr size_t kMaxFormatTemplate = 31;
constexpr size_t kMaxWordBreaks = 2;

// Words, for title case, are separated by the editor's white space.
bool IsWordGap(char c) {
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

}  // namespace

void FieldEditor::set_style(uint16_t style) {
  style_ = style;
  NotifyChanged();
}

void FieldEditor::SetReadOnly(bool read_only) {
  set_style(read_only ? style_ | kStyleReadOnly : style_ & ~kStyleReadOnly);
}

std::string FieldEditor::ForceCase(std::string_view text, size_t at) const {
  std::string out(text);
  if (style_ & kStyleUpperCase) {
    for (char& c : out) c = shell::ToUpper(c);
  } else if (style_ & kStyleLowerCase) {
    for (char& c : out) c = shell::ToLower(c);
  } else if (style_ & kStyleInitialCaps) {
    bool word_start = at == 0 || IsWordGap(text_[at - 1]);
    for (char& c : out) {
      if (IsWordGap(c)) {
        word_start = true;
      } else if (shell::IsAlpha(c)) {
        c = word_start ? shell::ToUpper(c) : shell::ToLower(c);
        word_start = false;
      } else {
        word_start = false;
      }
    }
  }
  return out;
}

void FieldEditor::SetText(std::string_view text) {
  text_ = ForceCase(text.substr(0, std::min(text.size(), limit_)), 0);
  anchor_ = caret_ = 0;
  NotifyChanged();
}

void FieldEditor::LoadText(std::string_view text) {
  text_ = ForceCase(text, 0);
  anchor_ = caret_ = 0;
  NotifyChanged();
}

std::string FieldEditor::Text() const {
  std::string out = text_;
  std::erase(out, kSoftLineEnd);
  return out;
}

size_t FieldEditor::LineCount() const {
  if (single_line()) return 1;
  size_t lines = 1;
  for (char c : text_) {
    if (c == '\r' || c == kSoftLineEnd) ++lines;
  }
  return lines;
}

void FieldEditor::SetLengthLimit(size_t limit) {
  limit_ = limit == 0 ? kDefaultLengthLimit : limit;
  if (text_.size() > limit_) {
    text_.resize(limit_);
    anchor_ = std::min(anchor_, limit_);
    caret_ = std::min(caret_, limit_);
    NotifyChanged();
  }
}

void FieldEditor::SetSelection(size_t anchor, size_t caret) {
  anchor_ = std::min(anchor, text_.size());
  caret_ = std::min(caret, text_.size());
  NotifyChanged();
}

std::string FieldEditor::SelectedText() const {
  std::string out;
  for (size_t i = selection_start(); i < selection_end(); ++i) {
    if (text_[i] != kSoftLineEnd) out += text_[i];
  }
  return out;
}

void FieldEditor::ExtendSelectionToWords(
    const std::array<bool, 256>& word_chars) {
  auto is_word = [&](size_t i) {
    return word_chars[static_cast<uint8_t>(text_[i])];
  };
  size_t start = selection_start();
  size_t end = selection_end();
  while (start > 0 && is_word(start - 1)) --start;
  while (end < text_.size() && is_word(end)) ++end;
  SetSelection(start, end);
}

bool FieldEditor::ReplaceSelection(std::string_view text) {
  if (read_only()) return false;
  size_t start = selection_start();
  size_t end = selection_end();
  size_t kept = text_.size() - (end - start);
  size_t room = limit_ > kept ? limit_ - kept : 0;
  std::string insert =
      ForceCase(text.substr(0, std::min(text.size(), room)), start);
  if (single_line()) {
    std::replace(insert.begin(), insert.end(), '\r', ' ');
    std::replace(insert.begin(), insert.end(), '\n', ' ');
  }
  if (insert.empty() && start == end) return false;
  text_.replace(start, end - start, insert);
  anchor_ = caret_ = start + insert.size();
  modified_ = true;
  NotifyChanged();
  return true;
}

void FieldEditor::ConvertLineStructure(LineConversion conversion) {
  text_ = editor::ConvertLineStructure(text_, conversion);
  anchor_ = caret_ = 0;
  modified_ = true;
  NotifyChanged();
}

void FieldEditor::SetFont(std::string face_name, int points) {
  font_name_ = std::move(face_name);
  font_points_ = points;
  NotifyChanged();
}

void FieldEditor::SetFormatTemplate(std::string_view format_template) {
  format_template_ = std::string(format_template.substr(
      0, std::min(format_template.size(), kMaxFormatTemplate)));
}

void FieldEditor::SetWordBreakCharacters(std::string_view chars) {
  word_breaks_ =
      std::string(chars.substr(0, std::min(chars.size(), kMaxWordBreaks)));
}

void FieldEditor::SetButtons(std::string_view full_text) {
  buttons_.clear();
  focused_button_ = -1;
  size_t pos = 0;
  while ((pos = full_text.find(kButtonStart, pos)) != std::string_view::npos) {
    // A button without its closing byte is not made.
    size_t end = full_text.find(kButtonEnd, pos + 1);
    if (end == std::string_view::npos) break;
    std::string_view inside = full_text.substr(pos + 1, end - pos - 1);
    EmbeddedButton button;
    size_t separator = inside.find(kButtonSeparator);
    std::string_view command = inside;
    if (separator != std::string_view::npos) {
      button.caption =
          std::string(inside.substr(0, std::min(separator, kMaxButtonCaption)));
      command = inside.substr(separator + 1);
    }
    for (char c : command) {
      if (c != kSoftLineEnd) button.command += c;
    }
    buttons_.push_back(std::move(button));
    pos = end;
  }
  NotifyChanged();
}

void FieldEditor::SetButtonValue(size_t index, std::optional<std::string> value,
                                 std::string caption) {
  if (index >= buttons_.size()) return;
  EmbeddedButton& button = buttons_[index];
  button.caption = value ? std::move(caption) : std::string();
  button.value = std::move(value);
  NotifyChanged();
}

void FieldEditor::FocusButton(int index) {
  if (index < 0 || static_cast<size_t>(index) >= buttons_.size()) index = -1;
  focused_button_ = index;
  if (index >= 0) has_focus_ = false;
  NotifyChanged();
}

}  // namespace lexora::editor

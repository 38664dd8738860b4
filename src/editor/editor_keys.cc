// Typing and the keys of a field editor.
#include <algorithm>

#include "editor/case_forcing.h"
#include "editor/display_lines.h"
#include "editor/field_editor.h"
#include "editor/format_template.h"

namespace lexora::editor {

// A caret past the end is brought back to the end. Without `extend` the anchor follows the caret,
// which ends any selection; with it the anchor stays and the selection runs from there.
void FieldEditor::MoveCaret(size_t caret, bool extend, EditorHost& host) {
  caret_ = OffLineEndInside(text_, std::min(caret, text_.size()));
  if (!extend) anchor_ = caret_;
  goal_x_ = -1;
  NotifyChanged();
  host.Request(EditorRequest::kKeepCaretVisible);
}

// `lines_before` is the count from before the first change. Only a different count asks for a new
// layout, and that request goes out ahead of the one for the caret.
void FieldEditor::AfterEdit(size_t lines_before, EditorHost& host) {
  if (LineCount() != lines_before) host.Request(EditorRequest::kLayOutAgain);
  host.Request(EditorRequest::kKeepCaretVisible);
}

void FieldEditor::DeleteRange(size_t start, size_t end, EditorHost& host) {
  // An empty or reversed range makes no edit and sends the host no request.
  if (start >= end) return;
  size_t lines_before = LineCount();
  Edit(start, end, "");
  AfterEdit(lines_before, host);
}

// In read-only text Tab moves between the buttons, and Enter or Space presses one; other
// characters are ignored.
void FieldEditor::TypeReadOnly(char c, bool shift, EditorHost& host) {
  const int count = static_cast<int>(buttons_.size());
  if (c == '\t') {
    if (count == 0) return;
    // With no button focused, Tab takes the first and Shift+Tab the last. Adding `count` keeps the
    // remainder from going negative: of three buttons, Shift+Tab on button 0 gives (0 - 1 + 3) % 3
    // = 2.
    int next = focused_button_ < 0
                   ? (shift ? count - 1 : 0)
                   : (focused_button_ + (shift ? -1 : 1) + count) % count;
    FocusButton(next);
    return;
  }
  if (c != '\r' && c != ' ') return;
  // The focused button comes before the one at the caret. The check below also covers the case
  // where neither exists.
  int button = focused_button_ >= 0 ? focused_button_ : ButtonAtCaret();
  if (button >= 0 && button < count) {
    host.RunCommand(buttons_[button].command);
  }
}

void FieldEditor::Type(char c, bool shift, EditorHost& host) {
  if (read_only()) {
    TypeReadOnly(c, shift, host);
    return;
  }
  if (c == '\r' && single_line()) {
    host.Request(EditorRequest::kNextField);
    return;
  }
  // Taken before the selection goes, so that AfterEdit sees the effect of both edits together.
  size_t lines_before = LineCount();
  size_t start = selection_start();
  size_t end = selection_end();
  if (start != end) {
    // The selection is removed first, so the template and the room check work on the text without
    // it, and the edit below is a pure insertion at `start`.
    Edit(start, end, "");
    end = start;
  }
  std::string piece;
  if (c == '\r') {
    // Enter counts as two characters against the limit; with room for one, neither goes in.
    piece = "\r\n";
  } else if (!format_template_.empty()) {
    std::optional<std::string> taken =
        ApplyTemplate(format_template_, start, c);
    if (!taken) {
      host.Beep(platform::Beep::kExclamation);
      // The selection may already be gone although the character was refused, so the host must
      // still hear of the edit.
      AfterEdit(lines_before, host);
      return;
    }
    piece = std::move(*taken);
  } else {
    piece = Insertable(std::string_view(&c, 1), start);
  }
  // At the length limit the character is dropped without a word.
  if (piece.size() <= RoomFor(start, end)) Edit(start, end, piece);
  AfterEdit(lines_before, host);
}

// A selection is deleted whole, whatever `count` is. Otherwise the sign picks the key: -3 acts as
// three Backspaces, 2 as two Deletes, and 0 does nothing.
void FieldEditor::Clear(int count, EditorHost& host) {
  if (read_only()) return;
  if (has_selection()) {
    DeleteRange(selection_start(), selection_end(), host);
    return;
  }
  Key key = count < 0 ? Key::kBackspace : Key::kDelete;
  for (int n = std::abs(count); n > 0; --n) KeyDown(key, KeyMods{}, host);
}

// Moves inside the text go through MoveCaret, while moves out of it become requests to the host.
// Only Backspace and Delete change text, so only they check for read-only.
void FieldEditor::KeyDown(Key key, KeyMods mods, EditorHost& host) {
  const bool one = single_line();
  switch (key) {
    case Key::kLeft:
      if (mods.ctrl) {
        MoveCaret(PreviousWordStart(text_, caret_), mods.shift, host);
      } else if (caret_ == 0) {
        // At the very start Left leaves the field, even with Shift held.
        host.Request(EditorRequest::kPreviousField);
      } else {
        MoveCaret(StepLeft(text_, caret_), mods.shift, host);
      }
      return;
    case Key::kRight:
      if (mods.ctrl) {
        MoveCaret(NextWordStart(text_, caret_), mods.shift, host);
      } else if (caret_ >= text_.size()) {
        host.Request(EditorRequest::kNextField);
      } else {
        MoveCaret(StepRight(text_, caret_), mods.shift, host);
      }
      return;
    case Key::kUp:
    case Key::kDown: {
      const bool up = key == Key::kUp;
      size_t line = CaretLine();
      std::vector<size_t> starts = DisplayLineStarts();
      if (mods.ctrl || (up ? line == 0 : line + 1 >= starts.size())) {
        host.Request(up ? EditorRequest::kPreviousField
                        : EditorRequest::kNextField);
        return;
      }
      // The caret keeps its pixel position rather than its character count, since widths differ.
      // On a shorter target line it stops at that line's end.
      int x = WidthBetween(widths_, text_, starts[line], caret_);
      size_t target = starts[up ? line - 1 : line + 1];
      MoveCaret(
          OffsetAtX(widths_, text_, target, LineEndOf(text_, target, one), x),
          mods.shift, host);
      return;
    }
    case Key::kHome:
      MoveCaret(mods.ctrl ? 0 : LineStartOf(text_, caret_, one), mods.shift,
                host);
      return;
    case Key::kEnd:
      MoveCaret(mods.ctrl
                    ? text_.size()
                    : LineEndOf(text_, LineStartOf(text_, caret_, one), one),
                mods.shift, host);
      return;
    case Key::kPageUp:
      if (mods.ctrl) {
        host.Request(EditorRequest::kFirstField);
        // Scrolling is asked for after the change of field, so it has the last word on the
        // position.
        host.Request(EditorRequest::kScrollToTop);
      } else {
        host.Request(EditorRequest::kPageUp);
      }
      return;
    case Key::kPageDown:
      if (mods.ctrl) {
        host.Request(EditorRequest::kLastField);
        host.Request(EditorRequest::kScrollToBottom);
      } else {
        host.Request(EditorRequest::kPageDown);
      }
      return;
    case Key::kBackspace: {
      if (read_only()) return;
      if (has_selection()) {
        DeleteRange(selection_start(), selection_end(), host);
      } else if (mods.ctrl) {
        // Ctrl+Backspace deletes only a selection; without one it just beeps.
        host.Beep(platform::Beep::kDefault);
      } else {
        // The character before a soft line end is the one the eye sees.
        size_t at = caret_;
        while (at > 0 && text_[at - 1] == kSoftLineEnd) --at;
        DeleteRange(StepLeft(text_, at), at, host);
      }
      return;
    }
    case Key::kDelete: {
      if (read_only()) return;
      if (has_selection()) {
        DeleteRange(selection_start(), selection_end(), host);
      } else if (mods.ctrl) {
        // Deletes up to the word start that Ctrl+Right steps to.
        DeleteRange(caret_, NextWordStart(text_, caret_), host);
      } else {
        // Soft line ends at the caret are passed over, since they have no width: Delete in front
        // of one removes the visible character after it, not the break.
        size_t at = caret_;
        while (at < text_.size() && text_[at] == kSoftLineEnd) ++at;
        DeleteRange(at, StepRight(text_, at), host);
      }
      return;
    }
  }
}

}  // namespace lexora::editor

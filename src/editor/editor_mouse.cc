// The mouse in a field editor.
#include <algorithm>

#include "editor/display_lines.h"
#include "editor/field_editor.h"

namespace lexora::editor {

// A point outside the text still gives an offset: y below the last line takes the last line, y
// above the first takes the first. With a line height of 16, y = 40 gives 40 / 16 = 2, the third
// line.
size_t FieldEditor::OffsetAt(int x, int y) const {
  std::vector<size_t> starts = DisplayLineStarts();
  int height = std::max(1, line_height());
  // A negative y is caught before the cast: -40 / 16 is -2, which as a size_t would be huge and be
  // clamped to the last line.
  size_t line = y < 0 ? 0 : static_cast<size_t>(y / height);
  line = std::min(line, starts.size() - 1);
  size_t start = starts[line];
  return OffsetAtX(widths_, text_, start,
                   LineEndOf(text_, start, single_line()), x - kTextLeft);
}

void FieldEditor::MouseDown(int x, int y, bool shift, EditorHost& host) {
  host.Request(EditorRequest::kTakeFocus);
  dragging_ = true;
  MoveCaret(OffsetAt(x, y), shift, host);
}

void FieldEditor::MouseMove(int x, int y, EditorHost& host) {
  if (dragging_) MoveCaret(OffsetAt(x, y), true, host);
}

void FieldEditor::MouseUp() { dragging_ = false; }

void FieldEditor::DoubleClick(int x, int y, EditorHost& host) {
  host.Request(EditorRequest::kTakeFocus);
  if (style_ & kStyleVocabulary) {
    host.Request(EditorRequest::kOpenVocabulary);
  } else if (style_ & kStylePickList) {
    host.Request(EditorRequest::kOpenPickList);
  } else {
    // Set directly, because SelectWordAroundCaret starts from caret_ and then sets both ends and
    // notifies.
    caret_ = OffsetAt(x, y);
    SelectWordAroundCaret();
  }
}

void FieldEditor::OtherButtonDown(int x, int y, bool right, EditorHost& host) {
  host.Request(EditorRequest::kTakeFocus);
  // An existing selection is kept, so that the request below finds it still in place.
  if (!has_selection()) MoveCaret(OffsetAt(x, y), false, host);
  host.Request(right ? EditorRequest::kRightMouse
                     : EditorRequest::kMiddleMouse);
}

}  // namespace lexora::editor

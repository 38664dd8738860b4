/*
 * Moves the input focus between the editors of the current record and keeps the caret in view. The
 * focus functions here all end in FocusField, which sets the record's current_field and the view's
 * focused_editor. Moves to a neighbour follow the prev_shown and next_shown links, and scrolling
 * to the caret reads editor_rects, so the fields must have been laid out first. InsertIntoField
 * closes the circle by asking for a new layout when the text grows or shrinks by lines.
 */
#include "records/record_view_focus.h"

#include <algorithm>

#include "engine/database_state.h"
#include "records/record_view_layout.h"
#include "records/record_view_lines.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::records {

namespace {

// The sign is tested before the cast because -1 stands for no field, both in the display-order
// links and in focused_editor, and would become a huge size_t.
bool IsField(const engine::DatabaseState& db, int index) {
  return index >= 0 &&
         static_cast<size_t>(index) < db.current_record.fields.size();
}

// A database without a window counts as minimised only when the frame is.
bool Minimized(shell::AppState& app, const engine::DatabaseState& db) {
  if (app.frame.frame_show_state == shell::ShowState::kMinimized) return true;
  shell::DatabaseWindow* window = app.frame.Find(db.window);
  return window != nullptr &&
         window->show_state == shell::ShowState::kMinimized;
}

void FocusWithCaret(shell::AppState& app, engine::DatabaseState& db, int index,
                    size_t caret) {
  // At either end of the display order the link passed in is -1. FocusField would ignore it, but
  // the indexing below would not.
  if (!IsField(db, index)) return;
  FocusField(app, db, index);
  db.current_record.fields[index].editor->SetSelection(caret, caret);
}

}  // namespace

void FocusField(shell::AppState& app, engine::DatabaseState& db, int index) {
  if (!IsField(db, index)) return;
  db.current_record.current_field = index;
  // On this path focused_editor keeps its old value, so it can differ from current_field
  // afterwards.
  if (Minimized(app, db)) return;
  std::vector<FieldSlot>& fields = db.current_record.fields;
  int before = db.record_view.focused_editor;
  // An editor that already has the focus is not told to lose it, and an index outside the record's
  // fields is passed over.
  if (before != index && IsField(db, before)) {
    fields[before].editor->SetFocus(false);
  }
  db.record_view.focused_editor = index;
  fields[index].editor->SetFocus(true);
  if (db.record_view.observer != nullptr) {
    db.record_view.observer->ModelChanged();
  }
}

void FocusFieldButton(shell::AppState& app, engine::DatabaseState& db,
                      int index, int button) {
  if (!IsField(db, index)) return;
  FocusField(app, db, index);
  // This comes after FocusField because that call gives the focus to the editor as a whole, and
  // the button then takes it from the text.
  db.current_record.fields[index].editor->FocusButton(button);
}

void FocusFirstField(shell::AppState& app, engine::DatabaseState& db) {
  const std::vector<FieldSlot>& fields = db.current_record.fields;
  if (fields.empty()) return;
  auto first =
      std::find_if(fields.begin(), fields.end(),
                   [](const FieldSlot& f) { return f.prev_shown < 0; });
  int index =
      first != fields.end() ? static_cast<int>(first - fields.begin()) : 0;
  FocusWithCaret(app, db, index, 0);
}

void FocusLastField(shell::AppState& app, engine::DatabaseState& db) {
  const std::vector<FieldSlot>& fields = db.current_record.fields;
  if (fields.empty()) return;
  auto last = std::find_if(fields.rbegin(), fields.rend(),
                           [](const FieldSlot& f) { return f.next_shown < 0; });
  // Converts a reverse iterator to an index: with 5 fields and the match in slot 3, rend - last is
  // 4, and 4 - 1 gives 3.
  int index = last != fields.rend() ? static_cast<int>(fields.rend() - last) - 1
                                    : static_cast<int>(fields.size()) - 1;
  FocusWithCaret(app, db, index, kEndOfText);
}

void FocusPreviousField(shell::AppState& app, engine::DatabaseState& db) {
  int current = db.current_record.current_field;
  if (!IsField(db, current)) return;
  FocusWithCaret(app, db, db.current_record.fields[current].prev_shown,
                 kEndOfText);
}

void FocusNextField(shell::AppState& app, engine::DatabaseState& db) {
  int current = db.current_record.current_field;
  if (!IsField(db, current)) return;
  FocusWithCaret(app, db, db.current_record.fields[current].next_shown, 0);
}

void KeepCaretVisible(shell::AppState& app, engine::DatabaseState& db) {
  int current = db.current_record.current_field;
  shell::Viewport* viewport = ViewportOf(app, db);
  // The rectangles are checked separately from the fields because only a layout fills them, so
  // there may be fewer of them than fields.
  if (!IsField(db, current) || viewport == nullptr ||
      static_cast<size_t>(current) >= db.record_view.editor_rects.size()) {
    return;
  }
  const FieldSlot& slot = db.current_record.fields[current];
  const shell::Rect& rect = db.record_view.editor_rects[current];
  const editor::FieldEditor& editor = *slot.editor;
  size_t line = editor.CaretLine();
  int line_height = editor.line_height();
  int caret_x =
      rect.x + editor::kTextLeft + editor.WidthToOffset(editor.caret());
  int caret_y = rect.y + static_cast<int>(line) * line_height;
  int old_x = viewport->position(shell::ScrollBar::kHorizontal);
  int old_y = viewport->position(shell::ScrollBar::kVertical);
  viewport->KeepCaretVisible(caret_x, caret_y, line_height);
  // The observer hears of it only when a scroll position really moved, so a caret already in sight
  // causes no notification.
  if ((viewport->position(shell::ScrollBar::kHorizontal) != old_x ||
       viewport->position(shell::ScrollBar::kVertical) != old_y) &&
      db.record_view.observer != nullptr) {
    db.record_view.observer->ModelChanged();
  }
}

bool InsertIntoField(shell::AppState& app, engine::DatabaseState& db, int index,
                     std::string_view text) {
  if (!IsField(db, index)) return false;
  FieldSlot& slot = db.current_record.fields[index];
  // Taken before the replacement, as a different line count changes this editor's height and so
  // the place of the editors stacked below it.
  size_t lines_before = slot.editor->LineCount();
  // The editor tells its own view to repaint.
  if (!slot.editor->ReplaceSelection(text)) return false;
  if (slot.editor->LineCount() != lines_before) LayOutFields(app, db);
  return true;
}

}  // namespace lexora::records

/*
 * Works out where each field's editor stands in the field area and how far the area scrolls.
 * LayOutFields first offers the work to the apply_record_layout hook; if that declines, one pass
 * over the fields sets the display-order links, measures each editor and fills editor_rects. The
 * summed height then goes to the viewport and field_area, and the observer is told last, when all
 * of these agree.
 */
#include "records/record_view_layout.h"

#include <algorithm>

#include "engine/database_state.h"
#include "records/field_def.h"
#include "records/record_view_lines.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::records {

namespace {

constexpr uint32_t kViewHideEmptyFields = 0x0800;

bool IsWrapped(const FieldSlot& slot) {
  return TypeCharacter(slot.type()) == 'W';
}

// The width of a field that neither wraps nor shows a picture: room for
// its most characters, when its type limits them.
int UnwrappedWidth(platform::FontMetrics& metrics,
                   const platform::FontSpec& font, const FieldSlot& slot) {
  int limit = slot.def.max_chars;
  if (limit == 0 || limit >= kNoCharLimit) return kMaxFieldWidth;
  // Computed in 64 bits so that a large limit cannot overflow before the cap. With characters 10
  // pixels wide, a limit of 20 gives 200 + 6 = 206, while 1000 gives 10006 and is cut to 8000.
  int64_t width = static_cast<int64_t>(metrics.MaxCharWidth(font)) * limit +
                  2 * kEditorInset;
  return static_cast<int>(std::min<int64_t>(width, kMaxFieldWidth));
}

}  // namespace

shell::Viewport* ViewportOf(shell::AppState& app,
                            const engine::DatabaseState& db) {
  shell::DatabaseWindow* window = app.frame.Find(db.window);
  return window != nullptr ? &window->viewport() : nullptr;
}

// The index is not checked, so it must name a field of the current record.
bool IsExcludedField(const shell::AppState& app,
                     const engine::DatabaseState& db, int index) {
  const FieldSlot& slot = db.current_record.fields[index];
  if ((app.settings.view_flags & kViewHideEmptyFields) &&
      slot.editor->length() == 0) {
    return true;
  }
  return (slot.def.attributes & kAttrHidden) &&
         !(db.state_flags & engine::kStateSourceView);
}

void LayOutFields(shell::AppState& app, engine::DatabaseState& db) {
  std::vector<FieldSlot>& fields = db.current_record.fields;
  RecordViewState& view = db.record_view;
  // When the hook returns true, nothing below runs, and the links, rectangles and by_layout stay
  // as the hook left them.
  if (app.apply_record_layout != nullptr && app.apply_record_layout(app, db)) {
    return;
  }
  view.by_layout = false;
  if (fields.empty()) return;
  shell::Viewport* viewport = ViewportOf(app, db);
  const int column = db.header.field_bar_width;
  const int client_width =
      viewport != nullptr ? viewport->client_size().width : 0;
  // Never negative: a column of 120 pixels in a client area of 100 gives 0, as does a database
  // without a window.
  const int wrap_width = std::max(0, client_width - column);
  platform::FontMetrics& metrics = Metrics(app);

  const int count = static_cast<int>(fields.size());
  view.editor_rects.assign(fields.size(), shell::Rect{});
  int y = kFieldGap;
  int height = kFieldGap;
  for (int i = 0; i < count; ++i) {
    FieldSlot& slot = fields[i];
    slot.prev_shown = i - 1;
    slot.next_shown = i + 1 < count ? i + 1 : -1;
    int w = 0;
    int h = 0;
    bool excluded = IsExcludedField(app, db, i);
    if (!excluded) {
      platform::FontSpec font = EditorFont(app, slot);
      // The measures must be set before the wrap width and the line count are used, since wrapping
      // depends on the font.
      MeasureEditor(app, slot);
      if (IsWrapped(slot)) slot.editor->SetWrapWidth(wrap_width);
      if (slot.picture) {
        w = slot.picture->width;
        h = slot.picture->height;
      } else {
        int lines = static_cast<int>(slot.editor->LineCount());
        h = slot.editor->line_height() * lines;
        w = IsWrapped(slot) ? wrap_width : UnwrappedWidth(metrics, font, slot);
      }
      height += h + kFieldGap;
    }
    view.editor_rects[i] = shell::Rect{column, y, w, h};
    // An excluded field takes neither height nor gap. Heights of 16, excluded and 32 give tops of
    // 4, 24 and 24, and a total height of 4 + 20 + 36 = 60.
    if (h != 0) y += h + kFieldGap;
  }

  if (viewport != nullptr) viewport->SetVerticalExtent(height);
  // An unwrapped text field at the 8000 pixel cap ends 4 pixels short of the area's right edge.
  view.field_area = shell::Size{column + kFieldAreaExtra, height};
  if (view.observer != nullptr) view.observer->ModelChanged();
}

void ResetScrolling(shell::AppState& app, engine::DatabaseState& db) {
  shell::Viewport* viewport = ViewportOf(app, db);
  if (viewport != nullptr) viewport->ShowRecord(app.settings.view_flags);
  if (db.record_view.observer != nullptr) {
    db.record_view.observer->ModelChanged();
  }
}

}  // namespace lexora::records

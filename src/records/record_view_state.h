#ifndef LEXORA_RECORDS_RECORD_VIEW_STATE_H_
#define LEXORA_RECORDS_RECORD_VIEW_STATE_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/model.h"
#include "shell/windows/geometry.h"

namespace lexora::records {

// The field-name column's divider is this many pixels wide, at the column's
// right edge; the column is never wider than a header byte holds.
inline constexpr int kDividerWidth = 4;
inline constexpr int kMaxFieldBarWidth = 255;
// Every editor's area reaches this far to the right of the column.
inline constexpr int kFieldAreaExtra = 8004;
inline constexpr int kMaxFieldWidth = 8000;
// Gaps between stacked editors and above the first one.
inline constexpr int kFieldGap = 4;

enum class ViewCursor { kArrow, kColumnResize };

// The field area of a database window: where its editors are, its size,
// and the divider drag in progress.
// The column width itself is the database header's Field Bar Width.
struct RecordViewState {
  // The place of each field's editor in field-area pixels, by field index;
  // an excluded field has zero width and height.
  std::vector<shell::Rect> editor_rects;
  // Its place in the viewport is always minus the scroll positions.
  shell::Size field_area;
  // A screen layout placed the editors: it draws and handles the field
  // area, and the field-name column is not shown.
  bool by_layout = false;
  // The field whose editor holds the input focus, or -1.
  int focused_editor = -1;

  // While the divider is dragged: the mouse is captured and confined to
  // this rectangle of the field area.
  bool capturing = false;
  std::optional<shell::Rect> confinement;
  ViewCursor cursor = ViewCursor::kArrow;

  // The view of the field area: told to repaint and place its editors
  // again after every layout.
  platform::ModelObserver* observer = nullptr;
};

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_VIEW_STATE_H_

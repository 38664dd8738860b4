/*
 * Runs the column of field names left of the record's editors: its width, its mouse handling and
 * its painting. The width lives in db.header.field_bar_width, and 0 means no column, so nothing is
 * drawn and presses are ignored. A press on the divider sets view.capturing, moves then change the
 * width, and the release ends the capture and calls LayOutFields. Hit testing and painting both
 * read editor_rects by field index, so they follow the rectangles of the last layout.
 */
#include "records/record_view_column.h"

#include <algorithm>
#include <climits>

#include "engine/database_state.h"
#include "records/record_view_focus.h"
#include "records/record_view_layout.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::records {

namespace {

// The field whose editor spans `y`, the first in stored order; -1 when
// none. A field left out of the display has no height and is never hit.
int FieldAt(const engine::DatabaseState& db, int y) {
  // Rectangles and fields are paired by index, so only indexes that both lists have are looked at.
  const std::vector<shell::Rect>& rects = db.record_view.editor_rects;
  size_t count = std::min(rects.size(), db.current_record.fields.size());
  for (size_t i = 0; i < count; ++i) {
    const shell::Rect& r = rects[i];
    if (r.width == 0 || r.height == 0) continue;
    if (r.y <= y && y <= r.bottom()) return static_cast<int>(i);
  }
  return -1;
}

void AddLine(std::vector<DrawOp>& ops, ButtonColor color, int left, int top,
             int right, int bottom) {
  ops.push_back(DrawOp{.kind = DrawOp::Kind::kLine,
                       .color = color,
                       .left = left,
                       .top = top,
                       .right = right,
                       .bottom = bottom,
                       .text = {}});
}

// Shadow on the top and left with highlight on the bottom and right makes the area look pressed
// in. The right edge sits one lower than the left: with top 10 and bottom 30 it runs from 11 to
// 31.
void AddSunkenFrame(std::vector<DrawOp>& ops, int left, int top, int right,
                    int bottom) {
  AddLine(ops, ButtonColor::kShadow, left, top, right, top);
  AddLine(ops, ButtonColor::kShadow, left, top, left, bottom);
  AddLine(ops, ButtonColor::kHighlight, left, bottom, right, bottom);
  AddLine(ops, ButtonColor::kHighlight, right, top + 1, right, bottom + 1);
}

}  // namespace

int FieldBarWidth(const engine::DatabaseState& db) {
  return db.header.field_bar_width;
}

void SetFieldBarWidth(engine::DatabaseState& db, int width) {
  // The clamp comes before the narrowing, since a bare cast of 300 to uint8_t would give 44; a
  // negative width becomes 0, which hides the column.
  db.header.field_bar_width =
      static_cast<uint8_t>(std::clamp(width, 0, kMaxFieldBarWidth));
}

void FieldAreaMouseDown(shell::AppState& app, engine::DatabaseState& db, int x,
                        int y, bool double_click) {
  const int column = FieldBarWidth(db);
  // A screen layout handles the mouse in the field area itself.
  if (column == 0 || db.record_view.by_layout) return;
  RecordViewState& view = db.record_view;
  // Names take x below column - kDividerWidth, and the divider takes the rest up to column - 1;
  // further right a press does nothing here. A double click on the divider starts no drag.
  if (x < column - kDividerWidth) {
    int index = FieldAt(db, y);
    if (index < 0) return;
    FocusField(app, db, index);
    db.current_record.fields[index].editor->SetSelection(0, kEndOfText);
  } else if (x < column && !double_click) {
    view.capturing = true;
    view.cursor = ViewCursor::kColumnResize;
    view.confinement =
        shell::Rect{0, 0, std::min(view.field_area.width, kMaxFieldBarWidth),
                    view.field_area.height};
  }
}

void FieldAreaMouseMove(shell::AppState&, engine::DatabaseState& db, int x) {
  RecordViewState& view = db.record_view;
  if (!view.capturing) {
    view.cursor = ViewCursor::kArrow;
    return;
  }
  // The editors follow when the button is released.
  if (x >= 0) SetFieldBarWidth(db, x);
}

void FieldAreaMouseUp(shell::AppState& app, engine::DatabaseState& db) {
  RecordViewState& view = db.record_view;
  // A release without a drag returns here, so it costs no new layout.
  if (!view.capturing) return;
  view.capturing = false;
  view.confinement.reset();
  view.cursor = ViewCursor::kArrow;
  LayOutFields(app, db);
}

std::vector<DrawOp> PaintFieldNameColumn(const shell::AppState& app,
                                         const engine::DatabaseState& db) {
  std::vector<DrawOp> ops;
  const shell::DatabaseWindow* window = app.frame.Find(db.window);
  if ((window != nullptr && window->closing()) || db.abandoned()) return ops;
  if (db.record_view.by_layout) return ops;
  const std::vector<FieldSlot>& fields = db.current_record.fields;
  const std::vector<shell::Rect>& rects = db.record_view.editor_rects;
  if (fields.empty()) return ops;
  const int column = FieldBarWidth(db);
  // These start crossed, so top <= bottom holds further down only if at least one field is
  // visible. Editors with tops 10 and 32 and bottoms 30 and 50 give an outer frame from 9 to 50.
  int top = INT_MAX;
  int bottom = INT_MIN;
  size_t count = std::min(rects.size(), fields.size());
  for (size_t i = 0; i < count; ++i) {
    const shell::Rect& r = rects[i];
    if (r.width == 0 || r.height == 0) continue;
    top = std::min(top, r.y);
    bottom = std::max(bottom, r.bottom());
    if (column == 0) continue;
    AddSunkenFrame(ops, r.x - 1, r.y - 1, r.right(), r.bottom());
    ops.push_back(DrawOp{.kind = DrawOp::Kind::kText,
                         .color = ButtonColor::kText,
                         .left = 3,
                         .top = r.y - 1,
                         .right = column - kDividerWidth,
                         .bottom = r.bottom(),
                         .text = fields[i].def.name});
  }
  if (column != 0 && top <= bottom) {
    AddSunkenFrame(ops, 2, top - 1, column - kDividerWidth, bottom);
  }
  return ops;
}

}  // namespace lexora::records

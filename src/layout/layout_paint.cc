/*
 * Turns the record layout in effect into drawing steps and buttons for the view, and answers
 * presses on those buttons. The three entry points each start from AppliedRecordLayout and do
 * nothing when it gives null. A button is known by its index in the record's items: LayoutButtons
 * hands the index out, and PressLayoutButton takes it back and checks it against the layout in
 * effect at that moment. Both painting and pressing behave differently while LayoutEditing holds.
 */
#include "layout/layout_paint.h"

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "layout/apply_layout.h"
#include "layout/layout_editor.h"
#include "layout/layout_pictures.h"
#include "records/current_record.h"
#include "shell/app_state.h"

namespace lexora::layout {

namespace {

shell::Rect RectOf(const LayoutItem& item) {
  return shell::Rect{item.x, item.y, item.width, item.height};
}

// Where a field item's border goes: around its field's editor, which
// AutoSize may have sized otherwise; none when the record lacks the field
// or it is hidden.
std::optional<shell::Rect> FieldRect(const engine::DatabaseState& db,
                                     const LayoutItem& item) {
  int index =
      records::FindField(db.current_record, item.field_id, item.occurrence);
  const auto& rects = db.record_view.editor_rects;
  // The editor rectangles are a list apart from the record's fields, so the index is checked
  // against this list's own length.
  if (index < 0 || static_cast<size_t>(index) >= rects.size()) {
    return std::nullopt;
  }
  const shell::Rect& rect = rects[index];
  // Only a rectangle with both sides zero counts as hidden; one zero side alone still gives a
  // border.
  if (rect.width == 0 && rect.height == 0) return std::nullopt;
  return rect;
}

}  // namespace

std::vector<LayoutDrawOp> PaintLayout(const shell::AppState& app,
                                      const engine::DatabaseState& db) {
  std::vector<LayoutDrawOp> ops;
  const RecordLayout* record = AppliedRecordLayout(db);
  if (record == nullptr) return ops;
  const std::vector<LayoutItem>& items = record->items;
  // Borders are gathered apart and appended after the loop, so that no item's fill or picture
  // covers another item's border.
  std::vector<LayoutDrawOp> borders;
  // Later steps paint over earlier ones: items 0, 1, 2 are drawn as 2, 1, 0, which leaves item 0
  // on top.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const LayoutItem& item = *it;
    LayoutDrawOp op;
    op.rect = RectOf(item);
    op.color = item.color;
    switch (item.kind) {
      case ItemKind::kText:
        op.kind = LayoutDrawOp::Kind::kText;
        op.text = item.text;
        op.font = item.font;
        op.alignment = item.alignment;
        ops.push_back(op);
        break;
      case ItemKind::kFrame:
        op.kind = LayoutDrawOp::Kind::kFrame;
        ops.push_back(op);
        break;
      case ItemKind::kRectangle:
        op.kind = LayoutDrawOp::Kind::kFill;
        ops.push_back(op);
        break;
      case ItemKind::kBitmap:
      case ItemKind::kMetafile:
      case ItemKind::kImaging:
        op.kind = LayoutDrawOp::Kind::kPicture;
        op.picture = ItemPicture(*db.layout, item);
        // The step holds a bare pointer to a picture the layout owns, so the list must not be used
        // after the layout drops that picture. Without a decoded picture the step is left out, but
        // the border below is still added.
        if (op.picture != nullptr) ops.push_back(op);
        break;
      case ItemKind::kField:
      case ItemKind::kButton:
        // Windows of their own, drawn by their views.
        break;
    }
    if (item.border()) {
      // A field without a visible editor gets no border, while the other kinds, buttons among
      // them, use the rectangle stored in the item.
      std::optional<shell::Rect> place = item.kind == ItemKind::kField
                                             ? FieldRect(db, item)
                                             : std::optional(RectOf(item));
      if (place) {
        LayoutDrawOp border;
        border.kind = LayoutDrawOp::Kind::kBorder;
        border.rect = *place;
        borders.push_back(border);
      }
    }
  }
  ops.insert(ops.end(), borders.begin(), borders.end());
  if (LayoutEditing(db)) {
    int grid = SnapGrid(app, db);
    if (grid > 0) {
      LayoutDrawOp dots;
      dots.kind = LayoutDrawOp::Kind::kGrid;
      dots.rect = shell::Rect{0, 0, db.record_view.field_area.width,
                              db.record_view.field_area.height};
      dots.grid = grid;
      ops.push_back(dots);
    }
    // The mark goes by the item's stored rectangle even for a field, whose border may lie
    // elsewhere around its editor.
    if (const LayoutItem* current = CurrentItem(db)) {
      LayoutDrawOp mark;
      mark.kind = LayoutDrawOp::Kind::kMark;
      mark.rect = RectOf(*current);
      ops.push_back(mark);
    }
  }
  return ops;
}

std::vector<LayoutButton> LayoutButtons(const engine::DatabaseState& db) {
  std::vector<LayoutButton> buttons;
  const RecordLayout* record = AppliedRecordLayout(db);
  if (record == nullptr) return buttons;
  for (size_t i = 0; i < record->items.size(); ++i) {
    const LayoutItem& item = record->items[i];
    if (item.kind != ItemKind::kButton) continue;
    // The index counts items of every kind, not just buttons: a text followed by two buttons gives
    // 1 and 2.
    buttons.push_back(LayoutButton{static_cast<int>(i), RectOf(item),
                                   SplitButton(item.text).caption, item.font});
  }
  return buttons;
}

void PressLayoutButton(shell::AppState& app, engine::DatabaseState& db,
                       int item) {
  const RecordLayout* record = AppliedRecordLayout(db);
  if (record == nullptr || item < 0 ||
      static_cast<size_t>(item) >= record->items.size() ||
      record->items[item].kind != ItemKind::kButton) {
    return;
  }
  // While the layout is edited a press picks the button out instead.
  if (LayoutEditing(db)) {
    db.layout->current_item = item;
    if (db.record_view.observer != nullptr) {
      db.record_view.observer->ModelChanged();
    }
    return;
  }
  // The item's text holds both caption and command; a button whose command part is empty does
  // nothing.
  std::string command = SplitButton(record->items[item].text).command;
  if (!command.empty()) commands::PostCommandText(app, db.window, command);
}

}  // namespace lexora::layout

/*
 * Places the current record's field editors at the rectangles of the layout's items and links the
 * named fields into a display order through prev_shown and next_shown. ApplyRecordLayout is handed
 * to the application state as a hook. RefreshRecordView runs the record view's own layout pass and
 * compares by_layout before and after it, to notice a return to stacked fields. It then uses the
 * links to check that the focused field still has a place.
 */
#include "layout/apply_layout.h"

#include <algorithm>
#include <vector>

#include "engine/database_state.h"
#include "records/current_record.h"
#include "records/record_view_focus.h"
#include "records/record_view_layout.h"
#include "records/record_view_lines.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/windows/viewport.h"

namespace lexora::layout {

namespace {

constexpr uint32_t kViewHorizontalBar = 0x0010;
constexpr uint32_t kViewVerticalBar = 0x0020;

// The height of a field's text: its display lines at the width the item
// gives it.
int TextHeight(shell::AppState& app, records::FieldSlot& slot, int width) {
  records::MeasureEditor(app, slot);
  // The wrap width has to be set before the lines are counted, since wrapping decides how many
  // there are.
  if (records::TypeCharacter(slot.type()) == 'W') {
    slot.editor->SetWrapWidth(width);
  }
  return static_cast<int>(slot.editor->LineCount()) *
         slot.editor->line_height();
}

}  // namespace

const RecordLayout* AppliedRecordLayout(const engine::DatabaseState& db) {
  if (!db.layout || db.current_record.fields.empty()) return nullptr;
  return FindRecordLayout(*db.layout, db.current_record.record_type);
}

RecordLayout* AppliedRecordLayout(engine::DatabaseState& db) {
  if (!db.layout || db.current_record.fields.empty()) return nullptr;
  return FindRecordLayout(*db.layout, db.current_record.record_type);
}

bool ApplyRecordLayout(shell::AppState& app, engine::DatabaseState& db) {
  const RecordLayout* record_layout = AppliedRecordLayout(db);
  if (record_layout == nullptr) return false;
  records::RecordViewState& view = db.record_view;
  std::vector<records::FieldSlot>& fields = db.current_record.fields;
  const int count = static_cast<int>(fields.size());
  const bool source_view = (db.state_flags & engine::kStateSourceView) != 0;

  view.by_layout = true;
  // Excluded fields and fields no item names keep this empty rectangle.
  view.editor_rects.assign(fields.size(), shell::Rect{});
  // A field no item names is its own neighbour: it is neither first nor
  // last, and stepping from it stays in it.
  for (int i = 0; i < count; ++i) {
    fields[i].prev_shown = i;
    fields[i].next_shown = i;
  }
  std::vector<bool> placed(fields.size(), false);
  int previous = -1;
  int right = 0;
  int bottom = 0;
  for (const LayoutItem& item : record_layout->items) {
    // Counted before the kind is tested, so text items and items whose field the record lacks
    // stretch the scroll range too.
    right = std::max(right, item.right());
    bottom = std::max(bottom, item.bottom());
    if (item.kind != ItemKind::kField) continue;
    int index =
        records::FindField(db.current_record, item.field_id, item.occurrence);
    // The first item that names a field places it.
    if (index < 0 || placed[index]) continue;
    placed[index] = true;
    records::FieldSlot& slot = fields[index];
    // Appends the field to the end of the chain, with -1 marking either end. Items naming fields 2
    // and then 0 give field 2 the links -1 and 0, and field 0 the links 2 and -1.
    slot.prev_shown = previous;
    slot.next_shown = -1;
    if (previous >= 0) fields[previous].next_shown = index;
    previous = index;
    // The field is already linked at this point, so an excluded field keeps its place in the order
    // and only goes without a rectangle.
    if (records::IsExcludedField(app, db, index)) continue;
    shell::Rect rect{item.x, item.y, item.width, item.height};
    if (item.auto_size()) {
      if (slot.picture && !source_view) {
        rect.width = slot.picture->width;
        rect.height = slot.picture->height;
      } else {
        rect.height = TextHeight(app, slot, item.width);
      }
      // An automatic size can reach beyond the item's own edges, which were counted above.
      right = std::max(right, rect.right());
      bottom = std::max(bottom, rect.bottom());
    } else if (records::TypeCharacter(slot.type()) == 'W') {
      // TextHeight sets the wrap width for automatic text items; an item of fixed size needs it
      // set here.
      slot.editor->SetWrapWidth(item.width);
    }
    view.editor_rects[index] = rect;
  }

  view.field_area = shell::Size{right, bottom};
  if (shell::Viewport* viewport = records::ViewportOf(app, db)) {
    if (app.settings.view_flags & kViewVerticalBar) {
      viewport->SetVerticalExtent(bottom);
    }
    if (app.settings.view_flags & kViewHorizontalBar) {
      viewport->SetHorizontalExtent(right);
    }
  }
  // Told last, when rectangles, links and extents all agree.
  if (view.observer != nullptr) view.observer->ModelChanged();
  return true;
}

void RefreshRecordView(shell::AppState& app, engine::DatabaseState& db) {
  if (db.current_record.fields.empty()) return;
  // Read before the fields are laid out again, because that can change it.
  bool was_by_layout = db.record_view.by_layout;
  records::LayOutFields(app, db);
  if (was_by_layout && !db.record_view.by_layout) {
    // Back to stacked fields: the ranges of a stacked record.
    records::ResetScrolling(app, db);
    records::LayOutFields(app, db);
  }
  const int current = db.current_record.current_field;
  const auto& fields = db.current_record.fields;
  // A field that is its own neighbour on both sides is one ApplyRecordLayout gave no place. A
  // field placed alone has -1 on both sides and so is not mistaken for one.
  bool unplaced = current < 0 ||
                  static_cast<size_t>(current) >= fields.size() ||
                  (fields[current].prev_shown == current &&
                   fields[current].next_shown == current);
  if (unplaced) records::FocusFirstField(app, db);
}

void InstallLayouts(shell::AppState& app) {
  app.apply_record_layout = ApplyRecordLayout;
}

}  // namespace lexora::layout

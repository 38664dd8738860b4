/*
 * Edits the items of a database's applied record layout, by mouse and by command. A press picks an
 * item and stores an ItemDrag in the layout with the pointer's start and the item's rectangle;
 * moves work out a new rectangle from that stored start, and the release drops the drag. The
 * current item is an index into the record's item list, so reordering the list must move the index
 * too. Changes to position, size or order end in LayoutChanged, which marks the layout and
 * refreshes the record view.
 */
#include "layout/layout_editor.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/database_state.h"
#include "layout/apply_layout.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"

namespace lexora::layout {

namespace {

constexpr FloatBarButton kFloatBarButtons[] = {
    {"LayoutProps()", "Modify position, size and properties of current item",
     "Props"},
    {"LayoutInsertItem(70)", "Insert a new field into the current layout",
     "Field"},
    {"LayoutInsertItem(84)", "Insert text into the current layout", "Text"},
    {"LayoutInsertItem(66)", "Insert a graphic into the current layout",
     "Graphic"},
    {"LayoutInsertItem(67)", "Insert a command button into the current layout",
     "Button"},
    {"LayoutInsertItem(128)", "Insert a hollow frame into the current layout",
     "Frame"},
    {"LayoutInsertItem(129)", "Insert a rectangle into the current layout",
     "Fill"},
    {"LayoutSnap()", "Toggle the snap grid", "Snap"},
    {"LayoutMoveItem()", "Move the current layout item", "Move"},
    {"LayoutDeleteItem()", "Delete the current layout item", "Delete"},
};

// The nearest multiple of the grid.
int Snap(int value, int grid) {
  // SnapGrid gives 0 while snapping is off; returning here also keeps the remainders below from
  // dividing by zero.
  if (grid <= 0) return value;
  // The second remainder makes this round down below zero as well, where % alone gives a negative
  // result: with a grid of 8, -3 gives (-3 + 8) % 8 = 5, so down is -8.
  int down = value - ((value % grid) + grid) % grid;
  // A value halfway goes up: with a grid of 8, 12 is 4 past 8 and becomes 16, while 11 goes back
  // to 8.
  return value - down >= (grid + 1) / 2 ? down + grid : down;
}

bool Contains(const LayoutItem& item, int x, int y) {
  return x >= item.x && x < item.right() && y >= item.y && y < item.bottom();
}

// A press near a corner sets two bits, one for each direction, and both edges then follow the
// pointer. A press away from the edges gives kEdgesAll, which means a move.
uint8_t EdgesAt(const LayoutItem& item, int x, int y) {
  uint8_t edges = 0;
  if (x - item.x < kEdgeGrip) edges |= kEdgeLeft;
  if (item.right() - 1 - x < kEdgeGrip) edges |= kEdgeRight;
  if (y - item.y < kEdgeGrip) edges |= kEdgeTop;
  if (item.bottom() - 1 - y < kEdgeGrip) edges |= kEdgeBottom;
  // An item too small to tell its edges apart is moved.
  if ((edges & (kEdgeLeft | kEdgeRight)) == (kEdgeLeft | kEdgeRight) ||
      (edges & (kEdgeTop | kEdgeBottom)) == (kEdgeTop | kEdgeBottom)) {
    // With a grip of 4, the middle pixel of an item 7 wide is 3 from both sides and ends here; at
    // 8 wide the grips no longer overlap.
    return kEdgesAll;
  }
  return edges == 0 ? kEdgesAll : edges;
}

// The status bar reads out where the item is while it is handled.
void ShowPlace(shell::AppState& app, const LayoutItem& item) {
  app.frame.status_bar.SetLeftNumbers(item.x, item.y, item.width, item.height);
}

void MoveItemToFrontOrBack(shell::AppState& app, engine::DatabaseState& db,
                           bool front) {
  RecordLayout* record = AppliedRecordLayout(db);
  // CurrentItem is called for its side effect too: it clamps current_item, which the iterator
  // arithmetic below needs to stay within the list.
  if (record == nullptr || !LayoutEditing(db) || CurrentItem(db) == nullptr) {
    return;
  }
  std::vector<LayoutItem>& items = record->items;
  auto current = items.begin() + db.layout->current_item;
  if (front) {
    // Rotating keeps the order of the other items: with A B C D and C current, front gives C A B D
    // and back gives A B D C. The index then follows the item to its new place.
    std::rotate(items.begin(), current, current + 1);
    db.layout->current_item = 0;
  } else {
    std::rotate(current, current + 1, items.end());
    db.layout->current_item = static_cast<int>(items.size()) - 1;
  }
  LayoutChanged(app, db);
}

}  // namespace

// Callers use db.layout without a further check once this has returned true.
bool LayoutEditing(const engine::DatabaseState& db) {
  return (db.state_flags & engine::kStateSourceView) && db.layout &&
         !db.layout->read_only && AppliedRecordLayout(db) != nullptr;
}

LayoutItem* CurrentItem(engine::DatabaseState& db) {
  RecordLayout* record = AppliedRecordLayout(db);
  if (record == nullptr || record->items.empty()) return nullptr;
  int& current = db.layout->current_item;
  // The clamped index is stored back, so an index left over from a longer list is corrected here.
  // The pointer returned leads into the items vector and does not survive its reallocation.
  current = std::clamp(current, 0, static_cast<int>(record->items.size()) - 1);
  return &record->items[current];
}

const LayoutItem* CurrentItem(const engine::DatabaseState& db) {
  const RecordLayout* record = AppliedRecordLayout(db);
  if (record == nullptr || record->items.empty()) return nullptr;
  // The same clamp as above, but the stored index stays as it is because db is const.
  int current = std::clamp(db.layout->current_item, 0,
                           static_cast<int>(record->items.size()) - 1);
  return &record->items[current];
}

int SnapGrid(const shell::AppState& app, const engine::DatabaseState& db) {
  if (!db.layout || !db.layout->snap_on) return 0;
  return app.settings.layout_snap;
}

void LayoutChanged(shell::AppState& app, engine::DatabaseState& db) {
  if (!db.layout) return;
  db.layout->changed = true;
  RefreshRecordView(app, db);
}

bool LayoutMouseDown(shell::AppState& /*app*/, engine::DatabaseState& db,
                     int x, int y) {
  if (!LayoutEditing(db)) return false;
  RecordLayout* record = AppliedRecordLayout(db);
  auto hit = std::find_if(
      record->items.begin(), record->items.end(),
      [x, y](const LayoutItem& item) { return Contains(item, x, y); });
  // A press beside the items is still consumed; it keeps the current item and starts no drag.
  if (hit == record->items.end()) return true;
  db.layout->current_item = static_cast<int>(hit - record->items.begin());
  db.layout->drag = ItemDrag{EdgesAt(*hit, x, y), x,          y, hit->x, hit->y,
                             hit->width,          hit->height};
  // Choosing an item alters nothing that is saved, so the view is told directly and the layout is
  // not marked changed.
  if (db.record_view.observer != nullptr) {
    db.record_view.observer->ModelChanged();
  }
  return true;
}

void LayoutMouseMove(shell::AppState& app, engine::DatabaseState& db, int x,
                     int y) {
  if (!LayoutEditing(db) || !db.layout->drag) return;
  LayoutItem* item = CurrentItem(db);
  if (item == nullptr) return;
  const ItemDrag& drag = *db.layout->drag;
  const int grid = SnapGrid(app, db);
  // Measured from the press, not from the last move. With a grid of 8 and an item at 16,
  // single-pixel steps from the last place would round back to 16 each time, while 4 pixels from
  // the start give 20 and so 24.
  const int dx = x - drag.start_x;
  const int dy = y - drag.start_y;
  int left = drag.x;
  int top = drag.y;
  int right = drag.x + drag.width;
  int bottom = drag.y + drag.height;
  if (drag.edges == kEdgesAll) {
    left = std::max(0, Snap(drag.x + dx, grid));
    top = std::max(0, Snap(drag.y + dy, grid));
    right = left + drag.width;
    bottom = top + drag.height;
  } else {
    // An edge never passes the one opposite it.
    if (drag.edges & kEdgeLeft) {
      left = std::clamp(Snap(drag.x + dx, grid), 0, right);
    }
    // EdgesAt never pairs left with right outside kEdgesAll, so left is still the original edge
    // here. Pulled beyond it, the right edge stops there and the width becomes 0.
    if (drag.edges & kEdgeRight) {
      right = std::max(left, Snap(right + dx, grid));
    }
    if (drag.edges & kEdgeTop) {
      top = std::clamp(Snap(drag.y + dy, grid), 0, bottom);
    }
    if (drag.edges & kEdgeBottom) {
      bottom = std::max(top, Snap(bottom + dy, grid));
    }
  }
  // Small moves within one grid step often give the same rectangle; they must not mark the layout
  // changed or redraw it.
  if (left == item->x && top == item->y && right - left == item->width &&
      bottom - top == item->height) {
    return;
  }
  item->x = left;
  item->y = top;
  item->width = right - left;
  item->height = bottom - top;
  ShowPlace(app, *item);
  LayoutChanged(app, db);
}

// There is no LayoutEditing test, so a drag also ends when editing was switched off during it.
void LayoutMouseUp(shell::AppState&, engine::DatabaseState& db) {
  if (db.layout) db.layout->drag.reset();
}

std::optional<shell::Rect> StartMovingCurrentItem(engine::DatabaseState& db) {
  if (!LayoutEditing(db)) return std::nullopt;
  LayoutItem* item = CurrentItem(db);
  if (item == nullptr) return std::nullopt;
  int cx = item->x + item->width / 2;
  int cy = item->y + item->height / 2;
  // The drag starts at the centre and pointer_request asks for the pointer there, so the two must
  // agree, or the first move would make the item jump by the difference.
  db.layout->drag =
      ItemDrag{kEdgesAll, cx, cy, item->x, item->y, item->width, item->height};
  db.layout->pointer_request = shell::Point{cx, cy};
  return shell::Rect{item->x, item->y, item->width, item->height};
}

void BringToFront(shell::AppState& app, engine::DatabaseState& db) {
  MoveItemToFrontOrBack(app, db, true);
}

void SendToBack(shell::AppState& app, engine::DatabaseState& db) {
  MoveItemToFrontOrBack(app, db, false);
}

std::span<const FloatBarButton> FloatBarButtons() { return kFloatBarButtons; }

// Looser than LayoutEditing, as no record layout has to be in effect.
bool FloatBarShown(const shell::AppState& app) {
  for (const shell::DatabaseWindow* window : app.frame.z_order()) {
    const engine::DatabaseState& db = window->database();
    if (window->source_view() && db.layout && !db.layout->read_only) {
      return true;
    }
  }
  return false;
}

}  // namespace lexora::layout

#ifndef LEXORA_LAYOUT_LAYOUT_EDITOR_H_
#define LEXORA_LAYOUT_LAYOUT_EDITOR_H_

#include <optional>
#include <span>
#include <string_view>

#include "layout/screen_layout.h"
#include "shell/windows/geometry.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// How near an edge (in pixels) a press resizes rather than moves.
inline constexpr int kEdgeGrip = 4;

// Whether db's layout is being edited: the record view is in the source
// view, its layout may be written and has a record layout in effect.
bool LayoutEditing(const engine::DatabaseState& db);

// The item being edited, or none: the current item of the record layout
// shown (kept within its items).
LayoutItem* CurrentItem(engine::DatabaseState& db);
const LayoutItem* CurrentItem(const engine::DatabaseState& db);

// The grid positions snap to: the LayoutSnap size while the grid is on,
// else none (0).
int SnapGrid(const shell::AppState& app, const engine::DatabaseState& db);

// After any change of the layout: it is marked changed and the record view
// follows.
void LayoutChanged(shell::AppState& app, engine::DatabaseState& db);

// The mouse on the field area while the layout is edited, in field-area
// pixels. A press makes the topmost item under it current (the first in
// the list) and starts a drag that moves it, or resizes it from within
// kEdgeGrip of an edge or corner; moves follow with the snap grid; the
// release ends the drag. The status bar shows the item's x, y, width and
// height meanwhile. False when the layout is not being edited, so that the
// press goes on to the record view.
bool LayoutMouseDown(shell::AppState& app, engine::DatabaseState& db, int x,
                     int y);
void LayoutMouseMove(shell::AppState& app, engine::DatabaseState& db, int x,
                     int y);
void LayoutMouseUp(shell::AppState& app, engine::DatabaseState& db);

// LayoutMoveItem: a move of the current item as if pressed at its centre,
// which is where the view puts the pointer. None when nothing is edited.
std::optional<shell::Rect> StartMovingCurrentItem(engine::DatabaseState& db);

// Bring to Front puts the current item first in the list (drawn on top,
// first in the display order), Send to Back last.
void BringToFront(shell::AppState& app, engine::DatabaseState& db);
void SendToBack(shell::AppState& app, engine::DatabaseState& db);

// The buttons of the floating tool bar, in order: the command each sends,
// its description and the short label it shows.
struct FloatBarButton {
  std::string_view command;
  std::string_view description;
  std::string_view label;
};
std::span<const FloatBarButton> FloatBarButtons();

// Whether the floating tool bar is shown: some database window is in the
// source view with a layout that may be written.
bool FloatBarShown(const shell::AppState& app);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_LAYOUT_EDITOR_H_

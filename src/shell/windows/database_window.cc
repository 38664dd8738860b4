/*
 * Ties one window to the state of its database and carries its placement to and from the database
 * header. The state is allocated with the window and lives as long as it does, so pointers to it
 * end with the window.
 */
#include "shell/windows/database_window.h"

#include <utility>

namespace lexora::shell {

DatabaseWindow::DatabaseWindow(WindowId id, std::string path, bool read_only)
    : id_(id), database_(std::make_unique<engine::DatabaseState>()) {
  database_->window = id;
  database_->path = std::move(path);
  if (read_only) database_->state_flags |= engine::kStateReadOnly;
}

void DatabaseWindow::set_source_view(bool on) {
  if (on) {
    database_->state_flags |= engine::kStateSourceView;
  } else {
    database_->state_flags &= ~engine::kStateSourceView;
  }
}

void DatabaseWindow::PlaceFromHeader(const engine::TexHeader& header) {
  // One default field is enough to drop the whole placement; a partly stored rectangle is not
  // used.
  if (header.child_x == engine::kChildDefault ||
      header.child_y == engine::kChildDefault ||
      header.child_width == engine::kChildDefault ||
      header.child_height == engine::kChildDefault) {
    normal_rect.reset();
    return;
  }
  // Stored sizes pass through the same limit that arranging uses before they become the normal
  // size.
  Size size =
      LimitDatabaseWindowSize({header.child_width, header.child_height});
  normal_rect = Rect{header.child_x, header.child_y, size.width, size.height};
}

void DatabaseWindow::StorePlacement(engine::TexHeader& header) const {
  if (!normal_rect) {
    header.child_x = header.child_y = engine::kChildDefault;
    header.child_width = header.child_height = engine::kChildDefault;
    return;
  }
  header.child_x = static_cast<int16_t>(normal_rect->x);
  header.child_y = static_cast<int16_t>(normal_rect->y);
  header.child_width = static_cast<int16_t>(normal_rect->width);
  header.child_height = static_cast<int16_t>(normal_rect->height);
}

DatabaseWindowLayout DatabaseWindow::LayOut(Size client, uint32_t view_flags) {
  DatabaseWindowLayout layout = LayOutDatabaseWindow(client, view_flags);
  // Laying out is more than a query: the viewport takes its new size here, so it follows the
  // client area only when this is called.
  viewport_.SetSize({layout.viewport.width, layout.viewport.height});
  return layout;
}

}  // namespace lexora::shell

/*
 * Places the parts of a database window and keeps them in step with its model. A resize first
 * gives the window model the new size, then lays the parts out from that size and the view flags.
 * Sync does the same placing before both child views sync themselves.
 */
#include "app/database_window_view.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

#include "app/button_bar_view.h"
#include "app/database_view.h"
#include "program/database_windows.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/layout.h"

namespace lexora::app {

namespace {

QRect ToQRect(const shell::Rect& rect) {
  return QRect(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

DatabaseWindowView::DatabaseWindowView(shell::AppState& app, shell::WindowId id)
    : app_(app), id_(id) {
  button_bar_ = new ButtonBarView(app, id, this);
  record_view_ = new DatabaseView(app, id, this);
  if (shell::DatabaseWindow* window = app_.frame.Find(id_)) {
    // The style's scroll bar thickness goes to the viewport model here, before any resize event is
    // handled.
    window->viewport().set_scroll_bar_extent(
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                             record_view_->verticalScrollBar()));
  }
}

void DatabaseWindowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (shell::DatabaseWindow* window = app_.frame.Find(id_)) {
    program::ResizeDatabaseWindow(app_, *window,
                                  shell::Size{width(), height()});
  }
  PlaceParts();
}

void DatabaseWindowView::Sync() {
  // Placed first, so the record view syncs at its new size when the button bar has come or gone.
  PlaceParts();
  button_bar_->Sync();
  record_view_->Sync();
}

void DatabaseWindowView::PlaceParts() {
  shell::DatabaseWindowLayout layout = shell::LayOutDatabaseWindow(
      shell::Size{width(), height()}, app_.settings.view_flags);
  button_bar_->setGeometry(ToQRect(layout.button_bar));
  button_bar_->setVisible(layout.button_bar.height > 0);
  record_view_->setGeometry(ToQRect(layout.viewport));
}

}  // namespace lexora::app

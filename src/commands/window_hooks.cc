/*
 * Passes requests from the command code on to the shell's frame, status bar and advise links.
 * Activating and resizing a window go through function pointers in the app state, which may be
 * null; that step is then left out.
 */
#include "commands/window_hooks.h"

#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/status_bar.h"

namespace lexora::commands {

void RefreshStatusBar(shell::AppState& app) { shell::RefreshStatus(app); }

void ActivateWindowForCommand(shell::AppState& app, shell::WindowId window) {
  shell::DatabaseWindow* target = app.frame.Find(window);
  // A window that the frame does not find, or that is active already, changes nothing.
  if (target != nullptr && target != app.frame.active() &&
      app.activate_database_window != nullptr) {
    app.activate_database_window(app, *target);
  }
}

void AdviseLastCommand(shell::AppState& app, const CommandRow& row) {
  shell::Advise(app, nullptr, shell::AdviseItem::kCommand, row.name);
}

void LayOutWindowsAgain(shell::AppState& app) {
  uint32_t view_flags = app.settings.view_flags;
  // The frame is laid out first, because its new client area is the size for each window without a
  // normal rectangle.
  shell::Rect client = app.frame.LayOut(view_flags).client;
  for (const auto& window : app.frame.windows()) {
    shell::Size size = window->normal_rect
                           ? shell::Size{window->normal_rect->width,
                                         window->normal_rect->height}
                           : shell::Size{client.width, client.height};
    // The record starts from the top again, in the ranges the new bars
    // give, before its fields widen the vertical one.
    window->viewport().ShowRecord(view_flags);
    if (app.resize_database_window != nullptr) {
      app.resize_database_window(app, *window, size);
    }
  }
  shell::RefreshStatus(app);
}

}  // namespace lexora::commands

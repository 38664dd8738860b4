#ifndef LEXORA_SHELL_WINDOWS_FRAME_MODEL_H_
#define LEXORA_SHELL_WINDOWS_FRAME_MODEL_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/messages.h"
#include "shell/windows/geometry.h"
#include "shell/windows/layout.h"
#include "shell/windows/status_bar.h"

namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::shell {

class DatabaseWindow;
struct AppState;

// The first item of the Window menu's list of database windows.
inline constexpr int kFirstWindowMenuItem = 1605;

enum class Arrangement { kCascade, kTileHorizontally, kTileVertically };

// The frame window: its status bar and the database windows inside its
// client area, which one of them is active, and where each one is. Only
// state changes live here; opening and closing databases is done by the
// commands that own those steps.
class FrameModel {
 public:
  FrameModel();
  ~FrameModel();
  FrameModel(const FrameModel&) = delete;
  FrameModel& operator=(const FrameModel&) = delete;

  // Makes a database window (not yet active) at the end of the Window menu.
  DatabaseWindow& AddWindow(std::string path, bool read_only);
  // Destroys a window and its database state. When it was the active one,
  // no window is active afterwards; NextToActivate says which comes next.
  void RemoveWindow(DatabaseWindow& window);

  // The database windows in the order the Window menu lists them.
  const std::vector<std::unique_ptr<DatabaseWindow>>& windows() const {
    return windows_;
  }
  size_t window_count() const { return windows_.size(); }
  DatabaseWindow* Find(WindowId id) const;
  // The window titled `path`, compared exactly as file names are.
  DatabaseWindow* FindByTitle(std::string_view path) const;

  DatabaseWindow* active() const { return active_; }
  // Changes the active window and brings it to the top; the files of the
  // databases are the caller's. A maximised active window hands its state
  // on, as the children of one client all show maximised together.
  void SetActive(DatabaseWindow* window);
  // The window that becomes active when the active one goes: the one most
  // recently active before it.
  DatabaseWindow* NextToActivate() const;
  // The windows from the top down.
  const std::vector<DatabaseWindow*>& z_order() const { return z_order_; }
  // Puts a window below all the others. Moving to the next window does this
  // to the one it leaves, so that cycling through every window in turn ends
  // with them stacked as they were.
  void SendToBack(DatabaseWindow& window);

  // Window commands. Arrange restores a maximised active window first;
  // minimised windows keep their place.
  void Arrange(Arrangement arrangement, uint32_t view_flags);
  Arrangement last_arrangement() const { return last_arrangement_; }
  void SetShowState(DatabaseWindow& window, ShowState state);

  // The frame itself.
  ShowState frame_show_state = ShowState::kNormal;
  Size frame_client = {640, 480};
  FrameLayout LayOut(uint32_t view_flags) const;
  // The dialog font's line height as the splash measured it.
  int dialog_line_height = kDefaultDialogLineHeight;

  // While all windows are closed at once the client area is hidden.
  bool client_hidden = false;
  // Raised while the hourglass is shown.
  int hourglass = 0;

  StatusBarModel status_bar;

  // The Window menu's list: "&1 path", ... from kFirstWindowMenuItem on.
  std::vector<std::string> WindowMenuTexts() const;

 private:
  std::vector<std::unique_ptr<DatabaseWindow>> windows_;
  std::vector<DatabaseWindow*> z_order_;
  DatabaseWindow* active_ = nullptr;
  WindowId next_id_ = kFrameWindow + 1;
  Arrangement last_arrangement_ = Arrangement::kCascade;
};

// The database state of the active database window, or none
// (app.active_database, which SetActiveWindow keeps in step).
engine::DatabaseState* ActiveDatabase(AppState& app);
// The active window, or none.
DatabaseWindow* ActiveWindow(AppState& app);
// Makes `window` (or none) the frame's active window and keeps
// app.active_database in step. The files are the caller's.
void SetActiveWindow(AppState& app, DatabaseWindow* window);
// Destroys a window's model and its database state, keeping
// app.active_database in step; no window is active when it was.
void RemoveDatabaseWindow(AppState& app, DatabaseWindow& window);

// Shows the hourglass for as long as it lives.
class Hourglass {
 public:
  explicit Hourglass(FrameModel& frame) : frame_(frame) { ++frame_.hourglass; }
  ~Hourglass() { --frame_.hourglass; }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  FrameModel& frame_;
};

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_FRAME_MODEL_H_

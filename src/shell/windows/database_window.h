#ifndef LEXORA_SHELL_WINDOWS_DATABASE_WINDOW_H_
#define LEXORA_SHELL_WINDOWS_DATABASE_WINDOW_H_

#include <memory>
#include <optional>
#include <string>

#include "engine/database_state.h"
#include "shell/messages.h"
#include "shell/windows/geometry.h"
#include "shell/windows/layout.h"
#include "shell/windows/viewport.h"

namespace lexora::shell {

// One window per open database. It owns the database's state from the
// window's creation to its destruction, is titled with the database's full
// path, and holds the viewport in which the record is shown.
class DatabaseWindow {
 public:
  DatabaseWindow(WindowId id, std::string path, bool read_only);
  DatabaseWindow(const DatabaseWindow&) = delete;
  DatabaseWindow& operator=(const DatabaseWindow&) = delete;

  WindowId id() const { return id_; }
  const std::string& title() const { return database_->path; }
  engine::DatabaseState& database() { return *database_; }
  const engine::DatabaseState& database() const { return *database_; }

  // Being destroyed after a failure: its files must not be touched again.
  bool closing() const { return closing_; }
  void set_closing() { closing_ = true; }

  bool source_view() const {
    return (database_->state_flags & engine::kStateSourceView) != 0;
  }
  void set_source_view(bool on);

  ShowState show_state = ShowState::kNormal;
  // The place and size while neither minimised nor maximised; none lets
  // the window system choose.
  std::optional<Rect> normal_rect;

  // Takes the stored placement of the database header (Child X, Y, Width,
  // Height); a field of 0x8000 leaves the choice to the window system.
  void PlaceFromHeader(const engine::TexHeader& header);
  // Writes the normal placement into the header for closing, 0x8000 in
  // every field when there is none.
  void StorePlacement(engine::TexHeader& header) const;

  // Lays the window's inside out for a client area of `client`.
  DatabaseWindowLayout LayOut(Size client, uint32_t view_flags);
  Viewport& viewport() { return viewport_; }
  const Viewport& viewport() const { return viewport_; }

 private:
  WindowId id_;
  std::unique_ptr<engine::DatabaseState> database_;
  bool closing_ = false;
  Viewport viewport_;
};

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_DATABASE_WINDOW_H_

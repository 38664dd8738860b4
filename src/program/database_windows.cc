#include "program/database_windows.h"

#include <array>
#include <memory>
#include <optional>

#include "automation/button_bars.h"
#include "commands/command_file.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/record_file.h"
#include "engine/tex_header.h"
#include "layout/database_layout.h"
#include "platform/files.h"
#include "records/local_definitions.h"
#include "records/record_view_layout.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "shell/windows/frame_model.h"
#include "shell/windows/mru.h"
#include "shell/windows/status_bar.h"

namespace lexora::program {
namespace {

using shell::DatabaseWindow;

// The header of an existing database as stored, for the window's
// placement; the opening itself checks it.
std::optional<engine::TexHeader> StoredHeader(shell::AppState& app,
                                              const std::string& path) {
  std::unique_ptr<platform::File> file =
      app.platform.files->Open(path, platform::OpenMode::kRead, nullptr);
  if (file == nullptr) return std::nullopt;
  engine::TexHeaderBytes bytes{};
  if (file->ReadAt(0, bytes) != static_cast<int64_t>(bytes.size())) {
    return std::nullopt;
  }
  return engine::DecodeTexHeader(bytes);
}

bool CanOpenForWriting(shell::AppState& app, const std::string& path) {
  return app.platform.files->Open(path, platform::OpenMode::kReadWrite,
                                  nullptr) != nullptr;
}

// Takes the window away. When it was the active one, the window that was
// active before it becomes active, unless all windows are being closed.
void DestroyWindow(shell::AppState& app, DatabaseWindow& window) {
  bool was_active = app.frame.active() == &window;
  std::string title = window.title();
  automation::SaveButtonBar(app, window.database().button_bar);
  shell::RemoveDatabaseWindow(app, window);
  shell::Advise(app, nullptr, shell::AdviseItem::kClose, title);
  if (was_active && !app.frame.client_hidden) {
    if (DatabaseWindow* next = app.frame.NextToActivate()) {
      ActivateDatabaseWindow(app, *next);
    }
  }
  shell::RefreshStatus(app);
}

// The record at the hit list's position, shown from its top.
void ShowCurrentRecord(shell::AppState& app, DatabaseWindow& window) {
  engine::DatabaseState& db = window.database();
  const engine::HitListState& hits = db.hit_list;
  if (hits.position < hits.list.size()) {
    if (app.show_record != nullptr) {
      app.show_record(app, db);
    } else {
      engine::LoadRecord(app, db, hits.list[hits.position]);
    }
  }
  window.viewport().ShowRecord(app.settings.view_flags);
  shell::RefreshStatus(app);
}

// The files of the active window are closed before another window's are
// opened, so that only one database ever has its files open.
void DeactivateActive(shell::AppState& app) {
  DatabaseWindow* previous = app.frame.active();
  if (previous != nullptr && !previous->closing()) {
    engine::DeactivateDatabase(app, previous->database());
  }
}

void CloseWindow(shell::AppState& app, DatabaseWindow& window) {
  app.frame.SetShowState(window, shell::ShowState::kNormal);
  if (!window.closing()) {
    engine::DatabaseState& db = window.database();
    // Closing reopens the files itself; an active window's are closed
    // first so that they are not open twice.
    if (app.frame.active() == &window) {
      engine::DeactivateDatabase(app, db);
    }
    window.StorePlacement(db.header);
    engine::CloseDatabase(app, db);
    records::SaveLocalDefinitionsIfChanged(app, db);
    // A window closes whatever is answered: a layout that could not be
    // written has said so.
    layout::OfferToSaveLayout(app, db);
  }
  DestroyWindow(app, window);
}

}  // namespace

DatabaseWindow* OpenDatabaseWindow(shell::AppState& app,
                                   const std::string& path, bool read_only) {
  shell::WindowId id = shell::kNoWindow;
  bool existed = engine::DatabaseExists(app, path);
  {
    shell::Hourglass hourglass(app.frame);
    std::optional<engine::TexHeader> stored;
    if (existed) {
      if (!read_only && !CanOpenForWriting(app, path)) {
        shell::LogExtended(app, shell::kExtOpenedReadOnly);
        read_only = true;
      }
      stored = StoredHeader(app, path);
    }

    DeactivateActive(app);
    DatabaseWindow& window = app.frame.AddWindow(path, read_only);
    id = window.id();
    if (stored) window.PlaceFromHeader(*stored);
    shell::SetActiveWindow(app, &window);

    engine::DatabaseState& db = window.database();
    bool opened = existed ? engine::OpenDatabase(app, db)
                          : engine::CreateDatabase(app, db);
    if (!opened) {
      // The engine has said why; the window goes without a word.
      window.set_closing();
      DestroyWindow(app, window);
      return nullptr;
    }
    if (app.load_hit_list != nullptr) app.load_hit_list(app, db);
    records::LoadLocalDefinitions(app, db);
    automation::CreateButtonBar(app, &db);
    layout::OpenDatabaseLayout(app, db);
    ShowCurrentRecord(app, window);
    shell::Advise(app, &db, shell::AdviseItem::kOpen, path);
    shell::Advise(app, &db, shell::AdviseItem::kActivate, path);
  }

  shell::MoveToFrontOfMru(app.settings.mru_files, path);
  if (existed) {
    std::string command_file = shell::ChangeExtension(path, "cmd");
    if (app.platform.files->Exists(command_file)) {
      commands::RunCommandFile(app, command_file);
    }
  }
  // The command file may have closed the window again.
  return app.frame.Find(id);
}

bool ActivateDatabaseWindow(shell::AppState& app, DatabaseWindow& window) {
  if (app.frame.active() == &window) {
    app.frame.SetActive(&window);
    return true;
  }
  DeactivateActive(app);
  shell::SetActiveWindow(app, &window);
  if (!window.closing() && !engine::ActivateDatabase(app, window.database())) {
    // The engine has shown why and closed what it opened.
    window.set_closing();
    DestroyWindow(app, window);
    return false;
  }
  shell::RefreshStatus(app);
  shell::Advise(app, &window.database(), shell::AdviseItem::kActivate,
                window.title());
  return true;
}

void ResizeDatabaseWindow(shell::AppState& app, DatabaseWindow& window,
                          shell::Size client) {
  window.LayOut(client, app.settings.view_flags);
  records::LayOutFields(app, window.database());
}

void CloseDatabaseWindow(shell::AppState& app, DatabaseWindow& window) {
  CloseWindow(app, window);
}

void CloseAllDatabaseWindows(shell::AppState& app) {
  if (app.frame.window_count() == 0) return;
  shell::Hourglass hourglass(app.frame);
  // No window is activated in between: each closes from where it is.
  app.frame.client_hidden = true;
  while (app.frame.window_count() > 0) {
    DatabaseWindow* window = app.frame.active();
    if (window == nullptr) window = app.frame.z_order().front();
    CloseWindow(app, *window);
  }
  app.frame.client_hidden = false;
  shell::RefreshStatus(app);
}

void InstallDatabaseWindows(shell::AppState& app) {
  app.activate_database_window = ActivateDatabaseWindow;
  app.resize_database_window = ResizeDatabaseWindow;
  app.open_database_window = OpenDatabaseWindow;
}

shell::DatabaseWindow* OpenStartupDatabase(shell::AppState& app) {
  if (app.startup_database.empty()) return nullptr;
  // Named again by a second start: the window it has comes to the top.
  if (shell::DatabaseWindow* open =
          app.frame.FindByTitle(app.startup_database)) {
    return ActivateDatabaseWindow(app, *open) ? open : nullptr;
  }
  // A name that leads to no database says so, as FileOpen does: opening
  // nothing without a word leaves the user guessing at a mistyped name.
  if (!engine::CheckDatabaseFile(app, app.startup_database)) return nullptr;
  return OpenDatabaseWindow(app, app.startup_database, false);
}

}  // namespace lexora::program

/*
 * Ties a layout file to its database: it is loaded when the database opens, offered for saving if
 * changed, and dropped on closing.
 */
#include "layout/database_layout.h"

#include "engine/database_state.h"
#include "layout/apply_layout.h"
#include "layout/layout_file.h"
#include "layout/layout_messages.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/messages.h"
#include "shell/paths.h"

namespace lexora::layout {

std::string DatabaseLayoutPath(const std::string& database_path) {
  return shell::ChangeExtension(database_path, "lay");
}

void OpenDatabaseLayout(shell::AppState& app, engine::DatabaseState& db) {
  if (app.platform.files == nullptr) return;
  std::string path = DatabaseLayoutPath(db.path);
  if (!app.platform.files->Exists(path)) return;
  Layout layout;
  // The layout is loaded into a local first, so a failed load leaves db.layout untouched.
  if (LoadLayout(app, path, &layout)) db.layout = std::move(layout);
}

bool OfferToSaveLayout(shell::AppState& app, engine::DatabaseState& db) {
  if (!db.layout || !db.layout->changed || db.layout->read_only) return true;
  uint16_t answer = shell::ShowMessage(app, db.window, shell::kYesNo,
                                       kMsgLayoutChanged, {db.layout->path});
  // Any answer but Yes lets the caller go on, with the changes unsaved.
  if (answer != shell::kBtnYes) return true;
  return SaveLayout(app, &*db.layout);
}

bool CloseLayout(shell::AppState& app, engine::DatabaseState& db) {
  if (!db.layout) return true;
  if (!OfferToSaveLayout(app, db)) return false;
  // The layout must be gone before the refresh, which would otherwise place the fields by it
  // again.
  db.layout.reset();
  RefreshRecordView(app, db);
  return true;
}

}  // namespace lexora::layout

/*
 * Saves the program's open work in one pass, without closing any window. Button bars and word
 * lists go first, then the shown record of each window that is not closing, then the settings and
 * the definitions. Records of inactive databases need their files opened and closed around the
 * save, so the active database is left until last and ends up active again.
 */
#include "program/comfort_command.h"

#include <optional>

#include "automation/button_bars.h"
#include "commands/command_table.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "records/definitions_file.h"
#include "records/leave_record.h"
#include "records/local_definitions.h"
#include "shell/app_state.h"
#include "shell/settings_file.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "shell/word_lists.h"

namespace lexora::program {
namespace {

void SaveChangedList(shell::AppState& app,
                     std::optional<shell::WordList>& list) {
  if (!list.has_value() || list->read_only) return;
  // The checksum stands for the list as last saved, so an equal one means there is nothing to
  // write.
  if (shell::WordListChecksum(list->block) == list->checksum) return;
  if (shell::WriteWordList(app, *list)) {
    // Renewed only after a successful write: a list that could not be written still counts as
    // changed and is tried again next time.
    list->checksum = shell::WordListChecksum(list->block);
  }
}

// Only the active database keeps its files open; another one's record is
// saved with its files opened for the moment.
void SaveShownRecord(shell::AppState& app, engine::DatabaseState& db,
                     bool active) {
  // Tested before activation, so that an abandoned database does not get its files opened.
  if (db.abandoned()) return;
  if (!active && !engine::ActivateDatabase(app, db)) return;
  // Validation is off, so the record is saved as it stands.
  records::SaveCurrentRecord(app, db, /*validate=*/false);
  if (!active) engine::DeactivateDatabase(app, db);
}

}  // namespace

void ComfortCommand(shell::AppState& app) {
  automation::SaveAllButtonBars(app);
  SaveChangedList(app, app.word_lists.synonyms);
  SaveChangedList(app, app.word_lists.glossary);
  shell::DatabaseWindow* active = app.frame.active();
  for (shell::DatabaseWindow* window : app.frame.z_order()) {
    // Closing windows are passed over, and the active one is handled after the loop.
    if (window->closing() || window == active) continue;
    SaveShownRecord(app, window->database(), /*active=*/false);
  }
  // The active one last, with its own word characters in force again.
  if (active != nullptr && !active->closing() &&
      engine::ActivateDatabase(app, active->database())) {
    SaveShownRecord(app, active->database(), /*active=*/true);
  }
  shell::WriteSettings(app);
  // Global definitions need a file name to be written to; without one they are skipped.
  if (!app.global_definitions.read_only && !app.definitions_file.empty()) {
    records::SaveDefinitions(app, app.definitions_file,
                             &app.global_definitions);
  }
  for (const auto& window : app.frame.windows()) {
    engine::DatabaseState& db = window->database();
    if (!db.local_definitions || db.local_definitions->read_only) continue;
    // Local definitions go to a path derived from the database's own, so each database writes its
    // own file.
    records::SaveDefinitions(app, records::LocalDefinitionsPath(db.path),
                             &*db.local_definitions);
  }
}

namespace {

constexpr commands::CommandRow kComfortCommands[] = {
    {"Comfort", 1998, 0, ComfortCommand},
};

}  // namespace

void RegisterComfortCommand(commands::CommandTable& table) {
  table.Add(kComfortCommands);
}

}  // namespace lexora::program

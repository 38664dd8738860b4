/*
 * Keeps the definitions file beside a database in step with the definitions held in memory.
 * Opening loads the file into an optional that stays empty when there is nothing usable, closing
 * writes it back if it changed and the person agrees, and creating a database puts a copy of the
 * global definitions there. The load and save functions that take a DatabaseState pass its path
 * and its own optional to the general ones.
 */
#include "records/local_definitions.h"

#include "engine/database_state.h"
#include "platform/files.h"
#include "records/definitions_file.h"
#include "records/word_files.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"

namespace lexora::records {

std::string LocalDefinitionsPath(std::string_view database_path) {
  return shell::ChangeExtension(database_path, "def");
}

void LoadLocalDefinitions(shell::AppState& app, std::string_view database_path,
                          std::optional<Definitions>* local) {
  // Emptied first, so definitions from an earlier load cannot remain when the file is missing or
  // unreadable.
  local->reset();
  const std::string path = LocalDefinitionsPath(database_path);
  if (!app.platform.files->Exists(path)) return;
  Definitions defs;
  if (LoadDefinitions(app, path, &defs)) *local = std::move(defs);
}

void SaveLocalDefinitionsOnClose(shell::AppState& app,
                                 std::string_view database_path,
                                 std::optional<Definitions>* local) {
  if (!local->has_value()) return;
  Definitions& defs = **local;
  if (defs.read_only || !DefinitionsChanged(defs)) return;
  if (shell::ShowMessage(app, shell::kFrameWindow, shell::kYesNo,
                         shell::kMsgLocalDefinitionsChanged,
                         {std::string(database_path)}) != shell::kBtnYes) {
    return;
  }
  SaveDefinitions(app, LocalDefinitionsPath(database_path), &defs);
}

void LoadLocalDefinitions(shell::AppState& app, engine::DatabaseState& db) {
  LoadLocalDefinitions(app, db.path, &db.local_definitions);
  // The addresses are compared because ActiveDefinitions may give the global definitions although
  // the file was read; the local table is prepared only when it is the one in use.
  if (db.local_definitions &&
      &ActiveDefinitions(app, &db) == &*db.local_definitions) {
    PrepareTable(app, &*db.local_definitions, LocalDefinitionsPath(db.path));
  }
}

void SaveLocalDefinitionsIfChanged(shell::AppState& app,
                                   engine::DatabaseState& db) {
  SaveLocalDefinitionsOnClose(app, db.path, &db.local_definitions);
}

bool CreateLocalDefinitions(shell::AppState& app, engine::DatabaseState& db) {
  platform::Files& files = *app.platform.files;
  std::string text;
  // The file's text is copied as it stands; the definitions in memory are turned into text only
  // when no file is set or it cannot be read.
  if (app.definitions_file.empty() ||
      !platform::ReadWholeFile(files, app.definitions_file, &text)) {
    text = DefinitionsText(app.global_definitions);
  }
  const std::string path = LocalDefinitionsPath(db.path);
  if (!platform::WriteWholeFile(files, path, text)) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgCannotCreate,
                       {path});
    return false;
  }
  return true;
}

void InstallLocalDefinitionsMaker(shell::AppState& app) {
  app.create_local_definitions = &CreateLocalDefinitions;
}

}  // namespace lexora::records

/*
 * Turns the command's arguments, or the dialog when there are none, into a choice of fields and
 * mode, runs it on the active database, and keeps the mode in app as the default for the next run.
 */
#include <optional>
#include <string>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/definitions.h"
#include "search/dedupe.h"
#include "search/dedupe_dialog.h"
#include "search/field_choices.h"
#include "search/hit_list_steps.h"
#include "search/sort_commands.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

DedupeChoice TakeArguments(shell::AppState& app) {
  DedupeChoice choice;
  choice.names =
      SplitFieldNames(commands::Argument(app, 1).value_or(std::string()));
  choice.indexed_words = app.dedupe_indexed_words;
  if (const std::optional<std::string>& mode = commands::Argument(app, 2)) {
    bool had_digits = false;
    uint32_t value = shell::ParseNumber(*mode, &had_digits);
    // With digits, 0 means all characters and any other number indexed words; an argument without
    // digits keeps the remembered mode.
    if (had_digits) choice.indexed_words = value != 0;
  }
  return choice;
}

std::optional<DedupeChoice> AskChoice(shell::AppState& app,
                                      engine::DatabaseState& db) {
  DedupeDialog dialog(FieldChoices(records::ActiveDefinitions(app, &db)),
                      app.dedupe_indexed_words);
  // ok_enabled is asked again because a selection of no field would give an empty list of names,
  // which means every field.
  if (app.platform.ui == nullptr || !app.platform.ui->RunDialog(dialog) ||
      !dialog.ok_enabled()) {
    return std::nullopt;
  }
  return dialog.Choice();
}

}  // namespace

void DedupeCommand(shell::AppState& app) {
  engine::DatabaseState* db = ActiveDatabase(app);
  if (db == nullptr || DedupeRefused(app, *db)) return;
  std::optional<DedupeChoice> choice;
  if (commands::ArgumentCount(app) > 0) {
    choice = TakeArguments(app);
  } else {
    choice = AskChoice(app, *db);
  }
  if (!choice) return;
  // Stored before the run, so the mode is remembered even when the run is stopped; a cancelled
  // dialog has returned above.
  app.dedupe_indexed_words = choice->indexed_words;
  DedupeHitList(app, *db, *choice);
}

}  // namespace lexora::search

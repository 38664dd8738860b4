/*
 * Copies texts from the program's state into the model of the plain or the extended About box and
 * has the user interface run it. HelpAbout picks the box and keeps the model on its own stack
 * while the dialog runs. Without a user interface it does nothing.
 */
#include "commands/about_dialog.h"

#include <optional>

#include "commands/control_commands.h"
#include "commands/interpreter.h"
#include "commands/record_values.h"
#include "platform/system_name.h"
#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"
#include "shell/text.h"

namespace lexora::commands {

namespace {
constexpr const char* kInternalFoldTable =
    "(None loaded - using internal table)";

// A list that is not loaded gives an empty path.
std::string ListPath(const std::optional<shell::WordList>& list) {
  return list ? list->path : std::string();
}

}  // namespace

AboutModel MakeAboutModel(const shell::AppState& app) {
  AboutModel model;
  model.title = app.program_title;
  model.version =
      std::string(shell::LoadString(shell::kTextVersion).value_or(""));
  return model;
}

ExtendedAboutModel MakeExtendedAboutModel(shell::AppState& app) {
  ExtendedAboutModel model;
  model.title = app.program_title;
  platform::SystemName system = platform::CurrentSystemName();
  model.system_name = system.name;
  model.system_version = system.version;
  model.code_page = app.ansi_code_page;
  model.application_path = app.environment.program_directory;
  model.definitions_file = app.definitions_file;
  model.synonym_file = ListPath(app.word_lists.synonyms);
  model.glossary_file = ListPath(app.word_lists.glossary);
  model.help_file = app.help_file;
  // An empty path means the built-in table is in use, so a notice takes the place of the path.
  model.fold_table =
      app.fold_table_path.empty() ? kInternalFoldTable : app.fold_table_path;
  model.database = ActiveDatabasePath(app).value_or("");
  return model;
}

void HelpAbout(shell::AppState& app) {
  platform::Ui* ui = app.platform.ui;
  if (ui == nullptr) return;
  const std::optional<std::string>& choice = Argument(app, 1);
  // An argument decides alone, 0 for the plain box and another number for the extended one; the
  // Shift key counts just when there is none.
  bool extended = choice ? shell::ParseSigned(*choice) != 0 : ui->ShiftHeld();
  if (extended) {
    ExtendedAboutModel model = MakeExtendedAboutModel(app);
    ui->RunDialog(model);
  } else {
    AboutModel model = MakeAboutModel(app);
    ui->RunDialog(model);
  }
}

}  // namespace lexora::commands

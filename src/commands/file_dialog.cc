#include "commands/file_dialog.h"

#include <utility>

#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"

namespace lexora::commands {

FileDialogModel::FileDialogModel(Kind kind, unsigned title_string)
    : kind_(kind), title_string_(title_string) {}

namespace {

void LogCancelled(shell::AppState& app, FileDialogModel::Kind kind,
                  int error_code) {
  unsigned code = kind == FileDialogModel::Kind::kSave
                      ? shell::kExtSaveDialogCancelled
                      : shell::kExtOpenDialogCancelled;
  shell::LogExtendedValue(app, code, static_cast<uint32_t>(error_code));
}

}  // namespace

bool ChooseDatabaseFile(shell::AppState& app, FileDialogModel::Kind kind,
                        unsigned title_string, bool read_only_box,
                        std::string* path, bool* read_only) {
  FileDialogModel dialog(kind, title_string);
  dialog.title = std::string(shell::LoadString(title_string).value_or(""));
  dialog.filter =
      std::string(shell::LoadString(shell::kTextDatabaseFilter).value_or(""));
  dialog.default_extension = "tex";
  dialog.show_read_only_box = read_only_box;
  if (app.platform.ui == nullptr || !app.platform.ui->RunDialog(dialog) ||
      dialog.path.empty()) {
    LogCancelled(app, kind, dialog.error_code);
    return false;
  }
  *path = dialog.path;
  if (read_only != nullptr) *read_only = read_only_box && dialog.read_only;
  return true;
}

std::optional<std::string> ChooseFile(shell::AppState& app,
                                      FileDialogModel::Kind kind,
                                      unsigned title_string, std::string filter,
                                      std::string default_extension) {
  FileDialogModel dialog(kind, title_string);
  dialog.title = std::string(shell::LoadString(title_string).value_or(""));
  dialog.filter = std::move(filter);
  dialog.default_extension = std::move(default_extension);
  if (app.platform.ui == nullptr || !app.platform.ui->RunDialog(dialog) ||
      dialog.path.empty()) {
    LogCancelled(app, kind, dialog.error_code);
    return std::nullopt;
  }
  return dialog.path;
}

}  // namespace lexora::commands

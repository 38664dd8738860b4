/*
 * Saves the current record as a template file and works out which template path a command means.
 */
#include "records/record_template_commands.h"

#include "engine/database_state.h"
#include "engine/record_template.h"
#include "records/record_body.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "shell/text.h"

namespace lexora::records {

bool SaveRecordAsTemplate(shell::AppState& app, engine::DatabaseState& db,
                          const std::string& path) {
  // The body is built first, so a result of 0 ends in a message naming the path and SaveTemplate
  // is not called.
  if (BuildRecordBody(app, db) == 0) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgCannotWrite,
                       {path});
    return false;
  }
  return engine::SaveTemplate(app, db, path);
}

std::string TemplatePath(shell::AppState& app, std::string_view argument,
                         bool save) {
  std::string path(shell::TrimWhiteSpace(argument));
  if (path.empty()) {
    TemplateFileModel model(save);
    if (!app.platform.ui->RunDialog(model)) return std::string();
    path = std::string(shell::TrimWhiteSpace(model.path()));
    // Returns before ChangeExtension, so that an empty choice stays empty and still tells the
    // caller that no file was named.
    if (path.empty()) return path;
  }
  path = shell::ChangeExtension(path, "tem");
  return save ? shell::UserFilePath(app, path) : path;
}

}  // namespace lexora::records

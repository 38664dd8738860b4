/*
 * Loads the global definitions at the start and offers to save them at the end, both through the
 * same definitions file.
 */
#include "records/global_definitions.h"

#include "records/definitions_file.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"

namespace lexora::records {

void LoadGlobalDefinitions(shell::AppState& app) {
  // The defaults go in first, so they remain in place when the file cannot be read.
  app.global_definitions = DefaultDefinitions();
  LoadDefinitions(app, app.definitions_file, &app.global_definitions);
}

void SaveGlobalDefinitionsOnExit(shell::AppState& app) {
  Definitions& defs = app.global_definitions;
  // Read-only or unchanged definitions end here without a question.
  if (defs.read_only || !DefinitionsChanged(defs)) return;
  if (shell::ShowMessage(app, shell::kFrameWindow, shell::kYesNo,
                         shell::kMsgGlobalDefinitionsChanged) !=
      shell::kBtnYes) {
    return;
  }
  SaveDefinitions(app, app.definitions_file, &defs);
}

}  // namespace lexora::records

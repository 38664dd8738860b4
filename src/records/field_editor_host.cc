/*
 * Carries out what a field's editor asks of its surroundings, passing focus requests, other view
 * requests, button commands, beeps and messages on to the record view, the interpreter and the
 * platform.
 */
#include "records/field_editor_host.h"

#include <string>

#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "records/record_view_focus.h"
#include "records/record_view_requests.h"
#include "shell/app_state.h"
#include "shell/messages.h"

namespace lexora::records {

void FieldEditorHost::Request(editor::EditorRequest request) {
  if (request == editor::EditorRequest::kTakeFocus) {
    // Focus moves only if the current field or the focused editor differs from this one, so
    // repeated requests cost nothing.
    if (db_.current_record.current_field != index_ ||
        db_.record_view.focused_editor != index_) {
      FocusField(app_, db_, index_);
    }
    return;
  }
  HandleEditorRequest(app_, db_, request);
}

void FieldEditorHost::RunCommand(std::string_view text) {
  if (!text.empty()) {
    commands::PostCommandText(app_, db_.window, std::string(text));
  }
}

void FieldEditorHost::Beep(platform::Beep kind) {
  if (app_.platform.ui != nullptr) app_.platform.ui->Beep(kind);
}

void FieldEditorHost::ShowMessage(unsigned number) {
  shell::ShowMessage(app_, db_.window, shell::kBtnOk, number);
}

platform::Clipboard* FieldEditorHost::clipboard() {
  return app_.platform.clipboard;
}

}  // namespace lexora::records

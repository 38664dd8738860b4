/*
 * Shows a search message with a single OK button, owned by the active database's window when it
 * has one and by the frame window otherwise.
 */
#include "search/search_messages.h"

#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/messages.h"

namespace lexora::search {

void ShowSearchMessage(shell::AppState& app, unsigned message_id,
                       std::string_view text) {
  shell::WindowId owner = shell::kFrameWindow;
  if (app.active_database != nullptr &&
      app.active_database->window != shell::kNoWindow) {
    owner = app.active_database->window;
  }
  shell::ShowMessage(app, owner, shell::kBtnOk, message_id, {text});
}

}  // namespace lexora::search

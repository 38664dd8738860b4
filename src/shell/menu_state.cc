/*
 * Builds the menu state word from zero by OR alone, so no test clears a bit that an earlier one or
 * the database hook has set.
 */
#include "shell/menu_state.h"

#include "engine/database_state.h"
#include "shell/app_state.h"
#include "shell/clipboard_text.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::shell {

uint32_t MenuState(AppState& app) {
  uint32_t state = 0;
  if (engine::DatabaseState* db = ActiveDatabase(app)) {
    state |= kStateDatabaseActive;
    // Without this hook the database contributes its active bit alone.
    if (app.database_menu_state != nullptr) {
      state |= app.database_menu_state(app, *db);
    }
  }
  DatabaseWindow* window = ActiveWindow(app);
  if (window != nullptr && window->show_state == ShowState::kMaximized) {
    state |= kStateMaximized;
  }
  if (!ClipboardText(app).empty()) state |= kStateClipboardText;
  if (app.settings.view_flags & 0x1) state |= kStateButtonBars;
  // A block of size 0 or 1 counts as no synonyms; either search flag is enough, so 0x11 passes and
  // 0x01 does not.
  if (app.word_lists.synonyms.has_value() &&
      app.word_lists.synonyms->block.size() > 1 &&
      (app.settings.search_flags & (0x02 | 0x10))) {
    state |= kStateSynonyms;
  }
  return state;
}

}  // namespace lexora::shell

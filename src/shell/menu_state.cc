#include "shell/menu_state.h"

#include "shell/app_state.h"
#include "shell/clipboard_text.h"

namespace lexora::shell {

uint32_t MenuState(AppState& app) {
  uint32_t state = 0;
  // The bits of the active database, its hit list, record and field join
  // here as those exist; without a database window none of them is set.
  if (!ClipboardText(app).empty()) state |= kStateClipboardText;
  if (app.settings.view_flags & 0x1) state |= kStateButtonBars;
  if (app.word_lists.synonyms.has_value() &&
      app.word_lists.synonyms->block.size() > 1 &&
      (app.settings.search_flags & (0x02 | 0x10))) {
    state |= kStateSynonyms;
  }
  return state;
}

}  // namespace lexora::shell

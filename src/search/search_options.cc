/*
 * Turns the search flags setting into dialog controls and back. The constructor unpacks the bits
 * into members, the setters change those and notify, and SearchFlags packs them again. The setting
 * itself is written only after OK, so Cancel discards the edits.
 */
#include "search/search_options.h"

#include "shell/app_state.h"

namespace lexora::search {

SearchOptionsDialog::SearchOptionsDialog(uint32_t search_flags)
    : synonyms_(SynonymModeOf(search_flags)),
      highlight_((search_flags & kSearchHighlightHitTerms) != 0),
      cursor_((search_flags & kSearchCursorOnFirstHit) != 0),
      save_((search_flags & kSearchSaveCommands) != 0),
      command_line_((search_flags & kSearchCommandLineDialog) != 0) {}

void SearchOptionsDialog::SetSynonyms(SynonymMode mode) {
  synonyms_ = mode;
  NotifyChanged();
}

void SearchOptionsDialog::SetHighlightHitTerms(bool checked) {
  highlight_ = checked;
  NotifyChanged();
}

void SearchOptionsDialog::SetCursorOnFirstHit(bool checked) {
  cursor_ = checked;
  NotifyChanged();
}

void SearchOptionsDialog::SetSaveSearchCommands(bool checked) {
  save_ = checked;
  NotifyChanged();
}

void SearchOptionsDialog::SetCommandLineDialog(bool checked) {
  command_line_ = checked;
  NotifyChanged();
}

// Starts from zero rather than from the old setting. Off is written as neither synonym bit, and
// Regular with highlighting gives 0x0010 | 0x0004 = 0x0014. A setting with both synonym bits loads
// as Wider and comes back with the Wider bit alone.
uint32_t SearchOptionsDialog::SearchFlags() const {
  uint32_t flags = 0;
  if (synonyms_ == SynonymMode::kWider) flags |= kSynonymsWider;
  if (synonyms_ == SynonymMode::kRegular) flags |= kSynonymsRegular;
  if (highlight_) flags |= kSearchHighlightHitTerms;
  if (cursor_) flags |= kSearchCursorOnFirstHit;
  if (save_) flags |= kSearchSaveCommands;
  if (command_line_) flags |= kSearchCommandLineDialog;
  return flags;
}

void SearchOptionsCommand(shell::AppState& app) {
  if (app.platform.ui == nullptr) return;
  SearchOptionsDialog dialog(app.settings.search_flags);
  if (app.platform.ui->RunDialog(dialog)) {
    app.settings.search_flags = dialog.SearchFlags();
  }
}

}  // namespace lexora::search

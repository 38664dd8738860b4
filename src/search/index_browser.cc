/*
 * Lets the user look through a database's index and pick an entry as text. BrowseIndex holds a
 * read-only index lock while the dialog runs; the dialog keeps its text box and the panel's lines
 * in step, whichever of them the user works in.
 */
#include "search/index_browser.h"

#include <utility>

#include "engine/database_state.h"
#include "engine/shared_locks.h"
#include "shell/app_state.h"

namespace lexora::search {

IndexBrowserDialog::IndexBrowserDialog(shell::AppState& app,
                                       engine::DatabaseState& db, int kind,
                                       uint16_t field_id,
                                       const std::string& value)
    : panel_(app, db, kind, field_id) {
  const std::string& last = app.search_memory.last_text_lookup;
  // The start is the given value if the panel finds it, else the last text lookup for words
  // without a field, else the field's first entry.
  if (value.empty() || !panel_.PositionAt(value)) {
    if (field_id == 0 && kind == engine::kKindWord && !last.empty()) {
      panel_.PositionAtKey(engine::TermKey{last, 0});
    } else {
      panel_.FirstOfField();
    }
  }
  text_ = panel_.CurrentText();
  if (text_.size() > kMaxText) text_.resize(kMaxText);
  // Connected last, so that the positioning above does not notify a dialog still being built.
  panel_.set_changed([this] { NotifyChanged(); });
}

void IndexBrowserDialog::TypeText(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  text_ = std::move(text);
  text_selected_ = false;
  // A text the panel cannot find still changes the box, so the notice is sent from here.
  if (!panel_.PositionAt(text_)) NotifyChanged();
}

void IndexBrowserDialog::ClickLine(int row) {
  std::optional<std::string> text = panel_.ClickLine(row);
  if (!text) return;
  text_ = std::move(*text);
  if (text_.size() > kMaxText) text_.resize(kMaxText);
  text_selected_ = true;
  NotifyChanged();
}

std::optional<std::string> BrowseIndex(shell::AppState& app,
                                       engine::DatabaseState& db, int kind,
                                       uint16_t field_id,
                                       const std::string& value) {
  if (app.platform.ui == nullptr) return std::nullopt;
  if (engine::LockIndex(app, db, /*read_only=*/true) != shell::kBtnYes) {
    return std::nullopt;
  }
  std::optional<std::string> chosen;
  {
    // The inner block destroys the dialog and its panel before the index is unlocked.
    IndexBrowserDialog dialog(app, db, kind, field_id, value);
    if (app.platform.ui->RunDialog(dialog)) chosen = dialog.text();
  }
  engine::UnlockIndex(app, db, /*read_only=*/true);
  return chosen;
}

}  // namespace lexora::search

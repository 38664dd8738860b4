/*
 * Supplies the text that a search command runs. Arguments given with the command come first;
 * without them one of two dialogs asks, chosen by a bit of the search flags. The command-line
 * dialog works on its own copy of the history, which is written back only after a confirmed,
 * non-empty text.
 */
#include "search/search_dialog.h"

#include <utility>

#include "commands/interpreter.h"
#include "search/search_form.h"
#include "search/search_history.h"
#include "search/search_options.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"

namespace lexora::search {

SearchDialog::SearchDialog(std::string caption,
                           std::vector<std::string> history)
    : caption_(std::move(caption)), history_(std::move(history)) {}

void SearchDialog::SetText(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  text_ = std::move(text);
  NotifyChanged();
}

// Goes through SetText, so a picked entry is cut to kMaxText and announced just like typed text.
// An index past the list changes nothing.
void SearchDialog::PickHistory(size_t index) {
  if (index < history_.size()) SetText(history_[index]);
}

std::vector<std::string> SearchDialog::HistoryAfterOk() const {
  return HistoryWith(history_, text_);
}

std::string SearchDialogCaption(CombineOp op) {
  unsigned id = shell::kTextFindRecordsTitle;
  switch (op) {
    case CombineOp::kFind:
      id = shell::kTextFindRecordsTitle;
      break;
    case CombineOp::kWiden:
      id = shell::kTextWidenTitle;
      break;
    case CombineOp::kNarrow:
      id = shell::kTextNarrowTitle;
      break;
    case CombineOp::kExclude:
      id = shell::kTextExcludeTitle;
      break;
  }
  return std::string(shell::LoadString(id).value_or(""));
}

std::optional<std::string> AskSearchCommand(shell::AppState& app,
                                            CombineOp op) {
  if (app.platform.ui == nullptr) return std::nullopt;
  if ((app.settings.search_flags & kSearchCommandLineDialog) == 0) {
    return AskFieldCondition(app, SearchDialogCaption(op));
  }
  SearchDialog dialog(SearchDialogCaption(op), SearchHistory(app));
  // A confirmed but empty text counts as Cancel and leaves the stored history alone.
  if (!app.platform.ui->RunDialog(dialog) || dialog.text().empty()) {
    return std::nullopt;
  }
  SetSearchHistory(app, dialog.HistoryAfterOk());
  return dialog.text();
}

std::optional<std::string> SearchCommandText(shell::AppState& app,
                                             CombineOp op) {
  int count = commands::ArgumentCount(app);
  if (count == 0) return AskSearchCommand(app, op);
  std::string text;
  // Arguments count from 1 and absent ones are skipped: "Title=" and "smith" give "Title=smith".
  // If all are absent or empty the result is none, without asking.
  for (int i = 1; i <= count; ++i) {
    const std::optional<std::string>& argument = commands::Argument(app, i);
    if (argument.has_value()) text += *argument;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace lexora::search

/*
 * Asks the user for a search command and keeps the history of earlier ones. AskSearchCommand
 * unpacks the stored history with Lines, runs the dialog on it and, after OK with a text, packs
 * the result of HistoryAfterOk with Block. Cancel or an empty text leaves the stored history
 * untouched.
 */
#include "search/hit_list_search_dialog.h"

#include <algorithm>
#include <string_view>

#include "shell/app_state.h"
#include "shell/string_table.h"

namespace lexora::search {
namespace {

// The CombineOp value is added to this, so those values must count up from Find at 0 in this
// order.
constexpr unsigned kFirstCaption = 430;  // Find, Widen, Narrow, Exclude

std::vector<std::string> Lines(const std::string& block) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < block.size()) {
    size_t end = block.find('\0', at);
    // A last line without its zero byte is still taken.
    if (end == std::string::npos) end = block.size();
    if (end == at) break;  // the empty line ends the list
    lines.emplace_back(block, at, end - at);
    at = end + 1;
  }
  return lines;
}

// The reverse of Lines: a zero byte ends each line and one more ends the block, so an empty
// history is a single zero byte.
std::string Block(const std::vector<std::string>& lines) {
  std::string block;
  for (const std::string& line : lines) {
    block += line;
    block += '\0';
  }
  block += '\0';
  return block;
}

}  // namespace

HitListSearchDialog::HitListSearchDialog(std::string caption,
                                         std::vector<std::string> history)
    : caption_(std::move(caption)), history_(std::move(history)) {}

void HitListSearchDialog::SetText(std::string text) {
  if (text.size() > kMaxText) text.resize(kMaxText);
  text_ = std::move(text);
  NotifyChanged();
}

std::vector<std::string> HitListSearchDialog::HistoryAfterOk() const {
  std::vector<std::string> history = history_;
  // A text already in the history keeps its place; a new one goes on top and, when 20 are there,
  // pushes out the last.
  if (std::find(history.begin(), history.end(), text_) == history.end()) {
    history.insert(history.begin(), text_);
  }
  if (history.size() > kHistoryLength) history.resize(kHistoryLength);
  return history;
}

std::optional<std::string> AskSearchCommand(shell::AppState& app,
                                            CombineOp op) {
  if (app.platform.ui == nullptr) return std::nullopt;
  // Without a stored word list the dialog opens with no history, and OK stores none.
  std::optional<shell::WordList>& searches = app.word_lists.searches;
  std::optional<std::string_view> caption =
      shell::LoadString(kFirstCaption + static_cast<unsigned>(op));
  HitListSearchDialog dialog(
      std::string(caption.value_or("")),
      searches ? Lines(searches->block) : std::vector<std::string>{});
  if (!app.platform.ui->RunDialog(dialog) || dialog.text().empty()) {
    return std::nullopt;
  }
  if (searches) searches->block = Block(dialog.HistoryAfterOk());
  return dialog.text();
}

}  // namespace lexora::search

#ifndef LEXORA_SEARCH_SEARCH_DIALOG_H_
#define LEXORA_SEARCH_SEARCH_DIALOG_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/model.h"
#include "search/clause.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The Search dialog (700): the search command typed or picked in a combo
// box (701) that lists earlier commands, newest first.
class SearchDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 700;
  static constexpr int kCommandBox = 701;
  static constexpr size_t kMaxText = 256;
  // The combo box's font.
  static constexpr int kCommandFontPixels = 16;
  static constexpr bool kCommandFontBold = true;

  SearchDialog(std::string caption, std::vector<std::string> history);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption_; }
  const std::string& caption() const { return caption_; }
  const std::vector<std::string>& history() const { return history_; }

  const std::string& text() const { return text_; }
  // Keeps at most kMaxText characters, as the box takes no more.
  void SetText(std::string text);
  // Picks an earlier command from the list into the box.
  void PickHistory(size_t index);

  // What OK makes of the history (see HistoryWith).
  std::vector<std::string> HistoryAfterOk() const;

 private:
  std::string caption_;
  std::vector<std::string> history_;
  std::string text_;
};

// The caption of the Search dialog for a combine operation: "Find Records",
// "Widen the Hit List", "Narrow the Hit List" or "Exclude Records".
std::string SearchDialogCaption(CombineOp op);

// Asks for the search command of a search command run without arguments:
// with the Command Line Search Dialog option the Search dialog, whose OK
// makes the history the saved-search list; otherwise the Search form. None
// on Cancel or an empty text.
std::optional<std::string> AskSearchCommand(shell::AppState& app, CombineOp op);

// The text a search command runs: its arguments joined with nothing between
// them, or, when it has none, what AskSearchCommand gets. None when there is
// nothing to search for.
std::optional<std::string> SearchCommandText(shell::AppState& app,
                                             CombineOp op);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SEARCH_DIALOG_H_

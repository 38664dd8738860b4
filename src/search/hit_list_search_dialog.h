#ifndef LEXORA_SEARCH_HIT_LIST_SEARCH_DIALOG_H_
#define LEXORA_SEARCH_HIT_LIST_SEARCH_DIALOG_H_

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

// The Search dialog (700): one combo box (701) for the search command,
// listing earlier commands newest first.
class HitListSearchDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 700;
  static constexpr int kCommandBox = 701;
  static constexpr size_t kMaxText = 256;
  static constexpr int kCommandFontPixels = 16;  // bold
  static constexpr size_t kHistoryLength = 20;

  HitListSearchDialog(std::string caption, std::vector<std::string> history);

  int dialog_id() const override { return kDialogId; }
  const std::string& caption() const { return caption_; }
  const std::vector<std::string>& history() const { return history_; }

  const std::string& text() const { return text_; }
  // Keeps at most kMaxText characters, as the box takes no more.
  void SetText(std::string text);

  // What OK makes of the history: the text at the top unless it is there
  // already, the first kHistoryLength entries kept.
  std::vector<std::string> HistoryAfterOk() const;

 private:
  std::string caption_;
  std::vector<std::string> history_;
  std::string text_;
};

// Asks for the search command of `op` through the dialog. None on Cancel or
// an empty text; on OK the saved-search list takes the new history.
std::optional<std::string> AskSearchCommand(shell::AppState& app, CombineOp op);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_SEARCH_DIALOG_H_

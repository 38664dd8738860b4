#ifndef LEXORA_SEARCH_INDEX_BROWSER_H_
#define LEXORA_SEARCH_INDEX_BROWSER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/model.h"
#include "search/index_panel.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The Index Browser (5200): the index of one value kind around a value in
// an edit box; typing positions the index, a click on a line takes its
// value. OK answers the edit box's text.
class IndexBrowserDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 5200;
  static constexpr int kEditBox = 5201;
  static constexpr int kPanel = 5202;
  static constexpr int kScrollBar = 5203;
  static constexpr size_t kMaxText = 65;

  // Opens at `value` when there is one; otherwise at the first entry of
  // the field (`field_id`, 0 for any field), or in the text index at the
  // value last looked up there.
  IndexBrowserDialog(shell::AppState& app, engine::DatabaseState& db, int kind,
                     uint16_t field_id, const std::string& value);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Index Browser"; }

  IndexPanel& panel() { return panel_; }
  const IndexPanel& panel() const { return panel_; }
  const std::string& text() const { return text_; }
  // The whole text is selected, as after a click on a line.
  bool text_selected() const { return text_selected_; }

  // The person typed: the index goes to the text.
  void TypeText(std::string text);
  // A click on a line of the panel.
  void ClickLine(int row);

 private:
  IndexPanel panel_;
  std::string text_;
  bool text_selected_ = false;
};

// Runs the Index Browser for the index of `kind` and the field `field_id`
// (0 for any) at `value`; the text chosen, or none on Cancel. In shared
// mode the index files are open only while it runs, and it does not open
// when they cannot be.
std::optional<std::string> BrowseIndex(shell::AppState& app,
                                       engine::DatabaseState& db, int kind,
                                       uint16_t field_id,
                                       const std::string& value);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_INDEX_BROWSER_H_

#ifndef LEXORA_SEARCH_HIT_LIST_FILE_DIALOG_H_
#define LEXORA_SEARCH_HIT_LIST_FILE_DIALOG_H_

#include <optional>
#include <string>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The standard dialog that chooses a hit list file to open or to save to.
// Its id is the string number of its title (604 open, 605 save), so that
// the two can be told apart.
class HitListFileDialog : public platform::DialogModel {
 public:
  enum class Kind { kOpen, kSave };

  HitListFileDialog(Kind kind, std::string title, std::string filter);

  int dialog_id() const override;
  std::string dialog_name() const override { return title_; }
  Kind kind() const { return kind_; }
  const std::string& title() const { return title_; }
  // "Name (pattern)|pattern|", as the string table holds it.
  const std::string& filter() const { return filter_; }
  static constexpr const char* kDefaultExtension = "hit";

  // The answer: the file chosen.
  std::string path;

 private:
  Kind kind_;
  std::string title_;
  std::string filter_;
};

// Asks for a hit list file; none when the dialog was cancelled or gave no
// name. A name without an extension gets "hit".
std::optional<std::string> ChooseHitListFile(shell::AppState& app,
                                             HitListFileDialog::Kind kind);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_FILE_DIALOG_H_

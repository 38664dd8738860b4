#ifndef LEXORA_SEARCH_SYNONYM_DIALOGS_H_
#define LEXORA_SEARCH_SYNONYM_DIALOGS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model.h"
#include "search/synonym_entry.h"

namespace lexora::shell {
struct AppState;
struct WordList;
}  // namespace lexora::shell

namespace lexora::search {

// The Modify Wide Synonyms dialog (2400): the whole list in one multi-line
// edit, one group per line.
class WideSynonymsDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 2400;
  static constexpr int kListEdit = 2401;

  explicit WideSynonymsDialog(const shell::WordList& list);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override {
    return "Modify Wide Synonyms";
  }

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool changed() const { return text_ != original_; }

  bool ok_enabled() const { return !read_only_; }

  // The list block OK leaves: nothing when the text is unchanged; otherwise
  // each non-empty line of the text, cut at carriage returns and line
  // feeds, as an entry.
  std::optional<std::string> BlockAfterOk() const;

 private:
  std::string original_;
  std::string text_;
  bool read_only_;
};

// The Modify Synonyms dialog (2300): the triggers in a sorted list (2301),
// the selected trigger's expansion in an edit (2302), Add and Delete.
class SynonymsDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 2300;
  static constexpr int kTriggerList = 2301;
  static constexpr int kExpansionEdit = 2302;
  static constexpr size_t kMaxExpansion = 255;
  static constexpr size_t kMaxTrigger = 32;

  SynonymsDialog(const shell::WordList& list, char list_separator);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Modify Synonyms"; }

  // The groups in the list box's order: triggers sorted without regard to
  // case, groups with equal triggers in the order of the list.
  const std::vector<SynonymItem>& items() const { return items_; }
  std::optional<size_t> selection() const { return selection_; }
  // Keeps an edited expansion for the trigger it was shown for, then shows
  // the expansion of item `index`.
  void Select(size_t index);

  const std::string& expansion_text() const { return expansion_text_; }
  // What the person types into the expansion edit.
  void SetExpansionText(std::string text);

  bool ok_enabled() const { return !read_only_; }
  bool add_enabled() const { return !read_only_; }
  bool delete_enabled() const { return !read_only_ && selection_.has_value(); }

  // Add...: asks for a trigger (the "Add Synonym" input box) and adds it.
  void PressAdd(shell::AppState& app);
  // A trigger not yet in the list is added with an empty expansion; either
  // way it ends up selected. An empty trigger changes nothing.
  void AddTrigger(std::string_view trigger);
  // Removes the selected trigger and selects the one before it, or the
  // first.
  void PressDelete();

  // The list block OK leaves: every group in the list box's order, written
  // as the dialog writes entries, with an edited expansion kept.
  std::string BlockAfterOk();

 private:
  void KeepEdit();

  std::vector<SynonymItem> items_;
  std::optional<size_t> selection_;
  std::string expansion_text_;
  bool edited_ = false;
  bool read_only_;
};

// Edits the synonym list: the wide dialog in Wider mode, the other dialog
// otherwise; OK on a list that may change replaces it. Nothing without a
// list.
void ModifySynonymsCommand(shell::AppState& app);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SYNONYM_DIALOGS_H_

#ifndef LEXORA_SEARCH_DEDUPE_DIALOG_H_
#define LEXORA_SEARCH_DEDUPE_DIALOG_H_

#include <cstddef>
#include <string>
#include <vector>

#include "platform/model.h"
#include "search/dedupe_signature.h"

namespace lexora::search {

// The Deduplication dialog (4900): all fields or a selection of them, and
// all their characters or only their indexed words.
class DedupeDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 4900;
  static constexpr int kAllFieldsButton = 4901;
  static constexpr int kSelectionButton = 4902;
  static constexpr int kFieldList = 4903;
  static constexpr int kCharactersButton = 4904;
  static constexpr int kIndexedWordsButton = 4905;

  // `fields` as FieldChoices gives them; the mode shown is
  // `indexed_words`, all fields chosen.
  DedupeDialog(std::vector<std::string> fields, bool indexed_words);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption(); }
  const char* caption() const { return "Deduplication"; }
  static const char* Label(int control);

  // The four radio buttons, two choices of two; choosing one clears its
  // partner. Other controls read as unchecked and ignore changes.
  bool checked(int control) const;
  void SetChecked(int control, bool checked);

  const std::vector<std::string>& fields() const { return fields_; }
  // The list takes a selection only while A Selection Of Fields is chosen.
  bool field_list_enabled() const { return selection_chosen_; }
  bool selected(size_t index) const {
    return index < selected_.size() && selected_[index];
  }
  void SetSelected(size_t index, bool selected);
  // A selection of no field compares nothing: OK waits for one.
  bool ok_enabled() const;

  // What OK gives: no names for all fields, else the selected ones in list
  // order; the mode chosen.
  DedupeChoice Choice() const;

 private:
  std::vector<std::string> fields_;
  std::vector<bool> selected_;
  bool selection_chosen_ = false;
  bool indexed_words_;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_DEDUPE_DIALOG_H_

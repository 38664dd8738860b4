/*
 * Holds the state of the Deduplication dialog as one flag for each pair of radio buttons and one
 * for each field, and turns it into a DedupeChoice; accepted changes are announced through
 * NotifyChanged.
 */
#include "search/dedupe_dialog.h"

#include <algorithm>
#include <utility>

namespace lexora::search {

// selected_ takes its size from fields_, because the parameter has been moved from by then; this
// needs fields_ to be declared before selected_.
DedupeDialog::DedupeDialog(std::vector<std::string> fields, bool indexed_words)
    : fields_(std::move(fields)),
      selected_(fields_.size(), false),
      indexed_words_(indexed_words) {}

const char* DedupeDialog::Label(int control) {
  switch (control) {
    case kAllFieldsButton:
      return "&All fields in each record";
    case kSelectionButton:
      return "A &selection of fields:";
    case kCharactersButton:
      return "All the &characters in each field";
    case kIndexedWordsButton:
      return "Only &indexed words";
    default:
      return nullptr;
  }
}

bool DedupeDialog::checked(int control) const {
  switch (control) {
    case kAllFieldsButton:
      return !selection_chosen_;
    case kSelectionButton:
      return selection_chosen_;
    case kCharactersButton:
      return !indexed_words_;
    case kIndexedWordsButton:
      return indexed_words_;
    default:
      return false;
  }
}

void DedupeDialog::SetChecked(int control, bool checked) {
  // Unchecking does nothing, since a radio button is cleared only by choosing its partner.
  if (!checked) return;
  switch (control) {
    case kAllFieldsButton:
      selection_chosen_ = false;
      break;
    case kSelectionButton:
      selection_chosen_ = true;
      break;
    case kCharactersButton:
      indexed_words_ = false;
      break;
    case kIndexedWordsButton:
      indexed_words_ = true;
      break;
    default:
      return;
  }
  NotifyChanged();
}

void DedupeDialog::SetSelected(size_t index, bool selected) {
  if (!selection_chosen_ || index >= selected_.size()) return;
  selected_[index] = selected;
  NotifyChanged();
}

bool DedupeDialog::ok_enabled() const {
  return !selection_chosen_ ||
         std::find(selected_.begin(), selected_.end(), true) != selected_.end();
}

DedupeChoice DedupeDialog::Choice() const {
  DedupeChoice choice;
  choice.indexed_words = indexed_words_;
  // Fields selected earlier stay in selected_ while all fields are chosen, but are left out here,
  // so that names stays empty and means every field.
  if (selection_chosen_) {
    for (size_t i = 0; i < fields_.size(); ++i) {
      if (selected_[i]) choice.names.push_back(fields_[i]);
    }
  }
  return choice;
}

}  // namespace lexora::search

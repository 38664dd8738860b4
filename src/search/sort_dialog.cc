/*
 * Holds the state behind the Sort Hit List dialog. The constructor splits the sort flags into one
 * bool per control, the setters change these and notify, and SortFlags puts the bits together
 * again after OK. The two direction buttons share a single bool, so they cannot disagree.
 */
#include "search/sort_dialog.h"

#include <utility>

#include "search/sort_key.h"
#include "shell/text.h"

namespace lexora::search {

SortDialog::SortDialog(std::vector<std::string> fields,
                       std::string_view current_field, uint32_t sort_flags,
                       std::string_view first_words)
    : fields_(std::move(fields)),
      descending_((sort_flags & kSortDescending) != 0),
      blanks_((sort_flags & kSortIgnoreBlanks) != 0),
      punctuation_((sort_flags & kSortIgnorePunctuation) != 0),
      first_words_box_((sort_flags & kSortFirstWords) != 0),
      last_word_((sort_flags & kSortLastWordOnly) != 0),
      first_words_(first_words.substr(0, kMaxFirstWords)) {
  // Compared without regard to case, and the first match wins. With no match the selection stays
  // unset and SortField returns an empty string.
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (!current_field.empty() &&
        shell::EqualsNoCase(fields_[i], current_field)) {
      selection_ = i;
      break;
    }
  }
}

const char* SortDialog::Label(int control) {
  switch (control) {
    case kFieldList:
      return "&Field:";
    case kAscendingButton:
      return "&Ascending";
    case kDescendingButton:
      return "&Descending";
    case kBlanksBox:
      return "&Blanks";
    case kPunctuationBox:
      return "&Punctuation";
    case kFirstWordsBox:
      return "&First Word(s):";
    case kLastWordBox:
      return "&Last Word Only";
    default:
      return nullptr;
  }
}

// An index past the list is ignored, which keeps the dereference in SortField within range.
void SortDialog::Select(size_t index) {
  if (index >= fields_.size()) return;
  selection_ = index;
  NotifyChanged();
}

bool SortDialog::checked(int control) const {
  switch (control) {
    case kAscendingButton:
      return !descending_;
    case kDescendingButton:
      return descending_;
    case kBlanksBox:
      return blanks_;
    case kPunctuationBox:
      return punctuation_;
    case kFirstWordsBox:
      return first_words_box_;
    case kLastWordBox:
      return last_word_;
    default:
      return false;
  }
}

// A radio button reacts only to being checked: unchecking Descending leaves it on, and checking
// Ascending is what turns it off.
void SortDialog::SetChecked(int control, bool checked) {
  switch (control) {
    case kAscendingButton:
      if (checked) descending_ = false;
      break;
    case kDescendingButton:
      if (checked) descending_ = true;
      break;
    case kBlanksBox:
      blanks_ = checked;
      break;
    case kPunctuationBox:
      punctuation_ = checked;
      break;
    case kFirstWordsBox:
      first_words_box_ = checked;
      break;
    case kLastWordBox:
      last_word_ = checked;
      break;
    default:
      return;
  }
  NotifyChanged();
}

void SortDialog::SetFirstWords(std::string_view text) {
  first_words_ = std::string(text.substr(0, kMaxFirstWords));
  NotifyChanged();
}

std::string SortDialog::SortField() const {
  return selection_ ? fields_[*selection_] : std::string();
}

// Starts from 0, so a bit without a control, such as kSortWithCase, is dropped. Descending with
// First Word(s) gives 0x01 | 0x08 = 0x09.
uint32_t SortDialog::SortFlags() const {
  uint32_t flags = 0;
  if (descending_) flags |= kSortDescending;
  if (blanks_) flags |= kSortIgnoreBlanks;
  if (punctuation_) flags |= kSortIgnorePunctuation;
  if (first_words_box_) flags |= kSortFirstWords;
  if (last_word_) flags |= kSortLastWordOnly;
  return flags;
}

}  // namespace lexora::search

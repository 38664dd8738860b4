#ifndef LEXORA_SEARCH_SORT_DIALOG_H_
#define LEXORA_SEARCH_SORT_DIALOG_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model.h"

namespace lexora::search {

// The Sort Hit List dialog (3100): the field to sort by, the direction,
// what keys leave out, and the first-words list.
class SortDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 3100;
  static constexpr int kFieldList = 3101;
  static constexpr int kAscendingButton = 3102;
  static constexpr int kDescendingButton = 3103;
  static constexpr int kBlanksBox = 3104;
  static constexpr int kPunctuationBox = 3105;
  static constexpr int kFirstWordsBox = 3106;
  static constexpr int kFirstWordsEdit = 3107;
  static constexpr int kLastWordBox = 3108;

  // `fields` as FieldChoices gives them; `current_field` is selected when
  // it is among them. The controls show `sort_flags`.
  SortDialog(std::vector<std::string> fields, std::string_view current_field,
             uint32_t sort_flags, std::string_view first_words);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption(); }
  const char* caption() const { return "Sort Hit List"; }
  // The label of `control`, or nullptr for another control.
  static const char* Label(int control);

  const std::vector<std::string>& fields() const { return fields_; }
  std::optional<size_t> selection() const { return selection_; }
  void Select(size_t index);

  // The check boxes and the radio buttons; choosing a radio button clears
  // its partner. Other controls read as unchecked and ignore changes.
  bool checked(int control) const;
  void SetChecked(int control, bool checked);

  const std::string& first_words() const { return first_words_; }
  // Keeps at most kMaxFirstWords characters, as the box takes no more.
  void SetFirstWords(std::string_view text);
  // The list can be edited only while First Word(s) is ticked.
  bool first_words_enabled() const { return first_words_box_; }

  // What OK gives: the selected field (empty when none is), and SortFlags
  // made from the controls alone, so that comparing with regard to case
  // is off.
  std::string SortField() const;
  uint32_t SortFlags() const;

 private:
  std::vector<std::string> fields_;
  std::optional<size_t> selection_;
  bool descending_;
  bool blanks_;
  bool punctuation_;
  bool first_words_box_;
  bool last_word_;
  std::string first_words_;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SORT_DIALOG_H_

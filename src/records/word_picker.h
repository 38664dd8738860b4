#ifndef LEXORA_RECORDS_WORD_PICKER_H_
#define LEXORA_RECORDS_WORD_PICKER_H_

#include <optional>
#include <string>
#include <vector>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

struct FieldSlot;

// Pick Item from List (5500, one item) and Pick Vocabulary Item(s) (3400,
// several): the lines of a field type's pick list or vocabulary.
class WordPickerModel : public platform::DialogModel {
 public:
  WordPickerModel(bool vocabulary, std::vector<std::string> items)
      : vocabulary_(vocabulary), items_(std::move(items)) {}

  int dialog_id() const override { return vocabulary_ ? 3400 : 5500; }
  std::string dialog_name() const override { return caption(); }
  const char* caption() const {
    return vocabulary_ ? "Pick Vocabulary Item(s)" : "Pick Item from List";
  }
  const std::vector<std::string>& items() const { return items_; }
  // A pick list holds one selection; a vocabulary adds to its selections.
  void Select(int index);
  // The chosen items in list order.
  std::vector<std::string> Chosen() const;

 private:
  bool vocabulary_;
  std::vector<std::string> items_;
  std::vector<bool> selected_ = std::vector<bool>(items_.size(), false);
};

// For a field with a pick list: the argument or the item chosen replaces
// the whole field.
bool InsertPickListItem(shell::AppState& app, FieldSlot& field,
                        const std::optional<std::string>& argument);
// For a field with a vocabulary: the argument or the items chosen are
// inserted at the caret, separated by single spaces.
bool InsertVocabularyItems(shell::AppState& app, FieldSlot& field,
                           const std::optional<std::string>& argument);

// Information About a Field (5700): the comment of a field type, titled
// with its name.
class FieldCommentModel : public platform::DialogModel {
 public:
  FieldCommentModel(std::string field_name, std::string comment);

  int dialog_id() const override { return 5700; }
  std::string dialog_name() const override { return "Information About a Field"; }
  const std::string& title() const { return title_; }
  const std::string& text() const { return text_; }

 private:
  std::string title_;
  std::string text_;
};

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_WORD_PICKER_H_

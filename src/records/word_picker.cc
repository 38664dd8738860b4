/*
 * Puts words from a field type's lists into a field and supplies the text shown about a field.
 * Both insert functions refuse a field that lacks the attribute or is read-only, then take the
 * argument or run a dialog over a WordPickerModel, and write through Type. An argument skips the
 * dialog and is not checked against the list.
 */
#include "records/word_picker.h"

#include "records/current_record.h"
#include "records/field_def.h"
#include "shell/app_state.h"

namespace lexora::records {

namespace {

// Selections replace typed text as a pick or an insertion does, marking the
// field changed.
bool Type(FieldSlot& field, const std::string& text) {
  // A refused replacement returns before the field is marked as changed.
  if (!field.editor->ReplaceSelection(text)) return false;
  field.editor->set_modified(true);
  return true;
}

}  // namespace

void WordPickerModel::Select(int index) {
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return;
  // Clearing first leaves a pick list with one selection at most, which is why InsertPickListItem
  // takes just the front item.
  if (!vocabulary_) selected_.assign(items_.size(), false);
  selected_[index] = true;
  NotifyChanged();
}

std::vector<std::string> WordPickerModel::Chosen() const {
  std::vector<std::string> chosen;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (selected_[i]) chosen.push_back(items_[i]);
  }
  return chosen;
}

bool InsertPickListItem(shell::AppState& app, FieldSlot& field,
                        const std::optional<std::string>& argument) {
  if ((field.def.attributes & kAttrPickList) == 0 || field.read_only()) {
    return false;
  }
  std::string item;
  if (argument) {
    item = *argument;
  } else {
    WordPickerModel model(/*vocabulary=*/false, field.def.word_list);
    if (!app.platform.ui->RunDialog(model)) return false;
    std::vector<std::string> chosen = model.Chosen();
    // The dialog can be accepted with nothing selected; the field then keeps its text.
    if (chosen.empty()) return false;
    item = chosen.front();
  }
  // Makes the replacement cover the whole field; InsertVocabularyItems leaves the selection alone,
  // so its words go in where the user was typing.
  field.editor->SelectAll();
  return Type(field, item);
}

bool InsertVocabularyItems(shell::AppState& app, FieldSlot& field,
                           const std::optional<std::string>& argument) {
  if ((field.def.attributes & kAttrVocabulary) == 0 || field.read_only()) {
    return false;
  }
  std::string text;
  if (argument) {
    text = *argument;
  } else {
    WordPickerModel model(/*vocabulary=*/true, field.def.word_list);
    if (!app.platform.ui->RunDialog(model)) return false;
    for (const std::string& item : model.Chosen()) {
      if (!text.empty()) text.push_back(' ');
      text += item;
    }
  }
  if (text.empty()) return false;
  return Type(field, text);
}

FieldCommentModel::FieldCommentModel(std::string field_name,
                                     std::string comment)
    : title_(std::move(field_name)),
      text_(comment.empty() ? "There is no information about this field"
                            : std::move(comment)) {}

}  // namespace lexora::records

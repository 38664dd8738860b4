#ifndef LEXORA_RECORDS_CHOOSE_DIALOGS_H_
#define LEXORA_RECORDS_CHOOSE_DIALOGS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// A dialog that offers names in a list or combo box and takes a typed or
// chosen one: Choose Record Type (600, combo box 601) and Choose Field Type
// (1700 "Choose Field", combo box 1701 "&Fields:"). The text is at most 31
// characters.
class ChooseNameModel : public platform::DialogModel {
 public:
  ChooseNameModel(int dialog_id, std::string caption,
                  std::vector<std::string> names, std::string_view text);

  int dialog_id() const override { return dialog_id_; }
  std::string dialog_name() const override { return caption_; }
  platform::HelpTopic help_topic() const override { return {dialog_id_, ""}; }
  const std::string& caption() const { return caption_; }
  const std::vector<std::string>& names() const { return names_; }
  const std::string& text() const { return text_; }
  // Cut to 31 characters.
  void SetText(std::string_view text);
  // Takes names()[index] as the text; an index outside the list is ignored.
  void Choose(int index);

 private:
  int dialog_id_;
  std::string caption_;
  std::vector<std::string> names_;
  std::string text_;
};

// The Choose Field dialog (1700, list 1701): the names of the shown fields
// of the current record, or a typed field reference.
class ChooseFieldModel : public platform::DialogModel {
 public:
  // `positions` are the record positions of the fields listed.
  ChooseFieldModel(std::vector<std::string> names, std::vector<int> positions);

  int dialog_id() const override { return 1700; }
  std::string dialog_name() const override { return "Choose Field"; }
  platform::HelpTopic help_topic() const override { return {1700, ""}; }
  const std::vector<std::string>& names() const { return names_; }
  void Select(int index);
  int selected() const { return selected_; }
  void SetText(std::string_view text) { text_ = std::string(text); }
  const std::string& text() const { return text_; }
  // The record position of the selected field, or -1.
  int SelectedPosition() const;

 private:
  std::vector<std::string> names_;
  std::vector<int> positions_;
  int selected_ = -1;
  std::string text_;
};

// Asks for a record type with `preselected` shown, and checks the answer:
// none for Cancel or an empty text; message 323 for an illegal name, 340
// for a type that is not defined (both none).
std::optional<std::string> ChooseRecordType(shell::AppState& app,
                                            engine::DatabaseState* db,
                                            std::string_view preselected);

// Asks for a field type the same way (message 308 for an undefined type).
std::optional<std::string> ChooseFieldType(shell::AppState& app,
                                           engine::DatabaseState* db,
                                           std::string_view preselected);

// What the Choose Field dialog gave: a record position, or a typed
// reference to resolve; none for Cancel.
struct ChosenField {
  int position = -1;
  std::string text;
};
std::optional<ChosenField> ChooseField(shell::AppState& app,
                                       engine::DatabaseState& db);

// Choose Field from a record definition (1700): lists the fields that the
// record type line `record_line` names, in its order, and gives the chosen
// one as a field reference in braces, "{Name}", or "{Name[n]}" when the name
// occurs earlier in the list; also left in WorkBuffer. Empty for Cancel or
// when nothing was chosen.
std::string ChooseFieldReference(shell::AppState& app,
                                 std::string_view record_line);
// The reference for position `index` of `fields`, as above.
std::string FieldReferenceAt(const std::vector<std::string>& fields,
                             size_t index);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CHOOSE_DIALOGS_H_

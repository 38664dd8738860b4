#ifndef LEXORA_SEARCH_SEARCH_FORM_H_
#define LEXORA_SEARCH_SEARCH_FORM_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model.h"
#include "search/clause.h"
#include "search/index_panel.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The clause of the Search form for a field part (a field name or a type
// name), an operator phrase (its string number, 800 to 835) and a value:
// "Title= smith", "Title<>*smith*", "Notes= " for "is empty".
std::string FormClause(std::string_view field_part, unsigned phrase,
                       std::string_view value);

// The Search form (2500): one clause from a field (or a kind of field), an
// operator phrase and a value, with the index shown around the value as it
// is typed, and completion from the index.
class SearchFormDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 2500;
  static constexpr int kFieldList = 2501;
  static constexpr int kOperatorList = 2502;
  static constexpr int kValueBox = 2503;
  static constexpr int kPanel = 2504;
  static constexpr int kScrollBar = 2505;
  static constexpr int kFindAllButton = 2506;
  static constexpr size_t kMaxValue = 65;
  static constexpr size_t kMaxFieldName = 30;
  // The font of the three upper controls.
  static constexpr int kUpperFontPixels = 16;
  static constexpr bool kUpperFontBold = true;
  // The fixed choices before the field names.
  static constexpr size_t kFixedChoices = 8;

  // Opens with field choice `field_choice` (the last one chosen) selected.
  SearchFormDialog(shell::AppState& app, engine::DatabaseState& db,
                   std::string caption, size_t field_choice);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption_; }
  const std::string& caption() const { return caption_; }

  // "(Any text field)" ... "(The record type)", then the field names.
  const std::vector<std::string>& field_choices() const { return choices_; }
  size_t field_choice() const { return field_choice_; }
  void ChooseField(size_t choice);
  int kind() const { return kind_; }
  const std::string& field_name() const { return field_name_; }
  uint16_t field_id() const { return field_id_; }

  // The phrases offered for the kind, by string number.
  const std::vector<unsigned>& operators() const { return operators_; }
  std::vector<std::string> OperatorTexts() const;
  size_t operator_choice() const { return operator_choice_; }
  void ChooseOperator(size_t choice);

  // The value box: hidden for "is empty" and "is not empty".
  bool value_shown() const;
  const std::string& value() const { return value_; }
  // Completion selects the value from here to its end; its size when
  // nothing is selected.
  size_t selection_start() const { return selection_start_; }
  // The person typed `text` into the value box.
  void TypeValue(std::string text);
  // A click on line `row` of the index panel.
  void ClickLine(int row);

  IndexPanel& panel() { return panel_; }
  const IndexPanel& panel() const { return panel_; }

  bool ok_enabled() const;
  // "Find &All Records": the clause becomes the one that selects every
  // record, and the dialog ends as with OK.
  void ChooseFindAll() { find_all_ = true; }
  // What OK (or Find All Records) runs.
  std::string Clause() const;

 private:
  shell::AppState& app_;
  std::string caption_;
  std::vector<std::string> choices_;
  std::vector<int> choice_kinds_;
  std::vector<uint16_t> choice_ids_;
  size_t field_choice_ = 0;
  int kind_ = -1;  // none until the first choice
  std::string field_name_;
  uint16_t field_id_ = 0;
  std::vector<unsigned> operators_;
  size_t operator_choice_ = 0;
  std::string value_;
  std::string typed_;  // the value as typed, before completion
  size_t selection_start_ = 0;
  bool find_all_ = false;
  IndexPanel panel_;
};

// Asks for a search command with the Search form over the active
// database, captioned `caption`; none on Cancel. In shared mode the index
// files are open only while the form is, and it does not open when they
// cannot be. The field chosen is remembered for the next time.
std::optional<std::string> AskFieldCondition(shell::AppState& app,
                                             const std::string& caption);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SEARCH_FORM_H_

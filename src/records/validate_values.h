#ifndef LEXORA_RECORDS_VALIDATE_VALUES_H_
#define LEXORA_RECORDS_VALIDATE_VALUES_H_

#include <span>
#include <string>
#include <string_view>

#include "records/value_settings.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// What the checks before a save need to know of a field's definition.
struct ValueRules {
  std::string name;  // the field type's name, as the messages show it
  int kind = kKindText;
  bool spellcheck = false;
  bool mandatory = false;
  // Word list blocks (NUL-ended lines, ended by an empty line) of a field
  // with the Vocabulary or the PickList attribute; null without it.
  const std::string* vocabulary = nullptr;
  const std::string* pick_list = nullptr;
  std::string format_template;  // empty: none
};

// One field of the record about to be saved. The format template's "!"
// upper-cases the field's characters in place.
struct FieldToCheck {
  ValueRules rules;
  std::string* text = nullptr;
  bool changed = false;  // changed since the record was loaded
};

// Runs the six checks over each field in turn, asking about every fault
// with Yes, No and No to all. Yes refuses the save and sets *focus to that
// field's index; No goes on; No to all allows the save at once. True when
// the record may be saved (*focus is then left as it was).
bool ValidateRecord(shell::AppState& app, const ValueSettings& settings,
                    std::span<FieldToCheck> fields, int* focus);

// Whether `text` matches `format_template` character for character,
// upper-casing in *text each character under a "!".
bool MatchesTemplate(std::string_view format_template, std::string* text,
                     const ValueSettings& settings);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_VALIDATE_VALUES_H_

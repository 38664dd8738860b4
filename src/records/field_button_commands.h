#ifndef LEXORA_RECORDS_FIELD_BUTTON_COMMANDS_H_
#define LEXORA_RECORDS_FIELD_BUTTON_COMMANDS_H_

#include <string>
#include <string_view>

namespace lexora::commands {
class CommandTable;
}

namespace lexora::records {

// The caption a field button set by CheckButton or RadioButton shows: the
// character whose code `mark` gives when it begins with a digit, else its
// first character (empty for an empty mark).
std::string ButtonMark(std::string_view mark);

// CheckButton(mark, value) and RadioButton(mark, value) on the field
// button that holds the input focus in the active database's current
// field: a button holding a value lets it go and empties its caption, any
// other takes the value and shows the mark. RadioButton first clears every
// other button of the field.
void RegisterFieldButtonCommands(commands::CommandTable& table);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_BUTTON_COMMANDS_H_

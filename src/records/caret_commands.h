#ifndef LEXORA_RECORDS_CARET_COMMANDS_H_
#define LEXORA_RECORDS_CARET_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::records {

// The commands that move the caret of the current field as its keys do:
// CharLeft, CharRight, WordLeft, WordRight, LineUp, LineDown, FieldUp,
// FieldDown (each with a count), StartOfLine, EndOfLine, StartOfField and
// EndOfField (each with a select flag; CharLeft to LineDown take one too),
// StartOfRecord and EndOfRecord.
void RegisterCaretCommands(commands::CommandTable& table);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_CARET_COMMANDS_H_

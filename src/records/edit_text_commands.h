#ifndef LEXORA_RECORDS_EDIT_TEXT_COMMANDS_H_
#define LEXORA_RECORDS_EDIT_TEXT_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::records {

// The edit commands that work on a field's text as a whole:
// EditChangeCase, EditReform, EditIncrement, WordCount, EditCopyRecord,
// EditInsert (which hands on to the insert command that suits the field)
// and EditInsertCommand.
void RegisterEditTextCommands(commands::CommandTable& table);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_EDIT_TEXT_COMMANDS_H_

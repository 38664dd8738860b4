#ifndef LEXORA_RECORDS_FIELD_EDIT_COMMANDS_H_
#define LEXORA_RECORDS_FIELD_EDIT_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::records {

// The plain edit commands of the current field: EditCut, EditCopy,
// EditPaste, EditClear, EditSelectAll, EditUndo, EditDeleteLine,
// HardSpace, EditInsertButton, EditInsertDate, EditInsertTime and
// EditInsertRecNo. Those that change text do nothing while the record
// cannot be changed.
void RegisterFieldEditCommands(commands::CommandTable& table);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_EDIT_COMMANDS_H_

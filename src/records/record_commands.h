#ifndef LEXORA_RECORDS_RECORD_COMMANDS_H_
#define LEXORA_RECORDS_RECORD_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::records {

// The commands that act on the active database's current record and its
// fields: Save, RecordCreate, RecordCreateTemplate, RecordSaveAsTemplate,
// RecordName, Neologize, RecordChangeType, RecordConform, RecordDelete,
// ViewDelete, RecordDefine, the Field commands, ViewFieldComment,
// EditInsertPickList, EditInsertVocab and Insert. Each takes its
// arguments when given and otherwise asks with its dialog.
void RegisterRecordCommands(commands::CommandTable& table);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_COMMANDS_H_

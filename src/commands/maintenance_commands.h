#ifndef LEXORA_COMMANDS_MAINTENANCE_COMMANDS_H_
#define LEXORA_COMMANDS_MAINTENANCE_COMMANDS_H_

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

class CommandTable;

// FilePassword, FileReindex, RecordUndelete and the hidden ModifyTexHeader.
void RegisterMaintenanceCommands(CommandTable& table);

// FilePassword: the Change Password dialog on the active database.
void FilePasswordCommand(shell::AppState& app);
// RecordUndelete (index): refused silently when the active database
// cannot be changed or keeps no free space; the index into the list, from
// 0, undeletes without the dialog.
void RecordUndeleteCommand(shell::AppState& app);
// ModifyTexHeader (path): the header of a database that is not open. The
// path gets the extension "tex" and is made absolute against the current
// directory; the active database's own file is refused with a beep.
void ModifyTexHeaderCommand(shell::AppState& app);
// FileReindex: after the question, the active database is closed, rebuilt
// in place and left open.
void FileReindexCommand(shell::AppState& app);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_MAINTENANCE_COMMANDS_H_

#ifndef LEXORA_AUTOMATION_DDE_EXECUTE_COMMAND_H_
#define LEXORA_AUTOMATION_DDE_EXECUTE_COMMAND_H_

namespace lexora::shell {
struct AppState;
}
namespace lexora::commands {
class CommandTable;
}

namespace lexora::automation {

// DdeExecute(service, topic, command): sends the command text to another
// program and shows the error it ended in, if any (message 451). All three
// arguments must be present.
void DdeExecuteCommand(shell::AppState& app);

void RegisterDdeCommands(commands::CommandTable& table);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_DDE_EXECUTE_COMMAND_H_

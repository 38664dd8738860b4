#ifndef LEXORA_SHELL_STARTUP_REGISTER_COMMANDS_H_
#define LEXORA_SHELL_STARTUP_REGISTER_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::shell {

// Adds the rows of every subsystem to the command table and seals it.
void RegisterAllCommands(commands::CommandTable& table);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_STARTUP_REGISTER_COMMANDS_H_

#ifndef LEXORA_PROGRAM_REGISTER_COMMANDS_H_
#define LEXORA_PROGRAM_REGISTER_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::program {

// Adds the rows of every subsystem to the command table and seals it.
void RegisterAllCommands(commands::CommandTable& table);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_REGISTER_COMMANDS_H_

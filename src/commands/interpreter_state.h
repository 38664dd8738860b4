#ifndef LEXORA_COMMANDS_INTERPRETER_STATE_H_
#define LEXORA_COMMANDS_INTERPRETER_STATE_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "commands/command_table.h"

namespace lexora::commands {

inline constexpr int kArgumentSlots = 10;

// The ten argument slots; a slot is absent or holds one argument's text.
using ArgumentSlots = std::array<std::optional<std::string>, kArgumentSlots>;

// All the interpreter remembers between commands.
struct InterpreterState {
  CommandTable table;
  ArgumentSlots slots;
  int16_t busy_count = 0;
  CommandHandler last_command = nullptr;
};

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_INTERPRETER_STATE_H_

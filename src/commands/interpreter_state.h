#ifndef LEXORA_COMMANDS_INTERPRETER_STATE_H_
#define LEXORA_COMMANDS_INTERPRETER_STATE_H_

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "commands/command_table.h"
#include "shell/messages.h"

namespace lexora::commands {

inline constexpr int kArgumentSlots = 10;

// The ten argument slots; a slot is absent or holds one argument's text.
using ArgumentSlots = std::array<std::optional<std::string>, kArgumentSlots>;

// Command text handed over to run once the interpreter is free.
struct PostedCommand {
  shell::WindowId window = shell::kNoWindow;  // made active first
  std::string text;
  // Posted by an event while a sequence ran: dropped when the interpreter
  // meets it still busy. Text posted while idle, or handed on by a command
  // for after its own sequence (UserCommand), waits until the interpreter
  // is free.
  bool posted_during_run = false;
};

// All the interpreter remembers between commands.
struct InterpreterState {
  CommandTable table;
  ArgumentSlots slots;
  int16_t busy_count = 0;
  CommandHandler last_command = nullptr;

  std::deque<PostedCommand> posted;
  // How many nested runs (command files, IfStatus) are open now; bounds a
  // command file that runs itself.
  int nesting_depth = 0;
};

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_INTERPRETER_STATE_H_

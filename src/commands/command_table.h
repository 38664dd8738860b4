#ifndef LEXORA_COMMANDS_COMMAND_TABLE_H_
#define LEXORA_COMMANDS_COMMAND_TABLE_H_

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// A command's handler reads its arguments from the interpreter's slots.
// Aliases share one handler, and the interpreter tells commands apart by it.
using CommandHandler = void (*)(shell::AppState& app);

// Needs the database to itself: refused in shared mode.
inline constexpr uint16_t kCommandExclusive = 0x0002;
// Left out of the Choose Command list.
inline constexpr uint16_t kCommandHidden = 0x8000;

inline constexpr int16_t kNoMenu = -1;
inline constexpr size_t kMaxCommandName = 21;

struct CommandRow {
  const char* name;  // at most 21 characters
  int16_t menu;      // kNoMenu when no menu item or key sends it
  uint16_t flags;
  CommandHandler handler;
};

// The one table of commands. Each subsystem adds its rows at start-up; the
// table is then sorted once by name, case ignored, and searched by binary
// search. A menu number selects the first row in table order that has it.
class CommandTable {
 public:
  void Add(std::span<const CommandRow> rows);
  // Sorts the rows; a name added twice is a programming error.
  void Seal();

  // Case-blind lookup; nullptr when there is no such command.
  const CommandRow* Find(std::string_view name) const;
  const CommandRow* FindByMenu(int menu) const;

  std::span<const CommandRow> rows() const { return rows_; }

 private:
  std::vector<CommandRow> rows_;
  bool sealed_ = false;
};

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_COMMAND_TABLE_H_

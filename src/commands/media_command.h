#ifndef LEXORA_COMMANDS_MEDIA_COMMAND_H_
#define LEXORA_COMMANDS_MEDIA_COMMAND_H_

#include <string>
#include <string_view>
#include <vector>

#include "commands/command_table.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// The longest text a control string returns: what is left of its
// 100-byte answer after the terminating zero.
inline constexpr size_t kMaxMediaReply = 99;

// The media control strings of an MCI argument, in order: the text cut at
// carriage returns, line feeds, 0x0E characters and ';', each piece
// trimmed of white space, empty pieces left out.
std::vector<std::string> SplitMediaStrings(std::string_view text);

// MCI(strings): sends each string in turn; the text it returns goes to the
// left of the status bar. The first that fails shows message 301 with the
// string and the system's error text, and the rest are not sent.
void MciCommand(shell::AppState& app);

void RegisterMediaCommand(CommandTable& table);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_MEDIA_COMMAND_H_

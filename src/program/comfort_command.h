#ifndef LEXORA_PROGRAM_COMFORT_COMMAND_H_
#define LEXORA_PROGRAM_COMFORT_COMMAND_H_

namespace lexora::shell {
struct AppState;
}
namespace lexora::commands {
class CommandTable;
}

namespace lexora::program {

// Comfort: saves everything that can be saved now, asking nothing: the
// button bars that changed, the synonym and glossary lists that changed, the
// current record of every database, the settings, the global definitions and
// each database's own, each file that is not read-only, with the checksums
// renewed.
void ComfortCommand(shell::AppState& app);

void RegisterComfortCommand(commands::CommandTable& table);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_COMFORT_COMMAND_H_

#ifndef LEXORA_PROGRAM_STARTUP_H_
#define LEXORA_PROGRAM_STARTUP_H_

#include <string_view>

namespace lexora::shell {
struct AppState;
}

namespace lexora::program {

// Runs the start-up sequence with `command_line` as the program's command
// line: switches, log, country settings, home directory, settings,
// definitions, fold table, word lists, the start-up command file and the
// database named on the command line. app.platform and app.environment must
// be filled in. Returns false when a step ended start-up; that step has shown
// its message. On success the process is running.
bool StartUp(shell::AppState& app, std::string_view command_line);

// The database named on the command line, in a window of its own, with the
// search text that followed its name run on it as Find runs it. Nothing
// when no database was named or it does not exist.
void OpenCommandLineDatabase(shell::AppState& app);

// The orderly end: closes the databases, asks about changed word lists and
// definitions, writes them and the settings. Never cancels.
void ShutDown(shell::AppState& app);

// The questions and saves of shutdown, without closing anything.
void SaveOnExit(shell::AppState& app);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_STARTUP_H_

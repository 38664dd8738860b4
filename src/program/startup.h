#ifndef LEXORA_PROGRAM_STARTUP_H_
#define LEXORA_PROGRAM_STARTUP_H_

#include <functional>
#include <string_view>

#include "program/command_line.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::program {

// Runs the start-up sequence with `command_line` as the program's command
// line: switches, log, country settings, home directory, settings,
// definitions, fold table, word lists, the start-up command file and the
// database named on the command line. app.platform and app.environment must
// be filled in. A program with windows makes its frame through `make_frame`
// once the settings and definitions are read, before anything else can show
// a message or open a window; false from it ends start-up. Returns false
// when a step ended start-up; that step has shown its message. On success
// the process is running.
bool StartUp(shell::AppState& app, std::string_view command_line,
             const std::function<bool()>& make_frame = {});

// The database named on the command line, in a window of its own, with the
// search text that followed its name run on it as Find runs it. Nothing
// when no database was named; a name that cannot be opened shows the
// message FileOpen shows for it.
void OpenCommandLineDatabase(shell::AppState& app);

// The database and search text of `line`, made absolute against
// `current_directory`, as the ones OpenCommandLineDatabase opens.
void TakeCommandLineDatabase(shell::AppState& app, const CommandLine& line,
                             std::string_view current_directory);

// A second start of the program handed its command line over: its database
// opens here (or comes to the top when it is open already) and its search
// text runs on it. The switches and home directory of that line have no
// effect on a program that runs already.
void TakeOverCommandLine(shell::AppState& app, std::string_view command_line,
                         std::string_view current_directory);

// The orderly end: closes the databases, asks about changed word lists and
// definitions, writes them and the settings. Never cancels.
void ShutDown(shell::AppState& app);

// The questions and saves of shutdown, without closing anything.
void SaveOnExit(shell::AppState& app);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_STARTUP_H_

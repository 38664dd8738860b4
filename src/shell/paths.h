#ifndef LEXORA_SHELL_PATHS_H_
#define LEXORA_SHELL_PATHS_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/environment.h"

namespace lexora::shell {

struct AppState;

// The longest path the system keeps, in characters.
inline constexpr size_t kMaxPath = 260;

// The value of the environment variable `name` (compared exactly), or null.
const std::string* FindVariable(const platform::Environment& env,
                                std::string_view name);
// As FindVariable with the name compared without regard to case; the first
// match in the order of the environment wins.
const std::string* FindVariableNoCase(const platform::Environment& env,
                                      std::string_view name);

// `path` made absolute against `current_directory`: "." components and
// repeated slashes are dropped, ".." is kept because only the file system
// knows where it leads through a symbolic link. The case is never changed.
std::string MakeAbsolute(std::string_view path,
                         std::string_view current_directory);

// The directory part of `path` up to and including its last '/', or empty.
std::string DirectoryPart(std::string_view path);

// Joins a directory and a name with exactly one slash between them.
std::string JoinPath(std::string_view directory, std::string_view name);

// Replaces the extension of the last component of `path` by `extension`
// (given without its dot), or adds it when there is none. A leading dot of a
// name does not start an extension. An empty `extension` removes it.
std::string ChangeExtension(std::string_view path, std::string_view extension);

// The directory that holds qlex.ini, win.ini, system.ini and the log:
// $LEXORA_WINDIR, else $XDG_CONFIG_HOME/lexora, else $HOME/.config/lexora;
// never with a trailing slash (unless it is the root). Empty when none of
// the variables is set.
std::string SettingsDirectory(const platform::Environment& env);

// Where the program keeps databases of its own making (the first run's
// sample): $XDG_DATA_HOME/lexora, else $HOME/.local/share/lexora; empty
// when neither is set.
std::string DataDirectory(const platform::Environment& env);

// Creates `path` and its missing parents; true when it exists as a directory
// afterwards.
bool EnsureDirectory(const std::string& path);

// The home directory: the first non-empty of the at-sign argument of the
// command line, the variable qLex (name in any case), and the program's
// directory; absolute, in its own case, ending in "/". A candidate longer
// than kMaxPath is passed over; empty when none is left.
std::string ResolveHomeDirectory(std::string_view at_argument,
                                 const platform::Environment& env,
                                 std::string_view current_directory);

// The contents page of the HTML help, help/index.html, in the program's
// directory, its ../share/lexora, the home directory, then the settings
// directory. Empty when none exists.
std::string ResolveHelpFile(AppState& app);

// Sets app.home_directory and app.help_file for start-up.
void ResolveHomeAndHelp(AppState& app, std::string_view at_argument);

// Where the program's read-only resources (the stopword list, the name
// formats) are: its own directory, then its ../share/lexora, as the build
// tree and an installed program lay them out.
std::vector<std::string> ResourceDirectories(const AppState& app);

// Where a start-up file is: `name` made absolute against the current
// directory when a file is there; else the first that exists of the home
// directory + `name`, the settings directory when it stands in for the
// program's own (WritableStartFile), and the resource directories; else the
// home directory + `name`.
std::string FindStartFile(AppState& app, std::string_view name);

// Where a file that the user names goes, one the system writes or a
// database it opens: `name` made absolute against the current directory,
// never looked for in the home directory (FindStartFile is for the files
// read by a name the program chose). "-", the program's standard output,
// stays as it is.
std::string UserFilePath(AppState& app, std::string_view name);

// Where the program writes a file that FindStartFile placed: the program's
// own directory holds only what the program reads, so a file meant to go
// there goes to the settings directory instead.
std::string WritableStartFile(const AppState& app, const std::string& path);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_PATHS_H_

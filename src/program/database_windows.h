#ifndef LEXORA_PROGRAM_DATABASE_WINDOWS_H_
#define LEXORA_PROGRAM_DATABASE_WINDOWS_H_

#include <string>

#include "shell/windows/database_window.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::program {

// The life of database windows: each window's database is opened or
// created with the window, has its files open only while its window is the
// active one, and is closed with the window. These steps join the window
// models to the engine.

// Makes a window for the database at `path` (absolute, extension "tex")
// and opens it, or creates it when the file does not exist; the window
// becomes the active one. On success the path goes to the front of the
// recent files and, for an existing database, its command file runs. A
// database that cannot be opened or created leaves no window behind: null
// then, after the engine's one message. Null also when the command file
// closed the window again.
shell::DatabaseWindow* OpenDatabaseWindow(shell::AppState& app,
                                          const std::string& path,
                                          bool read_only);

// Makes `window` the active one and brings it to the top: the files of the
// window that was active are closed and its own opened. When they cannot
// be opened the window is destroyed (false), and the next one is activated.
bool ActivateDatabaseWindow(shell::AppState& app,
                            shell::DatabaseWindow& window);

// The window's inside has become `client` large (the view calls this on
// every size change): its button bar and viewport are placed again, and
// the current record's fields are laid out again, so that wrapped text
// wraps to the new width.
void ResizeDatabaseWindow(shell::AppState& app, shell::DatabaseWindow& window,
                          shell::Size client);

// Restores and destroys a window without a question: its database is
// closed (the current record and hit list saved, the header written), and
// the window that was active before it becomes active.
void CloseDatabaseWindow(shell::AppState& app, shell::DatabaseWindow& window);

// Closes every database window, with the client area hidden meanwhile.
void CloseAllDatabaseWindows(shell::AppState& app);

// Gives the floors below the steps they take on database windows
// (AppState's activate_database_window and resize_database_window).
void InstallDatabaseWindows(shell::AppState& app);

// The database named on the command line, opened as a window when it was
// given (a window it has already comes to the top); its window, or null. A
// name that is missing, cannot be read or is no database shows the message
// FileOpen shows for it.
shell::DatabaseWindow* OpenStartupDatabase(shell::AppState& app);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_DATABASE_WINDOWS_H_

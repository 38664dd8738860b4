#ifndef LEXORA_PROGRAM_FIRST_RUN_H_
#define LEXORA_PROGRAM_FIRST_RUN_H_

namespace lexora::shell {
struct AppState;
}

namespace lexora::program {

// The desktop program's first run: when no database was named, none is
// open and none was ever opened (the recent files are empty), a sample
// database is made in the user's data directory from what the program
// ships (its record and field types beside it, its records from a file in
// the Natural format) and opened, so that a newcomer has records to read,
// search and step through at once. A sample made before is opened again.
// True when a sample window is open afterwards.
bool OpenFirstRunSample(shell::AppState& app);

}  // namespace lexora::program

#endif  // LEXORA_PROGRAM_FIRST_RUN_H_

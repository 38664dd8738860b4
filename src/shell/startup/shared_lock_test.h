#ifndef LEXORA_SHELL_STARTUP_SHARED_LOCK_TEST_H_
#define LEXORA_SHELL_STARTUP_SHARED_LOCK_TEST_H_

namespace lexora::shell {

struct AppState;

// Shared mode needs byte-range locks that hold between programs. Tries one
// on a scratch file in the settings directory: true when the lock was taken
// and a second open of the file was refused the same range.
bool MachineCanLockFiles(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_STARTUP_SHARED_LOCK_TEST_H_

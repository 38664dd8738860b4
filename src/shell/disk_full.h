#ifndef LEXORA_SHELL_DISK_FULL_H_
#define LEXORA_SHELL_DISK_FULL_H_

namespace lexora::shell {

struct AppState;

// How often an unattended run retries a full disk before it gives up.
inline constexpr int kUnattendedDiskFullRetries = 3;

// The one answer to a disk that filled while a file grew. The caller has cut
// the file back to its length before the write; this asks message 329 with
// Retry and Cancel and returns true to try again. `tries` counts the
// questions of one write (start it at 0). A run with nobody to free space
// (quiet, or without a person at the screen) that keeps answering Retry
// gives up after kUnattendedDiskFullRetries instead of retrying for ever.
bool RetryAfterDiskFull(AppState& app, int* tries);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_DISK_FULL_H_

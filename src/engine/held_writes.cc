/*
 * Repeats a file's flush until it succeeds, logging each failed attempt and going round again only
 * when the disk was full and the user chose retry.
 */
#include "engine/held_writes.h"

#include "shell/app_state.h"
#include "shell/disk_full.h"
#include "shell/log.h"

namespace lexora::engine {

bool FlushHeldWrites(shell::AppState& app, platform::File& file,
                     unsigned failure) {
  int tries = 0;
  while (!file.Flush()) {
    shell::LogExtended(app, failure);
    if (file.error() != platform::FileError::kDiskFull ||
        !shell::RetryAfterDiskFull(app, &tries)) {
      return false;
    }
  }
  return true;
}

}  // namespace lexora::engine

/*
 * Tests file locking by locking one byte through one handle and trying again through another.
 */
#include "shell/startup/shared_lock_test.h"

#include <string>

#include "shell/app_state.h"

namespace lexora::shell {

bool MachineCanLockFiles(AppState& app) {
  platform::Files& files = *app.platform.files;
  std::string path;
  auto first = platform::CreateUniqueFile(
      files, app.settings_directory + "/qlexlock.", &path);
  if (first == nullptr) return false;
  bool ok = false;
  if (first->Lock(0, 1, true)) {
    auto second = files.Open(path, platform::OpenMode::kReadWrite);
    // Only a refusal with kLocked counts; any other error proves nothing about locks.
    ok = second != nullptr && !second->Lock(0, 1, true) &&
         second->error() == platform::FileError::kLocked;
    first->Unlock(0, 1);
  }
  // Closed before removal, since some systems refuse to delete an open file.
  first.reset();
  files.Remove(path);
  return ok;
}

}  // namespace lexora::shell

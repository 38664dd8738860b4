#include "shell/startup/shared_lock_test.h"

#include <string>

#include "shell/app_state.h"

namespace lexora::shell {

bool MachineCanLockFiles(AppState& app) {
  platform::Files& files = *app.platform.files;
  // A file of its own, so that programs starting together do not meet on it.
  std::string path;
  std::unique_ptr<platform::File> first;
  for (int n = 0; n < 1000 && first == nullptr; ++n) {
    path = app.settings_directory + "/qlexlock" + std::to_string(n) + ".tmp";
    platform::FileError error = platform::FileError::kNone;
    first = files.Open(path, platform::OpenMode::kCreateNew, &error);
    if (first == nullptr && error != platform::FileError::kExists) return false;
  }
  if (first == nullptr) return false;
  bool ok = false;
  if (first->Lock(0, 1, true)) {
    auto second = files.Open(path, platform::OpenMode::kReadWrite);
    ok = second != nullptr && !second->Lock(0, 1, true) &&
         second->error() == platform::FileError::kLocked;
    first->Unlock(0, 1);
  }
  first.reset();
  files.Remove(path);
  return ok;
}

}  // namespace lexora::shell

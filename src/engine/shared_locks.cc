/*
 * Lets several programs work on one database by locking single bytes of its lock file, held open
 * in db.net_file. For an index change, LockIndex takes byte 0 before it opens the index files, and
 * UnlockIndex closes them before it gives the byte up, so the next holder opens finished files.
 * Record locks are separate: LockRecord leaves a mark in db.record_flags when it fails, and
 * UnlockRecord reads it to know whether there is a lock to release. In shared mode db.net_file
 * must be open first, since a null one makes both kinds of lock fail.
 */
#include "engine/shared_locks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/database_access.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/occurrence_file.h"
#include "engine/term_code.h"
#include "engine/term_index.h"
#include "engine/word_chars.h"
#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"

namespace lexora::engine {
namespace {

constexpr int64_t kCapacityStep = 64;
constexpr int64_t kMaxCapacity = 16300;
constexpr uint64_t kIndexLockByte = 0;

// Nobody at the screen can wait for another program to finish with the
// index, so an unattended Retry waits a moment itself, and gives up at
// last rather than wait for ever on a program that never lets go.
constexpr auto kUnattendedRetryPause = std::chrono::milliseconds(2);
// With the 2 ms pause, this comes to at least 60 seconds of waiting.
constexpr int kUnattendedLockRetries = 30000;

bool Unattended(const shell::AppState& app) {
  return app.messages.quiet_level > 0 || app.platform.ui == nullptr ||
         !app.platform.ui->attended();
}

// Record 0 maps to byte 1, clear of the index lock. Callers must rule out negative numbers first:
// -1 would wrap round to byte 0.
uint64_t RecordLockByte(int64_t number) {
  return static_cast<uint64_t>(number) + 1;
}

// Takes byte 0, asking while another program holds it.
uint16_t TakeIndexLock(shell::AppState& app, DatabaseState& db) {
  int tries = 0;
  for (;;) {
    if (db.net_file == nullptr) return shell::kBtnCancel;
    if (db.net_file->Lock(kIndexLockByte, 1, /*exclusive=*/true)) {
      return shell::kBtnYes;
    }
    if (db.net_file->error() != platform::FileError::kLocked) {
      return shell::kBtnCancel;
    }
    uint16_t answer = shell::ShowMessage(
        app, MessageOwner(db), shell::kYesNoCancel, shell::kMsgIndexBusy);
    if (answer == shell::kBtnNo) return shell::kBtnNo;
    if (answer != shell::kBtnYes) return shell::kBtnCancel;
    // Only Yes gets here. A person paces the loop by answering the message, but an unattended
    // answer needs no such wait, so without the pause the loop would spin.
    if (Unattended(app)) {
      if (++tries > kUnattendedLockRetries) {
        shell::CountGivenUpRetry(app);
        return shell::kBtnCancel;
      }
      std::this_thread::sleep_for(kUnattendedRetryPause);
    }
  }
}

}  // namespace

// Rounds up to a multiple of 64, then applies the ceiling: 0 stays 0, 1 gives 64, 65 gives 128.
// The ceiling is itself no multiple of 64, so 16,257 records and more give 16,300.
int64_t RecordCapacity(int64_t records) {
  int64_t rounded = (std::max<int64_t>(records, 0) + kCapacityStep - 1) /
                    kCapacityStep * kCapacityStep;
  return std::min(rounded, kMaxCapacity);
}

uint16_t LockIndex(shell::AppState& app, DatabaseState& db, bool read_only) {
  if (db.abandoned()) return shell::kBtnCancel;
  if (!SharedMode(app)) return shell::kBtnYes;
  if (!read_only) {
    uint16_t answer = TakeIndexLock(app, db);
    if (answer != shell::kBtnYes) return answer;
  }
  if (!OpenIndexFiles(app, db, read_only, /*shared=*/true)) {
    // net_file cannot be null here, since TakeIndexLock answers Yes only after locking through it.
    // Without this release, a failed open would go on keeping other programs out of the index.
    if (!read_only) db.net_file->Unlock(kIndexLockByte, 1);
    return shell::kBtnCancel;
  }
  return shell::kBtnYes;
}

void UnlockIndex(shell::AppState& app, DatabaseState& db, bool read_only) {
  if (db.abandoned() || !SharedMode(app)) return;
  CloseTermIndex(app, db.term_index);
  CloseOccurrenceFile(app, db.occurrences, /*shared=*/true);
  if (read_only) return;
  if (db.net_file == nullptr || !db.net_file->Unlock(kIndexLockByte, 1)) {
    shell::LogExtended(app, shell::kExtIndexUnlockFailed);
  }
}

bool LockRecord(shell::AppState& app, DatabaseState& db, int64_t number) {
  // The mark belongs to the latest attempt, so it is cleared before the early return too. One left
  // from an earlier record would make UnlockRecord skip a lock that is held.
  db.record_flags &= static_cast<uint16_t>(~kRecordLockedElsewhere);
  if (!SharedMode(app) || db.read_only() || number < 0) return true;
  if (db.net_file == nullptr ||
      !db.net_file->Lock(RecordLockByte(number), 1, /*exclusive=*/true)) {
    db.record_flags |= kRecordLockedElsewhere;
    return false;
  }
  return true;
}

void UnlockRecord(shell::AppState& app, DatabaseState& db, int64_t number) {
  // Must be read before the next line clears the mark, or a failed LockRecord would look like a
  // held lock.
  const bool locked_elsewhere = IsRecordLocked(db);
  db.record_flags &= static_cast<uint16_t>(~kRecordLockedElsewhere);
  if (!SharedMode(app) || db.read_only() || number < 0) return;
  // A record shown as locked by another user holds no lock of ours.
  if (locked_elsewhere || db.net_file == nullptr) return;
  db.net_file->Unlock(RecordLockByte(number), 1);
}

bool IsRecordLocked(const DatabaseState& db) {
  return (db.record_flags & kRecordLockedElsewhere) != 0;
}

bool GrowLockFile(shell::AppState& app, DatabaseState& db, int64_t capacity) {
  if (db.net_file == nullptr) return true;
  // Byte 0 is the index lock, so capacity 128 needs 129 bytes: records 0 to 127 use bytes 1 to
  // 128. A file already longer than this is left as it is.
  const uint64_t wanted = std::max<uint64_t>(
      static_cast<uint64_t>(std::max<int64_t>(capacity, 0)) + 1,
      kMinLockFileBytes);
  int64_t size = db.net_file->Size();
  if (size >= 0 && static_cast<uint64_t>(size) >= wanted) return true;
  if (size < 0 || !db.net_file->Truncate(wanted)) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgCannotWrite, {db.net_file->path()});
    return false;
  }
  return true;
}

bool CreateLockFile(shell::AppState& app, DatabaseState& db) {
  std::string path = DatabaseFilePath(db.path, "net");
  db.net_file = app.platform.files->Open(path, platform::OpenMode::kCreate);
  if (db.net_file == nullptr || !db.net_file->Truncate(kMinLockFileBytes)) {
    db.net_file.reset();
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgCannotCreate, {path});
    return false;
  }
  return true;
}

bool OpenLockFile(shell::AppState& app, DatabaseState& db) {
  db.net_file.reset();
  if (db.read_only()) return true;
  platform::Files& files = *app.platform.files;
  std::string path = DatabaseFilePath(db.path, "net");
  if (!files.Stat(path).is_directory) {
    db.net_file = files.Open(path, platform::OpenMode::kReadWrite);
    // Another program may create it at the same moment: whichever loses
    // opens the winner's.
    if (db.net_file == nullptr && !files.Exists(path)) {
      db.net_file = files.Open(path, platform::OpenMode::kCreateNew);
      if (db.net_file == nullptr) {
        db.net_file = files.Open(path, platform::OpenMode::kReadWrite);
      }
    }
  }
  // A missing handle becomes the same -1 as a failed Size, so one branch reports both. The sign is
  // tested before the cast, which would turn -1 into a huge length.
  int64_t size = db.net_file == nullptr ? -1 : db.net_file->Size();
  if (size < 0 || (static_cast<uint64_t>(size) < kMinLockFileBytes &&
                   !db.net_file->Truncate(kMinLockFileBytes))) {
    db.net_file.reset();
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgCannotOpen, {path});
    return false;
  }
  return true;
}

void CloseLockFile(DatabaseState& db) { db.net_file.reset(); }

bool TestLocking(shell::AppState& app) {
  platform::Files& files = *app.platform.files;
  const std::string* tmp = app.environment.Find("TMPDIR");
  std::string directory = tmp != nullptr && !tmp->empty() ? *tmp : "/tmp";
  std::string path;
  auto file = platform::CreateUniqueFile(
      files, shell::JoinPath(directory, "qLex"), &path);
  bool ok = false;
  if (file != nullptr) {
    const std::array<uint8_t, 8> bytes{};
    if (file->WriteAt(0, bytes) && file->Lock(0, 1, /*exclusive=*/true)) {
      // The lock must keep a second open out, as another program's would
      // be kept out.
      auto second = files.Open(path, platform::OpenMode::kReadWrite);
      // A refusal alone proves nothing: the error must be kLocked, since locking could also fail
      // for another reason.
      ok = second != nullptr && !second->Lock(0, 1, /*exclusive=*/true) &&
           second->error() == platform::FileError::kLocked;
      second.reset();
      // Unlock stands first so that it runs even when ok is already false.
      ok = file->Unlock(0, 1) && ok;
    }
    file.reset();
    files.Remove(path);
  }
  if (!ok) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgNoNetworkLocks);
  }
  return ok;
}

}  // namespace lexora::engine

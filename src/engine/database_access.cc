#include "engine/database_access.h"

#include <memory>
#include <string>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/occurrence_file.h"
#include "engine/offset_table.h"
#include "engine/shared_locks.h"
#include "engine/term_code.h"
#include "engine/term_index.h"
#include "engine/tex_header.h"
#include "engine/word_chars.h"
#include "platform/kept_file.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/run_flags.h"

namespace lexora::engine {
namespace {

// The writer's lock is a byte far past any record file's end, so that it
// never meets the data.
constexpr uint64_t kWriterLockOffset = uint64_t{1} << 62;

}  // namespace

bool TakeWriterLock(platform::File& file, bool shared) {
  return file.Lock(kWriterLockOffset, 1, /*exclusive=*/!shared);
}

bool SharedMode(const shell::AppState& app) {
  return (app.run_flags & shell::kRunShared) != 0;
}

shell::WindowId MessageOwner(const DatabaseState& db) {
  return db.window == shell::kNoWindow ? shell::kFrameWindow : db.window;
}

int IndexCountOf(int version) {
  return HasEightDirectories(version) ? kMaxIndexes : kIndexesOfOldDatabases;
}

std::string_view HeaderExtraChars(const TexHeader& header) {
  // The view points into the header, so it must not outlive it. A field with no 0 is taken whole,
  // since find then gives npos and substr stops at the end.
  std::string_view all(reinterpret_cast<const char*>(header.extra_chars.data()),
                       header.extra_chars.size());
  return all.substr(0, all.find('\0'));
}

bool OpenTexFile(shell::AppState& app, DatabaseState& db, bool may_fall_back) {
  platform::Files& files = *app.platform.files;
  db.tex_file.reset();
  if (!files.Stat(db.path).is_directory) {
    if (!db.read_only()) {
      auto file = files.Open(db.path, platform::OpenMode::kReadWrite);
      if (file != nullptr && TakeWriterLock(*file, SharedMode(app))) {
        db.tex_file = SharedMode(app) ? std::move(file)
                                      : platform::KeepFile(std::move(file));
        return true;
      }
      file.reset();
      if (may_fall_back) {
        db.tex_file = files.Open(db.path, platform::OpenMode::kRead);
        if (db.tex_file != nullptr) {
          shell::LogExtended(app, shell::kExtOpenedReadOnly);
          db.state_flags |= kStateReadOnly;
          return true;
        }
      }
    } else {
      db.tex_file = files.Open(db.path, platform::OpenMode::kRead);
      if (db.tex_file != nullptr) return true;
    }
  }
  shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                     shell::kMsgCannotOpen, {db.path});
  return false;
}

bool OpenOtherFiles(shell::AppState& app, DatabaseState& db) {
  const bool shared = SharedMode(app);
  const bool read_only = db.read_only();
  if (!OpenOffsetTable(app, db.offsets, DatabaseFilePath(db.path, "rot"),
                       /*direct=*/read_only || shared, read_only)) {
    return false;
  }
  if (shared) return OpenLockFile(app, db);
  return OpenIndexFiles(app, db, read_only, /*shared=*/false);
}

bool OpenIndexFiles(shell::AppState& app, DatabaseState& db, bool read_only,
                    bool shared) {
  if (!OpenOccurrenceFile(app, db.occurrences, DatabaseFilePath(db.path, "occ"),
                          db.version, read_only)) {
    return false;
  }
  // Space freed in the occurrence file is kept for reuse only where the
  // lists may change.
  if (!CanChange(app, db)) db.occurrences.free_table.reset();
  if (!OpenTermIndex(app, db.term_index, DatabaseFilePath(db.path, "trm"),
                     DatabaseFilePath(db.path, "dir"), IndexCountOf(db.version),
                     read_only, shared)) {
    CloseOccurrenceFile(app, db.occurrences, shared);
    return false;
  }
  db.term_index.codes =
      BuildCodeTable(FoldedExtraChars(app, HeaderExtraChars(db.header)));
  if (!read_only && !shared) KeepIndexFiles(db);
  return true;
}

void KeepIndexFiles(DatabaseState& db) {
  db.occurrences.file =
      platform::KeepFile(std::move(db.occurrences.file), /*hold_writes=*/true);
  db.occurrences.keep_tails = true;
  db.term_index.trm =
      platform::KeepFile(std::move(db.term_index.trm), /*hold_writes=*/true);
  db.term_index.kept = true;
}

void CloseDatabaseFiles(shell::AppState& app, DatabaseState& db) {
  const bool shared = SharedMode(app);
  CloseTermIndex(app, db.term_index);
  CloseOccurrenceFile(app, db.occurrences, shared);
  CloseOffsetTable(app, db.offsets);
  CloseLockFile(db);
  // Last, so that the writer's lock on this file is still held while the others are written back.
  db.tex_file.reset();
}

void InstallDatabaseChars(shell::AppState& app, DatabaseState& db) {
  std::string_view extra = HeaderExtraChars(db.header);
  InstallExtraChars(app, extra);
  db.term_index.codes = BuildCodeTable(FoldedExtraChars(app, extra));
}

void AbandonDatabase(shell::AppState& app, DatabaseState& db) {
  CloseDatabaseFiles(app, db);
  db.free_space.reset();
  // ActivateDatabase, DeactivateDatabase, CloseDatabase and CreateDatabase all turn back at once
  // on an abandoned database.
  db.state_flags |= kStateAbandoned;
  RemoveExtraChars(app);
}

}  // namespace lexora::engine

/*
 * Checks and opens a database in two separate stages. CheckDatabaseFile judges a path by its first
 * bytes, through a handle of its own, before any DatabaseState is involved. OpenDatabase then runs
 * OpenSteps, where each step fills the part of db that later ones rely on: the header gives the
 * version, and the version decides where the stopwords come from. A step that fails shows its
 * message and returns false at once, leaving the undoing to OpenDatabase.
 */
#include <array>
#include <cstdint>
#include <string>

#include "engine/database_access.h"
#include "engine/database_lifecycle.h"
#include "engine/database_magic.h"
#include "engine/database_state.h"
#include "engine/deleted_space_scan.h"
#include "engine/file_flags.h"
#include "engine/occurrence_file.h"
#include "engine/offset_table.h"
#include "engine/password.h"
#include "engine/shared_locks.h"
#include "engine/stopwords.h"
#include "engine/tex_header.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/progress.h"
#include "shell/string_table.h"
#include "shell/user_name.h"

namespace lexora::engine {
namespace {

// The limit itself is allowed: 16300 records open, 16301 do not.
constexpr int64_t kMaxRecords = 16300;

int ProgramVersion() {
  return VersionNumber(shell::LoadString(shell::kTextVersion).value_or(""));
}

// The version field need not end in a 0 byte: without one, find gives npos and substr keeps the
// whole field.
std::string VersionText(const TexHeader& header) {
  std::string text(reinterpret_cast<const char*>(header.tex_version.data()),
                   header.tex_version.size());
  return text.substr(0, text.find('\0'));
}

// A header that ReadTexHeader refused: a file that is some other thing is
// named for what it is, a damaged header of this program cannot be read.
unsigned HeaderRefusal(platform::File& file) {
  std::array<uint8_t, kTexHeaderSize> bytes{};
  int64_t got = file.ReadAt(0, bytes);
  // Only a full header is judged by its magic. A shorter read, or a kind other than these two,
  // falls through to the "cannot read" message.
  if (got == static_cast<int64_t>(bytes.size())) {
    DatabaseKind kind = DatabaseKindOf(bytes);
    if (kind == DatabaseKind::kDos || kind == DatabaseKind::kUnknown) {
      return RefusalMessage(kind);
    }
  }
  return shell::kMsgCannotRead;
}

bool ReadHeader(shell::AppState& app, DatabaseState& db) {
  if (!ReadTexHeader(app, *db.tex_file, &db.header)) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       HeaderRefusal(*db.tex_file), {db.path});
    return false;
  }
  db.version = HeaderVersion(db.header);
  // An equal version passes. db.version must be set by now, because LoadStopwords chooses by it.
  if (db.version > ProgramVersion()) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgNewerVersion,
                       {db.path, VersionText(db.header)});
    return false;
  }
  if (HasForeignMagic(db.header)) db.state_flags |= kStateForeign;
  return true;
}

// The header on disk says "open" from now until a proper close, so that a
// program that ends without closing leaves the mark behind.
bool CheckNormalClose(shell::AppState& app, DatabaseState& db, bool* marked) {
  if (SharedMode(app) || db.read_only()) return true;
  if (db.header.normal_close == 0) {
    if ((app.settings.file_flags & kFileFlagNoCloseWarning) == 0) {
      shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                         shell::kMsgNotClosedProperly);
    }
    // marked stays false here, so if a later step fails, OpenDatabase leaves the 0 it found on
    // disk and the warning is not lost.
    return true;
  }
  db.header.normal_close = 0;
  if (!WriteTexHeader(app, *db.tex_file, &db.header)) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgCannotWrite, {db.path});
    return false;
  }
  *marked = true;
  return true;
}

bool LoadStopwords(shell::AppState& app, DatabaseState& db) {
  if (HasStopwordBlock(db.version)) {
    std::string text;
    if (!ReadStopwordBlock(app, *db.tex_file, db.header, &text)) {
      shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                         shell::kMsgCannotRead, {db.path});
      return false;
    }
    // A fresh set, so that no keys from before remain, with its size taken from the settings.
    db.stopwords = KeySet(app.settings.hash_prime);
    ParseStopwords(app, text, db.stopwords);
    return true;
  }
  db.stopwords = app.global_stopwords;
  // A differing checksum only brings a message; the open goes on with the global list.
  if (db.header.stop_crc == 0 &&
      db.header.alt_stop_crc != app.word_lists.stopword_checksum) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgOtherStopwordList);
  }
  return true;
}

// The order matters. OpenTexFile may turn db read-only, which the later steps test, and the
// password is checked before CheckNormalClose writes to the file, so a refused password leaves the
// header unmarked.
bool OpenSteps(shell::AppState& app, DatabaseState& db, bool* marked) {
  if (!OpenTexFile(app, db, /*may_fall_back=*/true)) return false;
  if (!ReadHeader(app, db)) return false;
  if (!VerifyPassword(app, db)) return false;
  if (!CheckNormalClose(app, db, marked)) return false;
  // The stopwords are cut into words as this database's own characters
  // make them.
  InstallDatabaseChars(app, db);
  if (!LoadStopwords(app, db)) return false;

  const bool shared = SharedMode(app);
  if (!db.read_only() && !shared) {
    db.free_space.emplace();
  } else {
    db.free_space.reset();
  }
  // This changes only the header in memory: in shared mode marked stays false, so a failed open
  // does not write the sum back.
  if (shared && app.name_id != nullptr) {
    db.header.random += app.name_id(shell::UserName(app));
  }
  if (!OpenOtherFiles(app, db)) return false;

  int64_t count = CountRecords(db.offsets);
  if (count > kMaxRecords) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgMaxRecords);
    return false;
  }
  // The lock file grows only once the count is known to be within the limit, as its size follows
  // from that count.
  if (shared && !GrowLockFile(app, db, RecordCapacity(count))) return false;
  return true;
}

// Deleted space found by the scan is reused from the start; a stopped or
// damaged scan leaves the database open with what it found.
void ScanForDeletedSpace(shell::AppState& app, DatabaseState& db) {
  if ((app.settings.file_flags & kFileFlagScanDeletedSpace) == 0) return;
  if (!db.free_space.has_value()) return;
  shell::BeginProgress(app, MessageOwner(db));
  // The occurrence file is scanned only when the first scan ran to its end; the progress is closed
  // either way.
  if (ScanDeletedSpace(app, db)) {
    ScanFreeListBlocks(app, db.occurrences, MessageOwner(db));
  }
  shell::EndProgress(app);
}

}  // namespace

bool CheckDatabaseFile(shell::AppState& app, std::string_view path) {
  std::string file_path(path);
  platform::Files& files = *app.platform.files;
  // A directory is treated like a file that cannot be opened.
  auto file = files.Stat(file_path).is_directory
                  ? nullptr
                  : files.Open(file_path, platform::OpenMode::kRead);
  if (file == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgCannotOpen, {file_path});
    return false;
  }
  std::array<uint8_t, kTexHeaderSize> bytes{};
  int64_t got = file->ReadAt(0, bytes);
  // Only the bytes really read are passed on, so a 10-byte file is judged as 10 bytes and not as
  // 64 padded with zeros. A negative result must be caught first, since the cast would make it a
  // huge length.
  DatabaseKind kind =
      got < 0
          ? DatabaseKind::kUnknown
          : DatabaseKindOf(std::span(bytes).first(static_cast<size_t>(got)));
  if (kind == DatabaseKind::kNative) return true;
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                     RefusalMessage(kind), {file_path});
  return false;
}

bool OpenDatabase(shell::AppState& app, DatabaseState& db) {
  if (db.abandoned()) return false;
  bool marked = false;
  if (!OpenSteps(app, db, &marked)) {
    // The database was not used: a failed open must not leave it looking
    // as if the program had died with it open.
    if (marked && db.tex_file != nullptr) {
      // This must come before AbandonDatabase, which ends the use of the file. If the stopwords
      // cannot be read, for example, the 0 written by CheckNormalClose is replaced here.
      db.header.normal_close = kNormalCloseDone;
      WriteTexHeader(app, *db.tex_file, &db.header);
    }
    AbandonDatabase(app, db);
    return false;
  }
  ScanForDeletedSpace(app, db);
  return true;
}

}  // namespace lexora::engine

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/database_access.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/file_flags.h"
#include "engine/occurrence_file.h"
#include "engine/offset_table.h"
#include "engine/shared_locks.h"
#include "engine/stopwords.h"
#include "engine/term_index.h"
#include "engine/tex_header.h"
#include "engine/word_chars.h"
#include "platform/files.h"
#include "platform/kept_file.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/string_table.h"

namespace lexora::engine {
namespace {

constexpr uint8_t kNewFieldBarWidth = 85;

template <size_t N>
void CopyText(std::array<uint8_t, N>& field, std::string_view text) {
  // Clearing first and copying at most N - 1 bytes leaves a closing 0 in the field: with N = 8, a
  // text of 10 characters keeps 7.
  field.fill(0);
  std::memcpy(field.data(), text.data(), std::min(text.size(), N - 1));
}

TexHeader NewDatabaseHeader(shell::AppState& app) {
  TexHeader header;
  CopyText(header.app_name, "qLex");
  header.code_page = app.ansi_code_page;
  CopyText(header.tex_version,
           shell::LoadString(shell::kTextNewDatabaseVersion).value_or("Jly94"));
  header.field_bar_width = kNewFieldBarWidth;
  header.random = app.platform.clock->TickCount();
  // In shared mode the header is never written at close, so it is stored
  // closed from the start.
  header.normal_close = SharedMode(app) ? kNormalCloseDone : 0;
  CopyText(header.extra_chars, StorableExtraChars(app.settings.extra_chars));
  return header;
}

bool WriteHeader(shell::AppState& app, DatabaseState& db) {
  if (WriteTexHeader(app, *db.tex_file, &db.header)) return true;
  shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                     shell::kMsgCannotWrite, {db.path});
  return false;
}

// The stopword list of the File Options, copied after the header as the
// database's own. A list that cannot be read leaves the block empty.
bool WriteStopwords(shell::AppState& app, DatabaseState& db) {
  platform::Files& files = *app.platform.files;
  const std::string& list = app.word_lists.stopword_path;
  platform::FileInfo info = files.Stat(list);
  std::string text;
  // The size is tested before reading, so an oversized file is never loaded. This case stops the
  // creation, while a list that cannot be read only brings a message.
  if (info.exists && !info.is_directory && info.size > kMaxStopwordListBytes) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk, shell::kMsgTooBig,
                       {list});
    return false;
  }
  if (!info.exists || info.is_directory ||
      !platform::ReadWholeFile(files, list, &text) ||
      text.size() > kMaxStopwordListBytes) {
    text.clear();
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgCannotOpen, {list});
  }
  if (!WriteStopwordBlock(*db.tex_file, text)) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgCannotWrite, {db.path});
    return false;
  }
  // Despite its name the field receives the list's length in bytes here: a list of 300 bytes
  // stores 300, an unreadable one 0. It reaches the disk with the last WriteHeader.
  db.header.stop_crc = static_cast<uint32_t>(text.size());
  // Starts from a fresh set, so no words from an earlier list remain.
  db.stopwords = KeySet(app.settings.hash_prime);
  ParseStopwords(app, text, db.stopwords);
  return true;
}

bool CreateSteps(shell::AppState& app, DatabaseState& db) {
  const bool shared = SharedMode(app);
  db.tex_file = app.platform.files->Open(db.path, platform::OpenMode::kCreate);
  if (db.tex_file != nullptr && !TakeWriterLock(*db.tex_file, shared)) {
    db.tex_file.reset();
  }
  if (!shared) db.tex_file = platform::KeepFile(std::move(db.tex_file));
  if (db.tex_file == nullptr) {
    shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                       shell::kMsgCannotCreate, {db.path});
    return false;
  }
  if (!WriteHeader(app, db)) return false;
  // The stopwords are cut into words with the new database's characters.
  InstallDatabaseChars(app, db);
  if (!WriteStopwords(app, db)) return false;

  if (!CreateOffsetTable(app, db.offsets, DatabaseFilePath(db.path, "rot"),
                         /*direct=*/shared)) {
    return false;
  }
  if (!CreateOccurrenceFile(app, db.occurrences,
                            DatabaseFilePath(db.path, "occ"), db.version,
                            CanChange(app, db))) {
    return false;
  }
  if (!CreateTermIndex(app, db.term_index, DatabaseFilePath(db.path, "trm"),
                       DatabaseFilePath(db.path, "dir"),
                       IndexCountOf(db.version), app.settings.term_page_size,
                       shared)) {
    return false;
  }
  db.term_index.codes =
      BuildCodeTable(FoldedExtraChars(app, HeaderExtraChars(db.header)));
  if (shared) {
    if (!CreateLockFile(app, db)) return false;
    // Shared, the index files are open only around searches and changes.
    if (!CloseTermIndex(app, db.term_index)) {
      shell::ShowMessage(app, MessageOwner(db), shell::kBtnOk,
                         shell::kMsgCannotWrite, {db.term_index.trm_path});
      return false;
    }
    CloseOccurrenceFile(app, db.occurrences, /*shared=*/true);
  } else {
    KeepIndexFiles(db);
    db.free_space.emplace();
  }

  if ((app.settings.file_flags & kFileFlagLocalDefinitions) &&
      app.create_local_definitions != nullptr &&
      !app.create_local_definitions(app, db)) {
    return false;
  }
  if ((app.settings.file_flags & kFileFlagLocalButtonBar) &&
      app.create_local_button_bar != nullptr &&
      !app.create_local_button_bar(app, db)) {
    return false;
  }
  return WriteHeader(app, db);
}

}  // namespace

bool CreateDatabase(shell::AppState& app, DatabaseState& db) {
  if (db.abandoned()) return false;
  // A new header in every field but the password and its flags, which a
  // rebuilt database takes over from the one it replaces.
  TexHeader header = NewDatabaseHeader(app);
  header.password = db.header.password;
  header.flags = db.header.flags;
  db.header = header;
  // Derived before CreateSteps, which uses the version to lay out the occurrence file and to
  // choose the number of indexes.
  db.version = HeaderVersion(db.header);
  // Flags left from an earlier open must go before CreateSteps, because CanChange refuses a
  // read-only database. The cast is needed since ~ works on int.
  db.state_flags &= static_cast<uint16_t>(~(kStateReadOnly | kStateForeign));
  if (!CreateSteps(app, db)) {
    AbandonDatabase(app, db);
    return false;
  }
  return true;
}

}  // namespace lexora::engine

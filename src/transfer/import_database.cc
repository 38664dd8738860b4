/*
 * Imports the records of another database file into the session's database. ImportDatabase refuses
 * the open database itself, tells the file's kind from its header, hands DOS files to
 * ImportDosDatabase and walks the others with a DatabaseReader. The reader goes through the offset
 * table when one can be opened beside the file, and otherwise from block to block. Both walks end
 * in ImportBlock, which loads a record into the database's current record and has the session save
 * it.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/database_lifecycle.h"
#include "engine/database_magic.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/read_record_block.h"
#include "engine/record_block.h"
#include "engine/tex_header.h"
#include "platform/files.h"
#include "records/record_body.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"

namespace lexora::transfer {
namespace {

// Holds references to the session and the file, so both must outlive the reader. The foreign flag
// marks a Macintosh file and is passed on wherever headers and record bodies are decoded.
class DatabaseReader {
 public:
  DatabaseReader(ImportSession& session, platform::File& file, bool foreign)
      : session_(session), file_(file), foreign_(foreign) {}

  // Through the source's offset table: entries that are free or damaged
  // are skipped, and so is a record whose block is not sound.
  void ReadByTable(platform::File& table) {
    // NextStoredRecord moves number and offset on from call to call; -1 starts the walk ahead of
    // record 0.
    int64_t number = -1;
    uint32_t offset = 0;
    while (session_.running() &&
           engine::NextStoredRecord(table, &number, &offset)) {
      engine::BlockHeader header;
      if (!ReadHeader(offset, &header)) {
        Corrupt();
        continue;
      }
      if (header.deleted()) continue;
      // False means the import is over, not that this block was bad: a damaged block is reported
      // inside ImportBlock, which then returns true.
      if (!ImportBlock(offset)) return;
    }
  }

  // From the first block on by their lengths. A bad header is reported and
  // stepped over to the next sound block; the Macintosh edition's files
  // have no such search and stop there.
  void ReadInSequence() {
    int64_t size = file_.Size();
    uint64_t offset = engine::kTexHeaderSize;
    // A remainder at the end of the file that is too short for a header ends the walk without a
    // message.
    while (session_.running() &&
           offset + engine::kBlockHeaderSize <= static_cast<uint64_t>(size)) {
      engine::BlockHeader header;
      // The length is tested against the file's size as well, so a block cut off by the end of the
      // file counts as damaged even if its header is sound.
      if (!ReadHeader(offset, &header) ||
          offset + header.length() > static_cast<uint64_t>(size)) {
        Corrupt();
        if (foreign_) return;
        // The search starts one byte further on, because starting at offset itself could find the
        // same block again and the walk would not advance.
        int64_t next = engine::NextValidBlock(file_, offset + 1);
        if (next < 0) return;
        offset = static_cast<uint64_t>(next);
        continue;
      }
      if (!header.deleted() && !ImportBlock(offset)) return;
      // Deleted blocks are stepped over by their length too; they still take up space in the file.
      offset += header.length();
    }
  }

 private:
  bool ReadHeader(uint64_t offset, engine::BlockHeader* header) {
    std::array<uint8_t, engine::kBlockHeaderSize> bytes{};
    // A short read fails here, before the zeros left in the array can be decoded as a header.
    if (file_.ReadAt(offset, bytes) != static_cast<int64_t>(bytes.size())) {
      return false;
    }
    *header = engine::DecodeBlockHeader(bytes.data(), foreign_);
    // The header is checked together with the offset it was read from, so the place of a block
    // matters as well as its bytes.
    return engine::IsValidBlockHeader(*header, offset);
  }

  void Corrupt() {
    shell::ShowMessage(session_.app(), session_.db().window, shell::kBtnOk,
                       shell::kMsgMayBeCorrupt);
  }

  // Loads the block's record and saves it; false when the import ends.
  bool ImportBlock(uint64_t offset) {
    // Progress and room are settled before the block is read, so that a stopped import leaves no
    // half-loaded record.
    if (!session_.ShowRecordProgress() || !session_.CheckRoom()) return false;
    shell::AppState& app = session_.app();
    engine::DatabaseState& db = session_.db();
    if (!engine::ReadRecordBlock(app, file_, static_cast<int64_t>(offset),
                                 foreign_) ||
        !records::LoadRecordBody(app, db, session_.definitions(), foreign_)) {
      // A failed load may have filled part of the record, so it is emptied before the walk goes on
      // to the next block.
      db.current_record = records::CurrentRecord{};
      Corrupt();
      return true;
    }
    return session_.SaveRecord();
  }

  ImportSession& session_;
  platform::File& file_;
  bool foreign_;
};

}  // namespace

void ImportDatabase(ImportSession& session, const std::string& path) {
  shell::AppState& app = session.app();
  engine::DatabaseState& db = session.db();
  std::string cwd = app.platform.files->CurrentDirectory();
  // Both paths are made absolute against the same directory, so that a relative source still
  // matches the open database's full path.
  if (shell::MakeAbsolute(path, cwd) == shell::MakeAbsolute(db.path, cwd)) {
    shell::ShowMessage(app, db.window, shell::kBtnOk,
                       shell::kMsgImportIntoItself);
    session.Fail();
    return;
  }
  std::unique_ptr<platform::File> file = session.OpenSourceFile(path);
  if (file == nullptr) return;
  std::array<uint8_t, engine::kTexHeaderSize> head{};
  int64_t got = file->ReadAt(0, head);
  // A file shorter than a header is of unknown kind; its partly filled bytes are not examined.
  engine::DatabaseKind kind = got == static_cast<int64_t>(head.size())
                                  ? engine::DatabaseKindOf(head)
                                  : engine::DatabaseKind::kUnknown;
  if (kind == engine::DatabaseKind::kUnknown) {
    shell::ShowMessage(app, db.window, shell::kBtnOk, shell::kMsgNotADatabase,
                       {path});
    session.Fail();
    return;
  }
  if (kind == engine::DatabaseKind::kDos) {
    ImportDosDatabase(session, *file, path);
    return;
  }
  // Text in databases of this system and of the Macintosh edition is never
  // in DOS characters.
  session.ClearFlags(kImportDosToWindows);
  bool foreign = kind == engine::DatabaseKind::kMacintosh;
  DatabaseReader reader(session, *file, foreign);
  std::unique_ptr<platform::File> table;
  // Macintosh files are read in sequence without looking for a table. For the others a table that
  // cannot be opened leads to the same walk.
  if (!foreign) {
    table = app.platform.files->Open(engine::DatabaseFilePath(path, "rot"),
                                     platform::OpenMode::kRead);
  }
  if (table != nullptr) {
    reader.ReadByTable(*table);
  } else {
    reader.ReadInSequence();
  }
}

}  // namespace lexora::transfer

#ifndef LEXORA_TESTS_ENGINE_DATABASE_FIXTURE_H_
#define LEXORA_TESTS_ENGINE_DATABASE_FIXTURE_H_

// Whole databases made, opened and closed through the lifecycle functions,
// on real files in a temporary directory.

#include <memory>
#include <string>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/engine_fixture.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/tex_header.h"
#include "engine/word_chars.h"
#include "platform/files.h"
#include "shell/checksum.h"
#include "shell/fold_table.h"
#include "shell/run_flags.h"

namespace lexora::engine {

inline constexpr char kStopwordText[] = "The\r\nand\r\nof\r\n";

class DatabaseTest : public EngineTest {
 protected:
  DatabaseTest() {
    stopword_path_ = dir_.File("stopword.lst");
    WriteFile(stopword_path_, kStopwordText);
    app_.word_lists.stopword_path = stopword_path_;
    app_.word_lists.stopword_checksum = shell::Checksum32Text(kStopwordText);
    app_.fold_table = shell::BuiltInFoldTable();
    RemoveExtraChars(app_);
  }

  void WriteFile(const std::string& path, const std::string& text) {
    ASSERT_TRUE(platform::WriteWholeFile(platform_.posix_files, path, text));
  }
  std::string ReadFile(const std::string& path) {
    std::string text;
    platform::ReadWholeFile(platform_.posix_files, path, &text);
    return text;
  }
  bool Exists(const std::string& path) {
    return platform_.posix_files.Exists(path);
  }
  std::string PathOf(const std::string& extension) {
    return DatabaseFilePath(db_.path, extension);
  }

  void SetShared(bool shared) {
    if (shared) {
      app_.run_flags |= shell::kRunShared;
    } else {
      app_.run_flags &= static_cast<uint16_t>(~shell::kRunShared);
    }
  }

  // A new state for the database at db_.path, as a new window has it.
  std::unique_ptr<DatabaseState> NewState(uint16_t state_flags = 0) {
    auto db = std::make_unique<DatabaseState>();
    db->path = db_.path;
    db->state_flags = state_flags;
    return db;
  }

  // Creates the database at db_.path and closes it again.
  void MakeDatabase() {
    auto db = NewState();
    ASSERT_TRUE(engine::CreateDatabase(app_, *db));
    CloseDatabase(app_, *db);
  }

  // The header as the .tex file holds it, read past any checks.
  TexHeader DiskHeader() {
    std::string bytes = ReadFile(db_.path);
    TexHeaderBytes raw{};
    if (bytes.size() >= raw.size()) {
      std::memcpy(raw.data(), bytes.data(), raw.size());
    }
    return DecodeTexHeader(raw);
  }
  // Writes `header` over the file's, with its checksum when its version
  // has one.
  void PutDiskHeader(TexHeader header) {
    auto file =
        platform_.posix_files.Open(db_.path, platform::OpenMode::kReadWrite);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(WriteTexHeader(app_, *file, &header));
  }

  // Stores a record image of `size` bytes in an open database and gives it
  // a number.
  int64_t AddImage(DatabaseState& db, uint32_t size, uint8_t fill) {
    EXPECT_TRUE(app_.record_buffer.ReserveForBlock(app_, size));
    uint8_t* image = app_.record_buffer.data();
    std::memset(image, fill, size);
    platform::Put32Le(image + 2, size);
    platform::Put16Le(image + 6, 2);
    int64_t offset = StoreNewRecord(app_, db);
    if (offset < 0) return -1;
    return AssignRecordNumber(db.offsets, static_cast<uint32_t>(offset));
  }

  // Whether every file of `db` is closed.
  static bool AllClosed(const DatabaseState& db) {
    return db.tex_file == nullptr && db.offsets.file == nullptr &&
           db.occurrences.file == nullptr && db.term_index.trm == nullptr &&
           db.net_file == nullptr;
  }

  std::string stopword_path_;
};

}  // namespace lexora::engine

#endif  // LEXORA_TESTS_ENGINE_DATABASE_FIXTURE_H_

#ifndef LEXORA_BENCH_BENCH_DATABASE_H_
#define LEXORA_BENCH_BENCH_DATABASE_H_

// What the benchmarks that build databases on disk share: a directory of
// their own (bench_directory.h), and storing a record as a new one with its
// number.

#include <cstdint>
#include <cstring>
#include <string>

#include "bench_directory.h"
#include "engine/database_state.h"
#include "engine/occurrence_file.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/term_index.h"
#include "engine/tex_header.h"
#include "platform/files.h"
#include "shell/app_state.h"

namespace lexora::bench {

// Makes the files of an empty database in `directory` ("db.tex" with its
// header, the term index and the occurrence lists) and opens them in `db`,
// in memory mode with an empty offset table.
inline void CreateBenchDatabaseFiles(shell::AppState& app,
                                     engine::DatabaseState& db,
                                     const std::string& directory) {
  db.path = directory + "/db.tex";
  std::memcpy(db.header.app_name.data(), "qLex", 4);
  std::memcpy(db.header.tex_version.data(), "Jly94", 5);
  db.version = engine::HeaderVersion(db.header);
  db.tex_file = app.platform.files->Open(db.path, platform::OpenMode::kCreate);
  engine::WriteTexHeader(app, *db.tex_file, &db.header);
  db.offsets.blocks.assign(1, engine::OffsetBlock{});
  db.free_space.emplace();
  engine::CreateTermIndex(app, db.term_index, directory + "/db.trm",
                          directory + "/db.dir", 8, 4096, false);
  engine::CreateOccurrenceFile(app, db.occurrences, directory + "/db.occ",
                               db.version, true);
}

// Closes what CreateBenchDatabaseFiles opened.
inline void CloseBenchDatabaseFiles(shell::AppState& app,
                                    engine::DatabaseState& db) {
  engine::CloseTermIndex(app, db.term_index);
  engine::CloseOccurrenceFile(app, db.occurrences, false);
  db.tex_file.reset();
}

// Stores the block image in the record buffer as a new record of `db` and
// gives it the lowest free number; the number, or -1 when either fails.
inline int64_t StoreNumberedRecord(shell::AppState& app,
                                   engine::DatabaseState& db) {
  int64_t offset = engine::StoreNewRecord(app, db);
  if (offset < 0) return -1;
  return engine::AssignRecordNumber(db.offsets, static_cast<uint32_t>(offset));
}

}  // namespace lexora::bench

#endif  // LEXORA_BENCH_BENCH_DATABASE_H_

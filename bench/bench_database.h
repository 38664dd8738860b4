#ifndef LEXORA_BENCH_BENCH_DATABASE_H_
#define LEXORA_BENCH_BENCH_DATABASE_H_

// What the benchmarks that build databases on disk share: a directory of
// their own (bench_directory.h), and storing a record as a new one with its
// number.

#include <cstdint>

#include "bench_directory.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "shell/app_state.h"

namespace lexora::bench {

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

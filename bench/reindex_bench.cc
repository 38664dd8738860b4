// Rebuilding a database's records: 2,000 stored records walked by the old
// offset table or, without it, block by block in file order, each read,
// stored anew and given its number.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench_database.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/reindex_rebuild.h"
#include "engine/term_index.h"
#include "engine/tex_header.h"
#include "platform/byte_order.h"
#include "platform/posix/posix_files.h"
#include "shell/app_state.h"

namespace lexora::engine {
namespace {

constexpr int kRecords = 2000;

using bench::BenchDirectory;

// Used for the old database and for the new one. The version is read from the header after both
// texts are copied into it.
void OpenRecordFile(shell::AppState& app, DatabaseState& db,
                    const std::string& path) {
  db.path = path;
  db.tex_file = app.platform.files->Open(path, platform::OpenMode::kCreate);
  std::memcpy(db.header.app_name.data(), "qLex", 4);
  std::memcpy(db.header.tex_version.data(), "Jly94", 5);
  db.version = HeaderVersion(db.header);
  WriteTexHeader(app, *db.tex_file, &db.header);
}

// Writes old.tex and old.rot and leaves nothing open: the offset table is closed explicitly, and
// the record file goes with the local db. The rebuild then reaches the old records by path alone.
void MakeOldDatabase(shell::AppState& app, const BenchDirectory& dir) {
  DatabaseState db;
  OpenRecordFile(app, db, dir.File("old.tex"));
  CreateOffsetTable(app, db.offsets, dir.File("old.rot"), false);
  for (int i = 0; i < kRecords; ++i) {
    // Sizes run from 100 to 400 bytes in steps of 50. Record 9 has 9 % 7 = 2 and so 200 bytes.
    const uint32_t size = 100 + static_cast<uint32_t>(i % 7) * 50;
    app.record_buffer.ReserveForBlock(app, size);
    uint8_t* image = app.record_buffer.data();
    std::memset(image, 'x', size);
    platform::Put32Le(image + 2, size);
    platform::Put16Le(image + 6, 2);
    bench::StoreNumberedRecord(app, db);
  }
  CloseOffsetTable(app, db.offsets);
}

void BM_RebuildRecords(benchmark::State& state) {
  const bool by_table = state.range(0) != 0;
  platform::PosixFiles files;
  shell::AppState app;
  app.platform.files = &files;
  app.messages.quiet_level = 1;
  BenchDirectory dir;
  MakeOldDatabase(app, dir);
  // With the old offset table gone, the rebuild has only old.tex to go by and must find the
  // records block by block.
  if (!by_table) files.Remove(dir.File("old.rot"));
  for (auto _ : state) {
    // Each pass rebuilds into newly created files, and creating and closing them stays off the
    // clock.
    state.PauseTiming();
    DatabaseState db;
    OpenRecordFile(app, db, dir.File("new.tex"));
    CreateOffsetTable(app, db.offsets, dir.File("new.rot"), false);
    CreateTermIndex(app, db.term_index, dir.File("new.trm"),
                    dir.File("new.dir"), 8, 4096, false);
    state.ResumeTiming();
    benchmark::DoNotOptimize(RebuildRecords(app, db, dir.File("old.tex")));
    state.PauseTiming();
    CloseTermIndex(app, db.term_index);
    CloseOffsetTable(app, db.offsets);
    // The clock must be running when a pass ends, since the next one begins by pausing it.
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRecords);
}
BENCHMARK(BM_RebuildRecords)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexora::engine

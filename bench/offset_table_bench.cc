// The record offset table's costly paths: finding a free number when the
// table is nearly full, in memory and on the file, and a lookup on the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "engine/offset_table.h"
#include "platform/posix/posix_files.h"
#include "shell/app_state.h"

namespace lexora::engine {
namespace {

// A table whose every number but the last of `entries` is taken, on a file
// of its own that goes when the benchmark ends.
class NearlyFullTable {
 public:
  NearlyFullTable(int64_t entries, bool direct) {
    char name[] = "/tmp/lexora-bench-XXXXXX";
    int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    path_ = name;
    app_.platform.files = &files_;
    CreateOffsetTable(app_, table, path_, direct);
    // Filling a direct table number by number would scan the file each time.
    for (int64_t i = 0; i < entries; ++i) {
      uint32_t offset = static_cast<uint32_t>(64 + i);
      if (direct) {
        SetRecordOffset(table, i, offset);
      } else {
        AssignRecordNumber(table, offset);
      }
    }
    FreeRecordNumber(table, entries - 1);
  }
  ~NearlyFullTable() {
    CloseOffsetTable(app_, table);
    ::unlink(path_.c_str());
  }

  OffsetTable table;

 private:
  platform::PosixFiles files_;
  shell::AppState app_;
  std::string path_;
};

void BM_AssignLastFreeNumber(benchmark::State& state) {
  const int64_t entries = 16300;
  NearlyFullTable full(entries, state.range(0) != 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(AssignRecordNumber(full.table, 99));
    FreeRecordNumber(full.table, entries - 1);
  }
}
BENCHMARK(BM_AssignLastFreeNumber)->ArgName("direct")->Arg(0)->Arg(1);

void BM_RecordOffset(benchmark::State& state) {
  NearlyFullTable full(16300, state.range(0) != 0);
  int64_t number = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RecordOffset(full.table, number));
    number = (number + 7919) % 16300;
  }
}
BENCHMARK(BM_RecordOffset)->ArgName("direct")->Arg(0)->Arg(1);

}  // namespace
}  // namespace lexora::engine

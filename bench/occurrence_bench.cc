// Occurrence lists as reindex grows them, record by record, and the packed
// record list over a whole database's worth of records.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/occurrence_file.h"
#include "engine/occurrences.h"
#include "engine/packed_records.h"
#include "platform/posix/posix_files.h"
#include "shell/app_state.h"

namespace lexora::engine {
namespace {

struct MemoryTerm : TermEntry {
  std::optional<uint32_t> datum;
  Lookup Find(uint32_t* out) override {
    if (!datum) return Lookup::kNotFound;
    *out = *datum;
    return Lookup::kFound;
  }
  bool Insert(uint32_t value) override {
    datum = value;
    return true;
  }
  bool SetDatum(uint32_t value) override {
    datum = value;
    return true;
  }
  bool Delete() override {
    datum.reset();
    return true;
  }
};

// Adds records 0 to n - 1 to one term, then reads the list back.
void BM_GrowOneList(benchmark::State& state) {
  const uint32_t n = static_cast<uint32_t>(state.range(0));
  const int version = state.range(1) != 0 ? 9407 : 9305;
  char name[] = "/tmp/lexora-bench-XXXXXX";
  int fd = ::mkstemp(name);
  if (fd >= 0) ::close(fd);
  platform::PosixFiles files;
  shell::AppState app;
  app.platform.files = &files;
  for (auto _ : state) {
    OccurrenceFile occ;
    CreateOccurrenceFile(app, occ, name, version, true);
    MemoryTerm term;
    for (uint32_t r = 0; r < n; ++r) AddOccurrence(app, occ, term, r);
    std::vector<uint32_t> records;
    ReadOccurrences(app, occ, *term.datum, &records);
    benchmark::DoNotOptimize(records.data());
    CloseOccurrenceFile(app, occ, false);
  }
  ::unlink(name);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GrowOneList)->Args({1000, 1})->Args({16300, 1})->Args({16300, 0});

void BM_PackAndUnpack(benchmark::State& state) {
  std::vector<uint32_t> records;
  // Every third record: one-byte steps, no runs.
  for (uint32_t r = 0; r < 16300 * 3; r += 3) records.push_back(r);
  std::vector<uint8_t> packed;
  std::vector<uint32_t> back;
  for (auto _ : state) {
    packed.clear();
    PackRecords(records, &packed);
    UnpackRecords(packed, records.size(), &back);
    benchmark::DoNotOptimize(back.data());
  }
  state.SetItemsProcessed(state.iterations() * records.size());
}
BENCHMARK(BM_PackAndUnpack);

}  // namespace
}  // namespace lexora::engine

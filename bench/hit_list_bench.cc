// The hit list at its largest: pushing and popping a full list, putting a
// sorted one back into record order, and a hit list file written and read.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/database_state.h"
#include "platform/posix/posix_files.h"
#include "search/hit_list_file.h"
#include "search/hit_list_marks.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_stack.h"
#include "shell/app_state.h"

namespace lexora::search {
namespace {

constexpr uint32_t kRecords = 16300;

// Every other record of a full database, every tenth of them marked.
void FillList(shell::AppState& app, engine::HitListState& hits) {
  hits.list.clear();
  for (uint32_t r = 0; r < kRecords; r += 2) hits.list.push_back(r);
  for (uint32_t r = 0; r < kRecords; r += 20) MarkRecord(hits, r);
  for (int i = 0; i < 200; ++i) {
    hits.hit_terms.Add(app, "term" + std::to_string(i));
  }
}

void BM_PushAndPop(benchmark::State& state) {
  shell::AppState app;
  engine::HitListState hits;
  FillList(app, hits);
  if (state.range(0) != 0) hits.flags |= engine::kHitListSorted;
  for (auto _ : state) {
    PushHitList(app, hits);
    PopHitList(app, hits);
  }
}
BENCHMARK(BM_PushAndPop)->ArgName("sorted")->Arg(0)->Arg(1);

void BM_SortBackIntoRecordOrder(benchmark::State& state) {
  engine::HitListState hits;
  std::vector<uint32_t> shuffled(kRecords);
  for (uint32_t r = 0; r < kRecords; ++r) shuffled[r] = r;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  for (auto _ : state) {
    hits.list = shuffled;
    hits.flags = engine::kHitListSorted;
    SortByRecordNumber(hits);
  }
}
BENCHMARK(BM_SortBackIntoRecordOrder);

void BM_SaveAndLoadFile(benchmark::State& state) {
  char name[] = "/tmp/lexora-bench-XXXXXX";
  int fd = ::mkstemp(name);
  if (fd >= 0) ::close(fd);
  platform::PosixFiles files;
  shell::AppState app;
  app.platform.files = &files;
  engine::DatabaseState db;
  db.path = "/tmp/bench.tex";
  FillList(app, db.hit_list);
  for (auto _ : state) {
    SaveHitListFile(app, db, name);
    LoadHitListFile(app, db, name);
  }
  ::unlink(name);
}
BENCHMARK(BM_SaveAndLoadFile);

}  // namespace
}  // namespace lexora::search

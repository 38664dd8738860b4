// Indexing costs: indexing new records, saving a record with one word
// changed, and checking a whole index of a few thousand records against
// its records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench_database.h"
#include "engine/database_state.h"
#include "engine/occurrence_file.h"
#include "engine/record_file.h"
#include "engine/term_index.h"
#include "engine/tex_header.h"
#include "engine/word_chars.h"
#include "platform/headless/headless_platform.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/index_check.h"
#include "records/record_body.h"
#include "records/record_index.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"

namespace lexora::records {
namespace {

// A database of its own in a directory that goes when the benchmark ends.
class BenchIndex {
 public:
  // The four field definitions go into the global definitions, which Fill later passes to
  // CreateFieldSlot; a field added to Fill needs its definition here.
  BenchIndex() {
    char name[] = "/tmp/lexora-index-bench-XXXXXX";
    directory_ = ::mkdtemp(name) != nullptr ? name : "/tmp";
    app.platform = platform_.platform();
    app.messages.quiet_level = 1;
    app.fold_table = shell::BuiltInFoldTable();
    engine::RemoveExtraChars(app);
    InstallRecordDecoder(app);
    for (const char* field : {"Author", "Title", "Abstract"}) {
      FieldDef def = FieldDefLike(TextFieldDef(), field);
      def.id = FieldId(field);
      app.global_definitions.fields.push_back(def);
    }
    // Born starts as a copy of the text field definition and becomes a date field by its type
    // alone.
    FieldDef born = FieldDefLike(TextFieldDef(), "Born");
    born.id = FieldId("Born");
    born.type = kTypeDate;
    app.global_definitions.fields.push_back(born);

    bench::CreateBenchDatabaseFiles(app, db, directory_);
  }
  ~BenchIndex() {
    // The files are closed before the directory that holds them is removed.
    bench::CloseBenchDatabaseFiles(app, db);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  // Draws from 5000 distinct words, w0 to w4999, so words recur across records. At 41 words a
  // record, 500 records make 20500 draws, about four for each word.
  std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += "w" + std::to_string(random_() % 5000) + " ";
    }
    return text;
  }

  // A record of some 40 words and a date as the current record.
  void Fill() {
    // Starting from an empty record makes the fields land at positions 0 to 3 in the order listed
    // below. BM_SaveOneChangedWord relies on Title being at 1.
    db.current_record = CurrentRecord{};
    db.current_record.record_type = "Paper";
    db.current_record.record_name = "P" + std::to_string(random_() % 100000);
    const Definitions& defs = app.global_definitions;
    // Days stop at 28, so each month drawn gives a real date.
    std::vector<std::pair<const char*, std::string>> fields = {
        {"Author", Words(3)},
        {"Title", Words(8)},
        {"Abstract", Words(30)},
        {"Born", std::to_string(1 + random_() % 12) + "/" +
                     std::to_string(1 + random_() % 28) + "/1960"}};
    for (auto& [name, text] : fields) {
      // The slot is created at the current size, that is, at the end, so back() on the next line
      // is the new field.
      CreateFieldSlot(app, db, defs, db.current_record.fields.size(),
                      FieldId(name));
      db.current_record.fields.back().SetStoredText(text);
    }
  }
  // The order matters: the body is built from the current record before it is stored, storing
  // yields the offset, the offset is given a record number, and the index entries are made under
  // that number.
  uint32_t StoreAndIndex() {
    Fill();
    BuildRecordBody(app, db);
    int64_t offset = engine::StoreNewRecord(app, db);
    auto number = static_cast<uint32_t>(
        engine::AssignRecordNumber(db.offsets, static_cast<uint32_t>(offset)));
    IndexRecord(app, db, number);
    return number;
  }

  // Declared ahead of app so that it is destroyed after it, as app.platform is obtained from this
  // object.
  platform::HeadlessPlatform platform_;
  shell::AppState app;
  engine::DatabaseState db;

 private:
  std::string directory_;
  // The fixed seed gives each BenchIndex the same sequence of records, which keeps runs
  // comparable.
  std::mt19937 random_{1994};
};

// Each iteration starts from an empty index of its own, created with the clock stopped, so lists
// grown in one round do not slow the next.
void BM_IndexNewRecords(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BenchIndex bench;
    state.ResumeTiming();
    for (int64_t i = 0; i < state.range(0); ++i) bench.StoreAndIndex();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IndexNewRecords)->Arg(500)->Unit(benchmark::kMillisecond);

// Filling the database, loading record 500 and building its old keys happen once, before the clock
// starts. The loop then times a complete save: building the body, rewriting the record and
// updating the index.
void BM_SaveOneChangedWord(benchmark::State& state) {
  BenchIndex bench;
  for (int i = 0; i < 1000; ++i) bench.StoreAndIndex();
  uint32_t number = 500;
  engine::LoadRecord(bench.app, bench.db, number);
  BuildOldKeys(bench.app, bench.db);
  int round = 0;
  for (auto _ : state) {
    // The first word alternates between "changed0" and "changed1", so from the second round on
    // each save differs from the last by exactly one word. The first round replaces the whole
    // random title.
    bench.db.current_record.fields[1].SetStoredText(
        "changed" + std::to_string(round++ % 2) + " title words");
    BuildRecordBody(bench.app, bench.db);
    engine::RewriteRecord(bench.app, bench.db, number);
    UpdateRecordIndex(bench.app, bench.db, number);
  }
}
BENCHMARK(BM_SaveOneChangedWord)->Unit(benchmark::kMicrosecond);

// The index is built once, outside the timing, and the same one is checked in each round with a
// fresh report. Items are records, so the rate reads as records checked per second.
void BM_CheckWholeIndex(benchmark::State& state) {
  BenchIndex bench;
  for (int64_t i = 0; i < state.range(0); ++i) bench.StoreAndIndex();
  for (auto _ : state) {
    IndexCheckReport report;
    CheckIndexAgainstRecords(bench.app, bench.db, &report);
    benchmark::DoNotOptimize(report.terms_walked);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckWholeIndex)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexora::records

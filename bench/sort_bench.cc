// Sorting and deduplicating a full database: 16,300 records sorted by a
// text field and by a date field, from the order of a search and again
// from a sorted order, in source view and outside it; the records of a
// full hit list deduplicated by one field.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench_database.h"
#include "engine/database_state.h"
#include "engine/word_chars.h"
#include "platform/headless/headless_platform.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/record_body.h"
#include "records/type_word.h"
#include "search/dedupe.h"
#include "search/sort_commands.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/fold_table.h"

namespace lexora::search {
namespace {

constexpr int kRecords = 16300;

// A full database of records with a title, an author among a few
// thousand and a date, built once for all the benchmarks.
class FullDatabase {
 public:
  FullDatabase() {
    char name[] = "/tmp/lexora-sort-bench-XXXXXX";
    directory_ = ::mkdtemp(name) != nullptr ? name : "/tmp";
    app.platform = platform_.platform();
    app.messages.quiet_level = 1;
    app.messages.reply_value = shell::kBtnNo;
    app.fold_table = shell::BuiltInFoldTable();
    engine::RemoveExtraChars(app);
    records::InstallRecordDecoder(app);
    Define("Title", records::kTypeLineOfText);
    Define("Author", records::kTypeText);
    Define("Born", records::kTypeDate);
    bench::CreateBenchDatabaseFiles(app, db, directory_);
    std::mt19937 random(1994);
    for (int i = 0; i < kRecords; ++i) {
      db.current_record = records::CurrentRecord{};
      db.current_record.record_type = "Book";
      std::string title;
      for (int w = 0; w < 5; ++w)
        title += "w" + std::to_string(random() % 9000) + " ";
      Add("Title", title);
      Add("Author", "Author " + std::to_string(random() % 4000));
      Add("Born", std::to_string(1 + random() % 12) + "/" +
                      std::to_string(1 + random() % 28) + "/" +
                      std::to_string(1800 + random() % 220));
      records::BuildRecordBody(app, db);
      all.push_back(static_cast<uint32_t>(bench::StoreNumberedRecord(app, db)));
    }
    db.current_record = records::CurrentRecord{};
  }
  ~FullDatabase() {
    bench::CloseBenchDatabaseFiles(app, db);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  static FullDatabase& Get() {
    static FullDatabase database;
    return database;
  }

  platform::HeadlessPlatform platform_;
  shell::AppState app;
  engine::DatabaseState db;
  std::vector<uint32_t> all;

 private:
  void Define(const char* field, uint16_t type) {
    records::FieldDef def =
        records::FieldDefLike(records::TextFieldDef(), field);
    def.id = records::FieldId(field);
    def.type = type;
    app.global_definitions.fields.push_back(def);
  }
  void Add(const char* field, const std::string& text) {
    records::CreateFieldSlot(app, db, app.global_definitions,
                             db.current_record.fields.size(),
                             records::FieldId(field));
    db.current_record.fields.back().SetStoredText(text);
  }

  std::string directory_;
};

// Arguments: source view, and whether the list is already sorted (so that
// the insertion sort runs on it): 1 by the same field, 2 by `other`.
void Sort(benchmark::State& state, const char* field, const char* other) {
  FullDatabase& full = FullDatabase::Get();
  engine::DatabaseState& db = full.db;
  if (state.range(0) != 0) {
    db.state_flags |= engine::kStateSourceView;
  } else {
    db.state_flags &= ~engine::kStateSourceView;
  }
  for (auto _ : state) {
    state.PauseTiming();
    db.hit_list.list = full.all;
    db.hit_list.position = 0;
    db.hit_list.flags = 0;
    if (state.range(1) != 0) {
      SortDatabaseHitList(full.app, db, state.range(1) == 1 ? field : other);
    }
    state.ResumeTiming();
    SortDatabaseHitList(full.app, db, field);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_SortByTitle(benchmark::State& state) { Sort(state, "Title", "Born"); }
BENCHMARK(BM_SortByTitle)
    ->ArgNames({"source", "resort"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

void BM_SortByDate(benchmark::State& state) { Sort(state, "Born", "Title"); }
BENCHMARK(BM_SortByDate)
    ->ArgNames({"source", "resort"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

// Argument: 0 by characters, 1 by indexed words. The duplicates are marked
// and kept (the question is answered No).
void BM_DedupeByAuthor(benchmark::State& state) {
  FullDatabase& full = FullDatabase::Get();
  engine::DatabaseState& db = full.db;
  DedupeChoice choice;
  choice.names = {"Author"};
  choice.indexed_words = state.range(0) != 0;
  long groups = 0;
  for (auto _ : state) {
    db.hit_list.list = full.all;
    db.hit_list.position = 0;
    db.hit_list.flags = 0;
    groups = DedupeHitList(full.app, db, choice).groups;
  }
  state.counters["groups"] = static_cast<double>(groups);
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_DedupeByAuthor)
    ->ArgName("words")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexora::search

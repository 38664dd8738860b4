// Searching an index of generated records: a word, a prefix, a range, a
// sounds-like search and a contains search (the one class that walks the
// whole index), and a command of three clauses.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "benchmark/benchmark.h"
#include "engine/database_state.h"
#include "engine/indexed_term.h"
#include "engine/occurrence_file.h"
#include "engine/offset_table.h"
#include "engine/term_index.h"
#include "engine/word_chars.h"
#include "platform/headless/headless_platform.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "search/record_reader.h"
#include "search/run_search.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"

namespace lexora::search {
namespace {

// Index-only searches never read a record; one that did would fail here.
class NoRecords : public RecordReader {
 protected:
  bool ReadFields(shell::AppState&, engine::DatabaseState&, uint32_t,
                  std::vector<FieldText>*) override {
    // Reports failure for any record asked for, in place of returning made-up fields.
    return false;
  }
};

class SearchDatabase {
 public:
  // Builds only what an index search needs. Records exist as numbers with offsets and as index
  // entries, and no record file is opened. The first call that fails clears ok_, which ends both
  // loops.
  explicit SearchDatabase(int records) {
    char name[] = "/tmp/lexora-bench-XXXXXX";
    if (::mkdtemp(name) != nullptr) dir_ = name;
    app_.platform = platform_.platform();
    app_.fold_table = shell::BuiltInFoldTable();
    engine::RecomputeWordChars(app_);
    records::FieldDef def;
    def.name = "Notes";
    def.id = records::FieldId("Notes");
    def.type = records::kTypeText;
    defs_.fields = {def};
    ok_ = engine::CreateTermIndex(app_, db_.term_index, dir_ + "/b.trm",
                                  dir_ + "/b.dir", 8, 4096, false) &&
          engine::CreateOccurrenceFile(app_, db_.occurrences, dir_ + "/b.occ",
                                       9407, true);
    db_.offsets.blocks.assign(16, engine::OffsetBlock{});
    static const char* const kSyllables[] = {
        "an", "be", "ca", "de", "el", "fo", "ga", "hi", "in", "jo",
        "ka", "li", "mo", "ne", "or", "pa", "ri", "sa", "te", "un",
        "ve", "wa", "st", "tr", "ch", "sh", "th", "er", "al", "ly"};
    // A fixed seed gives the same words on each run, so hit counts and times can be compared.
    std::mt19937 rng(20261222);
    for (int n = 0; ok_ && n < records; ++n) {
      // The offset is only a filler that differs for each record: record 7 gets 107.
      ok_ = engine::SetRecordOffset(db_.offsets, n, 100 + n);
      for (int w = 0; ok_ && w < 20; ++w) {
        std::string word;
        // The count is drawn once, when the loop starts, and gives one to three syllables. Each
        // syllable has two letters, so "cabe" can only come from "ca" followed by "be". That is
        // one draw in 3 * 30 * 30 = 2,700, or about 74 among the 200,000 words of 10,000 records.
        for (int s = 1 + static_cast<int>(rng() % 3); s > 0; --s) {
          word += kSyllables[rng() % std::size(kSyllables)];
        }
        ok_ = engine::AddTermRecord(app_, db_.term_index, db_.occurrences, 0,
                                    engine::TermKey{word, def.id},
                                    static_cast<uint32_t>(n));
      }
    }
  }
  ~SearchDatabase() {
    // Both files are closed before their directory is removed. An empty dir_ means that none was
    // made, and nothing is removed.
    engine::CloseTermIndex(app_, db_.term_index);
    engine::CloseOccurrenceFile(app_, db_.occurrences, false);
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

  bool ok() const { return ok_; }
  // Runs the command as a new find and returns the size of the hit list it leaves in the database
  // state.
  size_t Find(const std::string& command) {
    RunSearchCommand(app_, db_, defs_, CombineOp::kFind, command, reader_);
    return db_.hit_list.count();
  }

 private:
  // Comes before app_, which uses its services, so it is destroyed after app_.
  platform::HeadlessPlatform platform_{
      platform::HeadlessPlatform::ClockKind::kSystem};
  shell::AppState app_;
  records::Definitions defs_;
  engine::DatabaseState db_;
  NoRecords reader_;
  std::string dir_;
  bool ok_ = false;
};

// The database is built before the timed loop, so only the searches count. Each pass repeats the
// same command, and the count of the last one is reported so that a change in results shows up
// beside the times.
void RunSearch(benchmark::State& state, const std::string& command) {
  SearchDatabase db(static_cast<int>(state.range(0)));
  if (!db.ok()) {
    state.SkipWithError("cannot build the database");
    return;
  }
  size_t hits = 0;
  for (auto _ : state) hits = db.Find(command);
  state.counters["hits"] = static_cast<double>(hits);
}

void BM_Word(benchmark::State& state) { RunSearch(state, "cabe"); }
void BM_Prefix(benchmark::State& state) { RunSearch(state, "ca*"); }
void BM_Range(benchmark::State& state) { RunSearch(state, "ca [to] de"); }
// The inner quotation marks belong to the command: they ask for words that sound like the one
// between them.
void BM_SoundsLike(benchmark::State& state) { RunSearch(state, "\"sabe\""); }
void BM_Contains(benchmark::State& state) { RunSearch(state, "*ca*"); }
void BM_ThreeClauses(benchmark::State& state) {
  // The middle clause names the Notes field and the outer two name none. Since Notes is the only
  // field indexed here, all three draw on the same words.
  RunSearch(state, "ca* [and] notes=be* [not] an*");
}

// The argument is the number of records. At 20 words each, that makes 20,000 or 200,000 words to
// index before the search is timed.
BENCHMARK(BM_Word)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Prefix)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Range)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SoundsLike)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Contains)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ThreeClauses)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace lexora::search

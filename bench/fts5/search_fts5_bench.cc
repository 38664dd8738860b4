// Lexora's search beside SQLite FTS5 on one real corpus: building a
// database of the cookie records, then every query class of the search
// language, each timed on both. After the Google Benchmark run a table
// shows each pair side by side with the ratio Lexora / FTS5 and both hit
// counts, and how many records only one side found.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "benchmark/benchmark.h"
#include "fts5/cookie_corpus.h"
#include "fts5/fts5_side.h"
#include "fts5/lexora_side.h"
#include "fts5/query_mix.h"
#include "platform/charset_1252.h"
#include "records/create_record.h"

namespace lexora::bench {
namespace {

// These names are also keys of `results`: the registered names must begin with them, or the tables
// would look up empty entries.
constexpr char kBuildName[] = "build";
constexpr char kReindexName[] = "reindex";
constexpr char kUsage[] =
    "usage: search_fts5_bench [--show_differences] [--benchmark_...]\n";

// Filled from two places: the reporter sets `seconds` once a run has ended, and the search
// functions set `hits` and `searched`. The flag tells a search with no hits from one that did not
// run.
struct Measure {
  double seconds = -1;  // per iteration; -1 when it did not run
  std::vector<uint32_t> hits;
  bool searched = false;
};

struct Pair {
  Measure lexora;
  Measure fts5;
};

// The benchmark functions share their state through these globals, which Run fills before any of
// them is started.
CookieCorpus corpus;
std::unique_ptr<LexoraSide> lexora;
std::unique_ptr<Fts5Side> fts5;
// True while the side's open database holds the whole corpus, so that the searches can use it
// without building again.
bool lexora_built = false;
bool fts5_built = false;
// Keyed by the benchmark name without its side. Looking up a missing name adds an entry with times
// of -1, which the tables show as "-" or leave out.
std::map<std::string, Pair> results;

// Splits at the last slash: "build 1000/lexora" gives the key "build 1000" and the Lexora side.
// Any other ending counts as FTS5.
Measure& MeasureOf(const std::string& run_name) {
  size_t slash = run_name.rfind('/');
  Pair& pair = results[run_name.substr(0, slash)];
  return run_name.substr(slash + 1) == "lexora" ? pair.lexora : pair.fts5;
}

// Keeps the time of each run for the table, and prints as usual.
class PairReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Failed runs and aggregates such as means are passed over, so a failed benchmark keeps its
      // -1 and gets no ratio.
      if (run.error_occurred || run.run_type != Run::RT_Iteration ||
          run.iterations == 0) {
        continue;
      }
      // The function name is the registered name without suffixes such as "/iterations:3", which
      // would break the split. The accumulated time covers all iterations and is divided to give
      // one; with repetitions the last one stays.
      MeasureOf(run.run_name.function_name).seconds =
          run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

// Builds a side's database once for the searches, unless the build
// benchmark has left one.
template <typename Index>
bool EnsureBuilt(benchmark::State& state, Index& index, bool& built) {
  // Called ahead of the timing loop, so a build made here is not counted in the search time. After
  // a failure the flag stays false and the next benchmark tries again.
  if (built) return true;
  std::string error;
  index.Discard();
  built = index.Build(&error);
  if (!built) state.SkipWithError(error.c_str());
  return built;
}

// Times Build alone, with the removal of the previous database outside the clock. The database of
// the last iteration stays open for the searches, and `built` records whether it is usable.
template <typename Index>
void TimeBuilds(benchmark::State& state, Index& index, bool& built) {
  std::string error;
  for (auto _ : state) {
    state.PauseTiming();
    index.Discard();
    state.ResumeTiming();
    built = index.Build(&error);
    if (!built) {
      // SkipWithError does not leave the loop by itself, hence the break.
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["records"] = static_cast<double>(corpus.records.size());
}

// The resident memory the process has used at most since the last call, in
// bytes (Linux: VmHWM of /proc/self/status, which writing 5 to
// /proc/self/clear_refs sets back to the memory in use now); -1 when the
// system does not tell.
long long PeakMemorySinceLastCall() {
  long long peak = -1;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      long long kilobytes = 0;
      // Only the VmHWM line fits the pattern, and its value is in units of 1,024 bytes: 2048 kB
      // becomes 2,097,152.
      if (std::sscanf(line, "VmHWM: %lld kB", &kilobytes) == 1) {
        peak = kilobytes * 1024;
      }
    }
    std::fclose(status);
  }
  // The mark is reset after it has been read, so the next call covers just the time in between. If
  // the file cannot be opened, the next peak still includes what came before.
  if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", clear);
    std::fclose(clear);
  }
  return peak;
}

long long resident_before_build = -1;
long long peak_of_build = -1;

void BuildLexora(benchmark::State& state) {
  // An earlier database is dropped first so that it does not count as memory in use. The first
  // call resets the mark and the second, right after it, reads roughly the current memory; the
  // call after the builds gives the peak over all iterations.
  lexora->Discard();
  PeakMemorySinceLastCall();
  resident_before_build = PeakMemorySinceLastCall();
  TimeBuilds(state, *lexora, lexora_built);
  peak_of_build = PeakMemorySinceLastCall();
}

// The builds of the first records only: the cost of a record should not
// grow with the database.
void BuildLexoraPart(benchmark::State& state, size_t count) {
  std::string error;
  for (auto _ : state) {
    state.PauseTiming();
    lexora->Discard();
    state.ResumeTiming();
    if (!lexora->Build(&error, count)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  // The searches need the whole corpus again.
  lexora_built = false;
  state.counters["records"] = static_cast<double>(count);
}

void ReindexLexora(benchmark::State& state) {
  // Partial builds clear the flag, so after them this makes a whole build first, outside the
  // timing. Each iteration then reindexes that same database.
  if (!EnsureBuilt(state, *lexora, lexora_built)) return;
  std::string error;
  for (auto _ : state) {
    if (!lexora->Reindex(&error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["records"] = static_cast<double>(corpus.records.size());
}
void BuildFts5(benchmark::State& state) {
  TimeBuilds(state, *fts5, fts5_built);
}

void SearchLexora(benchmark::State& state, const QueryPair& pair) {
  if (!EnsureBuilt(state, *lexora, lexora_built)) return;
  const std::vector<uint32_t>* hits = nullptr;
  for (auto _ : state) {
    hits = &lexora->Find(pair.lexora);
    benchmark::DoNotOptimize(hits->data());
  }
  // Messages are looked at after the loop to keep the check out of the timing. A refused command
  // leaves its message here, and the benchmark is reported as failed instead of as a fast search.
  const std::string refused = lexora->TakeMessages();
  if (!refused.empty()) {
    state.SkipWithError(refused.c_str());
    return;
  }
  Measure& side = results[pair.name].lexora;
  // Copied, because the list belongs to the database and the next search replaces it.
  side.hits = *hits;
  side.searched = true;
  state.counters["hits"] = static_cast<double>(hits->size());
}

void SearchFts5(benchmark::State& state, const QueryPair& pair) {
  if (!EnsureBuilt(state, *fts5, fts5_built)) return;
  const std::vector<uint32_t>* hits = nullptr;
  for (auto _ : state) {
    // Returns a reference to the list held by the FTS5 side, so the hits are copied below before
    // another query runs.
    hits = &fts5->Query(pair.fts5);
    benchmark::DoNotOptimize(hits->data());
  }
  if (!fts5->error().empty()) {
    state.SkipWithError(fts5->error().c_str());
    return;
  }
  Measure& side = results[pair.name].fts5;
  side.hits = *hits;
  side.searched = true;
  state.counters["hits"] = static_cast<double>(hits->size());
}

// Picks the unit by size: 0.0025 gives "2.50 ms" and 0.00042 gives "420.0 us". Negative values
// stand for a run that did not happen.
std::string Duration(double seconds) {
  if (seconds < 0) return "-";
  char text[32];
  if (seconds >= 1) {
    std::snprintf(text, sizeof text, "%.2f s", seconds);
  } else if (seconds >= 1e-3) {
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
  }
  return text;
}

// The records one side found and the other did not.
std::vector<uint32_t> Differing(std::vector<uint32_t> a,
                                std::vector<uint32_t> b) {
  // set_symmetric_difference needs sorted input, and FTS5 returns rows in the order of its query.
  // The arguments are copies, so the stored hits keep their order. For 1, 3, 5 against 3, 4 the
  // result is 1, 4, 5.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::vector<uint32_t> only;
  std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                std::back_inserter(only));
  return only;
}

// With --show_differences: the first records of each pair that only one
// side found, to tell a difference of the two languages from a fault.
void PrintDifferences(const std::vector<QueryPair>& mix) {
  constexpr size_t kShown = 3;
  for (const QueryPair& q : mix) {
    const Pair& pair = results[q.name];
    // A side that was filtered out, failed or has no such query would make every hit of the other
    // look like a difference.
    if (!pair.lexora.searched || !pair.fts5.searched) continue;
    std::vector<uint32_t> only = Differing(pair.lexora.hits, pair.fts5.hits);
    if (only.empty()) continue;
    std::printf("\n%s: %zu records found by one side only\n", q.name.c_str(),
                only.size());
    for (size_t i = 0; i < only.size() && i < kShown; ++i) {
      const uint32_t n = only[i];
      // The binary search relies on Lexora's hit list being ascending. A record in `only` that is
      // not found there must come from FTS5.
      const bool by_lexora = std::binary_search(pair.lexora.hits.begin(),
                                                pair.lexora.hits.end(), n);
      // Record numbers count from 0 in corpus order on both sides, so a hit is directly an index
      // into the corpus.
      const CookieRecord& r = corpus.records[n];
      std::printf("  record %u, only %s: [%s] [%s]\n    %s\n", n,
                  by_lexora ? "Lexora" : "FTS5",
                  platform::Windows1252ToUtf8(r.source).c_str(),
                  platform::Windows1252ToUtf8(r.author).c_str(),
                  platform::Windows1252ToUtf8(r.text).c_str());
    }
  }
}

// A row for each pair of which a side ran (a filter may have left others).
void PrintRow(const std::string& name, const std::string& likeness,
              const Pair& pair) {
  if (pair.lexora.seconds < 0 && pair.fts5.seconds < 0) return;
  std::string ratio = "-";
  // Both times must be above zero, which rules out runs that did not happen and a division by
  // zero. 3 ms against 2 ms gives 1.50; below 1 Lexora is the faster.
  if (pair.lexora.seconds > 0 && pair.fts5.seconds > 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f",
                  pair.lexora.seconds / pair.fts5.seconds);
    ratio = text;
  }
  std::string hits_lexora = "-", hits_fts5 = "-", differ = "-";
  if (pair.lexora.searched)
    hits_lexora = std::to_string(pair.lexora.hits.size());
  if (pair.fts5.searched) hits_fts5 = std::to_string(pair.fts5.hits.size());
  if (pair.lexora.searched && pair.fts5.searched) {
    differ = std::to_string(Differing(pair.lexora.hits, pair.fts5.hits).size());
  }
  // The column widths are repeated in PrintTable's heading and must be changed together with it.
  std::printf("| %-20s | %-2s | %10s | %10s | %6s | %7s | %7s | %6s |\n",
              name.c_str(), likeness.c_str(),
              Duration(pair.lexora.seconds).c_str(),
              Duration(pair.fts5.seconds).c_str(), ratio.c_str(),
              hits_lexora.c_str(), hits_fts5.c_str(), differ.c_str());
}

// Uses decimal megabytes, so 2,097,152 bytes print as "2.1 MB".
std::string Megabytes(long long bytes) {
  if (bytes < 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

// Lexora's builds of the first records and of all, the cost of a record in
// each, the reindex of the whole corpus and the memory of its build.
void PrintGrowth() {
  std::vector<std::pair<size_t, double>> builds;
  for (size_t count : kBuildSizes) {
    // The key is put together just as in the registration in Run, for example "build 1000".
    builds.emplace_back(
        count, results[std::string(kBuildName) + " " + std::to_string(count)]
                   .lexora.seconds);
  }
  builds.emplace_back(corpus.records.size(),
                      results[kBuildName].lexora.seconds);
  std::printf("\n| %-20s | %10s | %12s |\n", "Lexora", "time", "per record");
  std::printf("|%s|%s|%s|\n", std::string(22, '-').c_str(),
              std::string(12, '-').c_str(), std::string(14, '-').c_str());
  for (const auto& [count, seconds] : builds) {
    // Builds left out by a filter or failed still have -1 and get no row. For the others the time
    // is divided by the count: 2 s for 4,000 records is 500.0 us each.
    if (seconds < 0) continue;
    std::printf("| %-20s | %10s | %12s |\n",
                ("build " + std::to_string(count)).c_str(),
                Duration(seconds).c_str(),
                Duration(seconds / static_cast<double>(count)).c_str());
  }
  const double reindex = results[kReindexName].lexora.seconds;
  if (reindex >= 0) {
    std::printf(
        "| %-20s | %10s | %12s |\n",
        (std::string(kReindexName) + " " +
         std::to_string(corpus.records.size()))
            .c_str(),
        Duration(reindex).c_str(),
        Duration(reindex / static_cast<double>(corpus.records.size())).c_str());
  }
  if (peak_of_build >= 0) {
    std::printf(
        "\nPeak resident memory during the build: %s, of which %s in use "
        "before it.\n",
        Megabytes(peak_of_build).c_str(),
        Megabytes(resident_before_build).c_str());
  }
}

void PrintTable(const std::vector<QueryPair>& mix) {
  std::printf(
      "\n%zu records: the first of %d paragraphs in %d cookies of %d files, "
      "the last from \"%s\"\n\n",
      corpus.records.size(), corpus.paragraphs, corpus.cookies, corpus.files,
      corpus.records.empty() ? "" : corpus.records.back().source.c_str());
  std::printf("| %-20s | %-2s | %10s | %10s | %6s | %7s | %7s | %6s |\n",
              "query", "", "Lexora", "FTS5", "ratio", "hits L", "hits F",
              "differ");
  // Each rule is two characters longer than its column's width, for the spaces beside the text: 22
  // for the name's 20.
  std::printf("|%s|----|%s|%s|%s|%s|%s|%s|\n", std::string(22, '-').c_str(),
              std::string(12, '-').c_str(), std::string(12, '-').c_str(),
              std::string(8, '-').c_str(), std::string(9, '-').c_str(),
              std::string(9, '-').c_str(), std::string(8, '-').c_str());
  PrintRow(kBuildName, "", results[kBuildName]);
  double log_sum = 0;
  int paired = 0;
  for (const QueryPair& q : mix) {
    const Pair& pair = results[q.name];
    const char* likeness = q.likeness == Likeness::kNearest ? "~"
                           : q.likeness == Likeness::kNone  ? "x"
                                                            : "";
    PrintRow(q.name, likeness, pair);
    // Pairs that ask different things would distort the mean, so just the like ones with both
    // times count. The build row is left out as well.
    if (q.likeness == Likeness::kSame && pair.lexora.seconds > 0 &&
        pair.fts5.seconds > 0) {
      // Summing logarithms gives a geometric mean, in which opposite ratios cancel: 0.5 and 2
      // average to 1.00, where an arithmetic mean would say 1.25.
      log_sum += std::log(pair.lexora.seconds / pair.fts5.seconds);
      ++paired;
    }
  }
  if (paired > 0) {
    std::printf("\nGeometric mean of the %d query ratios of like pairs: %.2f\n",
                paired, std::exp(log_sum / paired));
  }
  std::printf("~: FTS5 asks something wider; x: FTS5 has no such query.\n");
  PrintGrowth();
}

int Run(int argc, char** argv) {
  // Google Benchmark takes its own flags out of argv first, so whatever is left must be
  // --show_differences. Unknown arguments end with status 2, failed preparation with 1.
  benchmark::Initialize(&argc, argv);
  bool show_differences = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--show_differences") {
      show_differences = true;
    } else {
      std::fprintf(stderr, "search_fts5_bench: unknown argument %s\n%s",
                   argv[i], kUsage);
      return 2;
    }
  }
  std::string error;
  // The limit is the largest number of records a database may hold, so one corpus fits both sides.
  if (!ReadCookieCorpus(kCookieDirectory,
                        static_cast<size_t>(records::kMaxRecordCount), &corpus,
                        &error)) {
    std::fprintf(stderr, "search_fts5_bench: %s\n", error.c_str());
    return 1;
  }
  lexora = std::make_unique<LexoraSide>();
  fts5 = std::make_unique<Fts5Side>();
  // Conversion, start-up and the writing of the Natural files happen here, before any benchmark is
  // timed.
  if (!lexora->Prepare(corpus.records, &error) ||
      !fts5->Prepare(corpus.records, &error)) {
    std::fprintf(stderr, "search_fts5_bench: %s\n", error.c_str());
    return 1;
  }

  const std::vector<QueryPair> mix = QueryMix();
  // Benchmarks run in the order they are registered: whole builds, partial builds, reindex,
  // searches. The part after the slash must be "lexora" or "fts5" for MeasureOf to file the time
  // correctly.
  benchmark::RegisterBenchmark("build/lexora", BuildLexora)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("build/fts5", BuildFts5)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  for (size_t count : kBuildSizes) {
    benchmark::RegisterBenchmark(
        (std::string(kBuildName) + " " + std::to_string(count) + "/lexora")
            .c_str(),
        BuildLexoraPart, count)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  benchmark::RegisterBenchmark((std::string(kReindexName) + "/lexora").c_str(),
                               ReindexLexora)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  for (const QueryPair& q : mix) {
    benchmark::RegisterBenchmark((q.name + "/lexora").c_str(), SearchLexora, q)
        ->Unit(benchmark::kMicrosecond);
    // Queries without an FTS5 form have an empty SELECT, so nothing is registered and their FTS5
    // columns show "-".
    if (q.likeness != Likeness::kNone) {
      benchmark::RegisterBenchmark((q.name + "/fts5").c_str(), SearchFts5, q)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  PairReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The table has to wait until the run is over, since the reporter and the search functions fill
  // `results` during it.
  PrintTable(mix);
  if (show_differences) PrintDifferences(mix);
  // Shuts the system down and removes the scratch directories before main returns, rather than
  // during the destruction of globals.
  lexora.reset();
  fts5.reset();
  return 0;
}

}  // namespace
}  // namespace lexora::bench

int main(int argc, char** argv) { return lexora::bench::Run(argc, argv); }

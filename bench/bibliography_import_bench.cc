// A whole library in: 16,300 bibliography entries imported into a new
// database as BibTeX, as RIS, and the same records in the Natural format,
// whose import the bibliography readers are to keep up with.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "bench_database.h"
#include "engine/database_state.h"
#include "engine/occurrence_file.h"
#include "engine/term_index.h"
#include "engine/tex_header.h"
#include "engine/word_chars.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "records/definitions.h"
#include "records/record_body.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"
#include "transfer/import_run.h"
#include "transfer/import_settings.h"

namespace lexora::transfer {
namespace {

constexpr int kEntries = 16300;

// A new database with its index in a directory of its own, removed at
// the end, with the built-in definitions alone.
class BenchDatabase {
 public:
  BenchDatabase() {
    char name[] = "/tmp/lexora-bibliography-bench-XXXXXX";
    directory_ = ::mkdtemp(name) != nullptr ? name : "/tmp";
    app.platform = platform_.platform();
    platform_.ui.set_keep_history(false);
    app.messages.quiet_level = 1;
    app.fold_table = shell::BuiltInFoldTable();
    engine::RemoveExtraChars(app);
    records::InstallRecordDecoder(app);
    app.global_definitions = records::DefaultDefinitions();
    bench::CreateBenchDatabaseFiles(app, db, directory_);
  }
  ~BenchDatabase() {
    bench::CloseBenchDatabaseFiles(app, db);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  BenchDatabase(const BenchDatabase&) = delete;
  BenchDatabase& operator=(const BenchDatabase&) = delete;

  std::string Write(const std::string& name, const std::string& text) {
    std::string path = directory_ + "/" + name;
    platform::WriteWholeFile(*app.platform.files, path, text);
    return path;
  }

  platform::HeadlessPlatform platform_;
  shell::AppState app;
  engine::DatabaseState db;

 private:
  std::string directory_;
};

// One entry in each form: two authors, a title, a journal, a year and
// pages.
std::string Bibtex(int i) {
  return "@article{key" + std::to_string(i) +
         ",\n  author = {Smith, John and Jones, Kate" + std::to_string(i) +
         "},\n  title = {A study of things number " + std::to_string(i) +
         "},\n  journal = {Journal of Studies},\n  year = {" +
         std::to_string(1900 + i % 100) + "},\n  pages = {" +
         std::to_string(i) + "--" + std::to_string(i + 9) + "},\n}\n";
}
std::string Ris(int i) {
  return "TY  - JOUR\nID  - key" + std::to_string(i) +
         "\nAU  - Smith, John\nAU  - Jones, Kate" + std::to_string(i) +
         "\nTI  - A study of things number " + std::to_string(i) +
         "\nJO  - Journal of Studies\nPY  - " + std::to_string(1900 + i % 100) +
         "\nSP  - " + std::to_string(i) + "\nEP  - " + std::to_string(i + 9) +
         "\nER  - \n";
}
// Every field line defines its field, as the bibliography readers define
// theirs, so that all three imports store the same records.
std::string Natural(int i) {
  return ":Article=key" + std::to_string(i) +
         "\n-Author Type=Name\nSmith, John\nJones, Kate" + std::to_string(i) +
         "\n-Title Type=Text\nA study of things number " + std::to_string(i) +
         "\n-Journal Type=Text\nJournal of Studies\n-Year Type=Text\n" +
         std::to_string(1900 + i % 100) + "\n-Pages Type=Text\n" +
         std::to_string(i) + "--" + std::to_string(i + 9) + "\n";
}

void BM_Import(benchmark::State& state, ImportMethod method,
               std::string (*entry)(int)) {
  std::string text;
  for (int i = 0; i < kEntries; ++i) text += entry(i);
  for (auto _ : state) {
    state.PauseTiming();
    BenchDatabase bench;
    ImportSettings settings;
    settings.method = method;
    settings.source = bench.Write("source", text);
    state.ResumeTiming();
    ImportOutcome outcome = RunImport(bench.app, bench.db, settings);
    if (outcome.imported != kEntries) state.SkipWithError("not all imported");
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}

BENCHMARK_CAPTURE(BM_Import, Bibtex, ImportMethod::kBibtex, &Bibtex)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Import, Ris, ImportMethod::kRis, &Ris)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Import, Natural, ImportMethod::kNatural, &Natural)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace lexora::transfer

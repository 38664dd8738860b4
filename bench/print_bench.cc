// Printing a whole database of 16,300 records by a print format of eight
// cells a page: the pages composed on the recording printers, and the
// same job of lexora-cli to a PDF file drawn by cairo. Both report pages
// per second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_database.h"
#include "engine/offset_table.h"
#include "engine/word_chars.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "print/print_job.h"
#include "records/definitions.h"
#include "records/record_body.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"
#include "transfer/import_run.h"
#include "transfer/import_settings.h"

namespace lexora::print {
namespace {

// Books writes this many records, the import check expects them all back, and BM_PrintPdf works
// out its page count from it.
constexpr int kRecords = 16300;

// Four rows by two columns give the eight cells a page that BM_PrintPdf divides by, so a change to
// Rows or Columns needs the same change there. The cell lines name the four fields that Books
// writes.
const char kFormat[] =
    " Rows=4\r\n Columns=2\r\n LeftMargin=15\r\n TopMargin=20\r\n"
    " BottomMargin=15\r\n Header=\"Books\"\r\n RightHeader=\"{@Date}\"\r\n"
    " Footer=\"Page {@Page}\"\r\n:Book\t85 60 5 5 Border\r\n"
    "{Number}\t2 2 30 6\r\n{Author}\t2 10 80 7\r\n{Title}\t2 18 80 7\r\n"
    "{Notes}\t2 27 80 30\r\n";

// Builds the import text in memory, numbered from 1. Each record opens with ":Book", the same type
// the print format lays out.
std::string Books() {
  std::string text;
  for (int i = 1; i <= kRecords; ++i) {
    std::string n = std::to_string(i);
    text += ":Book\n-Number Type=Text\nN" + n + "\n-Author Type=Text\nAuthor " +
            n + "\n-Title Type=Text\nTitle number " + n +
            "\n-Notes Type=\"Wrapped text\"\nThe notes of book " + n +
            ", long enough to wrap over more than one line of its cell.\n";
  }
  return text;
}

class Directory {
 public:
  Directory() {
    // mkdtemp writes the chosen suffix over the Xs in place, so the template has to be a writable
    // array.
    char name[] = "/tmp/lexora-print-bench-XXXXXX";
    path_ = ::mkdtemp(name) != nullptr ? name : "/tmp";
  }
  ~Directory() {
    // Taking an error code keeps a failed removal from throwing out of the destructor, which would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same directory a second time, possibly while the other object still
  // needs it.
  Directory(const Directory&) = delete;
  Directory& operator=(const Directory&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void BM_ComposePages(benchmark::State& state) {
  // Locals are destroyed in reverse order, so the directory goes last, after the database files in
  // it have been closed.
  Directory directory;
  platform::HeadlessPlatform headless;
  headless.ui.set_keep_history(false);
  headless.printers.default_printer = platform::Printer{"Recorder", "", ""};
  shell::AppState app;
  app.platform = headless.platform();
  app.messages.quiet_level = 1;
  app.fold_table = shell::BuiltInFoldTable();
  engine::RemoveExtraChars(app);
  records::InstallRecordDecoder(app);
  engine::DatabaseState db;
  bench::CreateBenchDatabaseFiles(app, db, directory.path());
  transfer::ImportSettings settings;
  settings.method = transfer::ImportMethod::kNatural;
  settings.source = directory.File("books.txt");
  platform::WriteWholeFile(*app.platform.files, settings.source, Books());
  // SkipWithError does not return. Called before the loop, it makes the loop run zero times, and
  // the clean-up at the end still happens.
  if (transfer::RunImport(app, db, settings).imported != kRecords) {
    state.SkipWithError("not all imported");
  }
  std::string format = directory.File("books.prn");
  platform::WriteWholeFile(*app.platform.files, format, kFormat);
  db.hit_list.list = engine::ListRecords(db.offsets);
  // RunPrint is handed no database, only app, so the one to print is set here.
  app.active_database = &db;

  size_t pages = 0;
  for (auto _ : state) {
    if (!RunPrint(app, PrintRequest{kPrintAll, 1, 1, format})) {
      state.SkipWithError("the job failed");
    }
    pages += headless.printers.Ops(platform::PageOp::Kind::kStartPage).size();
  }
  // A rate counter divides the total by the measured time of the whole run, which is why pages
  // adds up over the iterations.
  state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages),
                                                 benchmark::Counter::kIsRate);
  // app is declared before db and outlives it, so the pointer is cleared before db goes.
  app.active_database = nullptr;
  bench::CloseBenchDatabaseFiles(app, db);
}
// One iteration prints the whole database, so the count is fixed at three instead of being left to
// the library.
BENCHMARK(BM_ComposePages)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs lexora-cli in `dir` with its settings there; true when it exits 0.
bool RunCli(const std::string& dir, const std::string& commands) {
  // These two variables are the child's whole environment; nothing is inherited from the
  // benchmark's own.
  std::vector<std::string> env_strings = {"HOME=" + dir,
                                          "LEXORA_WINDIR=" + dir};
  std::vector<std::string> arg_strings = {LEXORA_CLI_PATH, "-c", commands};
  // The pointers lead into the strings above, so neither string vector may change until
  // posix_spawn has returned. Both pointer arrays must end in a null.
  std::vector<char*> env, argv;
  for (std::string& s : env_strings) env.push_back(s.data());
  for (std::string& s : arg_strings) argv.push_back(s.data());
  env.push_back(nullptr);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only standard output is discarded; standard error stays the benchmark's, so what the child
  // writes there still shows.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The commands use bare names such as books.txt and books.pdf, which resolve against the child's
  // working directory.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = -1;
  int error =
      posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // posix_spawn returns its error instead of setting errno. The tests stop at the first failure,
  // so a child that never started is not waited for, and one killed by a signal counts as failed.
  return error == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// The database is made by a first, untimed run of the program. Each timed run is a new process, so
// starting up, opening the database and setting up the printer are part of the figure.
void BM_PrintPdf(benchmark::State& state) {
  Directory directory;
  platform::PosixFiles files;
  platform::WriteWholeFile(files, directory.File("books.txt"), Books());
  platform::WriteWholeFile(files, directory.File("books.prn"), kFormat);
  if (!RunCli(directory.path(), "FileNew(books) Import(1, books.txt)")) {
    state.SkipWithError("the database was not made");
  }
  // The pages are drawn in another process and cannot be counted here, so the number is computed,
  // rounding up: 16300 / 8 is 2037.5, and (16300 + 7) / 8 gives 2038.
  const size_t kPages = (kRecords + 7) / 8;
  size_t pages = 0;
  for (auto _ : state) {
    if (!RunCli(directory.path(),
                "FileOpen(books) PrinterSetup(PDF, pdf, books.pdf) "
                "Print(3, 1, 1, books.prn)")) {
      state.SkipWithError("the job failed");
    }
    pages += kPages;
  }
  state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages),
                                                 benchmark::Counter::kIsRate);
}
// The work is another process's: the time is the clock's.
BENCHMARK(BM_PrintPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
}  // namespace lexora::print

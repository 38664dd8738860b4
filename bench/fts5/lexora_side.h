#ifndef LEXORA_BENCH_FTS5_LEXORA_SIDE_H_
#define LEXORA_BENCH_FTS5_LEXORA_SIDE_H_

// The corpus as a Lexora database, made the way a person makes one: the
// system starts up headless in a settings directory of its own, FileNew
// creates the database and Import reads the records from a Natural file,
// storing and indexing each one.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bench_directory.h"
#include "fts5/cookie_corpus.h"
#include "platform/headless/headless_ui.h"
#include "platform/headless/memory_clipboard.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/system_clock.h"
#include "shell/app_state.h"

namespace lexora::bench {

// The smaller builds timed besides the whole corpus, to show the cost of a
// record as the database grows.
inline constexpr size_t kBuildSizes[] = {1000, 4000};

class LexoraSide {
 public:
  LexoraSide();
  ~LexoraSide();
  LexoraSide(const LexoraSide&) = delete;
  LexoraSide& operator=(const LexoraSide&) = delete;

  // Starts the system up and writes the corpus as the Natural file that
  // Build imports (neither is part of the timed build).
  bool Prepare(const std::vector<CookieRecord>& records, std::string* error);

  // Closes the database of an earlier build, removing its files.
  void Discard();
  // Creates the database and imports the first `count` records (0: every
  // one; others must be among kBuildSizes); false, with `error` naming the
  // messages shown, when it did not end with all of them stored.
  bool Build(std::string* error, size_t count = 0);
  // Rebuilds the built database with FileReindex; false, with `error`, when
  // it did not end with every record of the last build.
  bool Reindex(std::string* error);

  // Runs `command` as a Find on the built database; the hit list's record
  // numbers, ascending. A command the language refuses shows its message
  // (TakeMessages).
  const std::vector<uint32_t>& Find(const std::string& command);

  // The messages shown since the last call, joined; empty when none was.
  std::string TakeMessages();

 private:
  BenchDirectory dir_;
  platform::PosixFiles files_;
  platform::SystemClock clock_;
  platform::HeadlessUi ui_;
  platform::MemoryClipboard clipboard_;
  shell::AppState app_;
  std::vector<std::string> messages_;
  std::string database_path_;
  // The Natural file of the first n records, by n.
  std::map<size_t, std::string> natural_paths_;
  size_t records_ = 0;
  size_t expected_records_ = 0;
  bool started_ = false;
};

}  // namespace lexora::bench

#endif  // LEXORA_BENCH_FTS5_LEXORA_SIDE_H_

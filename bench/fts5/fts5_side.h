#ifndef LEXORA_BENCH_FTS5_FTS5_SIDE_H_
#define LEXORA_BENCH_FTS5_FTS5_SIDE_H_

// The same corpus in an SQLite FTS5 table on a file, the yardstick the
// benchmark measures Lexora against. Row r + 1 holds record r, so that
// its hits compare with Lexora's record numbers directly.

#include <cstdint>
#include <string>
#include <vector>

#include "bench_directory.h"
#include "fts5/cookie_corpus.h"

struct sqlite3;

namespace lexora::bench {

// The table and its term list, as the query mix names them.
inline constexpr char kFts5Table[] = "cookies";
inline constexpr char kFts5Vocabulary[] = "cookies_terms";

class Fts5Side {
 public:
  Fts5Side() = default;
  ~Fts5Side();
  Fts5Side(const Fts5Side&) = delete;
  Fts5Side& operator=(const Fts5Side&) = delete;

  // Keeps the records as UTF-8 for Build (not part of the timed build).
  bool Prepare(const std::vector<CookieRecord>& records, std::string* error);

  // Closes the database of an earlier build and removes its files.
  void Discard();
  // Creates the database file, the FTS5 table with its term list, and
  // inserts every record in one transaction.
  bool Build(std::string* error);

  // Runs a SELECT of row ids; the record numbers of its rows in the order
  // returned. An SQL error leaves the list empty and is kept for error().
  const std::vector<uint32_t>& Query(const std::string& sql);
  const std::string& error() const { return error_; }

 private:
  bool Execute(const std::string& sql, std::string* error);

  BenchDirectory dir_;
  std::vector<CookieRecord> records_;
  sqlite3* db_ = nullptr;
  std::vector<uint32_t> hits_;
  std::string error_;
};

}  // namespace lexora::bench

#endif  // LEXORA_BENCH_FTS5_FTS5_SIDE_H_

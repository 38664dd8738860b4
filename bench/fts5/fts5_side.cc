/*
 * Loads the corpus into an SQLite file with an FTS5 table and runs SELECTs on it. Prepare converts
 * the records once, Build inserts them under row ids one above their index, and Query takes the
 * one off again, so hits are indexes into the corpus. Discard has to come before each repeated
 * Build: it closes the handle and removes the file, without which the CREATE statements would meet
 * the old tables.
 */
#include "fts5/fts5_side.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/charset_1252.h"

namespace lexora::bench {
namespace {

std::string Utf8Of(const CookieRecord& record,
                   std::string CookieRecord::*field) {
  return platform::Windows1252ToUtf8(record.*field);
}

}  // namespace

// The body runs before the members are destroyed, so the database is closed before `dir_` removes
// its directory.
Fts5Side::~Fts5Side() { Discard(); }

bool Fts5Side::Prepare(const std::vector<CookieRecord>& records,
                       std::string* error) {
  if (!dir_.ok()) {
    *error = "cannot make a directory under /tmp";
    return false;
  }
  records_.clear();
  records_.reserve(records.size());
  for (const CookieRecord& r : records) {
    records_.push_back(CookieRecord{Utf8Of(r, &CookieRecord::source),
                                    Utf8Of(r, &CookieRecord::author),
                                    Utf8Of(r, &CookieRecord::text)});
  }
  return true;
}

void Fts5Side::Discard() {
  // sqlite3_close refuses while a statement is open; Build and Query finalize theirs before they
  // return.
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
  std::error_code ignored;
  std::filesystem::remove(dir_.File("cookies.db"), ignored);
  std::filesystem::remove(dir_.File("cookies.db-journal"), ignored);
}

bool Fts5Side::Execute(const std::string& sql, std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
    return true;
  }
  *error = sql + ": " + (message != nullptr ? message : "failed");
  // sqlite3_exec allocates the message and leaves freeing it to the caller, after its text has
  // been copied into the error.
  sqlite3_free(message);
  return false;
}

bool Fts5Side::Build(std::string* error) {
  const std::string path = dir_.File("cookies.db");
  // Even a failed open normally leaves a handle, which supplies the error text and is closed by
  // the next Discard.
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    *error = "cannot open " + path + ": " + sqlite3_errmsg(db_);
    return false;
  }
  // "_" is a word character of Lexora's index; FTS5 makes it one too, so
  // that both cut the text into the same words.
  const std::string table = kFts5Table;
  // The 'row' form of fts5vocab lists each term once for the whole table. BEGIN comes last so that
  // the inserts share one transaction instead of each committing to disk by itself.
  if (!Execute("CREATE VIRTUAL TABLE " + table +
                   " USING fts5(source, author, text, "
                   "tokenize = \"unicode61 tokenchars '_'\")",
               error) ||
      !Execute("CREATE VIRTUAL TABLE " + std::string(kFts5Vocabulary) +
                   " USING fts5vocab(" + table + ", 'row')",
               error) ||
      !Execute("BEGIN", error)) {
    return false;
  }
  sqlite3_stmt* insert = nullptr;
  const std::string sql = "INSERT INTO " + table +
                          "(rowid, source, author, text) VALUES (?, ?, ?, ?)";
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK) {
    *error = sql + ": " + sqlite3_errmsg(db_);
    return false;
  }
  bool ok = true;
  for (size_t i = 0; ok && i < records_.size(); ++i) {
    const CookieRecord& r = records_[i];
    sqlite3_bind_int64(insert, 1, static_cast<sqlite3_int64>(i) + 1);
    // SQLITE_STATIC makes SQLite use the text in place, without a copy; `records_` stays unchanged
    // until the step is done.
    sqlite3_bind_text(insert, 2, r.source.data(),
                      static_cast<int>(r.source.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 3, r.author.data(),
                      static_cast<int>(r.author.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, r.text.data(), static_cast<int>(r.text.size()),
                      SQLITE_STATIC);
    ok = sqlite3_step(insert) == SQLITE_DONE;
    if (!ok) *error = sql + ": " + sqlite3_errmsg(db_);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  // After a failed insert there is no COMMIT, and closing the database rolls the open transaction
  // back.
  return ok && Execute("COMMIT", error);
}

const std::vector<uint32_t>& Fts5Side::Query(const std::string& sql) {
  hits_.clear();
  error_.clear();
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) !=
      SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return hits_;
  }
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    hits_.push_back(
        static_cast<uint32_t>(sqlite3_column_int64(statement, 0) - 1));
  }
  if (step != SQLITE_DONE) {
    error_ = sqlite3_errmsg(db_);
    // Rows read before the error are dropped, so a failed query never passes for a short result.
    hits_.clear();
  }
  sqlite3_finalize(statement);
  return hits_;
}

}  // namespace lexora::bench

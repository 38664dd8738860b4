#ifndef LEXORA_RECORDS_INDEX_CHECK_H_
#define LEXORA_RECORDS_INDEX_CHECK_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/term_key.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// One term of one record that the index and the records disagree about.
struct IndexDiscrepancy {
  int kind = 0;
  engine::TermKey key;
  uint32_t record = 0;

  bool operator==(const IndexDiscrepancy&) const = default;
};

// What CheckIndexAgainstRecords found; all empty when the index is exactly
// what the records give.
struct IndexCheckReport {
  // Terms a record gives that the index does not hold for it.
  std::vector<IndexDiscrepancy> missing;
  // Index entries for records that do not give the term (or do not exist).
  std::vector<IndexDiscrepancy> extra;
  // Terms in the index whose record list is empty (their record is 0).
  std::vector<IndexDiscrepancy> empty_terms;
  // Record numbers in the offset table whose record could not be loaded.
  std::vector<uint32_t> unreadable_records;
  // Terms whose record list could not be read (their record is 0).
  std::vector<IndexDiscrepancy> unreadable_terms;
  size_t terms_walked = 0;
  size_t records_checked = 0;

  bool consistent() const {
    return missing.empty() && extra.empty() && empty_terms.empty() &&
           unreadable_records.empty() && unreadable_terms.empty();
  }
};

// Walks every index of the database and every record in the offset table,
// derives each record's terms as indexing does (with the word characters,
// folding and stopwords in force) and compares the two exactly, filling
// *report; each list comes out sorted by kind, key and record. The current
// record, its modified flag and the index cursors are as they were after.
// False when an index could not be walked to its end (the report then
// holds what was compared).
bool CheckIndexAgainstRecords(shell::AppState& app, engine::DatabaseState& db,
                              IndexCheckReport* report);

// Every term of every index as an engine::KeySetEntry, with the ascending
// numbers of the records that hold it, so that two databases' indexes can
// be compared. The index cursors are as they were after. False when an
// index could not be walked to its end or a record list could not be read.
bool ReadIndexTerms(shell::AppState& app, engine::DatabaseState& db,
                    std::map<std::string, std::vector<uint32_t>>* terms);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_INDEX_CHECK_H_

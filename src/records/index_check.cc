/*
 * Compares the term index with the terms that the records themselves yield. One pass walks the
 * index, another loads each listed record and derives its terms, and both fill maps from key-set
 * entry to record numbers. Comparing the maps in both directions gives the missing and the extra
 * entries. The passes disturb the index cursors, and deriving also the current record, so the
 * public functions save what their passes touch and put it back afterwards.
 */
#include "records/index_check.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/database_state.h"
#include "engine/key_set.h"
#include "engine/occurrences.h"
#include "engine/offset_table.h"
#include "engine/record_file.h"
#include "engine/stopwords.h"
#include "engine/term_index.h"
#include "records/record_terms.h"
#include "shell/app_state.h"

namespace lexora::records {
namespace {

// Record lists by key-set entry; each list ascending.
using TermRecords = std::unordered_map<std::string, std::vector<uint32_t>>;

IndexDiscrepancy Discrepancy(std::string_view entry, uint32_t record) {
  IndexDiscrepancy d;
  d.record = record;
  engine::SplitKeySetEntry(entry, &d.key, &d.kind);
  return d;
}

// Sorts by index kind, then key, then record number, which gives reports a fixed order although
// the maps they come from are unordered.
bool Before(const IndexDiscrepancy& a, const IndexDiscrepancy& b) {
  if (a.kind != b.kind) return a.kind < b.kind;
  int order = engine::CompareKeys(a.key, b.key);
  if (order != 0) return order < 0;
  return a.record < b.record;
}

// Every term of every index with its records.
bool WalkIndex(shell::AppState& app, engine::DatabaseState& db,
               TermRecords* terms, IndexCheckReport* report) {
  engine::TermIndex& index = db.term_index;
  bool complete = true;
  for (int kind = 0; kind < index.index_count; ++kind) {
    engine::TermKey key;
    uint32_t datum = 0;
    int result = engine::FirstTerm(app, index, kind, &key, &datum);
    for (; result == engine::kTermOk;
         result = engine::NextTerm(app, index, kind, &key, &datum)) {
      // Counted before the occurrences are read, so unreadable and empty terms are included.
      ++report->terms_walked;
      std::string entry = engine::KeySetEntry(key, kind);
      std::vector<uint32_t> records;
      if (!engine::ReadOccurrences(app, db.occurrences, datum, &records)) {
        // Record 0 is a filler here, as the finding concerns the whole term. The term does not
        // reach the map, so records that yield it are reported as missing too.
        report->unreadable_terms.push_back(Discrepancy(entry, 0));
        continue;
      }
      if (records.empty()) {
        report->empty_terms.push_back(Discrepancy(entry, 0));
        continue;
      }
      std::vector<uint32_t>& list = (*terms)[entry];
      list.insert(list.end(), records.begin(), records.end());
    }
    // Leaving the loop for another reason than the end of the index makes the walk incomplete, but
    // the remaining indexes are still walked.
    if (result != engine::kTermEnd) complete = false;
  }
  for (auto& [entry, list] : *terms) {
    // std::set_difference needs sorted input, and occurrences are appended in the order they were
    // read.
    std::sort(list.begin(), list.end());
  }
  return complete;
}

// Every record's terms, as indexing derives them.
void DeriveTerms(shell::AppState& app, engine::DatabaseState& db,
                 TermRecords* terms, IndexCheckReport* report) {
  // Numbers are appended in the order ListRecords gives them and are not sorted later, so the
  // comparison relies on that order being ascending.
  for (uint32_t number : engine::ListRecords(db.offsets)) {
    if (!engine::LoadRecord(app, db, number)) {
      // A record that cannot be loaded adds no terms, so the index's entries for it come out as
      // extra.
      report->unreadable_records.push_back(number);
      continue;
    }
    ++report->records_checked;
    engine::KeySet set = engine::NewTermKeySet(app);
    BuildRecordTerms(app, db, set);
    std::string_view entry;
    set.StartIteration();
    while (set.Next(&entry, nullptr)) {
      (*terms)[std::string(entry)].push_back(number);
    }
  }
}

// The records of `have` that `want` lacks, both ascending.
void Difference(std::string_view entry, const std::vector<uint32_t>& have,
                const std::vector<uint32_t>& want,
                std::vector<IndexDiscrepancy>* out) {
  std::vector<uint32_t> only;
  // With {1, 3, 5} against {1, 5}, only 3 is left. Repeats count: {3, 3} against {3} still leaves
  // one 3, so a record listed twice under a term shows up as extra.
  std::set_difference(have.begin(), have.end(), want.begin(), want.end(),
                      std::back_inserter(only));
  for (uint32_t record : only) out->push_back(Discrepancy(entry, record));
}

void Compare(const TermRecords& indexed, const TermRecords& derived,
             IndexCheckReport* report) {
  // An entry absent from the other map is compared with this empty list, so all its records are
  // reported.
  static const std::vector<uint32_t> kNone;
  for (const auto& [entry, records] : derived) {
    auto it = indexed.find(entry);
    Difference(entry, records, it == indexed.end() ? kNone : it->second,
               &report->missing);
  }
  for (const auto& [entry, records] : indexed) {
    auto it = derived.find(entry);
    Difference(entry, records, it == derived.end() ? kNone : it->second,
               &report->extra);
  }
}

}  // namespace

bool CheckIndexAgainstRecords(shell::AppState& app, engine::DatabaseState& db,
                              IndexCheckReport* report) {
  *report = IndexCheckReport{};
  auto cursors = db.term_index.cursors;
  // Moved out rather than copied, so the current record must be moved back before returning.
  CurrentRecord shown = std::move(db.current_record);
  uint16_t record_flags = db.record_flags;

  TermRecords indexed;
  bool complete = WalkIndex(app, db, &indexed, report);
  TermRecords derived;
  DeriveTerms(app, db, &derived, report);
  Compare(indexed, derived, report);

  for (auto* list : {&report->missing, &report->extra, &report->empty_terms,
                     &report->unreadable_terms}) {
    std::sort(list->begin(), list->end(), Before);
  }
  db.term_index.cursors = cursors;
  db.current_record = std::move(shown);
  db.record_flags = record_flags;
  return complete;
}

bool ReadIndexTerms(shell::AppState& app, engine::DatabaseState& db,
                    std::map<std::string, std::vector<uint32_t>>* terms) {
  auto cursors = db.term_index.cursors;
  IndexCheckReport report;
  TermRecords indexed;
  bool complete = WalkIndex(app, db, &indexed, &report);
  // Only the cursors need restoring, as this walk loads no records.
  db.term_index.cursors = cursors;
  terms->clear();
  for (auto& [entry, list] : indexed) (*terms)[entry] = std::move(list);
  // Unreadable terms make the result false, though the terms that could be read are still handed
  // over. Empty terms are left out without affecting the result.
  return complete && report.unreadable_terms.empty();
}

}  // namespace lexora::records

/*
 * Joins the term index to the occurrence lists: the index maps a key to a datum, and the
 * occurrence code turns that datum into record numbers. Reading looks the term up first and then
 * follows its datum, while adding and removing hand an IndexedTerm to the occurrence code, which
 * works on the index through it.
 */
#include "engine/indexed_term.h"

namespace lexora::engine {

TermEntry::Lookup IndexedTerm::Find(uint32_t* datum) {
  switch (LookupTerm(app_, index_, kind_, key_, datum)) {
    case kTermOk:
      return Lookup::kFound;
    case kTermNotFound:
    case kTermEnd:
      return Lookup::kNotFound;
    default:
      return Lookup::kError;
  }
}

bool IndexedTerm::Insert(uint32_t datum) {
  return InsertTerm(app_, index_, kind_, key_, datum) == kTermOk;
}

bool IndexedTerm::SetDatum(uint32_t datum) {
  // The engine:: prefix reaches the free function, which this member's name would otherwise hide.
  return engine::SetDatum(app_, index_, kind_, datum) == kTermOk;
}

bool IndexedTerm::Delete() {
  return DeleteTerm(app_, index_, kind_) == kTermOk;
}

bool ReadTermRecords(shell::AppState& app, TermIndex& index,
                     OccurrenceFile& occ, int kind, const TermKey& key,
                     std::vector<uint32_t>* records) {
  // Cleared before the lookup, so a missing term or a failed lookup leaves no records from an
  // earlier call.
  records->clear();
  uint32_t datum = 0;
  switch (IndexedTerm(app, index, kind, key).Find(&datum)) {
    case TermEntry::Lookup::kFound:
      return ReadOccurrences(app, occ, datum, records);
    case TermEntry::Lookup::kNotFound:
      return true;
    default:
      return false;
  }
}

bool AddTermRecord(shell::AppState& app, TermIndex& index, OccurrenceFile& occ,
                   int kind, const TermKey& key, uint32_t record) {
  IndexedTerm term(app, index, kind, key);
  return AddOccurrence(app, occ, term, record);
}

bool RemoveTermRecord(shell::AppState& app, TermIndex& index,
                      OccurrenceFile& occ, int kind, const TermKey& key,
                      uint32_t record) {
  IndexedTerm term(app, index, kind, key);
  return RemoveOccurrence(app, occ, term, record);
}

}  // namespace lexora::engine

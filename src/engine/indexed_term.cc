#include "engine/indexed_term.h"

#include "engine/term_walk.h"

namespace lexora::engine {

// While the index is kept, the datums this term gets are held in
// index.pending rather than written into its page each time (see
// PendingDatums): a term once found is not looked for in its page again.
TermEntry::Lookup IndexedTerm::Find(uint32_t* datum) {
  if (index_.kept) {
    if (const PendingDatums::Entry* held = index_.pending.Find(kind_, key_)) {
      *datum = held->datum;
      return Lookup::kFound;
    }
  }
  switch (LookupStoredTerm(app_, index_, kind_, key_, datum)) {
    case kTermOk:
      if (index_.kept) Hold(*datum);
      return Lookup::kFound;
    case kTermNotFound:
    case kTermEnd:
      return Lookup::kNotFound;
    default:
      return Lookup::kError;
  }
}

bool IndexedTerm::Insert(uint32_t datum) {
  if (InsertTerm(app_, index_, kind_, key_, datum) != kTermOk) return false;
  if (index_.kept) Hold(datum);
  return true;
}

bool IndexedTerm::SetDatum(uint32_t datum) {
  if (index_.kept) {
    if (PendingDatums::Entry* held = index_.pending.Find(kind_, key_)) {
      held->datum = datum;
      return true;
    }
    // Not held (the limit settled it since): the page itself takes it.
    uint32_t stored = 0;
    if (LookupStoredTerm(app_, index_, kind_, key_, &stored) != kTermOk) {
      return false;
    }
  }
  return engine::SetDatum(app_, index_, kind_, datum) == kTermOk;
}

bool IndexedTerm::Delete() {
  if (index_.kept) {
    // A term found among the held ones left the cursor where it was.
    uint32_t stored = 0;
    if (LookupStoredTerm(app_, index_, kind_, key_, &stored) != kTermOk) {
      return false;
    }
    index_.pending.Drop(kind_, key_);
  }
  return DeleteTerm(app_, index_, kind_) == kTermOk;
}

void IndexedTerm::Hold(uint32_t datum) {
  if (index_.pending.full()) SettleDatums(app_, index_);
  index_.pending.Hold(kind_, key_, datum);
}

bool ReadTermRecords(shell::AppState& app, TermIndex& index,
                     OccurrenceFile& occ, int kind, const TermKey& key,
                     std::vector<uint32_t>* records) {
  records->clear();
  uint32_t datum = 0;
  switch (LookupTerm(app, index, kind, key, &datum)) {
    case kTermOk:
      return ReadOccurrences(app, occ, datum, records);
    case kTermNotFound:
    case kTermEnd:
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

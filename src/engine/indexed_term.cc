#include "engine/indexed_term.h"

#include <array>
#include <string_view>

#include "engine/stopwords.h"
#include "engine/term_walk.h"

namespace lexora::engine {

// While the index is kept, the term's datum is taken from and given to the
// terms it holds (TermIndex::pending) rather than its page: a term once
// found is not looked for in its page again until it is deleted.
TermEntry::Lookup IndexedTerm::Find(uint32_t* datum) {
  held_ = nullptr;
  if (index_.kept) {
    if (PendingDatums::Entry* held = index_.pending.Find(kind_, key_, hash_)) {
      held_ = held;
      *datum = held->datum;
      return Lookup::kFound;
    }
    if (index_.pending.complete()) return Lookup::kNotFound;
  }
  switch (LookupStoredTerm(app_, index_, kind_, key_, datum)) {
    case kTermOk:
      if (index_.kept) HoldTermDatum(app_, index_, kind_, key_, *datum);
      return Lookup::kFound;
    case kTermNotFound:
    case kTermEnd:
      return Lookup::kNotFound;
    default:
      return Lookup::kError;
  }
}

bool IndexedTerm::Insert(uint32_t datum) {
  held_ = nullptr;
  return InsertTerm(app_, index_, kind_, key_, datum) == kTermOk;
}

uint32_t* IndexedTerm::OpenListHint() {
  return held_ != nullptr ? &held_->open_list : nullptr;
}

bool IndexedTerm::SetDatum(uint32_t datum) {
  if (index_.kept) {
    if (PendingDatums::Entry* held = index_.pending.Find(kind_, key_, hash_)) {
      index_.pending.Set(*held, datum);
      return true;
    }
    // Let go since it was found (the holder was full): the page takes it,
    // and the term is held again.
    held_ = nullptr;
    uint32_t stored = 0;
    if (LookupStoredTerm(app_, index_, kind_, key_, &stored) != kTermOk) {
      return false;
    }
  }
  return engine::SetDatum(app_, index_, kind_, datum) == kTermOk;
}

bool IndexedTerm::Delete() {
  held_ = nullptr;
  // A term found among the held ones left the cursor where it was.
  uint32_t stored = 0;
  if (index_.kept &&
      LookupStoredTerm(app_, index_, kind_, key_, &stored) != kTermOk) {
    return false;
  }
  return DeleteTerm(app_, index_, kind_) == kTermOk;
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
                   int kind, KeyView key, uint32_t record) {
  IndexedTerm term(app, index, kind, key);
  return AddOccurrence(app, occ, term, record);
}

bool AddRecordToTerms(shell::AppState& app, TermIndex& index,
                      OccurrenceFile& occ, const KeySet& terms,
                      uint32_t record) {
  // Looking a term up among the held ones waits on memory; a run of terms
  // asked for ahead waits about once for all of them (see
  // PendingDatums::Prefetch).
  constexpr size_t kRun = 16;
  struct Ahead {
    int kind = 0;
    KeyView key;
    uint64_t hash = 0;
  };
  std::array<Ahead, kRun> run;
  size_t count = 0;
  bool ok = true;
  auto add_run = [&] {
    if (index.kept) {
      for (size_t i = 0; i < count; ++i) {
        index.pending.PrefetchHeld(run[i].hash);
      }
    }
    for (size_t i = 0; i < count; ++i) {
      IndexedTerm term(app, index, run[i].kind, run[i].key, run[i].hash);
      ok = AddOccurrence(app, occ, term, record) && ok;
    }
    count = 0;
  };
  terms.ForEach([&](std::string_view entry) {
    Ahead& ahead = run[count];
    if (!SplitKeySetEntry(entry, &ahead.key, &ahead.kind)) {
      ok = false;
      return;
    }
    if (index.kept) {
      ahead.hash = PendingDatums::Hash(ahead.kind, ahead.key);
      index.pending.Prefetch(ahead.hash);
    }
    if (++count == kRun) add_run();
  });
  add_run();
  return ok;
}

bool RemoveTermRecord(shell::AppState& app, TermIndex& index,
                      OccurrenceFile& occ, int kind, KeyView key,
                      uint32_t record) {
  IndexedTerm term(app, index, kind, key);
  return RemoveOccurrence(app, occ, term, record);
}

}  // namespace lexora::engine

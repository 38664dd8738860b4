#ifndef LEXORA_ENGINE_INDEXED_TERM_H_
#define LEXORA_ENGINE_INDEXED_TERM_H_

#include <cstdint>
#include <vector>

#include "engine/key_set.h"
#include "engine/occurrences.h"
#include "engine/term_index.h"
#include "engine/term_key.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// One term of the term index as the occurrence lists see it: found by its
// whole key, its datum set or the term removed at the index's cursor, which
// the occurrence code leaves in place between the find and the change.
class IndexedTerm : public TermEntry {
 public:
  IndexedTerm(shell::AppState& app, TermIndex& index, int kind, KeyView key)
      : IndexedTerm(app, index, kind, key,
                    index.kept ? PendingDatums::Hash(kind, key) : 0) {}
  // `held_hash` is PendingDatums::Hash of the term.
  IndexedTerm(shell::AppState& app, TermIndex& index, int kind, KeyView key,
              uint64_t held_hash)
      : app_(app), index_(index), kind_(kind), key_(key), hash_(held_hash) {}

  Lookup Find(uint32_t* datum) override;
  bool Insert(uint32_t datum) override;
  bool SetDatum(uint32_t datum) override;
  bool Delete() override;
  uint32_t* OpenListHint() override;

 private:
  shell::AppState& app_;
  TermIndex& index_;
  int kind_;
  KeyView key_;
  uint64_t hash_;
  // The held term the last Find gave, whose place holds until the next
  // term is held; null when it gave none.
  PendingDatums::Entry* held_ = nullptr;
};

// The records that hold the term `key` of index `kind`, ascending; an empty
// list when the term is not in the index.
bool ReadTermRecords(shell::AppState& app, TermIndex& index,
                     OccurrenceFile& occ, int kind, const TermKey& key,
                     std::vector<uint32_t>* records);
// Adds `record` to the term, entering the term when it is new.
bool AddTermRecord(shell::AppState& app, TermIndex& index, OccurrenceFile& occ,
                   int kind, KeyView key, uint32_t record);
// AddTermRecord for each entry of the key set `terms` (KeySetEntry), in
// the set's order; a failure does not stop the others. False when any
// failed, or an entry was too short to be one.
bool AddRecordToTerms(shell::AppState& app, TermIndex& index,
                      OccurrenceFile& occ, const KeySet& terms,
                      uint32_t record);
// Takes `record` from the term; the term leaves the index with its last
// record.
bool RemoveTermRecord(shell::AppState& app, TermIndex& index,
                      OccurrenceFile& occ, int kind, KeyView key,
                      uint32_t record);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_INDEXED_TERM_H_

#ifndef LEXORA_ENGINE_INDEXED_TERM_H_
#define LEXORA_ENGINE_INDEXED_TERM_H_

#include <cstdint>
#include <vector>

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
  IndexedTerm(shell::AppState& app, TermIndex& index, int kind,
              const TermKey& key)
      : app_(app), index_(index), kind_(kind), key_(key) {}

  Lookup Find(uint32_t* datum) override;
  bool Insert(uint32_t datum) override;
  bool SetDatum(uint32_t datum) override;
  bool Delete() override;
  uint32_t* OpenListHint() override;

 private:
  shell::AppState& app_;
  TermIndex& index_;
  int kind_;
  const TermKey& key_;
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
                   int kind, const TermKey& key, uint32_t record);
// Takes `record` from the term; the term leaves the index with its last
// record.
bool RemoveTermRecord(shell::AppState& app, TermIndex& index,
                      OccurrenceFile& occ, int kind, const TermKey& key,
                      uint32_t record);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_INDEXED_TERM_H_

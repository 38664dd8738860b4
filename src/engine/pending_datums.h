#ifndef LEXORA_ENGINE_PENDING_DATUMS_H_
#define LEXORA_ENGINE_PENDING_DATUMS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/term_key.h"

namespace lexora::engine {

// The datums of the terms this program changed that their pages do not
// hold yet. While the program has the term index to itself, a long run of
// stores changes a term's datum every few records it gives the term, and
// finding the term's entry in its page each time costs more than the rest
// of the change. No page's layout depends on a datum (splits and rebuilds
// carry them along), so the pages come out the same whenever the datums
// reach them; SettleDatums writes them before anything reads the index.
class PendingDatums {
 public:
  // Past this many bytes of held terms (keys and their bookkeeping), the
  // datums are settled and the terms forgotten.
  static constexpr size_t kMaxBytes = size_t{32} << 20;

  struct Entry {
    uint32_t page_datum = 0;  // what the term's entry in its page holds
    uint32_t datum = 0;       // what it should hold
  };

  // A held term to settle: its kind, key and datum.
  struct Change {
    int kind = 0;
    TermKey key;
    uint32_t datum = 0;
  };

  // The held term, or null.
  Entry* Find(int kind, KeyView key);
  // Holds a term whose page has `datum`, as found or just inserted.
  Entry& Hold(int kind, KeyView key, uint32_t datum);
  void Drop(int kind, KeyView key);

  bool empty() const { return entries_.empty(); }
  bool full() const { return bytes_ > kMaxBytes; }
  // The held terms whose datum differs from their page's, in key order
  // within each kind (which visits the pages about in their order), and
  // forgets every held term.
  std::vector<Change> TakeChanges();
  void Clear();

 private:
  // The key of the map: the kind, the field id and the value bytes.
  const std::string& MapKey(int kind, KeyView key);

  std::unordered_map<std::string, Entry> entries_;
  std::string scratch_;
  size_t bytes_ = 0;
};

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_PENDING_DATUMS_H_

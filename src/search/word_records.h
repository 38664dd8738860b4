#ifndef LEXORA_SEARCH_WORD_RECORDS_H_
#define LEXORA_SEARCH_WORD_RECORDS_H_

#include <cstdint>
#include <vector>

#include "engine/term_key.h"
#include "search/evaluation.h"
#include "search/record_set.h"

namespace lexora::search {

// The records that hold every word taken so far, one bit per record
// number: the phrase and proximity classes narrow their candidates by the
// words' index entries before they read any record. A frequent word's
// lists are set into bits as they are read, and each word then narrows the
// candidates a machine word at a time, where sorted sets would be united
// and intersected element by element.
class WordRecords {
 public:
  WordRecords();

  // Narrows to the records of the entries equal to `key` (as TakeEqual
  // takes them); the first word taken gives the records. False when the
  // value is not in the index, which leaves no record.
  bool Take(Evaluation& ev, const engine::TermKey& key);

  bool empty() const;
  // The records, ascending.
  RecordSet Records() const;

 private:
  std::vector<uint64_t> bits_;
  std::vector<uint64_t> word_;  // the bits of the word being taken
  bool taken_ = false;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_WORD_RECORDS_H_

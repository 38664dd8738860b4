#ifndef LEXORA_ENGINE_OCCURRENCES_H_
#define LEXORA_ENGINE_OCCURRENCES_H_

#include <cstdint>
#include <vector>

#include "engine/occurrence_file.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// One term's entry in the term index, as the occurrence lists see it: the
// index binds the key and its value kind, and reports its own failures in
// the log.
class TermEntry {
 public:
  enum class Lookup { kFound, kNotFound, kError };

  virtual ~TermEntry() = default;
  // kFound fills *datum.
  virtual Lookup Find(uint32_t* datum) = 0;
  virtual bool Insert(uint32_t datum) = 0;
  virtual bool SetDatum(uint32_t datum) = 0;
  virtual bool Delete() = 0;
  // Where the occurrence lists may note which of their open lists is the
  // term's, to find it again without a search (see OpenLists::Find); null
  // when the term keeps no such note.
  virtual uint32_t* OpenListHint() { return nullptr; }
};

// The records of the term whose datum is `datum`, ascending, into *records.
// A block that cannot be read fails after its extended message.
bool ReadOccurrences(shell::AppState& app, OccurrenceFile& occ, uint32_t datum,
                     std::vector<uint32_t>* records);

// Makes the term contain `record`. The first record lives in the datum; the
// second moves both into a list block; later ones join the list, which
// moves to a larger block when it outgrows its own. A record already there
// changes nothing. A failed SetDatum logs extended message 48.
bool AddOccurrence(shell::AppState& app, OccurrenceFile& occ, TermEntry& term,
                   uint32_t record);

// Makes the term no longer contain `record`. A term not in the index logs
// extended message 8. The term of only this record leaves the index
// (extended message 66 when it cannot); a list left with one record gives
// its block back and the record returns to the datum; a list that grows by
// the removal (a broken run) moves to a larger block. Failures in the list
// log extended message 67, a failed SetDatum 48.
bool RemoveOccurrence(shell::AppState& app, OccurrenceFile& occ,
                      TermEntry& term, uint32_t record);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_OCCURRENCES_H_

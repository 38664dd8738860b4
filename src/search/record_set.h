#ifndef LEXORA_SEARCH_RECORD_SET_H_
#define LEXORA_SEARCH_RECORD_SET_H_

#include <cstdint>
#include <span>
#include <vector>

namespace lexora::search {

// Record numbers in ascending order without repeats. Bit 31 of an element
// is the transient mark of the operations below; record numbers never use
// it, and order is judged without it.
using RecordSet = std::vector<uint32_t>;

inline constexpr uint32_t kRecordMark = 0x80000000;

inline uint32_t RecordOf(uint32_t element) { return element & ~kRecordMark; }
inline bool IsMarked(uint32_t element) { return (element & kRecordMark) != 0; }

// *h becomes h ∪ r; an element of h keeps its mark.
void UniteInto(RecordSet* h, std::span<const uint32_t> r);
// Marks each element of *h that r holds.
void MarkFound(RecordSet* h, std::span<const uint32_t> r);
// Keeps the marked elements, their marks cleared, in order.
void KeepMarked(RecordSet* h);
// Removes the marked elements, keeping the order of the rest.
void DropMarked(RecordSet* h);
// The records of `all` that r does not hold.
RecordSet Complement(std::span<const uint32_t> all,
                     std::span<const uint32_t> r);

// Puts a list read from a file into set form: sorted, without repeats, and
// without numbers of `limit` or more, which no record has.
void NormaliseRecords(std::vector<uint32_t>* records, uint32_t limit);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_RECORD_SET_H_

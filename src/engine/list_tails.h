#ifndef LEXORA_ENGINE_LIST_TAILS_H_
#define LEXORA_ENGINE_LIST_TAILS_H_

#include <cstdint>
#include <span>
#include <vector>

namespace lexora::engine {

// What adding a record above every record of a list needs to know of its
// block, so that the list is extended at its end without being decoded and
// encoded again: a database being built adds its records in ascending
// order, and a frequent word's list would otherwise cost more with every
// record.
struct ListTail {
  // The block's header.
  uint32_t capacity = 0;
  uint32_t used = 0;
  bool packed = false;
  uint32_t count = 0;  // records in the list
  uint32_t last = 0;   // the highest of them
  // For a packed list that ends in a run of steps of 1: the run's count,
  // its last byte. 0 otherwise.
  uint8_t run = 0;
};

// The tail of `block` (its header and list), whose list decodes to
// `records`, one at least.
ListTail TailOf(std::span<const uint8_t> block,
                std::span<const uint32_t> records);

// Adds `record`, above tail->last, to `block` (its header and list,
// tail->used bytes): its last run counted on or the step appended, in the
// form the header names, exactly as EncodeListBlock would write the longer
// list; *tail becomes the new list's. False, with both unchanged, when the
// new list would not fit the block's capacity.
bool AppendToBlock(ListTail* tail, std::vector<uint8_t>* block,
                   uint32_t record);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_LIST_TAILS_H_

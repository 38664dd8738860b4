#ifndef LEXORA_ENGINE_LIST_TAILS_H_
#define LEXORA_ENGINE_LIST_TAILS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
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

// The tails of the blocks this program wrote or read, by block offset. Only
// sound while no one else changes the file: every write of a block forgets
// its tail, and the writer that knows the new list notes it again.
class ListTails {
 public:
  // At most this many tails; past it they are all forgotten at once.
  static constexpr size_t kMaxTails = size_t{1} << 20;

  // `block` is the block's header and list as written or read, `records`
  // its list decoded.
  void Note(uint32_t offset, std::span<const uint8_t> block,
            std::span<const uint32_t> records);
  void Set(uint32_t offset, const ListTail& tail);
  void Forget(uint32_t offset) { tails_.erase(offset); }
  void Clear() { tails_.clear(); }
  const ListTail* Find(uint32_t offset) const;

 private:
  std::unordered_map<uint32_t, ListTail> tails_;
};

// The block bytes after adding `record` above tail->last: `block` (its
// header and list, tail->used bytes) with its last run counted on
// or the step appended, in the form the header names, exactly as
// EncodeListBlock would write the longer list; *tail becomes the new
// list's. Nothing, and *tail unchanged, when the new list would not fit
// the block's capacity.
std::optional<std::vector<uint8_t>> AppendToBlock(
    ListTail* tail, std::span<const uint8_t> block, uint32_t record);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_LIST_TAILS_H_

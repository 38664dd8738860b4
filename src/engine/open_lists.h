#ifndef LEXORA_ENGINE_OPEN_LISTS_H_
#define LEXORA_ENGINE_OPEN_LISTS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/flat_index.h"
#include "engine/list_tails.h"

namespace lexora::engine {

// A list block as this program last wrote it, not yet in the file.
struct OpenList {
  ListTail tail;
  std::vector<uint8_t> bytes;  // the header and the list, tail.used bytes
};

// The list blocks held in memory while this program has the occurrence
// file to itself, by offset: a list growing record by record is extended
// where it lies in memory and reaches the file once, when the lists are
// written out, instead of with every record. The file as the program sees
// it is the file with these blocks written over it.
class OpenLists {
 public:
  // Past this many bytes of held lists, they are all written out before
  // another is held.
  static constexpr size_t kMaxBytes = size_t{16} << 20;

  // The list held at `offset`, or null; the pointer holds until the next
  // Hold or Put. A `hint` names the list where it was found last, which is
  // tried first and noted again.
  OpenList* Find(uint32_t offset, uint32_t* hint = nullptr);
  // Holds `block` (a header and list that decodes to `records`, one at
  // least) as the block at `offset`, in place of any held there.
  OpenList& Hold(uint32_t offset, std::span<const uint8_t> block,
                 std::span<const uint32_t> records);
  // Holds `list` again, as taken.
  void Put(uint32_t offset, OpenList list);
  // AppendToBlock on a held list.
  bool Append(OpenList& list, uint32_t record);
  // The list held at `offset`, no longer held; false when none is.
  bool Take(uint32_t offset, OpenList* list);
  // Every held list, in offset order, none held any more.
  std::vector<std::pair<uint32_t, OpenList>> TakeAll();

  bool empty() const { return held_.size() == free_.size(); }
  bool full() const { return bytes_ > kMaxBytes; }

 private:
  struct Held {
    uint32_t offset = 0;
    bool live = false;
    OpenList list;
  };

  // The number of the held list at `offset`, or FlatIndex::kNone.
  uint32_t Number(uint32_t offset) const;
  void Release(uint32_t number);

  std::vector<Held> held_;
  std::vector<uint32_t> free_;  // numbers of held_ not in use
  FlatIndex index_;
  size_t bytes_ = 0;
};

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_OPEN_LISTS_H_

#include "engine/open_lists.h"

#include <algorithm>
#include <utility>

namespace lexora::engine {

uint32_t OpenLists::Number(uint32_t offset) const {
  return index_.Find(
      offset, [&](uint32_t number) { return held_[number].offset == offset; });
}

void OpenLists::Release(uint32_t number) {
  Held& held = held_[number];
  index_.Erase(held.offset, [&](uint32_t n) { return n == number; });
  bytes_ -= std::min(bytes_, held.list.bytes.size());
  held.live = false;
  held.list = OpenList{};
  free_.push_back(number);
}

OpenList* OpenLists::Find(uint32_t offset, uint32_t* hint) {
  if (hint != nullptr && *hint < held_.size() && held_[*hint].live &&
      held_[*hint].offset == offset) {
    return &held_[*hint].list;
  }
  uint32_t number = Number(offset);
  if (number == FlatIndex::kNone) return nullptr;
  if (hint != nullptr) *hint = number;
  return &held_[number].list;
}

void OpenLists::Put(uint32_t offset, OpenList list) {
  uint32_t number = Number(offset);
  if (number == FlatIndex::kNone) {
    if (free_.empty()) {
      number = static_cast<uint32_t>(held_.size());
      held_.emplace_back();
    } else {
      number = free_.back();
      free_.pop_back();
    }
    held_[number].offset = offset;
    held_[number].live = true;
    index_.Insert(offset, number);
  }
  OpenList& held = held_[number].list;
  bytes_ -= std::min(bytes_, held.bytes.size());
  held = std::move(list);
  bytes_ += held.bytes.size();
}

OpenList& OpenLists::Hold(uint32_t offset, std::span<const uint8_t> block,
                          std::span<const uint32_t> records) {
  OpenList list;
  list.tail = TailOf(block, records);
  // Room for the whole block at once: the list grows a few bytes a record
  // up to its capacity, and would otherwise be copied at each doubling.
  list.bytes.reserve(list.tail.capacity);
  list.bytes.assign(block.begin(), block.end());
  Put(offset, std::move(list));
  return *Find(offset);
}

bool OpenLists::Append(OpenList& list, uint32_t record) {
  const size_t before = list.bytes.size();
  if (!AppendToBlock(&list.tail, &list.bytes, record)) return false;
  bytes_ += list.bytes.size() - before;
  return true;
}

bool OpenLists::Take(uint32_t offset, OpenList* list) {
  uint32_t number = Number(offset);
  if (number == FlatIndex::kNone) return false;
  *list = std::move(held_[number].list);
  Release(number);
  return true;
}

std::vector<std::pair<uint32_t, OpenList>> OpenLists::TakeAll() {
  std::vector<std::pair<uint32_t, OpenList>> all;
  for (Held& held : held_) {
    if (held.live) all.emplace_back(held.offset, std::move(held.list));
  }
  held_.clear();
  free_.clear();
  index_.Clear();
  bytes_ = 0;
  std::sort(all.begin(), all.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return all;
}

}  // namespace lexora::engine

#include "engine/open_lists.h"

#include <algorithm>
#include <utility>

namespace lexora::engine {

OpenList* OpenLists::Find(uint32_t offset) {
  auto it = lists_.find(offset);
  return it == lists_.end() ? nullptr : &it->second;
}

OpenList& OpenLists::Hold(uint32_t offset, std::span<const uint8_t> block,
                          std::span<const uint32_t> records) {
  OpenList& list = lists_[offset];
  bytes_ -= std::min(bytes_, list.bytes.size());
  list.tail = TailOf(block, records);
  list.bytes.assign(block.begin(), block.end());
  bytes_ += list.bytes.size();
  return list;
}

void OpenLists::Put(uint32_t offset, OpenList list) {
  OpenList& held = lists_[offset];
  bytes_ -= std::min(bytes_, held.bytes.size());
  held = std::move(list);
  bytes_ += held.bytes.size();
}

bool OpenLists::Append(OpenList& list, uint32_t record) {
  const size_t before = list.bytes.size();
  if (!AppendToBlock(&list.tail, &list.bytes, record)) return false;
  bytes_ += list.bytes.size() - before;
  return true;
}

bool OpenLists::Take(uint32_t offset, OpenList* list) {
  auto it = lists_.find(offset);
  if (it == lists_.end()) return false;
  bytes_ -= std::min(bytes_, it->second.bytes.size());
  *list = std::move(it->second);
  lists_.erase(it);
  return true;
}

std::vector<std::pair<uint32_t, OpenList>> OpenLists::TakeAll() {
  std::vector<std::pair<uint32_t, OpenList>> all;
  all.reserve(lists_.size());
  for (auto& [offset, list] : lists_) all.emplace_back(offset, std::move(list));
  lists_.clear();
  bytes_ = 0;
  std::sort(all.begin(), all.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return all;
}

}  // namespace lexora::engine

#include "engine/pending_datums.h"

#include <algorithm>

namespace lexora::engine {
namespace {

// A guess at what one held term costs beyond its key: the map's node, its
// bucket and the allocator's own.
constexpr size_t kEntryOverhead = 64;

}  // namespace

const std::string& PendingDatums::MapKey(int kind, KeyView key) {
  scratch_.clear();
  scratch_.push_back(static_cast<char>(kind));
  scratch_.push_back(static_cast<char>(key.field_id & 0xFF));
  scratch_.push_back(static_cast<char>(key.field_id >> 8));
  scratch_.append(key.value);
  return scratch_;
}

PendingDatums::Entry* PendingDatums::Find(int kind, KeyView key) {
  auto it = entries_.find(MapKey(kind, key));
  return it == entries_.end() ? nullptr : &it->second;
}

PendingDatums::Entry& PendingDatums::Hold(int kind, KeyView key,
                                          uint32_t datum) {
  auto [it, added] =
      entries_.try_emplace(MapKey(kind, key), Entry{datum, datum});
  if (added) {
    bytes_ += it->first.size() + kEntryOverhead;
  } else {
    it->second = Entry{datum, datum};
  }
  return it->second;
}

void PendingDatums::Drop(int kind, KeyView key) {
  auto it = entries_.find(MapKey(kind, key));
  if (it == entries_.end()) return;
  bytes_ -= std::min(bytes_, it->first.size() + kEntryOverhead);
  entries_.erase(it);
}

std::vector<PendingDatums::Change> PendingDatums::TakeChanges() {
  std::vector<Change> changes;
  for (const auto& [map_key, entry] : entries_) {
    if (entry.datum == entry.page_datum) continue;
    Change change;
    change.kind = static_cast<uint8_t>(map_key[0]);
    change.key.field_id =
        static_cast<uint16_t>(static_cast<uint8_t>(map_key[1]) |
                              (static_cast<uint8_t>(map_key[2]) << 8));
    change.key.value = map_key.substr(3);
    change.datum = entry.datum;
    changes.push_back(std::move(change));
  }
  std::sort(changes.begin(), changes.end(),
            [](const Change& a, const Change& b) {
              if (a.kind != b.kind) return a.kind < b.kind;
              return CompareKeys(a.key, b.key) < 0;
            });
  Clear();
  return changes;
}

void PendingDatums::Clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace lexora::engine

#include "engine/pending_datums.h"

#include <algorithm>

namespace lexora::engine {
namespace {

// A guess at what one held term costs beyond its key: the map's node, its
// bucket and the allocator's own.
constexpr size_t kEntryOverhead = 64;

int KindOf(const std::string& map_key) {
  return static_cast<uint8_t>(map_key[0]);
}

KeyView KeyOf(const std::string& map_key) {
  return KeyView(
      std::string_view(map_key).substr(3),
      static_cast<uint16_t>(static_cast<uint8_t>(map_key[1]) |
                            (static_cast<uint8_t>(map_key[2]) << 8)));
}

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

void PendingDatums::Hold(int kind, KeyView key, uint32_t datum) {
  auto [it, added] = entries_.try_emplace(MapKey(kind, key));
  if (added) {
    bytes_ += it->first.size() + kEntryOverhead;
    // The map's nodes stay where they are while the map changes.
    it->second.map_key = &it->first;
  }
  it->second.page_datum = datum;
  it->second.datum = datum;
}

void PendingDatums::Set(Entry& entry, uint32_t datum) {
  entry.datum = datum;
  if (entry.listed) return;
  entry.listed = true;
  changes_.push_back(&entry);
}

void PendingDatums::Drop(int kind, KeyView key) {
  auto it = entries_.find(MapKey(kind, key));
  if (it == entries_.end()) return;
  if (it->second.listed) std::erase(changes_, &it->second);
  bytes_ -= std::min(bytes_, it->first.size() + kEntryOverhead);
  entries_.erase(it);
}

bool PendingDatums::Settle(
    const std::function<bool(int, KeyView, uint32_t)>& write) {
  std::sort(changes_.begin(), changes_.end(),
            [](const Entry* a, const Entry* b) {
              int ka = KindOf(*a->map_key);
              int kb = KindOf(*b->map_key);
              if (ka != kb) return ka < kb;
              return CompareKeys(KeyOf(*a->map_key), KeyOf(*b->map_key)) < 0;
            });
  bool ok = true;
  for (Entry* changed : changes_) {
    Entry& entry = *changed;
    entry.listed = false;
    if (entry.datum == entry.page_datum) continue;
    if (write(KindOf(*entry.map_key), KeyOf(*entry.map_key), entry.datum)) {
      entry.page_datum = entry.datum;
    } else {
      ok = false;
    }
  }
  changes_.clear();
  return ok;
}

void PendingDatums::Clear() {
  changes_.clear();
  entries_.clear();
  bytes_ = 0;
  complete_ = false;
}

}  // namespace lexora::engine

#include "engine/pending_datums.h"

#include <algorithm>

namespace lexora::engine {
namespace {

// A guess at what one held term costs beyond its key: its place among the
// held, its slots in the index and the string's own.
constexpr size_t kEntryOverhead = 64;

int KindOf(const std::string& held_key) {
  return static_cast<uint8_t>(held_key[0]);
}

KeyView KeyOf(const std::string& held_key) {
  return KeyView(
      std::string_view(held_key).substr(3),
      static_cast<uint16_t>(static_cast<uint8_t>(held_key[1]) |
                            (static_cast<uint8_t>(held_key[2]) << 8)));
}

uint64_t HashOf(std::string_view held_key) {
  return std::hash<std::string_view>{}(held_key);
}

}  // namespace

std::string_view PendingDatums::HeldKey(int kind, KeyView key) {
  scratch_.clear();
  scratch_.push_back(static_cast<char>(kind));
  scratch_.push_back(static_cast<char>(key.field_id & 0xFF));
  scratch_.push_back(static_cast<char>(key.field_id >> 8));
  scratch_.append(key.value);
  return scratch_;
}

uint32_t PendingDatums::Number(std::string_view held_key, uint64_t hash) const {
  return index_.Find(
      hash, [&](uint32_t number) { return held_[number].key == held_key; });
}

PendingDatums::Entry* PendingDatums::Find(int kind, KeyView key) {
  std::string_view held_key = HeldKey(kind, key);
  uint32_t number = Number(held_key, HashOf(held_key));
  return number == FlatIndex::kNone ? nullptr : &held_[number].entry;
}

void PendingDatums::Hold(int kind, KeyView key, uint32_t datum) {
  std::string_view held_key = HeldKey(kind, key);
  const uint64_t hash = HashOf(held_key);
  uint32_t number = Number(held_key, hash);
  if (number == FlatIndex::kNone) {
    if (free_.empty()) {
      number = static_cast<uint32_t>(held_.size());
      held_.emplace_back();
    } else {
      number = free_.back();
      free_.pop_back();
    }
    Held& held = held_[number];
    held.key.assign(held_key);
    held.entry = Entry{};
    held.entry.number = number;
    held.live = true;
    index_.Insert(hash, number);
    bytes_ += held.key.size() + kEntryOverhead;
  }
  Entry& entry = held_[number].entry;
  entry.page_datum = datum;
  entry.datum = datum;
}

void PendingDatums::Set(Entry& entry, uint32_t datum) {
  entry.datum = datum;
  if (entry.listed) return;
  entry.listed = true;
  changes_.push_back(entry.number);
}

void PendingDatums::Drop(int kind, KeyView key) {
  std::string_view held_key = HeldKey(kind, key);
  const uint64_t hash = HashOf(held_key);
  uint32_t number = Number(held_key, hash);
  if (number == FlatIndex::kNone) return;
  Held& held = held_[number];
  if (held.entry.listed) std::erase(changes_, number);
  index_.Erase(hash, [&](uint32_t n) { return n == number; });
  bytes_ -= std::min(bytes_, held.key.size() + kEntryOverhead);
  held = Held{};
  free_.push_back(number);
}

bool PendingDatums::Settle(
    const std::function<bool(int, KeyView, uint32_t)>& write) {
  std::sort(changes_.begin(), changes_.end(), [&](uint32_t a, uint32_t b) {
    const std::string& ka = held_[a].key;
    const std::string& kb = held_[b].key;
    if (KindOf(ka) != KindOf(kb)) return KindOf(ka) < KindOf(kb);
    return CompareKeys(KeyOf(ka), KeyOf(kb)) < 0;
  });
  bool ok = true;
  for (uint32_t number : changes_) {
    Held& held = held_[number];
    Entry& entry = held.entry;
    entry.listed = false;
    if (entry.datum == entry.page_datum) continue;
    if (write(KindOf(held.key), KeyOf(held.key), entry.datum)) {
      entry.page_datum = entry.datum;
    } else {
      ok = false;
    }
  }
  changes_.clear();
  return ok;
}

void PendingDatums::Clear() {
  held_.clear();
  free_.clear();
  changes_.clear();
  index_.Clear();
  bytes_ = 0;
  complete_ = false;
}

}  // namespace lexora::engine

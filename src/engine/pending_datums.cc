#include "engine/pending_datums.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace lexora::engine {
namespace {

// A guess at what one held term costs beyond its key: its place among the
// held, its slots in the index and the string's own.
constexpr size_t kEntryOverhead = 64;

// A held key ends with the field id and the kind, as a key set's entry.
int KindOf(const std::string& held_key) {
  return static_cast<uint8_t>(held_key.back());
}

KeyView KeyOf(const std::string& held_key) {
  const size_t n = held_key.size() - 3;
  return KeyView(
      std::string_view(held_key).substr(0, n),
      static_cast<uint16_t>(static_cast<uint8_t>(held_key[n]) |
                            (static_cast<uint8_t>(held_key[n + 1]) << 8)));
}

bool IsHeldKey(const std::string& held_key, int kind, KeyView key) {
  const size_t n = key.value.size();
  return held_key.size() == n + 3 &&
         static_cast<uint8_t>(held_key[n]) == (key.field_id & 0xFF) &&
         static_cast<uint8_t>(held_key[n + 1]) == (key.field_id >> 8) &&
         static_cast<uint8_t>(held_key[n + 2]) == kind &&
         (n == 0 || std::memcmp(held_key.data(), key.value.data(), n) == 0);
}

// The kind, then the first seven value bytes, the first the most
// significant, a shorter value filled with zeros: two terms compare as this
// number does unless it is the same for both (CompareKeys then decides).
uint64_t SortPrefix(const std::string& held_key) {
  const std::string_view value = KeyOf(held_key).value;
  uint64_t prefix = static_cast<uint64_t>(KindOf(held_key));
  for (size_t i = 0; i < 7; ++i) {
    prefix = (prefix << 8) |
             (i < value.size() ? static_cast<uint8_t>(value[i]) : 0u);
  }
  return prefix;
}

}  // namespace

uint32_t PendingDatums::Number(int kind, KeyView key, uint64_t hash) const {
  return index_.Find(hash, [&](uint32_t number) {
    return IsHeldKey(held_[number].key, kind, key);
  });
}

PendingDatums::Entry* PendingDatums::Find(int kind, KeyView key,
                                          uint64_t hash) {
  uint32_t number = Number(kind, key, hash);
  return number == FlatIndex::kNone ? nullptr : &held_[number].entry;
}

void PendingDatums::PrefetchHeld(uint64_t hash) const {
  const uint32_t number = index_.FirstCandidate(hash);
  if (number < held_.size()) PrefetchMemory(&held_[number]);
}

void PendingDatums::Hold(int kind, KeyView key, uint32_t datum) {
  const uint64_t hash = Hash(kind, key);
  uint32_t number = Number(kind, key, hash);
  if (number == FlatIndex::kNone) {
    if (free_.empty()) {
      number = static_cast<uint32_t>(held_.size());
      held_.emplace_back();
    } else {
      number = free_.back();
      free_.pop_back();
    }
    Held& held = held_[number];
    held.key.assign(key.value);
    held.key.push_back(static_cast<char>(key.field_id & 0xFF));
    held.key.push_back(static_cast<char>(key.field_id >> 8));
    held.key.push_back(static_cast<char>(kind));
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
  const uint64_t hash = Hash(kind, key);
  uint32_t number = Number(kind, key, hash);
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
  // Sorted by a number made of the kind and the first value bytes, which
  // orders all but the terms that share them without reaching into the
  // held terms, scattered through memory, at each comparison.
  std::vector<std::pair<uint64_t, uint32_t>> order;
  order.reserve(changes_.size());
  for (uint32_t number : changes_) {
    order.emplace_back(SortPrefix(held_[number].key), number);
  }
  std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return CompareKeys(KeyOf(held_[a.second].key), KeyOf(held_[b.second].key)) <
           0;
  });
  bool ok = true;
  for (const auto& [prefix, number] : order) {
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

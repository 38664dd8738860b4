#include "engine/key_set.h"

#include <algorithm>
#include <cstring>

#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

constexpr size_t kCapacityWord = 4;
constexpr size_t kNextFreeWord = 2;
constexpr size_t kIterBucketWord = 6;
constexpr size_t kIterEntryWord = 8;

// Units an entry of a key of `length` bytes occupies: the 2-byte link, the
// length byte and the key, rounded so that a spare byte always follows.
uint16_t EntryUnits(size_t length) {
  // A key of 4 bytes takes (4 + 7) / 4 = 2 units: link, length, key and 1 spare byte make 8. A key
  // of 5 takes 3 units.
  return static_cast<uint16_t>((length + 7) / 4);
}

}  // namespace

KeySet::KeySet(uint16_t buckets) {
  const uint16_t count = std::max<uint16_t>(buckets, 1);
  // Clear gives the block its first size: it is allocated once.
  block_.reserve(HeadOffset(count) + 4 * size_t{kInitialUnits});
  block_.resize(kHeaderBytes);
  SetWord(0, count);
  bucket_reciprocal_ = UINT64_MAX / count + 1;
  Clear();
}

void KeySet::Clear() {
  uint16_t buckets = bucket_count();
  block_.assign(HeadOffset(buckets) + 4 * size_t{kInitialUnits}, 0);
  SetWord(0, buckets);
  SetWord(kNextFreeWord, 1);
  SetWord(kCapacityWord, kInitialUnits);
  key_count_ = 0;
}

uint16_t KeySet::Hash(std::string_view key) {
  // Each byte ends up shifted left once for every byte after it. So
  // four bytes can be taken in one step, and bytes more than 16 from the
  // end have left the 16 bits altogether. The bits above them are dropped.
  const auto byte = [&](size_t i) {
    return uint32_t{static_cast<uint8_t>(key[i])};
  };
  uint32_t hash = 0;
  size_t i = key.size() > 16 ? key.size() - 16 : 0;
  for (; i + 4 <= key.size(); i += 4) {
    hash = (hash << 4) ^ (byte(i) << 3) ^ (byte(i + 1) << 2) ^
           (byte(i + 2) << 1) ^ byte(i + 3);
  }
  for (; i < key.size(); ++i) hash = (hash << 1) ^ byte(i);
  return static_cast<uint16_t>(hash);
}

uint16_t KeySet::Bucket(uint16_t hash) const {
  const uint64_t fraction = bucket_reciprocal_ * hash;
  return static_cast<uint16_t>(
      (static_cast<unsigned __int128>(fraction) * bucket_count()) >> 64);
}

std::string_view KeySet::KeyAt(uint16_t unit) const {
  size_t offset = UnitOffset(unit) + 2;
  return std::string_view(reinterpret_cast<const char*>(&block_[offset + 1]),
                          block_[offset]);
}

size_t KeySet::MarkOffset(uint16_t unit) const {
  return UnitOffset(unit) + 3 + block_[UnitOffset(unit) + 2];
}

uint16_t KeySet::Find(std::string_view key) const {
  if (key.size() > kMaxKeyLength) return 0;
  return FindIn(Bucket(Hash(key)), key);
}

uint16_t KeySet::FindIn(uint16_t bucket, std::string_view key) const {
  uint16_t unit = Word(HeadOffset(bucket));
  while (unit != 0) {
    if (KeyAt(unit) == key) return unit;
    unit = Word(UnitOffset(unit));
  }
  return 0;
}

bool KeySet::Contains(std::string_view key) const { return Find(key) != 0; }

bool KeySet::MarkKey(std::string_view key) {
  uint16_t unit = Find(key);
  if (unit == 0) return false;
  block_[MarkOffset(unit)] = 1;
  return true;
}

bool KeySet::Add(shell::AppState& app, std::string_view key, uint16_t hash) {
  if (key.size() > kMaxKeyLength) {
    shell::LogExtended(app, shell::kExtKeySetFull);
    return false;
  }
  const uint16_t bucket = Bucket(hash);
  if (FindIn(bucket, key) != 0) return true;
  uint16_t units = EntryUnits(key.size());
  uint16_t unit = next_free_unit();
  while (size_t{unit} + units > capacity_units()) {
    if (block_.size() + kGrowthBytes > kMaxBlockBytes) {
      shell::LogExtended(app, shell::kExtKeySetFull);
      return false;
    }
    block_.resize(block_.size() + kGrowthBytes, 0);
    SetWord(kCapacityWord,
            static_cast<uint16_t>(capacity_units() + kGrowthBytes / 4));
  }
  size_t head = HeadOffset(bucket);
  size_t offset = UnitOffset(unit);
  SetWord(offset, Word(head));
  block_[offset + 2] = static_cast<uint8_t>(key.size());
  std::memcpy(&block_[offset + 3], key.data(), key.size());
  // The rest of the entry's units: the mark, unset, and the padding.
  const size_t key_end = offset + 3 + key.size();
  std::memset(&block_[key_end], 0, offset + 4 * size_t{units} - key_end);
  SetWord(head, unit);
  SetWord(kNextFreeWord, static_cast<uint16_t>(unit + units));
  ++key_count_;
  return true;
}

KeySet NewTermKeySet(const shell::AppState& app) {
  return KeySet(app.settings.hash_prime);
}

void ClearTermKeySet(const shell::AppState& app, KeySet& set) {
  // A count of 0 is taken as 1, as the constructor takes it.
  if (set.bucket_count() == std::max<uint16_t>(app.settings.hash_prime, 1)) {
    set.Clear();
  } else {
    set = NewTermKeySet(app);
  }
}

void KeySet::StartIteration() {
  SetWord(kIterBucketWord, 0);
  SetWord(kIterEntryWord, 0);
}

// Stores the entry it reports, and the following call goes on from that entry's link. At the end
// the stored bucket equals the bucket count, so further calls keep returning false until
// StartIteration. A key added meanwhile goes to the head of its chain and is missed if that chain
// has already been entered.
bool KeySet::Next(std::string_view* key, bool* marked) {
  uint16_t bucket = Word(kIterBucketWord);
  uint16_t unit = Word(kIterEntryWord);
  // The iteration entry is the one reported last; 0 starts a bucket.
  unit = unit == 0 ? (bucket < bucket_count() ? Word(HeadOffset(bucket)) : 0)
                   : Word(UnitOffset(unit));
  while (unit == 0) {
    if (bucket >= bucket_count()) return false;
    ++bucket;
    if (bucket >= bucket_count()) {
      SetWord(kIterBucketWord, bucket);
      SetWord(kIterEntryWord, 0);
      return false;
    }
    unit = Word(HeadOffset(bucket));
  }
  SetWord(kIterBucketWord, bucket);
  SetWord(kIterEntryWord, unit);
  *key = KeyAt(unit);
  if (marked != nullptr) *marked = block_[MarkOffset(unit)] != 0;
  return true;
}

}  // namespace lexora::engine

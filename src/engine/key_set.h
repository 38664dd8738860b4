#ifndef LEXORA_ENGINE_KEY_SET_H_
#define LEXORA_ENGINE_KEY_SET_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/byte_order.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// A hash set of term keys (each the key bytes and its value kind byte, taken
// as opaque bytes) kept in one growable block in the layout that hit-list
// files store: a 10-byte header of 16-bit little-endian words (bucket
// count, next free unit, capacity in units, iteration bucket, iteration
// entry), one 16-bit head per bucket, then 4-byte units of entries. An entry
// is the unit of the next entry in its bucket (0 ends the chain), a length
// byte and the key; unit 0 is never used. Every entry has a spare byte after
// its key, which holds the mark MarkKey sets.
class KeySet {
 public:
  // The stopword sets have this many buckets; others use HashPrime.
  static constexpr uint16_t kStopwordBuckets = 509;
  static constexpr size_t kHeaderBytes = 10;
  static constexpr uint16_t kInitialUnits = 256;
  static constexpr size_t kGrowthBytes = 1024;
  // The block never grows past this many bytes.
  static constexpr size_t kMaxBlockBytes = 256000;
  static constexpr size_t kMaxKeyLength = 255;

  // A bucket count of 0 is taken as 1.
  explicit KeySet(uint16_t buckets);

  // Adds `key` unless it is present; true when it is in the set afterwards.
  // A key that does not fit (the block would pass kMaxBlockBytes, or the
  // key is longer than kMaxKeyLength) is dropped with extended message 87.
  bool Add(shell::AppState& app, std::string_view key) {
    return Add(app, key, Hash(key));
  }
  // As Add, with the key's Hash already taken: a caller that makes a key
  // byte by byte takes it along with HashStep instead of reading the key
  // again.
  bool Add(shell::AppState& app, std::string_view key, uint16_t hash);
  bool Contains(std::string_view key) const;
  // Whether `key` is present; marks it when it is.
  bool MarkKey(std::string_view key);
  // Empties the set and gives back the memory it grew by.
  void Clear();

  // Calls `visit` with each key in the order of the iteration below,
  // without moving it (nor keeping its place in the block at each step).
  template <typename Visit>
  void ForEach(Visit visit) const {
    const uint16_t buckets = bucket_count();
    for (uint16_t bucket = 0; bucket < buckets; ++bucket) {
      for (uint16_t unit = Word(HeadOffset(bucket)); unit != 0;
           unit = Word(UnitOffset(unit))) {
        visit(KeyAt(unit));
      }
    }
  }

  // Iteration in bucket order, each chain from its head.
  void StartIteration();
  // The next entry; false after the last.
  bool Next(std::string_view* key, bool* marked);

  // The hash a key's bucket comes from, taken byte by byte: the byte
  // exclusive-or twice the hash, in 16 bits. The stored layout fixes it.
  static uint16_t HashStep(uint16_t hash, uint8_t byte) {
    return static_cast<uint16_t>((hash << 1) ^ byte);
  }
  // HashStep over every byte of `key`, from 0.
  static uint16_t Hash(std::string_view key);

  uint16_t bucket_count() const { return Word(0); }
  // Units in use, including the unused unit 0.
  uint16_t next_free_unit() const { return Word(2); }
  uint16_t capacity_units() const { return Word(4); }
  size_t key_count() const { return key_count_; }
  // The whole block, as its users store it.
  std::span<const uint8_t> block() const { return block_; }

 private:
  uint16_t Word(size_t offset) const {
    return platform::Get16Le(&block_[offset]);
  }
  void SetWord(size_t offset, uint16_t value) {
    platform::Put16Le(&block_[offset], value);
  }
  size_t HeadOffset(uint16_t bucket) const {
    return kHeaderBytes + 2 * size_t{bucket};
  }
  size_t UnitOffset(uint16_t unit) const {
    return HeadOffset(bucket_count()) + 4 * size_t{unit};
  }
  uint16_t Bucket(uint16_t hash) const;
  // The unit of the entry holding `key`, or 0.
  uint16_t Find(std::string_view key) const;
  // Find in the chain of `bucket`, the key's.
  uint16_t FindIn(uint16_t bucket, std::string_view key) const;
  std::string_view KeyAt(uint16_t unit) const;
  size_t MarkOffset(uint16_t unit) const;

  std::vector<uint8_t> block_;
  size_t key_count_ = 0;
  // 2^64 / bucket count, rounded up: a hash's bucket is then two
  // multiplications instead of a division, exactly the remainder for every
  // 32-bit hash (Lemire, Kaser and Kurz's remainder by multiplication).
  uint64_t bucket_reciprocal_ = 0;
};

// A set of term keys with the HashPrime setting's bucket count.
KeySet NewTermKeySet(const shell::AppState& app);
// Empties `set` as NewTermKeySet would make it, keeping its room when it
// has the bucket count already: the buckets decide the order its keys are
// visited in, so a set kept across a change of HashPrime is made again.
void ClearTermKeySet(const shell::AppState& app, KeySet& set);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_KEY_SET_H_

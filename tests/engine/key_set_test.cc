#include "engine/key_set.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "occurrence_test_app.h"

namespace lexora::engine {
namespace {

using testing::EngineTestApp;

// Every key the iteration reports, with its mark.
std::map<std::string, bool> Iterate(KeySet& set) {
  std::map<std::string, bool> seen;
  set.StartIteration();
  std::string_view key;
  bool marked = false;
  while (set.Next(&key, &marked)) {
    // emplace refuses a key already seen, so an entry reported twice fails the test.
    EXPECT_TRUE(seen.emplace(std::string(key), marked).second) << key;
  }
  // Once the end is reached, Next goes on returning false.
  EXPECT_FALSE(set.Next(&key, &marked));
  return seen;
}

// Low byte first: 0x7F 0x00 reads as 127.
uint16_t Word(std::span<const uint8_t> block, size_t offset) {
  return static_cast<uint16_t>(block[offset] | (block[offset + 1] << 8));
}

TEST(KeySet, StartsWithTheStoredLayout) {
  KeySet set(127);
  std::span<const uint8_t> block = set.block();
  // 10 + 254 + 1024 = 1288 bytes: the header, 127 heads and 256 units.
  ASSERT_EQ(block.size(), 10u + 2 * 127 + 4 * 256);
  EXPECT_EQ(Word(block, 0), 127);
  EXPECT_EQ(Word(block, 2), 1);
  EXPECT_EQ(Word(block, 4), 256);
  // Zero buckets become one, since the hash is reduced modulo the count.
  EXPECT_EQ(KeySet(0).bucket_count(), 1);

  EngineTestApp t;
  EXPECT_EQ(NewTermKeySet(t.app).bucket_count(), 127);
  t.app.settings.hash_prime = 211;
  EXPECT_EQ(NewTermKeySet(t.app).bucket_count(), 211);
}

TEST(KeySet, ClearTermKeySetEmptiesItAsANewTermSet) {
  EngineTestApp t;
  KeySet set = NewTermKeySet(t.app);
  ASSERT_TRUE(set.Add(t.app, "word"));
  ClearTermKeySet(t.app, set);
  EXPECT_EQ(set.key_count(), 0u);
  EXPECT_FALSE(set.Contains("word"));
  EXPECT_TRUE(std::ranges::equal(set.block(), NewTermKeySet(t.app).block()));

  // A changed HashPrime is taken up, as a new set would take it.
  for (uint16_t prime : {uint16_t{211}, uint16_t{0}}) {
    ASSERT_TRUE(set.Add(t.app, "word"));
    t.app.settings.hash_prime = prime;
    ClearTermKeySet(t.app, set);
    EXPECT_EQ(set.key_count(), 0u);
    EXPECT_TRUE(std::ranges::equal(set.block(), NewTermKeySet(t.app).block()))
        << prime;
  }
}

TEST(KeySet, PlacesAnEntryAtItsBucketsHead) {
  EngineTestApp t;
  KeySet set(7);
  // "ab": hash = 'b' ^ ('a' * 2) = 0x62 ^ 0xC2 = 0xA0 = 160; 160 % 7 = 6.
  ASSERT_TRUE(set.Add(t.app, "ab"));
  std::span<const uint8_t> block = set.block();
  size_t heads = 10;
  // With 7 buckets the units begin at byte 24, and unit u at 24 + 4 * u. The first entry takes
  // unit 1, at byte 28, because 0 means no entry.
  size_t units = heads + 2 * 7;
  EXPECT_EQ(Word(block, heads + 2 * 6), 1);
  EXPECT_EQ(Word(block, units + 4), 0);  // the chain ends
  EXPECT_EQ(block[units + 4 + 2], 2);    // length byte
  EXPECT_EQ(block[units + 4 + 3], 'a');
  EXPECT_EQ(block[units + 4 + 4], 'b');
  // A key of length n takes (n + 7) / 4 units: 2 here.
  EXPECT_EQ(set.next_free_unit(), 3);

  // "ba": 'a' ^ ('b' * 2) = 0x61 ^ 0xC4 = 0xA5 = 165 % 7 = 4; "ab" again is
  // not added twice; a key hashing to bucket 6 goes before "ab".
  ASSERT_TRUE(set.Add(t.app, "ba"));
  ASSERT_TRUE(set.Add(t.app, "ab"));
  EXPECT_EQ(set.key_count(), 2u);
  ASSERT_TRUE(set.Add(t.app, std::string("\x06", 1)));  // 6 % 7 = 6
  block = set.block();
  // "ba" took units 3 and 4, so the new key starts at 5. The head now names unit 5, whose link
  // leads on to unit 1, the entry of "ab".
  EXPECT_EQ(Word(block, heads + 2 * 6), 5);
  EXPECT_EQ(Word(block, units + 4 * 5), 1);
}

// The stored layout places each key by its hash taken byte by byte: the
// byte exclusive-or twice the hash, in 16 bits. Keys of every length up to
// the longest, of bytes high and low, land where that says.
TEST(KeySet, PlacesKeysOfEveryLengthByTheirByteByByteHash) {
  EngineTestApp t;
  // The term sets' usual count, the stopword sets', and the edges of the
  // remainder: one bucket, two, and as many as 16 bits count.
  for (uint16_t buckets : {uint16_t{127}, KeySet::kStopwordBuckets, uint16_t{1},
                           uint16_t{2}, uint16_t{65535}}) {
    const auto bucket_of = [buckets](const std::string& key) {
      uint16_t hash = 0;
      for (char c : key) {
        hash = static_cast<uint16_t>(static_cast<uint8_t>(c) ^
                                     static_cast<uint16_t>(hash * 2));
      }
      return hash % buckets;
    };
    uint32_t seed = 12345;
    for (size_t length = 1; length <= KeySet::kMaxKeyLength; ++length) {
      std::string key;
      for (size_t i = 0; i < length; ++i) {
        seed = seed * 1103515245u + 12345u;
        key.push_back(static_cast<char>(seed >> 16));
      }
      KeySet set(buckets);
      ASSERT_TRUE(set.Add(t.app, key)) << length;
      std::span<const uint8_t> block = set.block();
      EXPECT_EQ(Word(block, 10 + 2 * bucket_of(key)), 1)
          << buckets << " buckets, length " << length;

      // The hash a caller takes along byte by byte is the set's own: the
      // key lands in the same place, and is found there afterwards.
      uint16_t stepped = 0;
      for (char c : key) {
        stepped = KeySet::HashStep(stepped, static_cast<uint8_t>(c));
      }
      EXPECT_EQ(stepped, KeySet::Hash(key)) << length;
      KeySet hashed(buckets);
      ASSERT_TRUE(hashed.Add(t.app, key, stepped)) << length;
      EXPECT_TRUE(std::ranges::equal(hashed.block(), block)) << length;
      EXPECT_TRUE(hashed.Contains(key)) << length;
    }
  }
}

TEST(KeySet, AddsFindsAndIteratesKeysAsOpaqueBytes) {
  EngineTestApp t;
  // Five keys in three buckets force at least two into one chain.
  KeySet set(3);
  // Keys hold any bytes, NULs too: the value kind byte is often 0.
  std::vector<std::string> keys = {std::string("apple\x00\x01\x00", 8), "apple",
                                   "", std::string("\xE9t\xE9\0", 4), "b"};
  for (const std::string& key : keys) ASSERT_TRUE(set.Add(t.app, key));
  EXPECT_EQ(set.key_count(), keys.size());
  for (const std::string& key : keys) EXPECT_TRUE(set.Contains(key));
  EXPECT_FALSE(set.Contains("appl"));
  EXPECT_FALSE(set.Contains(std::string("apple\x00\x01", 7)));
  std::map<std::string, bool> seen = Iterate(set);
  EXPECT_EQ(seen.size(), keys.size());
  for (const auto& [key, marked] : seen) EXPECT_FALSE(marked) << key;
  EXPECT_TRUE(t.TakeExtended().empty());
}

// Iteration goes through the buckets in order, a chain from its head,
// however many empty buckets lie between two full ones.
TEST(KeySet, IteratesInBucketOrderAcrossEmptyBuckets) {
  EngineTestApp t;
  KeySet set(509);
  // A key of one byte b hashes to b; of two bytes h, l to l ^ 2h.
  const auto key_in = [](int bucket) {
    if (bucket < 256) return std::string(1, static_cast<char>(bucket));
    return std::string{static_cast<char>(bucket >> 1),
                       static_cast<char>(bucket & 1)};
  };
  const std::vector<int> buckets = {508, 0,  7,   3,   4, 5,  8,
                                    200, 12, 101, 504, 1, 100};
  for (int bucket : buckets) ASSERT_TRUE(set.Add(t.app, key_in(bucket)));
  // A second key in bucket 5 comes first in its chain.
  const std::string also_in_5 = {'\x02', '\x01'};
  ASSERT_TRUE(set.Add(t.app, also_in_5));

  std::vector<std::string> order;
  set.StartIteration();
  std::string_view key;
  while (set.Next(&key, nullptr)) order.emplace_back(key);
  std::vector<std::string> expected;
  for (int bucket : {0, 1, 3, 4}) expected.push_back(key_in(bucket));
  expected.push_back(also_in_5);
  for (int bucket : {5, 7, 8, 12, 100, 101, 200, 504, 508}) {
    expected.push_back(key_in(bucket));
  }
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(set.Next(&key, nullptr));
}

// ForEach visits the keys in the order of the iteration, which fixes the
// order in which a record's terms reach the index: chains of several keys
// in a few buckets, an empty bucket, keys of NULs.
TEST(KeySet, ForEachVisitsInTheIterationsOrder) {
  EngineTestApp t;
  KeySet set(5);
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(
        set.Add(t.app, std::string(1 + i % 3, '\0') + std::to_string(i * 7)));
  }
  std::vector<std::string> iterated;
  set.StartIteration();
  std::string_view key;
  while (set.Next(&key, nullptr)) iterated.emplace_back(key);
  std::vector<std::string> visited;
  set.ForEach([&](std::string_view k) { visited.emplace_back(k); });
  EXPECT_EQ(iterated.size(), 40u);
  EXPECT_EQ(visited, iterated);
  std::vector<std::string> none;
  KeySet(5).ForEach([&](std::string_view k) { none.emplace_back(k); });
  EXPECT_TRUE(none.empty());
}

TEST(KeySet, MarkKeyReportsPresenceAndIterationShowsTheMarks) {
  EngineTestApp t;
  KeySet set(127);
  for (std::string key : {"old", "kept", "gone", "also"}) {
    ASSERT_TRUE(set.Add(t.app, key));
  }
  EXPECT_TRUE(set.MarkKey("kept"));
  EXPECT_TRUE(set.MarkKey("also"));
  EXPECT_TRUE(set.MarkKey("also"));
  // Marking an absent key does not add it.
  EXPECT_FALSE(set.MarkKey("new"));
  EXPECT_FALSE(set.Contains("new"));
  std::map<std::string, bool> expected = {
      {"old", false}, {"kept", true}, {"gone", false}, {"also", true}};
  EXPECT_EQ(Iterate(set), expected);
  // Iterating again gives the same.
  EXPECT_EQ(Iterate(set), expected);
}

TEST(KeySet, GrowsBy1024BytesUpTo256000ThenDropsKeysWithMessage87) {
  EngineTestApp t;
  KeySet set(127);
  size_t initial = set.block().size();
  std::set<size_t> sizes;
  int added = 0;
  for (;; ++added) {
    // Keys of 13 bytes take 5 units each.
    char key[14];
    std::snprintf(key, sizeof key, "key%010d", added);
    if (!set.Add(t.app, key)) break;
    sizes.insert(set.block().size());
  }
  for (size_t size : sizes) EXPECT_EQ((size - initial) % 1024, 0u) << size;
  size_t last = set.block().size();
  EXPECT_LE(last, KeySet::kMaxBlockBytes);
  // Growth stops only when one more step would pass the limit. From 1288 bytes, 248 steps give
  // 255240, and another 1024 would exceed 256000. That is 63744 units, which 16-bit links can
  // still number.
  EXPECT_GT(last + 1024, KeySet::kMaxBlockBytes);
  EXPECT_EQ(set.capacity_units(), (last - 10 - 2 * 127) / 4);
  EXPECT_EQ(t.TakeExtended(), std::vector<unsigned>{87});
  EXPECT_EQ(set.key_count(), static_cast<size_t>(added));
  // Everything added is still there; what was refused is not.
  EXPECT_TRUE(set.Contains("key0000000000"));
  char refused[14];
  std::snprintf(refused, sizeof refused, "key%010d", added);
  EXPECT_FALSE(set.Contains(refused));
  EXPECT_EQ(Iterate(set).size(), static_cast<size_t>(added));
  // A key already present is still accepted without room.
  EXPECT_TRUE(set.Add(t.app, "key0000000000"));
  EXPECT_TRUE(t.TakeExtended().empty());

  set.Clear();
  // Clear also gives back the growth, not just the keys.
  EXPECT_EQ(set.block().size(), initial);
  EXPECT_EQ(set.key_count(), 0u);
  EXPECT_FALSE(set.Contains("key0000000000"));
  EXPECT_TRUE(Iterate(set).empty());
}

TEST(KeySet, RefusesAKeyLongerThanItsLengthByte) {
  EngineTestApp t;
  KeySet set(127);
  EXPECT_TRUE(set.Add(t.app, std::string(255, 'x')));
  // 256 would wrap to 0 in the length byte, so the key is refused whole, not cut short.
  EXPECT_FALSE(set.Add(t.app, std::string(256, 'x')));
  EXPECT_FALSE(set.Contains(std::string(256, 'x')));
  EXPECT_EQ(t.TakeExtended(), std::vector<unsigned>{87});
}

}  // namespace
}  // namespace lexora::engine

#include "engine/flat_index.h"

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

// Items by a key whose hash collides often (the key modulo 97), entered,
// erased and entered again past several growths of the array, against a
// map: every key finds its own item and no other.
TEST(FlatIndexTest, FindsWhatWasEnteredThroughCollisionsErasuresAndGrowth) {
  FlatIndex index;
  std::vector<uint32_t> keys;  // by item number
  std::map<uint32_t, uint32_t> model;
  std::mt19937 random(5);
  auto hash = [](uint32_t key) { return uint64_t{key % 97}; };
  auto find = [&](uint32_t key) {
    return index.Find(hash(key),
                      [&](uint32_t item) { return keys[item] == key; });
  };
  for (int step = 0; step < 20000; ++step) {
    const uint32_t key = random() % 5000;
    auto it = model.find(key);
    if (it == model.end()) {
      ASSERT_EQ(find(key), FlatIndex::kNone) << key;
      const uint32_t item = static_cast<uint32_t>(keys.size());
      keys.push_back(key);
      index.Insert(hash(key), item);
      model[key] = item;
    } else if (random() % 2 == 0) {
      ASSERT_EQ(find(key), it->second) << key;
      const uint32_t item = it->second;
      index.Erase(hash(key), [&](uint32_t n) { return n == item; });
      model.erase(it);
      ASSERT_EQ(find(key), FlatIndex::kNone) << key;
    }
  }
  for (const auto& [key, item] : model) EXPECT_EQ(find(key), item) << key;
  index.Clear();
  for (const auto& [key, item] : model) {
    EXPECT_EQ(find(key), FlatIndex::kNone) << key;
  }
}

}  // namespace
}  // namespace lexora::engine

#include "engine/pending_datums.h"

#include <cstdint>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

struct HeldTerm {
  int kind;
  TermKey key;
};

// Terms that differ only in their kind, in one byte of the field id, in
// one value byte at either side of an eight-byte block, or in their
// length, with a value that is empty, one that runs into its field id's
// bytes and one of the longest word: each is held apart from the others.
const std::vector<HeldTerm>& Terms() {
  static const std::vector<HeldTerm> terms = {
      {kKindWord, {"love", 7}},
      {kKindRecordType, {"love", 7}},
      {kKindWord, {"love", 0x0107}},
      {kKindWord, {"love", 0x0007 | 0x0200}},
      {kKindWord, {"love", 8}},
      {kKindWord, {"lov", 7}},
      {kKindWord, {"lovex", 7}},
      {kKindWord, {"", 7}},
      {kKindWord, {"", 0}},
      {kKindWord, {"love\x07", 0}},
      {kKindWord, {"abcdefgh", 7}},
      {kKindWord, {"abcdefgi", 7}},
      {kKindWord, {"bbcdefgh", 7}},
      {kKindWord, {"abcdefghi", 7}},
      {kKindWord, {"abcdefghj", 7}},
      {kKindWord, {"abcdefgh\xE9", 7}},
      {kKindWord, {std::string(66, 'z'), 7}},
      {kKindWord, {std::string(65, 'z') + "y", 7}},
  };
  return terms;
}

TEST(PendingDatumsTest, EachTermIsHeldApartFromTheTermsLikeIt) {
  PendingDatums held;
  const std::vector<HeldTerm>& terms = Terms();
  for (size_t i = 0; i < terms.size(); ++i) {
    EXPECT_EQ(held.Find(terms[i].kind, terms[i].key), nullptr) << i;
    held.Hold(terms[i].kind, terms[i].key, static_cast<uint32_t>(100 + i));
  }
  for (size_t i = 0; i < terms.size(); ++i) {
    SCOPED_TRACE(i);
    const uint64_t hash = PendingDatums::Hash(terms[i].kind, terms[i].key);
    PendingDatums::Entry* entry = held.Find(terms[i].kind, terms[i].key, hash);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->datum, 100 + i);
    EXPECT_EQ(entry, held.Find(terms[i].kind, terms[i].key));
  }

  // A change and a drop reach only their own term.
  held.Set(*held.Find(kKindWord, TermKey{"abcdefgh", 7}), 5);
  held.Drop(kKindWord, TermKey{"abcdefghi", 7});
  std::vector<std::pair<std::string, uint32_t>> settled;
  EXPECT_TRUE(held.Settle([&](int kind, KeyView key, uint32_t datum) {
    EXPECT_EQ(kind, kKindWord);
    EXPECT_EQ(key.field_id, 7);
    settled.emplace_back(std::string(key.value), datum);
    return true;
  }));
  EXPECT_EQ(settled,
            (std::vector<std::pair<std::string, uint32_t>>{{"abcdefgh", 5}}));
  const TermKey changed{"abcdefgh", 7};
  const TermKey dropped{"abcdefghi", 7};
  for (size_t i = 0; i < terms.size(); ++i) {
    SCOPED_TRACE(i);
    PendingDatums::Entry* entry = held.Find(terms[i].kind, terms[i].key);
    if (terms[i].key == dropped) {
      EXPECT_EQ(entry, nullptr);
      continue;
    }
    ASSERT_NE(entry, nullptr);
    const uint32_t datum =
        terms[i].key == changed ? 5u : static_cast<uint32_t>(100 + i);
    EXPECT_EQ(entry->datum, datum);
  }
}

// The changed terms reach the pages in key order within each kind, kinds
// in order, whatever order they were held and changed in.
TEST(PendingDatumsTest, SettlesInKeyOrderWithinEachKind) {
  PendingDatums held;
  const std::vector<HeldTerm> terms = {
      {kKindRecordType, {"b", 0}},
      {kKindWord, {"abcdefghb", 2}},
      {kKindWord, {"b", 1}},
      {kKindWord, {"abcdefgha", 9}},
      {kKindWord, {"abcdefgh", 9}},
      {kKindWord, {"\xE9", 1}},
      {kKindRecordType, {"a", 0}},
      {kKindWord, {"abcdefghb", 1}},
      {kKindDate, {"\x01\x02\x03", 4}},
  };
  for (const HeldTerm& t : terms) held.Hold(t.kind, t.key, 1);
  for (const HeldTerm& t : terms) held.Set(*held.Find(t.kind, t.key), 2);
  std::vector<std::pair<int, TermKey>> order;
  held.Settle([&](int kind, KeyView key, uint32_t) {
    order.emplace_back(kind, TermKey{std::string(key.value), key.field_id});
    return true;
  });
  const std::vector<std::pair<int, TermKey>> expected = {
      {kKindWord, {"abcdefgh", 9}},
      {kKindWord, {"abcdefgha", 9}},
      {kKindWord, {"abcdefghb", 1}},
      {kKindWord, {"abcdefghb", 2}},
      {kKindWord, {"b", 1}},
      {kKindWord, {"\xE9", 1}},
      {kKindDate, {"\x01\x02\x03", 4}},
      {kKindRecordType, {"a", 0}},
      {kKindRecordType, {"b", 0}},
  };
  EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace lexora::engine

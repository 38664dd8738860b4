// Random inserts and deletes against a map, checking the index's structure
// and both walks as it goes.

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/term_index.h"
#include "engine/term_page.h"
#include "gtest/gtest.h"
#include "term_fixture.h"

namespace lexora::engine {
namespace {

// Orders the model by the engine's own comparison, so keys that the index holds equal are also one
// key in the map.
struct KeyLess {
  bool operator()(const TermKey& a, const TermKey& b) const {
    return CompareKeys(a, b) < 0;
  }
};
using Model = std::map<TermKey, uint32_t, KeyLess>;

struct Entry {
  TermKey key;
  uint32_t datum;
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os) {
  *os << '"' << e.key.value << "\"/" << e.key.field_id << "=" << e.datum;
}

// An entry as the structure holds it: in the chain of directory entries
// [run_start, run_end).
struct Placed {
  Entry entry;
  uint32_t run_start = 0;
  uint32_t run_end = 0;
};

// The parameter is the random seed and the number of cache slots. The index under test comes from
// the base fixture, and model_ holds what it should contain for each kind.
class TermRandomTest
    : public TermIndexTest,
      public ::testing::WithParamInterface<std::pair<uint32_t, size_t>> {
 protected:
  // The model's entries in key order.
  std::vector<Entry> ModelEntries(int kind) const {
    std::vector<Entry> entries;
    for (const auto& [key, datum] : model_[kind])
      entries.push_back({key, datum});
    return entries;
  }
  uint16_t Code(int kind, const TermKey& key) const {
    return TermCode(index_.codes, kind, key.value);
  }

  // Reads the pages directly: every run of directory entries names one
  // chain of the right local depth, whose keys have codes of that run and
  // rise along it, with each value in one page, and the chains are linked
  // in directory order. The entries in that order.
  std::vector<Placed> Structure(int kind) {
    std::vector<Placed> entries;
    const TermDirectory& directory = index_.directories[kind];
    std::map<std::string, uint16_t> page_of_value;
    // Last page of the chain before, with 0 for none yet. It must link to the first page of the
    // next chain.
    uint16_t previous_last = 0;
    for (size_t b = 0; b < directory.pages.size();) {
      uint16_t first = directory.pages[b];
      size_t run = 1;
      // Neighbouring directory entries with the same page number belong to one chain, which is
      // then read once.
      while (b + run < directory.pages.size() &&
             directory.pages[b + run] == first) {
        ++run;
      }
      if (previous_last != 0) {
        int slot = GetPage(app_, index_, previous_last);
        EXPECT_GE(slot, 0);
        // EXPECT and a return, since ASSERT cannot be used in a function that returns a value. The
        // caller gets the entries read so far.
        if (slot < 0) return entries;
        EXPECT_EQ(NextBucketLink(SlotBytes(index_, slot)), first);
      }
      // Kept across the overflow pages of one chain, so the order is also checked from the last
      // key of a page to the first of the next. It starts afresh with each run.
      TermKey last;
      bool have_last = false;
      for (uint16_t page = first; page != 0;) {
        int slot = GetPage(app_, index_, page);
        EXPECT_GE(slot, 0);
        if (slot < 0) return entries;
        ConstPageBytes p = SlotBytes(index_, slot);
        if (page == first) {
          int depth = LocalDepth(p);
          // A page that uses fewer bits than the directory is named by 2^(difference) entries.
          // With directory depth 3 and local depth 1 that is 4, and the run must start at a
          // multiple of 4, or its entries would not share their leading bit.
          EXPECT_EQ(run, size_t{1} << (directory.depth - depth)) << b;
          EXPECT_EQ(b % run, 0u);
        }
        for (size_t i = 0; i < EntryCount(p); ++i) {
          KeyView k = EntryKey(p, i);
          // An own copy of the text, because last is still compared after GetPage has been called
          // for another page.
          TermKey key{std::string(k.value), k.field_id};
          uint32_t bucket = BucketOf(Code(kind, key), directory.depth);
          EXPECT_TRUE(bucket >= b && bucket < b + run) << key.value;
          if (have_last) {
            EXPECT_LT(CompareKeys(last, key), 0) << key.value;
          }
          // emplace keeps the page first seen for a value. The same value with another field id
          // must turn up in that same page.
          auto [at, fresh] = page_of_value.emplace(key.value, page);
          EXPECT_TRUE(fresh || at->second == page)
              << "value split over pages: " << key.value;
          last = key;
          have_last = true;
          entries.push_back({{key, EntryDatum(p, i)},
                             static_cast<uint32_t>(b),
                             static_cast<uint32_t>(b + run)});
        }
        uint16_t overflow = OverflowLink(p);
        if (overflow == 0) {
          // Only the last page of a chain carries the link to the next bucket. Pages with an
          // overflow link must have 0 there.
          previous_last = page;
        } else {
          ++chained_pages_;
          EXPECT_EQ(NextBucketLink(p), 0);
        }
        page = overflow;
      }
      b += run;
    }
    // The last chain in the directory ends the walk, so nothing may follow it.
    int slot = GetPage(app_, index_, previous_last);
    if (slot >= 0) {
      EXPECT_EQ(NextBucketLink(SlotBytes(index_, slot)), 0);
    }
    return entries;
  }

  // Compares three views of one kind: the pages read directly, the model, and the walks in both
  // directions. The walks must give exactly the order in which the pages hold the entries.
  void CheckAll(int kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    std::vector<Entry> walk_order;
    for (const Placed& p : Structure(kind)) walk_order.push_back(p.entry);
    // Walk order is not key order: "_" has a higher character code than "z" but a lower byte, so
    // "_x" is walked after "zq" yet compares below it. A sorted copy is needed to match the map.
    std::vector<Entry> sorted = walk_order;
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
      return CompareKeys(a.key, b.key) < 0;
    });
    ASSERT_EQ(sorted, ModelEntries(kind));
    std::vector<Entry> forward;
    TermKey key;
    uint32_t datum;
    int r = FirstTerm(app_, index_, kind, &key, &datum);
    // Each NextTerm continues from the position the call before left in the index, so no other
    // lookup of this kind may come between.
    for (; r == kTermOk; r = NextTerm(app_, index_, kind, &key, &datum)) {
      forward.push_back({key, datum});
    }
    EXPECT_EQ(r, kTermEnd);
    EXPECT_EQ(forward, walk_order);
    std::vector<Entry> backward;
    r = LastTerm(app_, index_, kind, &key, &datum);
    for (; r == kTermOk; r = PreviousTerm(app_, index_, kind, &key, &datum)) {
      backward.push_back({key, datum});
    }
    // Stepping back from the first entry gives kTermAtFirst, but LastTerm on an empty index
    // already gives kTermEnd.
    EXPECT_EQ(r, walk_order.empty() ? kTermEnd : kTermAtFirst);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, walk_order);
  }

  // FindTerm in both comparisons against the first entry at or after the
  // key in walk order: in a later chain, or in the key's own chain and not
  // below it.
  void CheckFind(int kind, const std::vector<Placed>& placed,
                 const TermKey& probe, TermCompare compare) {
    bool values = compare == TermCompare::kValueOnly;
    uint32_t bucket =
        BucketOf(Code(kind, probe), index_.directories[kind].depth);
    // Entries of a later run count whatever their key, those of an earlier run never do, and
    // within the probe's own run the comparison decides. This works as a plain first match because
    // placed is in walk order.
    auto at = std::find_if(placed.begin(), placed.end(), [&](const Placed& p) {
      if (p.run_start > bucket) return true;
      if (p.run_end <= bucket) return false;
      const TermKey& k = p.entry.key;
      return (values ? CompareValues(k, probe) : CompareKeys(k, probe)) >= 0;
    });
    // A copy, as FindTerm writes the entry it found into key. On kTermNotFound that is the next
    // entry, which the checks below compare too.
    TermKey key = probe;
    uint32_t datum = 0;
    int r = FindTerm(app_, index_, kind, &key, &datum, compare);
    if (at == placed.end()) {
      EXPECT_EQ(r, kTermEnd) << probe.value;
      return;
    }
    const Entry& e = at->entry;
    bool equal = values ? CompareValues(e.key, probe) == 0
                        : CompareKeys(e.key, probe) == 0;
    EXPECT_EQ(r, equal ? kTermOk : kTermNotFound) << probe.value;
    EXPECT_EQ(key, e.key) << probe.value;
    EXPECT_EQ(datum, e.datum);
  }

  std::array<Model, kMaxIndexes> model_;
  // Adds up the pages with an overflow link over all calls of Structure, until a test resets it.
  int chained_pages_ = 0;
};

// Words that share their first three characters (one bucket at any depth),
// mixed with spread-out ones, "_" among them to sort after the letters.
std::string RandomWord(std::mt19937& rng) {
  static const char* const kPrefixes[] = {"abc", "abc", "abc", "abd", "zq",
                                          "_x",  "m",   "",    "9"};
  static const char kLetters[] = "abcmz0_";
  std::string word = kPrefixes[rng() % std::size(kPrefixes)];
  // At least one letter when the prefix is empty, so no empty word comes out.
  int extra = static_cast<int>(rng() % 6) + (word.empty() ? 1 : 0);
  for (int i = 0; i < extra; ++i)
    word += kLetters[rng() % (sizeof kLetters - 1)];
  return word;
}

// Only the first byte and the upper seven bits of the second enter the code. A second byte below 8
// leaves four codes per first byte, and a first byte of 0x80 in over a quarter of the keys crowds
// those buckets.
std::string RandomValueKey(std::mt19937& rng) {
  std::string v(3, '\0');
  v[0] = static_cast<char>(rng() % 4 == 0 ? 0x80 : rng() % 256);
  v[1] = static_cast<char>(rng() % 8);
  v[2] = static_cast<char>(rng() % 256);
  return v;
}

TEST_P(TermRandomTest, MatchesAMapThroughInsertsAndDeletes) {
  // The seed, and the cache size: with the fewest slots every split has to
  // keep its full page while the new one is placed.
  std::mt19937 rng(GetParam().first);
  ASSERT_TRUE(Create(8, kMinPageSize));
  ASSERT_TRUE(SetCacheSize(app_, index_, GetParam().second));
  const int kKinds[] = {kKindWord, kKindNumber};
  for (int step = 1; step <= 2500; ++step) {
    // The clock is set from the same generator, so a seed repeats the whole run.
    platform_.settable_clock.set_tick_count(rng());
    int kind = kKinds[rng() % 2];
    Model& model = model_[kind];
    // Braces evaluate from left to right, so the text is drawn before the field id and the
    // sequence is the same with every compiler.
    TermKey key{kind == kKindWord ? RandomWord(rng) : RandomValueKey(rng),
                static_cast<uint16_t>(rng() % 4)};
    uint32_t roll = rng() % 10;
    // Rolls 0 to 5 insert, 6 and 7 delete, 8 changes a datum and 9 searches. While the model is
    // empty, 6 to 8 search as well.
    if (roll < 6) {
      uint32_t datum = rng();
      int r = InsertTerm(app_, index_, kind, key, datum);
      if (model.count(key) != 0) {
        // The model keeps its old datum here, so a later lookup would show if the refused insert
        // had overwritten it.
        ASSERT_EQ(r, kTermDuplicate);
      } else {
        ASSERT_EQ(r, kTermOk) << key.value;
        model[key] = datum;
        TermKey current;
        // A successful insert leaves the index positioned on the new entry. The datum is
        // overwritten by this call, after the model has stored it.
        ASSERT_EQ(CurrentTerm(app_, index_, kind, &current, &datum), kTermOk);
        ASSERT_EQ(current, key);
      }
    } else if (roll < 9 && !model.empty()) {
      auto it = model.begin();
      std::advance(it, rng() % model.size());
      uint32_t datum = 0;
      // SetDatum and DeleteTerm take no key: they act on the entry this lookup made current, so it
      // has to come first.
      ASSERT_EQ(LookupTerm(app_, index_, kind, it->first, &datum), kTermOk);
      ASSERT_EQ(datum, it->second);
      if (roll == 8) {
        ASSERT_EQ(SetDatum(app_, index_, kind, step), kTermOk);
        it->second = step;
      } else {
        ASSERT_EQ(DeleteTerm(app_, index_, kind), kTermOk);
        model.erase(it);
      }
    } else {
      std::vector<Placed> placed = Structure(kind);
      CheckFind(kind, placed, key, TermCompare::kWholeKey);
      CheckFind(kind, placed, key, TermCompare::kValueOnly);
    }
    if (step % 500 == 0) {
      for (int k : kKinds) CheckAll(k);
      // An ASSERT that fails in CheckAll leaves only CheckAll, so the test has to stop itself.
      if (HasFatalFailure()) return;
    }
    if (step % 1200 == 0) {
      ASSERT_TRUE(Reopen());
      ASSERT_TRUE(SetCacheSize(app_, index_, GetParam().second));
    }
  }
  // Words starting with "abc" share all 15 bits of their code, so splitting cannot part them and
  // the directory grows to its limit.
  EXPECT_EQ(index_.directories[kKindWord].depth, kMaxDirectoryDepth);
  ASSERT_TRUE(Reopen());
  chained_pages_ = 0;
  for (int k : kKinds) CheckAll(k);
  // Without at least one chained page the overflow checks in Structure would have passed with
  // nothing to check.
  EXPECT_GT(chained_pages_, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, TermRandomTest,
    ::testing::Values(std::pair<uint32_t, size_t>{1, kNormalCacheSlots},
                      std::pair<uint32_t, size_t>{2, kNormalCacheSlots},
                      std::pair<uint32_t, size_t>{3, kMinCacheSlots}));

}  // namespace
}  // namespace lexora::engine

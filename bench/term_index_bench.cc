// Inserting and looking up a vocabulary in the term index, on real files,
// with the normal cache: the numbers that later cache work is measured by.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "benchmark/benchmark.h"
#include "engine/term_index.h"
#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"

namespace lexora::engine {
namespace {

// Words of one to four syllables, each tagged with one of a few fields, in
// a fixed pseudo-random order; all distinct.
std::vector<TermKey> Vocabulary(size_t count) {
  static const char* const kSyllables[] = {
      "an", "be",  "ca", "de",  "el", "fo", "ga",   "hi",   "in",  "jo",
      "ka", "li",  "mo", "ne",  "or", "pa", "qu",   "ri",   "sa",  "te",
      "un", "ve",  "wa", "xe",  "yo", "za", "st",   "tr",   "ch",  "sh",
      "th", "ing", "er", "ous", "al", "ly", "ment", "tion", "pre", "con"};
  // The seed is fixed, so all benchmarks given the same count work on the same keys in the same
  // order.
  std::mt19937 rng(20261222);
  // Remembers each pair of word and field already used. A word may appear again under another
  // field, since that makes a different key.
  std::set<std::pair<std::string, uint16_t>> seen;
  std::vector<TermKey> keys;
  keys.reserve(count);
  while (keys.size() < count) {
    std::string word;
    int syllables = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < syllables; ++i) {
      word += kSyllables[rng() % std::size(kSyllables)];
    }
    // About one word in eight gets a number from 0 to 99 at its end, as in "cabe42".
    if (rng() % 8 == 0) word += std::to_string(rng() % 100);
    uint16_t field = static_cast<uint16_t>(1 + rng() % 6);
    // emplace reports whether the pair was new. A second ("cabe", 3) is dropped and the loop draws
    // again, while ("cabe", 4) is kept. The loop therefore ends with exactly count keys, though it
    // may take more draws.
    if (seen.emplace(word, field).second) keys.push_back({word, field});
  }
  return keys;
}

class IndexOnDisk {
 public:
  IndexOnDisk() {
    char name[] = "/tmp/lexora-bench-XXXXXX";
    if (::mkdtemp(name) != nullptr) dir_ = name;
    app_.platform = platform_.platform();
  }
  // Closes the index before removing its directory, and removes nothing if dir_ is empty because
  // no directory was made.
  ~IndexOnDisk() {
    CloseTermIndex(app_, index_);
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  bool Create() {
    return CreateTermIndex(app_, index_, dir_ + "/b.trm", dir_ + "/b.dir", 8,
                           4096, false);
  }
  shell::AppState& app() { return app_; }
  TermIndex& index() { return index_; }

 private:
  platform::HeadlessPlatform platform_{
      platform::HeadlessPlatform::ClockKind::kSystem};
  shell::AppState app_;
  std::string dir_;
  TermIndex index_;
};

void BM_InsertVocabulary(benchmark::State& state) {
  // The keys are made once, outside the loop, so drawing them is never timed.
  std::vector<TermKey> keys = Vocabulary(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    // Each pass needs an empty index, and creating it is not part of the cost measured.
    state.PauseTiming();
    IndexOnDisk disk;
    if (!disk.Create()) {
      state.SkipWithError("cannot create the index");
      return;
    }
    state.ResumeTiming();
    uint32_t datum = 0;
    for (const TermKey& key : keys) {
      // The datum goes up before each call, so the keys carry 1, 2, 3 and so on in the order of
      // insertion.
      if (InsertTerm(disk.app(), disk.index(), kKindWord, key, ++datum) !=
          kTermOk) {
        state.SkipWithError("insert failed");
        return;
      }
    }
    // Flushed while the clock runs, so that writing out what the inserts left in memory counts as
    // part of their cost.
    FlushTermIndex(disk.app(), disk.index());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InsertVocabulary)
    ->Arg(50000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);

void BM_LookupVocabulary(benchmark::State& state) {
  std::vector<TermKey> keys = Vocabulary(static_cast<size_t>(state.range(0)));
  IndexOnDisk disk;
  if (!disk.Create()) {
    state.SkipWithError("cannot create the index");
    return;
  }
  uint32_t datum = 0;
  for (const TermKey& key : keys) {
    InsertTerm(disk.app(), disk.index(), kKindWord, key, ++datum);
  }
  // Flushed before the loop, so that the lookups are not charged for the inserts' writes.
  FlushTermIndex(disk.app(), disk.index());
  // Keys are picked at random, with repeats, so the lookups do not follow the order of insertion.
  std::mt19937 rng(7);
  size_t found = 0;
  for (auto _ : state) {
    const TermKey& key = keys[rng() % keys.size()];
    // The comparison counts as 1 or 0, which makes found the number of successful lookups.
    found +=
        LookupTerm(disk.app(), disk.index(), kKindWord, key, &datum) == kTermOk;
  }
  // Each key looked up was given to InsertTerm above, whose result is not tested there. A failed
  // insert comes to light here as a lookup that missed.
  if (found != static_cast<size_t>(state.iterations())) {
    state.SkipWithError("a key was not found");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupVocabulary)->Arg(300000);

void BM_WalkVocabulary(benchmark::State& state) {
  std::vector<TermKey> keys = Vocabulary(static_cast<size_t>(state.range(0)));
  IndexOnDisk disk;
  if (!disk.Create()) {
    state.SkipWithError("cannot create the index");
    return;
  }
  uint32_t datum = 0;
  for (const TermKey& key : keys) {
    InsertTerm(disk.app(), disk.index(), kKindWord, key, ++datum);
  }
  FlushTermIndex(disk.app(), disk.index());
  for (auto _ : state) {
    TermKey key;
    int64_t count = 0;
    // One call starts the walk and the other carries it on, until a result other than kTermOk ends
    // it. Both work on the same key and datum, so the loop body must leave them alone.
    for (int r = FirstTerm(disk.app(), disk.index(), kKindWord, &key, &datum);
         r == kTermOk;
         r = NextTerm(disk.app(), disk.index(), kKindWord, &key, &datum)) {
      ++count;
    }
    benchmark::DoNotOptimize(count);
  }
  // Counts one item for each key asked for, so 300,000 for each full walk.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WalkVocabulary)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexora::engine

// A term index and occurrence file that this program holds alone (the
// datums held for their terms, the lists open in memory) against the same
// pair written the full way: every read sees what the full pair holds, and
// once flushed both pairs of files are the same bytes.

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/indexed_term.h"
#include "engine/key_set.h"
#include "engine/occurrence_file.h"
#include "engine/stopwords.h"
#include "engine/term_index.h"
#include "engine/term_page_cache.h"
#include "gtest/gtest.h"
#include "occurrence_test_app.h"
#include "platform/files.h"
#include "platform/kept_file.h"
#include "platform/temp_dir.h"

namespace lexora::engine {
namespace {

struct IndexFiles {
  TermIndex index;
  OccurrenceFile occ;
};

class KeptIndexTest : public ::testing::Test {
 protected:
  KeptIndexTest() {
    for (const char* name : {"full", "kept"}) {
      IndexFiles& f = name[0] == 'f' ? full_ : kept_;
      const std::string base = dir_.File(name);
      EXPECT_TRUE(CreateTermIndex(t_.app, f.index, base + ".trm", base + ".dir",
                                  8, /*page_size=*/512,
                                  /*shared=*/false));
      EXPECT_TRUE(CreateOccurrenceFile(t_.app, f.occ, base + ".occ",
                                       /*version_number=*/9411,
                                       /*changeable=*/true));
    }
    // As KeepIndexFiles does for a database this program holds alone.
    kept_.occ.file = platform::KeepFile(std::move(kept_.occ.file), true);
    kept_.occ.keep_tails = true;
    kept_.index.trm = platform::KeepFile(std::move(kept_.index.trm), true);
    kept_.index.kept = true;
  }
  ~KeptIndexTest() override {
    for (IndexFiles* f : {&full_, &kept_}) {
      CloseTermIndex(t_.app, f->index);
      CloseOccurrenceFile(t_.app, f->occ, false);
    }
  }

  void Add(const TermKey& key, uint32_t record) {
    ASSERT_TRUE(
        AddTermRecord(t_.app, full_.index, full_.occ, kKindWord, key, record));
    ASSERT_TRUE(
        AddTermRecord(t_.app, kept_.index, kept_.occ, kKindWord, key, record));
    model_[key.value].insert(record);
  }
  void Remove(const TermKey& key, uint32_t record) {
    ASSERT_TRUE(RemoveTermRecord(t_.app, full_.index, full_.occ, kKindWord, key,
                                 record));
    ASSERT_TRUE(RemoveTermRecord(t_.app, kept_.index, kept_.occ, kKindWord, key,
                                 record));
    model_[key.value].erase(record);
    if (model_[key.value].empty()) model_.erase(key.value);
  }

  // A walk of the kept index, every term with its records, against the
  // model: the walk reads the datums from the pages.
  void ExpectWalkAgrees() {
    std::map<std::string, std::set<uint32_t>> walked;
    TermKey key;
    uint32_t datum = 0;
    for (int r = FirstTerm(t_.app, kept_.index, kKindWord, &key, &datum);
         r == kTermOk;
         r = NextTerm(t_.app, kept_.index, kKindWord, &key, &datum)) {
      std::vector<uint32_t> records;
      ASSERT_TRUE(ReadOccurrences(t_.app, kept_.occ, datum, &records));
      walked[key.value].insert(records.begin(), records.end());
    }
    EXPECT_EQ(walked, model_);
  }

  std::string Bytes(const std::string& name) {
    std::string contents;
    EXPECT_TRUE(
        platform::ReadWholeFile(t_.headless.files, dir_.File(name), &contents));
    return contents;
  }

  // Both ways flushed, their files byte for byte the same.
  void ExpectSameFiles() {
    for (IndexFiles* f : {&full_, &kept_}) {
      ASSERT_TRUE(FlushTermIndex(t_.app, f->index));
      ASSERT_TRUE(FlushOccurrenceFile(t_.app, f->occ));
    }
    for (const char* name : {".trm", ".dir", ".occ"}) {
      EXPECT_EQ(Bytes(std::string("full") + name),
                Bytes(std::string("kept") + name))
          << name;
    }
  }

  platform::TempDir dir_;
  testing::EngineTestApp t_;
  IndexFiles full_;
  IndexFiles kept_;
  std::map<std::string, std::set<uint32_t>> model_;
};

// A build: records in ascending order, each with a few words of a
// vocabulary whose frequent words grow long lists through several blocks,
// and whose many rare ones split pages. The index is read half way, as a
// search in the middle of a run of stores would.
TEST_F(KeptIndexTest, ABuildReadsAndWritesWhatTheFullWayDoes) {
  std::mt19937 random(20270103);
  for (uint32_t record = 0; record < 1500; ++record) {
    for (int w = 0; w < 6; ++w) {
      const uint32_t rank = random() % 400;
      // Low ranks are frequent: about one word in three is one of ten.
      const uint32_t word = w % 3 == 0 ? rank % 10 : rank;
      Add(TermKey{"w" + std::to_string(word), 7}, record);
      if (HasFatalFailure()) return;
    }
    if (record == 700) ExpectWalkAgrees();
  }
  ExpectWalkAgrees();
  ExpectSameFiles();
}

// Records added out of order, added twice and removed, terms leaving the
// index and coming back: the changes that do not append at a list's end.
TEST_F(KeptIndexTest, EditsReadAndWriteWhatTheFullWayDoes) {
  std::mt19937 random(7);
  for (int step = 0; step < 6000; ++step) {
    const TermKey key{"t" + std::to_string(random() % 60), 3};
    const uint32_t record = random() % 200;
    auto held = model_.find(key.value);
    if (random() % 4 == 0 && held != model_.end()) {
      auto at = held->second.begin();
      std::advance(at, random() % held->second.size());
      Remove(key, *at);
    } else {
      Add(key, record);
    }
    if (HasFatalFailure()) return;
    if (step % 1000 == 999) ExpectWalkAgrees();
  }
  ExpectSameFiles();
}

// Settling writes the held datums in key order, each looked for from the
// one before it in its page: terms whose bytes order them otherwise than
// their buckets do ("_" and digits against letters, in the first and in
// later characters), in many buckets and pages, each in several records
// so that its datum changes, and settled half way by a read and at the
// end.
TEST_F(KeptIndexTest, SettlingFindsEveryTermWhereItsBucketPutsIt) {
  const std::vector<std::string> stems = {"_", "a_", "a0",  "aa", "a",  "_a",
                                          "0", "0_", "z_z", "za", "b_", "b9"};
  std::vector<TermKey> terms;
  for (const std::string& stem : stems) {
    for (int i = 0; i < 40; ++i) {
      terms.push_back(TermKey{stem + std::to_string(i * 37 % 100), 5});
      terms.push_back(TermKey{stem + "_" + std::to_string(i), 6});
    }
  }
  std::mt19937 random(3);
  for (uint32_t record = 0; record < 300; ++record) {
    for (int w = 0; w < 8; ++w) {
      Add(terms[random() % terms.size()], record);
      if (HasFatalFailure()) return;
    }
    if (record == 150) ExpectWalkAgrees();
  }
  ExpectWalkAgrees();
  ExpectSameFiles();
}

// Records of many terms each, indexed through their key sets as a store
// does, the kept index looking its terms up a run at a time: the same
// files as the terms added one by one the full way, in the set's order.
// The vocabulary spreads over far more pages than a cache of the normal
// size holds, which a kept index's cache grows to hold.
TEST_F(KeptIndexTest,
       RecordsIndexedThroughTheirKeySetsWriteWhatTheFullWayDoes) {
  std::mt19937 random(11);
  for (uint32_t record = 0; record < 400; ++record) {
    KeySet terms(127);
    // 37 keys: two runs of lookups and a part of one, of two kinds and
    // two fields, some of them long.
    for (int w = 0; w < 37; ++w) {
      const uint32_t word = w % 4 == 0 ? random() % 20 : random() % 6000;
      std::string value = "t" + std::to_string(word);
      if (w % 5 == 0) value += "-as-long-as-two-blocks";
      const int kind = w % 9 == 0 ? kKindRecordType : kKindWord;
      const uint16_t field = kind == kKindRecordType ? 0 : 3 + w % 2;
      ASSERT_TRUE(terms.Add(t_.app, KeySetEntry(TermKey{value, field}, kind)));
    }
    std::string_view entry;
    terms.StartIteration();
    while (terms.Next(&entry, nullptr)) {
      TermKey key;
      int kind = 0;
      ASSERT_TRUE(SplitKeySetEntry(entry, &key, &kind));
      ASSERT_TRUE(
          AddTermRecord(t_.app, full_.index, full_.occ, kind, key, record));
      if (kind == kKindWord) model_[key.value].insert(record);
    }
    ASSERT_TRUE(
        AddRecordToTerms(t_.app, kept_.index, kept_.occ, terms, record));
    if (record == 200) ExpectWalkAgrees();
  }
  EXPECT_GT(kept_.index.cache.slots.size(), kMaxCacheSlots);
  ExpectWalkAgrees();
  ExpectSameFiles();
  // Back to the normal size, the pages are read again from the file.
  ASSERT_TRUE(SetCacheSize(t_.app, kept_.index, kNormalCacheSlots));
  ExpectWalkAgrees();
}

}  // namespace
}  // namespace lexora::engine

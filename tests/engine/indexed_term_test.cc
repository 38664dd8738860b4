/*
 * Adds and removes record numbers under terms and reads them back, with the term index and the
 * occurrence file open together. A term appears with its first record and vanishes with its last.
 * One test walks through this by hand; the other compares thousands of random steps with an
 * in-memory model, before and after reopening.
 */
#include "engine/indexed_term.h"

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/occurrence_file.h"
#include "term_fixture.h"

namespace lexora::engine {
namespace {

// The index and the occurrence lists together, as indexing uses them.
class IndexedTermTest : public TermIndexTest {
 protected:
  IndexedTermTest() {
    // EXPECT is used because a failing ASSERT returns from the function with a value-less return,
    // which a constructor does not allow.
    EXPECT_TRUE(Create(8, 512));
    EXPECT_TRUE(CreateOccurrenceFile(app_, occ_, dir_.File("db.occ"),
                                     /*version_number=*/9411,
                                     /*changeable=*/true));
  }
  // This destructor runs before the base class's, so app_ is still alive for the close.
  ~IndexedTermTest() override { CloseOccurrenceFile(app_, occ_, false); }

  std::vector<uint32_t> Records(const std::string& word) {
    std::vector<uint32_t> records;
    EXPECT_TRUE(ReadTermRecords(app_, index_, occ_, kKindWord, TermKey{word, 7},
                                &records));
    return records;
  }

  OccurrenceFile occ_;
};

TEST_F(IndexedTermTest, TermsComeAndGoWithTheirRecords) {
  TermKey apple{"apple", 7};
  EXPECT_TRUE(Records("apple").empty());
  // 3 is added twice but listed once, and the list comes back in ascending order.
  for (uint32_t record : {5u, 3u, 9u, 3u}) {
    EXPECT_TRUE(AddTermRecord(app_, index_, occ_, kKindWord, apple, record));
  }
  EXPECT_EQ(Records("apple"), (std::vector<uint32_t>{3, 5, 9}));
  EXPECT_TRUE(RemoveTermRecord(app_, index_, occ_, kKindWord, apple, 5));
  EXPECT_TRUE(RemoveTermRecord(app_, index_, occ_, kKindWord, apple, 3));
  EXPECT_EQ(Records("apple"), (std::vector<uint32_t>{9}));
  EXPECT_TRUE(RemoveTermRecord(app_, index_, occ_, kKindWord, apple, 9));
  uint32_t datum = 0;
  EXPECT_EQ(LookupTerm(app_, index_, kKindWord, apple, &datum), kTermNotFound);
}

TEST_F(IndexedTermTest, ManyTermsAgreeWithAModel) {
  // The fixed seed repeats the same steps on each run.
  std::mt19937 random(20261222);
  std::map<std::string, std::set<uint32_t>> model;
  auto word = [&random] {
    static const char* kStems[] = {"cat",   "catalog", "catalogue", "dog",
                                   "dogma", "index",   "indexes",   "term"};
    return std::string(kStems[random() % 8]) + std::to_string(random() % 40);
  };
  for (int step = 0; step < 3000; ++step) {
    std::string w = word();
    uint32_t record = random() % 60;
    TermKey key{w, 7};
    // About two steps in three add; the others remove a pair if the model holds it. There count(w)
    // is tested first because model[w] alone would create an empty entry.
    if (random() % 3 != 0) {
      ASSERT_TRUE(AddTermRecord(app_, index_, occ_, kKindWord, key, record));
      model[w].insert(record);
    } else if (model.count(w) && model[w].count(record)) {
      ASSERT_TRUE(RemoveTermRecord(app_, index_, occ_, kKindWord, key, record));
      model[w].erase(record);
      if (model[w].empty()) model.erase(w);
    }
  }
  for (const auto& [w, records] : model) {
    EXPECT_EQ(Records(w), std::vector<uint32_t>(records.begin(), records.end()))
        << w;
  }
  // And after the files were closed and opened again.
  ASSERT_TRUE(FlushTermIndex(app_, index_));
  ASSERT_TRUE(Reopen());
  for (const auto& [w, records] : model) {
    EXPECT_EQ(Records(w), std::vector<uint32_t>(records.begin(), records.end()))
        << w;
  }
}

}  // namespace
}  // namespace lexora::engine

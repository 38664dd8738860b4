#include "engine/list_tails.h"

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/occurrence_file.h"
#include "engine/occurrences.h"
#include "gtest/gtest.h"
#include "occurrence_fixture.h"
#include "occurrence_test_app.h"
#include "platform/kept_file.h"
#include "platform/temp_dir.h"

namespace lexora::engine {
namespace {

using testing::FakeTerm;

// The same changes made to two occurrence files: one the full way, one
// kept in memory with its lists held open, as a database this program
// holds alone is. Both must end with the same bytes.
class ListTailsTest : public ::testing::Test {
 protected:
  static constexpr int kTerms = 6;

  void Create(int version) {
    ASSERT_TRUE(CreateOccurrenceFile(t.app, full, dir.File("full.occ"), version,
                                     /*changeable=*/true));
    ASSERT_TRUE(CreateOccurrenceFile(t.app, kept, dir.File("kept.occ"), version,
                                     /*changeable=*/true));
    kept.file = platform::KeepFile(std::move(kept.file));
    kept.keep_tails = true;
  }
  void Add(int term, uint32_t record) {
    ASSERT_TRUE(AddOccurrence(t.app, full, full_terms[term], record));
    ASSERT_TRUE(AddOccurrence(t.app, kept, kept_terms[term], record));
    model[term].insert(record);
  }
  void Remove(int term, uint32_t record) {
    bool in_full = RemoveOccurrence(t.app, full, full_terms[term], record);
    bool in_kept = RemoveOccurrence(t.app, kept, kept_terms[term], record);
    ASSERT_EQ(in_full, in_kept);
    model[term].erase(record);
  }
  std::string Bytes(const std::string& name) {
    std::string contents;
    EXPECT_TRUE(
        platform::ReadWholeFile(t.headless.files, dir.File(name), &contents));
    return contents;
  }
  void ExpectSame() {
    // The kept file's lists reach it when it is flushed.
    ASSERT_TRUE(FlushOccurrenceFile(t.app, kept));
    EXPECT_EQ(Bytes("full.occ"), Bytes("kept.occ"));
    for (int term = 0; term < kTerms; ++term) {
      EXPECT_EQ(full_terms[term].datum, kept_terms[term].datum) << term;
      std::vector<uint32_t> records;
      if (kept_terms[term].datum) {
        ASSERT_TRUE(
            ReadOccurrences(t.app, kept, *kept_terms[term].datum, &records));
      }
      EXPECT_EQ(records,
                std::vector<uint32_t>(model[term].begin(), model[term].end()))
          << term;
    }
  }

  platform::TempDir dir;
  testing::EngineTestApp t;
  OccurrenceFile full;
  OccurrenceFile kept;
  FakeTerm full_terms[kTerms];
  FakeTerm kept_terms[kTerms];
  std::set<uint32_t> model[kTerms];
};

// Runs that reach 255 and go on, steps of every width, a list that
// outgrows its block again and again: term t takes the records whose
// number shows its pattern, in ascending order, as a build adds them.
TEST_F(ListTailsTest, AppendingAtTheEndWritesWhatTheFullPathWrites) {
  for (int version : {9407, 9305}) {
    SCOPED_TRACE(version);
    for (auto& m : model) m.clear();
    for (int i = 0; i < kTerms; ++i) full_terms[i] = kept_terms[i] = {};
    Create(version);
    for (uint32_t record = 0; record < 6000; ++record) {
      if (record < 700) Add(0, record);                   // runs past 255
      if (record % 3 == 0) Add(1, record);                // one-byte steps
      if (record % 300 == 7) Add(2, record);              // two-byte steps
      if (record == 5 || record == 5900) Add(3, record);  // a whole record
      if ((record / 250) % 2 == 0) Add(4, record);        // runs with gaps
      if (record % 127 == 0 || record % 128 == 0) Add(5, record);
    }
    ExpectSame();
  }
}

// Adds mostly ascending, with records added below the end, added twice and
// removed between them, on lists that share the file's free blocks.
TEST_F(ListTailsTest, MixedChangesLeaveTheSameFiles) {
  Create(9407);
  std::mt19937 random(11);
  auto below = [&](uint32_t n) {
    return std::uniform_int_distribution<uint32_t>(0, n - 1)(random);
  };
  uint32_t next = 0;
  for (int step = 0; step < 8000; ++step) {
    const int term = static_cast<int>(below(kTerms));
    const uint32_t choice = below(10);
    if (choice < 6) {
      next += below(3);
      Add(term, next);
    } else if (choice < 8) {
      Add(term, below(next + 1));
    } else if (!model[term].empty()) {
      auto at = model[term].begin();
      std::advance(at, below(static_cast<uint32_t>(model[term].size())));
      Remove(term, *at);
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  ExpectSame();
}

}  // namespace
}  // namespace lexora::engine

/*
 * Checks the packed form of an ascending list of record numbers, in both directions. The first
 * record is written whole in four bytes, and later ones as steps from the record before: one byte,
 * two bytes with the top bit set, or a counted run of steps of 1. PackRecords picks the form by
 * the size of the step, and UnpackRecords has to rebuild the same list or refuse the bytes.
 */
#include "engine/packed_records.h"

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

using Bytes = std::vector<uint8_t>;
using Records = std::vector<uint32_t>;

// Each packing also checks PackedLength against the real size, so the two cannot drift apart
// unnoticed.
Bytes Pack(const Records& records) {
  Bytes out;
  PackRecords(records, &out);
  EXPECT_EQ(out.size(), PackedLength(records));
  return out;
}

TEST(PackedRecords, EncodesEachFormMostSignificantByteFirst) {
  // In the longest case, 5 is written whole and 01 03 adds 6, 7 and 8. The step to 20 is 0C, the
  // step of 280 to 300 is 8118, and the step of 15700 to 16000 is BD54. A lone step of 1 is still
  // a run, 01 01, because the byte 01 marks runs. Steps above 32767 return to the whole form.
  struct Case {
    Records records;
    Bytes packed;
  } cases[] = {
      {{}, {}},
      {{0}, {0x00, 0x00, 0x00, 0x00}},
      {{5, 6, 7, 8, 20, 300, 16000},
       {0x00, 0x00, 0x00, 0x05, 0x01, 0x03, 0x0C, 0x81, 0x18, 0xBD, 0x54}},
      {{0x123456}, {0x00, 0x12, 0x34, 0x56}},
      // The edges of the one-byte, two-byte and whole forms.
      {{10, 12, 139}, {0x00, 0x00, 0x00, 0x0A, 0x02, 0x7F}},
      {{10, 138}, {0x00, 0x00, 0x00, 0x0A, 0x80, 0x80}},
      {{0, 32767}, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF}},
      {{0, 32768}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00}},
      // A run is followed by a single step of 1 as a new run.
      {{1, 2, 3, 5, 6}, {0x00, 0x00, 0x00, 0x01, 0x01, 0x02, 0x02, 0x01, 0x01}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pack(c.records), c.packed);
    Records back;
    ASSERT_TRUE(UnpackRecords(c.packed, 100, &back));
    EXPECT_EQ(back, c.records);
  }
}

TEST(PackedRecords, RunsStopAt255Records) {
  Records records;
  for (uint32_t r = 100; r <= 100 + 256; ++r) records.push_back(r);
  // After 100 come 256 steps of 1. The count is a single byte, so 255 go into one run and the last
  // into a second.
  EXPECT_EQ(Pack(records),
            (Bytes{0x00, 0x00, 0x00, 0x64, 0x01, 0xFF, 0x01, 0x01}));
}

TEST(PackedRecords, RemovingFromARunMakesTheListLonger) {
  Bytes whole = Pack({5, 6, 7, 8});
  Bytes broken = Pack({5, 7, 8});
  EXPECT_EQ(whole, (Bytes{0x00, 0x00, 0x00, 0x05, 0x01, 0x03}));
  // Without 6, the list needs a step of 2 and then a run of one: seven bytes instead of six. Fewer
  // records do not guarantee that a list fits into its old space.
  EXPECT_EQ(broken, (Bytes{0x00, 0x00, 0x00, 0x05, 0x02, 0x01, 0x01}));
  EXPECT_GT(broken.size(), whole.size());
}

TEST(PackedRecords, RandomAscendingSetsRoundTrip) {
  // The fixed seed repeats the same sets in each run, so a trial number from a failure can be
  // looked into again.
  std::mt19937 random(20261222);
  for (int trial = 0; trial < 300; ++trial) {
    // Dense, sparse and mixed sets, so that every form appears.
    uint32_t spread = std::uniform_int_distribution<uint32_t>(
        1, trial % 3 == 0 ? 3 : (trial % 3 == 1 ? 500 : 100000))(random);
    size_t count = std::uniform_int_distribution<size_t>(0, 2000)(random);
    std::set<uint32_t> set;
    uint32_t next = std::uniform_int_distribution<uint32_t>(0, 1000)(random);
    // Sparse sets can climb past the largest record long before 2000 steps, hence the second
    // condition.
    for (size_t i = 0; i < count && next <= kMaxPackedRecord; ++i) {
      set.insert(next);
      next += std::uniform_int_distribution<uint32_t>(1, spread)(random);
    }
    Records records(set.begin(), set.end());
    Records back;
    ASSERT_TRUE(UnpackRecords(Pack(records), records.size(), &back));
    EXPECT_EQ(back, records) << "trial " << trial;
  }
}

TEST(PackedRecords, RefusesDamagedBytes) {
  struct Case {
    const char* what;
    Bytes packed;
    size_t max_count;
  } cases[] = {
      {"cut whole form", {0x00, 0x00, 0x05}, 10},
      {"step before any record", {0x05}, 10},
      {"run before any record", {0x01, 0x02}, 10},
      {"cut run", {0x00, 0x00, 0x00, 0x05, 0x01}, 10},
      {"run of 0", {0x00, 0x00, 0x00, 0x05, 0x01, 0x00}, 10},
      {"cut two-byte step", {0x00, 0x00, 0x00, 0x05, 0x81}, 10},
      {"step of 0", {0x00, 0x00, 0x00, 0x05, 0x80, 0x00}, 10},
      {"whole form going back",
       {0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x05},
       10},
      {"past the largest record", {0x00, 0xFF, 0xFF, 0xFF, 0x02}, 10},
      {"more records than allowed", {0x00, 0x00, 0x00, 0x05, 0x01, 0x03}, 3},
  };
  for (const Case& c : cases) {
    Records back;
    EXPECT_FALSE(UnpackRecords(c.packed, c.max_count, &back)) << c.what;
  }
  Records back;
  // The bytes of the last case hold four records, 5 to 8: a limit of 3 refuses them, while a limit
  // of exactly 4 is enough.
  EXPECT_TRUE(
      UnpackRecords(Bytes{0x00, 0x00, 0x00, 0x05, 0x01, 0x03}, 4, &back));
}

}  // namespace
}  // namespace lexora::engine

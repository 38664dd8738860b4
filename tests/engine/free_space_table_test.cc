/*
 * Checks that the search for free space returns the lowest table index whose entry is in use and
 * long enough, or -1 when there is none.
 */
#include "engine/free_space_table.h"

#include <utility>
#include <vector>

#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

TEST(FreeSpaceTableTest,
     FirstFitIsTheFirstEntryInTableOrderThatHoldsTheLength) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, FreeSpaceEntry>> entries;
    uint32_t length;
    int expected;
  };
  // Each entry is an index with its offset and length; offset 0 marks it empty, so the 100 bytes
  // at index 2 are passed over for the 12 at index 300. Order in the list does not count: 7 wins
  // over 40 though set later.
  const Case cases[] = {
      {"an empty table", {}, 10, -1},
      {"exactly the length", {{0, {64, 10}}}, 10, 0},
      {"too short", {{0, {64, 9}}}, 10, -1},
      {"the first of two that fit", {{40, {64, 50}}, {7, {200, 20}}}, 10, 7},
      {"a short one passed over", {{3, {64, 5}}, {21, {200, 20}}}, 10, 21},
      {"an empty entry's length is no space",
       {{2, {0, 100}}, {300, {90, 12}}},
       10,
       300},
      {"the last entry",
       {{kFreeSpaceEntries - 1, {64, 10}}},
       10,
       kFreeSpaceEntries - 1},
      {"the last of a run and the first of the next",
       {{15, {64, 10}}, {16, {200, 10}}},
       10,
       15},
  };
  for (const Case& c : cases) {
    FreeSpaceTable table;
    for (const auto& [index, entry] : c.entries) table.entries[index] = entry;
    EXPECT_EQ(FindFirstFit(table, c.length), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace lexora::engine

/*
 * Sorts 120 generated records by randomly chosen fields and checks each result against an order
 * worked out from plain numbers. The fixture writes every record twice, as field texts for the
 * sort and as a Values entry under the same index, and the comparers in Columns read only the
 * latter. Each trial starts from a fresh list and sorts it four times, so later rounds work on the
 * order the earlier ones left.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "search/sort_commands.h"
#include "search/sort_fixture.h"
#include "search/sort_key.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

// Each generated record's values as numbers (and text) of their own, so
// that the expected order owes nothing to the texts the sort compares.
struct Values {
  // The date is held as yyyymmdd, the time as seconds since midnight, and number and currency as
  // hundredths.
  int64_t date = 0, time = 0, number = 0, currency = 0, integer = 0;
  std::string title;
};

struct Column {
  const char* field;
  std::function<int(const Values&, const Values&)> compare;
};

template <typename T>
int Three(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The sign is printed apart from the digits because dividing would lose it for small values: -50 /
// 100 is 0, yet the text must be "-0.50", or "-$0.50" with a symbol.
std::string Hundredths(int64_t value, const char* symbol) {
  char text[40];
  std::snprintf(text, sizeof text, "%s%s%lld.%02lld", value < 0 ? "-" : "",
                symbol,
                static_cast<long long>((value < 0 ? -value : value) / 100),
                static_cast<long long>((value < 0 ? -value : value) % 100));
  return text;
}

class SortRandomTest : public SortFixture {
 protected:
  static constexpr int kRecords = 120;

  void SetUp() override {
    SortFixture::SetUp();
    // A fixed seed keeps the records the same from run to run, so a failing trial can be repeated.
    std::mt19937 random(20270103);
    auto in = [&](int64_t low, int64_t high) {
      return std::uniform_int_distribution<int64_t>(low, high)(random);
    };
    const char* kLetters[] = {"a", "B", "c", "A", "b", " "};
    for (int i = 0; i < kRecords; ++i) {
      Values v;
      // Stopping at day 28 makes every combination a real date, and 5 March 1990 becomes 19900305.
      int64_t year = in(1890, 2030), month = in(1, 12), day = in(1, 28);
      v.date = year * 10000 + month * 100 + day;
      int64_t hour = in(0, 23), minute = in(0, 3) * 15, second = in(0, 1) * 30;
      v.time = hour * 3600 + minute * 60 + second;
      // Wide numbers, but currency and integers with ties aplenty.
      v.number = in(-8350099, 8350099);
      v.currency = in(-300, 300);
      // Eleven possible values over 120 records force ties, which the check for stability needs.
      v.integer = in(-5, 5);
      for (int64_t n = in(1, 3); n > 0; --n) v.title += kLetters[in(0, 5)];
      char date[16], time[16];
      std::snprintf(date, sizeof date, "%lld/%lld/%lld",
                    static_cast<long long>(month), static_cast<long long>(day),
                    static_cast<long long>(year));
      std::snprintf(
          time, sizeof time, "%lld:%02lld:%02lld", static_cast<long long>(hour),
          static_cast<long long>(minute), static_cast<long long>(second));
      Add({{"Born", date},
           {"At", time},
           {"Weight", Hundredths(v.number, "")},
           {"Price", Hundredths(v.currency, "$")},
           {"Pages", std::to_string(v.integer)},
           {"Title", v.title}});
      // The entry's index must equal the record number, because the test looks values up with the
      // numbers found in the list.
      values_.push_back(v);
    }
  }

  std::vector<Column> Columns() const {
    return {
        {"Born", [](auto& a, auto& b) { return Three(a.date, b.date); }},
        {"At", [](auto& a, auto& b) { return Three(a.time, b.time); }},
        {"Weight", [](auto& a, auto& b) { return Three(a.number, b.number); }},
        {"Price",
         [](auto& a, auto& b) { return Three(a.currency, b.currency); }},
        {"Pages", [](auto& a, auto& b) { return Three(a.integer, b.integer); }},
        // Case-blind, and a space before the letters.
        {"Title",
         [](auto& a, auto& b) {
           // Comparing plain bytes is enough here because the titles hold only a, b, c and spaces
           // once lowered, and a space has a lower code than a letter.
           return Three(shell::ToLower(a.title), shell::ToLower(b.title));
         }},
    };
  }

  std::vector<Values> values_;
};

TEST_F(SortRandomTest, EveryKindSortsByValueAndResortsStably) {
  std::mt19937 random(7);
  const std::vector<Column> columns = Columns();
  for (int trial = 0; trial < 12; ++trial) {
    SetSourceView(trial % 2 == 0);
    std::vector<uint32_t> all(kRecords);
    for (int i = 0; i < kRecords; ++i) all[i] = static_cast<uint32_t>(i);
    SetList(all);
    for (int round = 0; round < 4; ++round) {
      const Column& column = columns[random() % columns.size()];
      const bool descending = random() % 3 == 0;
      app_.settings.sort_flags = descending ? kSortDescending : 0;
      // Descending order flips the comparison instead of reversing the result, so equal values
      // still keep their earlier order.
      auto before = [&](uint32_t a, uint32_t b) {
        int order = column.compare(values_[a], values_[b]);
        return descending ? order > 0 : order < 0;
      };
      std::vector<uint32_t> expected = list();
      // This must be read before the sort, which sets the mark itself. It decides whether the
      // result has to be stable.
      const bool resort = db_.hit_list.sorted();
      SortDatabaseHitList(app_, db_, column.field);
      const std::string where = std::string(column.field) + " trial " +
                                std::to_string(trial) + " round " +
                                std::to_string(round);
      if (resort) {
        std::stable_sort(expected.begin(), expected.end(), before);
        ASSERT_EQ(list(), expected) << where;
      } else {
        // A Shell sort need not keep the order of equal keys.
        ASSERT_TRUE(std::is_sorted(list().begin(), list().end(), before))
            << where;
        // Being in order doesn't prove that the list is complete. Sorting a copy back to record
        // numbers shows that no record was lost or doubled.
        std::vector<uint32_t> sorted = list();
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, all) << where;
      }
      ASSERT_TRUE(db_.hit_list.sorted());
    }
  }
}

}  // namespace
}  // namespace lexora::search

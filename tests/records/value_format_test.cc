/*
 * Checks how field values are written as text and how their keys compare. Several tests push a
 * literal through RoundTrip, which parses it into a key and formats that key again, so an
 * expectation depends on the parser as well as the formatter. View flags and country settings are
 * fixture fields read afresh by each settings() call, so a test can change them between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/value_fixture.h"

namespace lexora::records {
namespace {

struct FormatCase {
  uint32_t flags;
  int lzero;
  int kind;
  const char* text;
  const char* written;
};

// Sortable text starts with '_' for zero and positive values and with '-' for negative ones; '-'
// is the lower byte, so negatives sort first. A negative number is written as 83500.99 less its
// magnitude: -2 gives 83498.99 and -1 gives 83499.99, so the larger magnitude has the smaller
// text. Integers count down from 8388607 instead, which turns -1 into -8388606.
TEST(FormatValueTest, Modes) {
  const uint32_t J = kJustifyNumbers, F = kShowFraction, S = kSortable;
  const FormatCase kCases[] = {
      {S, 0, kKindNumber, "-2", "-0083498.99"},
      {S, 0, kKindNumber, "-1.5", "-0083499.49"},
      {S, 0, kKindNumber, "-1", "-0083499.99"},
      {S, 0, kKindNumber, "0", "_"},
      {S, 0, kKindNumber, "5", "_0000005"},
      {S, 0, kKindNumber, "5.5", "_0000005.50"},
      {S, 1, kKindNumber, "0", "_0000000"},
      {S, 0, kKindCurrency, "-$1", "-0083499.99"},
      {S, 0, kKindInteger, "-1", "-8388606"},
      {S, 0, kKindInteger, "42", "_0000042"},
      {S, 0, kKindInteger, "0", "_0000000"},
      {J, 0, kKindNumber, "5", "       5"},
      {J, 0, kKindNumber, "-1234.5", "-   1234.50"},
      {J, 0, kKindInteger, "42", "      42"},
      {J, 0, kKindCurrency, "5", "$      5.00"},
      {F, 0, kKindNumber, "5", "5.00"},
      {F, 0, kKindNumber, "0", ".00"},
      {F, 1, kKindNumber, "0", "0.00"},
      {J | F, 0, kKindNumber, "5", "       5.00"},
      {0, 0, kKindNumber, "0", ""},
      {0, 1, kKindNumber, "0", "0"},
      {0, 1, kKindNumber, "0.25", "0.25"},
      {0, 0, kKindNumber, "-0.25", "-.25"},
      {0, 0, kKindInteger, "0", "0"},
      {0, 0, kKindInteger, "-17", "-17"},
      {0, 0, kKindCurrency, "0", "$0.00"},
  };
  ValueFixture f;
  for (const FormatCase& c : kCases) {
    // Both settings are assigned for every row, so no row inherits the mode of the one before it.
    f.view_flags = c.flags;
    f.country.i_lzero = c.lzero;
    EXPECT_EQ(f.RoundTrip(c.text, c.kind), c.written)
        << "flags " << c.flags << " kind " << c.kind << " " << c.text;
  }
}

// i_currency picks the side of the symbol and whether a blank separates it; i_neg_curr picks
// parentheses (0 and 4 here) or a minus sign (1 and 5).
TEST(FormatValueTest, CurrencyForms) {
  struct Case {
    int i_currency;
    int i_neg_curr;
    const char* written;  // of -1234.5
  };
  const Case kCases[] = {
      {0, 0, "($1234.50)"},  {1, 0, "(1234.50$)"}, {2, 0, "($ 1234.50)"},
      {3, 0, "(1234.50 $)"}, {0, 1, "-$1234.50"},  {0, 4, "($1234.50)"},
      {3, 5, "-1234.50 $"},
  };
  ValueFixture f;
  for (const Case& c : kCases) {
    f.country.i_currency = c.i_currency;
    f.country.i_neg_curr = c.i_neg_curr;
    EXPECT_EQ(f.RoundTrip("-1,234.5", kKindCurrency), c.written)
        << c.i_currency << " " << c.i_neg_curr;
  }
}

// Sorting compares the sortable texts; their order must be the values'.
TEST(FormatValueTest, SortableTextOrderIsValueOrder) {
  ValueFixture f;
  f.view_flags = kSortable;
  const struct {
    int kind;
    std::vector<const char*> ascending;
  } kRuns[] = {
      {kKindNumber,
       {"-83500.99", "-83500", "-2", "-1.5", "-1", "-0.99", "-0.01", "0",
        "0.01", "0.5", "5", "5.5", "83500.99"}},
      {kKindCurrency, {"($3)", "-$2.50", "$0", "$1", "$10"}},
      {kKindInteger, {"-8388607", "-2", "-1", "0", "1", "8388607"}},
      {kKindDate, {"12/31/93", "1/2/94", "1/10/94", "10/1/94"}},
      {kKindTime,
       {"0:00", "0:00:01", "9:59:59", "10:00", "1:05PM", "11:59:59PM"}},
  };
  for (const auto& run : kRuns) {
    std::vector<std::string> texts;
    for (const char* value : run.ascending)
      texts.push_back(f.RoundTrip(value, run.kind));
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    // is_sorted accepts equal neighbours, so this rules out two values sharing one text.
    EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end());
  }
}

// Keys of non-negative values compare in value order as bytes.
TEST(FormatValueTest, KeysOfOneKindOrderByValue) {
  ValueFixture f;
  // The integer run ends with -1 on purpose: as raw bytes a negative key lands above the largest
  // positive one, 8388607.
  const struct {
    int kind;
    std::vector<const char*> ascending;
  } kRuns[] = {
      {kKindNumber, {"0", "0.01", "1", "99.99", "100", "83500"}},
      {kKindInteger, {"0", "1", "255", "256", "65536", "8388607", "-1"}},
      {kKindDate, {"12/31/93", "1/1/94", "1/2/94", "2/1/94"}},
      {kKindTime, {"0:00", "0:00:01", "0:01", "1:00", "11:59PM"}},
  };
  for (const auto& run : kRuns) {
    std::vector<std::string> keys;
    for (const char* value : run.ascending) {
      ValueKey key;
      ASSERT_EQ(ParseValue(f.settings(), value, run.kind, 0, &key), run.kind);
      keys.push_back(key.bytes);
    }
    EXPECT_TRUE(std::is_sorted(
        keys.begin(), keys.end(),
        [](const std::string& a, const std::string& b) {
          return std::lexicographical_compare(
              a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                // Plain char may be signed, and then a byte of 0x80 or more would compare below
                // 0x7F.
                return static_cast<uint8_t>(x) < static_cast<uint8_t>(y);
              });
        }))
        << run.kind;
  }
}

TEST(FormatValueTest, MalformedKeysWriteAsZero) {
  ValueFixture f;
  ValueKey key;
  key.bytes = "\x01";
  // The results are ignored here: each kind only has to cope with a one-byte key and return.
  for (int kind = 0; kind <= 8; ++kind) FormatValue(f.settings(), key, kind);
  EXPECT_EQ(FormatValue(f.settings(), key, kKindInteger), "0");
  EXPECT_EQ(FormatValue(f.settings(), ValueKey(), kKindText), "");
}

}  // namespace
}  // namespace lexora::records

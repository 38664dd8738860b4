/*
 * Checks that texts become keys of a given kind and are written back in the form the country
 * settings ask for. ParseValue() returns the kind it stored, or -1 with an emptied key, and
 * FormatValue() turns a key into text again. The fixture's RoundTrip() joins the two, so one
 * expected string covers both directions, while other tests look at the key's bytes directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/value_fixture.h"

namespace lexora::records {
namespace {

struct ParseCase {
  int kind;
  const char* text;
  const char* written;  // with the default settings; "<invalid>" on failure
};

TEST(ValueParseTest, NumbersCurrencyIntegersAndTimes) {
  // Numbers stop at 83500 plus a fraction, and a third decimal is cut, not rounded: 12.345 gives
  // 12.34. Zero is written as nothing for a number but as "0" for an integer. Integers end at
  // 8388607 either way. Times forgive more: "3:15 PMX" has no valid designator and stays in the
  // morning, and an hour too large is held at 255.
  const ParseCase kCases[] = {
      {kKindNumber, "83500", "83500"},
      {kKindNumber, "83501", "<invalid>"},
      {kKindNumber, "83500.99", "83500.99"},
      {kKindNumber, "12.345", "12.34"},
      {kKindNumber, "12.5", "12.50"},
      {kKindNumber, "1,234.5", "1234.50"},
      {kKindNumber, "abc", ""},
      {kKindNumber, "- 7", "-7"},
      {kKindNumber, "+7.05x", "7.05"},
      {kKindNumber, "-0", ""},  // no negative zero
      {kKindNumber, "0.5", ".50"},
      {kKindNumber, "99999999999999999999999", "<invalid>"},
      {kKindNumber, "", "<invalid>"},
      {kKindCurrency, "($12.50)", "($12.50)"},
      {kKindCurrency, "-$12.50", "($12.50)"},
      {kKindCurrency, "$-12.50", "($12.50)"},
      {kKindCurrency, "$12.5", "$12.50"},
      {kKindCurrency, "+$+3", "$3.00"},
      {kKindCurrency, "-1234.5", "($1234.50)"},
      {kKindCurrency, "$83501", "<invalid>"},
      {kKindInteger, "8388607", "8388607"},
      {kKindInteger, "8388608", "<invalid>"},
      {kKindInteger, "-8,388,607", "-8388607"},
      {kKindInteger, "12.9", "12"},
      {kKindInteger, "x", "0"},
      {kKindInteger, "999999999999999999999999999", "<invalid>"},
      {kKindTime, "3:15 PM", "3:15PM"},
      {kKindTime, "3:5", "3:05AM"},
      {kKindTime, "14:05:00", "2:05PM"},
      {kKindTime, "14:05:09", "2:05:09PM"},
      {kKindTime, "12:05PM", "12:05PM"},
      {kKindTime, "12:05am", "12:05AM"},
      {kKindTime, "0:05", "12:05AM"},
      {kKindTime, "3.15.20 pm", "3:15:20PM"},
      {kKindTime, "3:15 PMX", "3:15AM"},
      {kKindTime, "nonsense", "12:00AM"},
      {kKindTime, "99999999999999:1", "255:01PM"},
  };
  ValueFixture f;
  for (const ParseCase& c : kCases) {
    EXPECT_EQ(f.RoundTrip(c.text, c.kind), c.written)
        << "kind " << c.kind << " " << c.text;
  }
}

TEST(ValueParseTest, KeysOfNumbers) {
  ValueFixture f;
  struct Case {
    int kind;
    const char* text;
    uint32_t word;
  };
  // Numbers and currency are kept in hundredths, so 83500.99 becomes 8350099, still below the
  // integer limit of 8388607. A negative value is its magnitude with kSignBit added. A time takes
  // one byte each for hour, minute and second: 15, 15 and 20 give 0x0F0F14.
  const Case kCases[] = {
      {kKindNumber, "12.34", 1234},
      {kKindNumber, "-12.34", kSignBit | 1234},
      {kKindNumber, "83500.99", 8350099},
      {kKindCurrency, "($12.50)", kSignBit | 1250},
      {kKindInteger, "8388607", 0x7FFFFF},
      {kKindInteger, "-1", kSignBit | 1},
      {kKindTime, "3:15:20 PM", 0x0F0F14},
  };
  for (const Case& c : kCases) {
    ValueKey key;
    ASSERT_EQ(ParseValue(f.settings(), c.text, c.kind, 0, &key), c.kind)
        << c.text;
    EXPECT_EQ(key.bytes.size(), 6u);
    EXPECT_EQ(KeyWord(key), c.word) << c.text;
    EXPECT_EQ(key.slot(), 0);
  }
}

TEST(ValueParseTest, CountrySeparatorsAndDesignators) {
  ValueFixture f;
  f.country.s_decimal = ",";
  f.country.s_thousand = ".";
  f.country.s_currency = "DM";
  f.country.s2359 = "nachm";
  f.country.i_time = 1;
  // The thousands separator is skipped on reading and not written back; the decimal one is used
  // both ways. The designator is matched without regard to case, so NACHM adds twelve hours.
  EXPECT_EQ(f.RoundTrip("1.234,5", kKindNumber), "1234,50");
  EXPECT_EQ(f.RoundTrip("-DM1.234,5", kKindCurrency), "(DM1234,50)");
  EXPECT_EQ(f.RoundTrip("3:15 NACHM", kKindTime), "15:15");
  f.country.s2359 = "";
  EXPECT_EQ(f.RoundTrip("3:15 PM", kKindTime), "3:15");
}

TEST(ValueParseTest, FailureLeavesAnEmptyKey) {
  ValueFixture f;
  // The key starts out filled, so finding it empty shows that the failed parse cleared it.
  ValueKey key = MakeWordKey(5, 0);
  EXPECT_EQ(ParseValue(f.settings(), "83501", kKindNumber, 0, &key), -1);
  EXPECT_TRUE(key.empty());
  EXPECT_EQ(ParseValue(f.settings(), "x", 9, 0, &key), -1);
  EXPECT_TRUE(key.empty());
}

TEST(ValueParseTest, HostileTextNeverCrashes) {
  ValueFixture f;
  const std::string kTexts[] = {
      std::string(10000, '9'),  std::string(10000, 'a'),
      std::string(10000, '/'),  std::string(10000, '\xFF'),
      std::string("\0\0\0", 3), "(" + std::string(10000, '$'),
      std::string(10000, ','),  "1/" + std::string(9998, '1'),
  };
  for (const std::string& text : kTexts) {
    // Kind -1 leaves the choice of kind to the parser. Whatever is accepted must keep its slot and
    // the size limit and survive formatting, whose result is ignored here.
    for (int kind = -1; kind <= 8; ++kind) {
      ValueKey key;
      int got = ParseValue(f.settings(), text, kind, 7, &key);
      if (got >= 0) {
        EXPECT_LE(key.bytes.size(), 2 + kMaxKeyText + 1);
        EXPECT_EQ(key.slot(), 7);
        FormatValue(f.settings(), key, got);
      }
    }
  }
}

TEST(ValueParseTest, TextKindsFoldWordCharacters) {
  ValueFixture f;
  struct Case {
    int kind;
    const char* text;
    const char* written;
  };
  // Only the first word is taken, and it must start the text, so "-dash" fails. A record type gets
  // its colon whether or not it was typed.
  const Case kCases[] = {
      {kKindText, "Word", "word"},
      {kKindText, "two words", "two"},
      {kKindText, "-dash", "<invalid>"},
      {kKindRecordType, ":Book", ":book"},
      {kKindRecordType, "Book", ":book"},
      {kKindRecordName, "!Smith_1", "!smith_1"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(f.RoundTrip(c.text, c.kind), c.written) << c.text;
  }
  ValueKey key;
  ASSERT_EQ(
      ParseValue(f.settings(), std::string(10000, 'a'), kKindText, 0, &key),
      kKindText);
  EXPECT_EQ(key.proper().size(), kMaxKeyText);
  // The first byte counts the text plus two, here for a word cut to kMaxKeyText.
  EXPECT_EQ(static_cast<uint8_t>(key.bytes[0]), kMaxKeyText + 2);
}

}  // namespace
}  // namespace lexora::records

/*
 * Checks dates from day numbers up to the values of date fields. Day numbers are converted both
 * ways; ParseValue turns text into a ValueKey under the country's short date format, and KeyWord
 * is compared with PackDate to see which date was read. Writing is checked through RoundTrip and
 * FormatDateWord, and keywords such as {Today} through ExpandDateKeyword. The results depend on
 * the fixture's country settings, view flags and current year, so a test sets those before it
 * parses.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/date_keywords.h"
#include "records/value_fixture.h"
#include "shell/day_number.h"

namespace lexora::records {

using shell::Date;
using shell::DateFromDayNumber;
using shell::DayNumber;
using shell::DaysInMonth;
namespace {

TEST(DayNumberTest, BothCalendarsAndTheirInverse) {
  struct Case {
    int day, month, year;
    long number;
  };
  // 4 and 15 October 1582 have consecutive numbers, as the calendar skips the days between them.
  // 29 February 1600 exists in the Gregorian calendar, being in a year divisible by 400.
  const Case kCases[] = {
      {15, 10, 1582, 2299161},  // first Gregorian day
      {4, 10, 1582, 2299160},   // last Julian day, the day before
      {12, 12, 1994, 2449699}, {1, 1, 2000, 2451545},
      {1, 1, -4712, 0},  // the start of the count, Julian
      {29, 2, 1600, 2305507},  {1, 3, 1900, 2415080},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DayNumber(c.day, c.month, c.year), c.number) << c.year;
    // Date lists year, month, day, while DayNumber takes day, month, year.
    EXPECT_EQ(DateFromDayNumber(c.number), (Date{c.year, c.month, c.day}))
        << c.number;
  }
}

TEST(DayNumberTest, EveryDayOfTheStoredRangeRoundTrips) {
  long first = DayNumber(1, 1, 0);
  long last = DayNumber(31, 12, 9999);
  long previous = first - 1;
  // The step of 7 visits one day in seven of the ten thousand years.
  for (long n = first; n <= last; n += 7) {
    Date d = DateFromDayNumber(n);
    ASSERT_EQ(DayNumber(d.day, d.month, d.year), n);
    ASSERT_GT(n, previous);
    previous = n;
  }
  // Numbers below the start of the count give the date of day 0.
  EXPECT_EQ(DateFromDayNumber(-5), DateFromDayNumber(0));
}

TEST(DaysInMonthTest, LeapYears) {
  EXPECT_EQ(DaysInMonth(2, 1996), 29);
  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 1994), 28);
  // A month out of range has 0 days, not an error.
  EXPECT_EQ(DaysInMonth(13, 1994), 0);
}

struct DateCase {
  const char* short_date;
  const char* text;
  const char* written;  // "<invalid>" when the parse fails
};

TEST(DateValueTest, ParsesByTheShortDateAndWritesItBack) {
  // The format decides the order of the numbers, so "2/1/1994" is 2 January under dd/MM/yyyy,
  // while "-" is accepted where the format has "/". Year 9999 is the last one taken, and a number
  // too long for an integer fails the parse instead of wrapping. Under "ddd d MMM yy" the three
  // numbers go to weekday, day and month, which leaves 94 as the month.
  const DateCase kCases[] = {
      {"M/d/yy", "1/2/94", "1/2/94"},
      {"M/d/yy", "2/30/94", "<invalid>"},
      {"M/d/yy", "1-2-94", "1/2/94"},
      {"M/d/yy", "1/2", "1/2/00"},  // the first year of the century
      {"M/d/yy", "2/29/96", "2/29/96"},
      {"M/d/yy", "2/29/00", "<invalid>"},  // 1900 is no leap year
      {"M/d/yy", "13/1/94", "<invalid>"},
      {"M/d/yy", "0/1/94", "<invalid>"},
      {"M/d/yy", "1/0/94", "<invalid>"},
      {"M/d/yy", "12/31/9999", "12/31/99"},
      {"M/d/yy", "1/1/10000", "<invalid>"},
      {"M/d/yy", "garbage", "<invalid>"},
      {"M/d/yy", "99999999999999999999/1/1", "<invalid>"},
      {"dd/MM/yyyy", "2/1/1994", "02/01/1994"},
      {"dd/MM/yyyy", "2/1/94", "02/01/1994"},
      // A weekday element takes a number too: the month reads 94.
      {"ddd d MMM yy", "1/2/94", "<invalid>"},
  };
  ValueFixture f;
  for (const DateCase& c : kCases) {
    f.country.s_short_date = c.short_date;
    EXPECT_EQ(f.RoundTrip(c.text, kKindDate), c.written)
        << c.short_date << " " << c.text;
  }
}

TEST(DateValueTest, KeyHoldsYearMonthDay) {
  ValueFixture f;
  ValueKey key;
  ASSERT_EQ(ParseValue(f.settings(), "1/2/94", kKindDate, 0x1234, &key),
            kKindDate);
  // The key ends with the slot given to ParseValue, low byte first: 0x1234 is stored as 34 12.
  EXPECT_EQ(key.bytes, std::string("\x05\x0F\x94\x22\x34\x12", 6));
  EXPECT_EQ(KeyWord(key), PackDate(1994, 1, 2));
  EXPECT_EQ(key.slot(), 0x1234);
}

TEST(DateValueTest, YearsWithoutCenturyTakeTheCurrentOne) {
  ValueFixture f;
  // The century comes from this year: a missing year becomes 2000, and 94 becomes 2094 even though
  // that is far ahead of 2026.
  f.current_year = 2026;
  ValueKey key;
  ASSERT_EQ(ParseValue(f.settings(), "1/2", kKindDate, 0, &key), kKindDate);
  EXPECT_EQ(KeyWord(key), PackDate(2000, 1, 2));
  ASSERT_EQ(ParseValue(f.settings(), "1/2/94", kKindDate, 0, &key), kKindDate);
  EXPECT_EQ(KeyWord(key), PackDate(2094, 1, 2));
}

// A date written year first with four digits reads as such whatever the
// short date format, but only where the format reads no date: a text the
// format reads keeps the date it gives.
TEST(DateValueTest, YearFirstDatesReadUnderEveryShortDate) {
  struct Case {
    const char* short_date;
    const char* separator;  // the country's date separator
    const char* text;
    int year, month, day;  // year -1: no date
  };
  // The short date format is tried first. "0000-01-01" fails under M/d/yy because month 0 is
  // invalid, and is then read year first; "0012-01-05" succeeds as month 12, day 1, year 05, so it
  // stays 1 December 1905. The year-first reading needs a four-digit year, the same separator
  // twice and at most two digits for month and day; a trailing blank does no harm.
  const Case kCases[] = {
      {"M/d/yy", "/", "2026-01-01", 2026, 1, 1},
      {"M/d/yy", "/", "2026/1/31", 2026, 1, 31},
      {"M/d/yy", "/", "2026-01-05 ", 2026, 1, 5},
      {"d/M/yy", "/", "2026-12-05", 2026, 12, 5},
      {"dd.MM.yyyy", ".", "2026.03.04", 2026, 3, 4},
      {"dd.MM.yyyy", ".", "2026-03-04", 2026, 3, 4},
      {"M/d/yy", "/", "2024-02-29", 2024, 2, 29},
      {"M/d/yy", "/", "0000-01-01", 0, 1, 1},
      // Not a date either way.
      {"M/d/yy", "/", "2026-02-29", -1, 0, 0},
      {"M/d/yy", "/", "2026-13-01", -1, 0, 0},
      {"M/d/yy", "/", "2026-01-32", -1, 0, 0},
      {"M/d/yy", "/", "2026.03.04", -1, 0, 0},  // "." is no separator here
      {"M/d/yy", "/", "2026-01/05", -1, 0, 0},
      {"M/d/yy", "/", "2026-001-05", -1, 0, 0},
      {"M/d/yy", "/", "2026-01-05T10:00", -1, 0, 0},
      {"M/d/yy", "/", "2026-01", -1, 0, 0},
      {"M/d/yy", "/", "02026-01-05", -1, 0, 0},
      {"M/d/yy", "/", "26-01-05", -1, 0, 0},
      // The short date format reads these, and its reading stands.
      {"M/d/yy", "/", "0012-01-05", 1905, 12, 1},
      {"yyyy/dd/MM", "/", "2026-01-12", 2026, 12, 1},
      {"yyyy-MM-dd", "-", "2026-01-12", 2026, 1, 12},
      {"yy/MM/dd", "/", "2026/01/12", 2026, 1, 12},
      {"M/d/yy", "/", "1/2/94", 1994, 1, 2},
  };
  ValueFixture f;
  for (const Case& c : kCases) {
    f.country.s_short_date = c.short_date;
    f.country.s_date = c.separator;
    ValueKey key;
    int kind = ParseValue(f.settings(), c.text, kKindDate, 0, &key);
    // The table marks failure with year -1 because year 0 is a valid date in it.
    if (c.year < 0) {
      EXPECT_EQ(kind, -1) << c.short_date << " " << c.text;
    } else {
      ASSERT_EQ(kind, kKindDate) << c.short_date << " " << c.text;
      EXPECT_EQ(KeyWord(key), PackDate(c.year, c.month, c.day))
          << c.short_date << " " << c.text;
    }
  }
}

TEST(DateValueTest, ASearchTermWrittenYearFirstIsADate) {
  ValueFixture f;
  ValueKey key;
  // The kind passed in is -1, which names none, so ParseValue has to recognise the date from the
  // text alone.
  ASSERT_EQ(ParseValue(f.settings(), "2026-01-31", -1, 0, &key), kKindDate);
  EXPECT_EQ(KeyWord(key), PackDate(2026, 1, 31));
}

TEST(DateValueTest, PicturesWriteNamesAndPadding) {
  struct Case {
    const char* picture;
    int year, month, day;
    const char* written;
  };
  // Quoted text is copied, and a doubled quote inside it writes one quote. Runs of letters that
  // are no element, such as "ddddd" or "yyy", write nothing, so only the three spaces and the bar
  // remain. Year 5 is padded with spaces to four places, and month 0 gives question marks in place
  // of a name.
  const Case kCases[] = {
      {"dd/MM/yyyy", 1994, 1, 2, "02/01/1994"},
      {"ddd d MMM yy", 1994, 1, 2, "Sun 2 Jan 94"},
      {"dddd, MMMM d", 1994, 7, 4, "Monday, July 4"},
      {"MMM", 1994, 7, 4, "Jly"},
      {"'d''M' d", 1994, 7, 4, "d'M 4"},
      {"ddddd y yyy yyyyy|", 1994, 7, 4, "   |"},
      {"yyyy", 5, 1, 1, "   5"},
      {"MMM MMMM", 0, 0, 1, "??? ?"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(FormatDateWord(c.picture, PackDate(c.year, c.month, c.day)),
              c.written)
        << c.picture;
  }
}

TEST(DateValueTest, SortableDatesOrderAsText) {
  ValueFixture f;
  // With this flag the date is written as eight digits, year first, whatever the short date
  // format.
  f.view_flags = kSortable;
  EXPECT_EQ(f.RoundTrip("1/2/94", kKindDate), "19940102");
  // Written as M/d/yy, "12/31/93" would sort after "1/1/94", since "2" follows "/".
  EXPECT_LT(f.RoundTrip("12/31/93", kKindDate),
            f.RoundTrip("1/1/94", kKindDate));
}

TEST(DateKeywordTest, ExpandsOnlyTheWholeText) {
  ValueFixture f;
  platform::LocalTime now;
  now.year = 1994;
  now.month = 3;
  now.day = 1;
  now.hour = 14;
  now.minute = 5;
  struct Case {
    const char* text;
    const char* expanded;
  };
  // Case does not matter, but a blank or letter outside the braces leaves the text as it was. From
  // 1 March 1994, yesterday is 28 February, as 1994 is no leap year; 14:05 is written on the
  // twelve-hour clock.
  const Case kCases[] = {
      {"{Today}", "3/1/94"},      {"{today}", "3/1/94"},
      {"{Yesterday}", "2/28/94"}, {"{TOMORROW}", "3/2/94"},
      {"{Now}", "2:05PM"},        {"{Today} ", "{Today} "},
      {"x{Now}", "x{Now}"},       {"", ""},
  };
  for (const Case& c : kCases) {
    std::string text = c.text;
    bool expanded = ExpandDateKeyword(f.settings(), now, &text);
    EXPECT_EQ(text, c.expanded) << c.text;
    // The function returns true just when it replaced the text.
    EXPECT_EQ(expanded, std::string(c.text) != c.expanded) << c.text;
  }
  // The last day of the year makes tomorrow carry into both month and year.
  now.year = 1994;
  now.month = 12;
  now.day = 31;
  std::string text = "{Tomorrow}";
  ExpandDateKeyword(f.settings(), now, &text);
  EXPECT_EQ(text, "1/1/95");
}

}  // namespace
}  // namespace lexora::records

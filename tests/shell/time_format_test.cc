/*
 * Checks how times and dates become text under a country's settings. The time tests start from
 * default settings, which give a 12-hour clock, and change just the fields they are about. The
 * picture tests pass year, month and day straight to FormatDatePicture, while the last test
 * reaches pictures through the country's short and long date.
 */
#include "shell/time_format.h"

#include <string>

#include "gtest/gtest.h"

namespace lexora::shell {
namespace {

// The date fields keep their defaults, so the result suits the time tests alone.
platform::LocalTime At(int hour, int minute, int second) {
  platform::LocalTime time;
  time.hour = hour;
  time.minute = minute;
  time.second = second;
  return time;
}

TEST(FormatTimeOfDay, TwelveHourClockWithDefaults) {
  CountrySettings country;
  // Hours 0 and 12 are both written as 12, and 14 becomes 2. Seconds appear only when they are not
  // zero: 3:05:09 shows them, 14:05:00 does not.
  struct Case {
    int hour, minute, second;
    const char* expected;
  } cases[] = {
      {14, 5, 0, "2:05PM"},       {3, 15, 0, "3:15AM"},
      {3, 5, 9, "3:05:09AM"},     {0, 0, 0, "12:00AM"},
      {11, 59, 59, "11:59:59AM"}, {12, 0, 0, "12:00PM"},
      {23, 59, 0, "11:59PM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatTimeOfDay(country, At(c.hour, c.minute, c.second)),
              c.expected)
        << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST(FormatTimeOfDay, TwentyFourHourClockHasNoDesignator) {
  CountrySettings country;
  country.i_time = 1;
  EXPECT_EQ(FormatTimeOfDay(country, At(14, 5, 0)), "14:05");
  EXPECT_EQ(FormatTimeOfDay(country, At(9, 5, 30)), "9:05:30");
  // Without this setting the hour 9 has no leading zero; the minutes have two digits either way.
  country.i_tlzero = 1;
  EXPECT_EQ(FormatTimeOfDay(country, At(9, 5, 0)), "09:05");
}

TEST(FormatTimeOfDay, SeparatorAndDesignatorsFromTheCountry) {
  CountrySettings country;
  country.s_time = ".";
  country.s1159 = "vm";
  country.s2359 = "nm";
  country.i_tlzero = 1;
  EXPECT_EQ(FormatTimeOfDay(country, At(8, 7, 6)), "08.07.06vm");
  EXPECT_EQ(FormatTimeOfDay(country, At(20, 7, 0)), "08.07nm");
  // An empty designator does not switch to the 24-hour clock: 20:07 still reads 08.07.
  country.s2359.clear();
  EXPECT_EQ(FormatTimeOfDay(country, At(20, 7, 0)), "08.07");
}

TEST(FormatDatePicture, PicturesOfTheSecondOfJanuary1994) {
  // Small "mm" means the month as "MM" does, but capital Y and D are copied as they stand. Quoted
  // text is copied too, with a doubled quote giving one quote, and an unclosed quote runs to the
  // end of the picture.
  struct Case {
    const char* picture;
    const char* expected;
  } cases[] = {
      {"dd/MM/yyyy", "02/01/1994"},
      {"ddd d MMM yy", "Sun 2 Jan 94"},
      {"M/d/yy", "1/2/94"},
      {"dddd,MMMM dd,yyyy", "Sunday,January 02,1994"},
      {"yyyymmdd", "19940102"},
      // Runs of letters no picture has write nothing.
      {"ddddd|MMMMM|y|yyy|yyyyy", "||||"},
      {"'d' d 'it''s' MM", "d 2 it's 01"},
      {"dd 'open", "02 open"},
      {"YY DD", "YY DD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDatePicture(c.picture, 1994, 1, 2), c.expected)
        << c.picture;
  }
}

TEST(FormatDatePicture, MonthNamesAndJuly) {
  // Spelled out because July is "Jly", which is not the first three letters of its name.
  const char* abbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jly", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(FormatDatePicture("MMM", 1994, month, 1),
              abbreviations[month - 1]);
  }
  EXPECT_EQ(FormatDatePicture("MMMM", 1994, 7, 1), "July");
  EXPECT_EQ(FormatDatePicture("MMMM", 1994, 9, 1), "September");
  // A month outside 1 to 12 gives question marks for its name, while the number is still written
  // as it is.
  EXPECT_EQ(FormatDatePicture("MMM MMMM M", 1994, 0, 1), "??? ? 0");
  EXPECT_EQ(FormatDatePicture("MMM MMMM", 1994, 13, 1), "??? ?");
}

TEST(FormatDatePicture, WeekdaysComeFromTheDate) {
  // 1900 had no 29 February and 2000 had one, so these rows catch a wrong century rule. Dates up
  // to 4 October 1582 are counted in the Julian calendar.
  struct Case {
    int year, month, day;
    const char* expected;
  } cases[] = {
      {1994, 12, 12, "Monday"},
      {2000, 2, 29, "Tuesday"},
      {1900, 3, 1, "Thursday"},
      {1970, 1, 1, "Thursday"},
      // The calendars meet: Thursday 4 October was followed by Friday 15
      // October 1582.
      {1582, 10, 15, "Friday"},
      {1582, 10, 4, "Thursday"},
      {1066, 10, 14, "Saturday"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDatePicture("dddd", c.year, c.month, c.day), c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(FormatDatePicture, YearsPadToFourAndCutToTwo) {
  // The padding is a blank, not a zero, and a longer year is not cut. The two-digit form does pad
  // with a zero: 2005 gives "05".
  EXPECT_EQ(FormatDatePicture("yyyy", 812, 1, 1), " 812");
  EXPECT_EQ(FormatDatePicture("yy", 2005, 1, 1), "05");
  EXPECT_EQ(FormatDatePicture("yyyy", 12345, 1, 1), "12345");
}

TEST(FormatDates, ShortAndLongFromTheCountry) {
  CountrySettings country;
  platform::LocalTime time;
  time.year = 1994;
  time.month = 7;
  time.day = 14;
  time.weekday = 0;  // ignored: the date gives Thursday
  EXPECT_EQ(FormatShortDate(country, time), "7/14/94");
  EXPECT_EQ(FormatLongDate(country, time), "Thursday,July 14,1994");
  country.s_short_date = "dd.MM.yyyy";
  EXPECT_EQ(FormatShortDate(country, time), "14.07.1994");
}

}  // namespace
}  // namespace lexora::shell

#ifndef LEXORA_SHELL_DAY_NUMBER_H_
#define LEXORA_SHELL_DAY_NUMBER_H_

namespace lexora::shell {

// The Julian day number of a date: the Julian calendar before 15 October
// 1582, the Gregorian from then on.
long DayNumber(int day, int month, int year);

struct Date {
  int year = 0;
  int month = 1;
  int day = 1;
  bool operator==(const Date&) const = default;
};

// The inverse of DayNumber; day numbers below 0 read as 0.
Date DateFromDayNumber(long day_number);

// February has 29 days in the years of the Gregorian leap rule.
int DaysInMonth(int month, int year);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_DAY_NUMBER_H_

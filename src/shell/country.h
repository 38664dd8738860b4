#ifndef LEXORA_SHELL_COUNTRY_H_
#define LEXORA_SHELL_COUNTRY_H_

#include <string>

namespace lexora::shell {

// The country settings of section "intl" of win.ini, with the documented
// defaults for every entry that is absent.
struct CountrySettings {
  int i_country = 1;
  int i_curr_digits = 2;
  int i_currency = 0;
  int i_date = 0;
  int i_digits = 2;
  int i_lzero = 0;
  int i_measure = 1;
  int i_neg_curr = 0;
  int i_time = 0;
  int i_tlzero = 0;
  std::string s1159 = "AM";                     // field size 8
  std::string s2359 = "PM";                     // 8
  std::string s_country = "United States";      // 32
  std::string s_currency = "$";                 // 8
  std::string s_date = "/";                     // 2
  std::string s_decimal = ".";                  // 2
  std::string s_language = "enu";               // 4
  std::string s_list = ",";                     // 2
  std::string s_long_date = "dddd,MMMM dd,yyyy";  // 32
  std::string s_short_date = "M/d/yy";          // 16
  std::string s_thousand = ",";                 // 2
  std::string s_time = ":";                     // 2

  // The list separator, which also separates command arguments.
  char list_separator() const { return s_list.empty() ? ',' : s_list[0]; }

  bool operator==(const CountrySettings&) const = default;
};

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_COUNTRY_H_

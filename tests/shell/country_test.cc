/*
 * Tests reading the [intl] section of win.ini into the country settings, and the use of its list
 * separator by the settings reader. Files live in memory under /cfg. A missing file must give the
 * defaults, entries must override them one by one, and texts must be cut to their field sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings_fakes.h"
#include "shell/country_file.h"
#include "shell/settings_file.h"

namespace lexora::shell {
namespace {

using settings_test::TestApp;

TEST(CountryTest, MissingFileGivesEveryDefault) {
  TestApp t;
  // Both values are changed first, so the test shows that a failed read puts the defaults back
  // rather than leaving the old values.
  t.app.country.s_list = ";";
  t.app.country.i_measure = 0;
  EXPECT_FALSE(ReadCountrySettings(t.app));
  EXPECT_TRUE(t.app.country == CountrySettings());
  EXPECT_EQ(t.app.country.s_long_date, "dddd,MMMM dd,yyyy");
  EXPECT_EQ(t.app.country.list_separator(), ',');
}

TEST(CountryTest, EntriesOverrideAndTextsAreCutToTheirFields) {
  TestApp t;
  // The sList=! under [windows] must be ignored, while names match in any case, as icountry and
  // [Intl] show. Since iDigits=abc is no number, that field must equal its default.
  t.files.AddFile("/cfg/win.ini",
                  "[windows]\r\n"
                  "sList=!\r\n"
                  "[Intl]\r\n"
                  "icountry=44\r\n"
                  "iDigits=abc\r\n"
                  "iNegCurr=-1\r\n"
                  "iTLZero= 1 \r\n"
                  "sList=;\r\n"
                  "sDate=--\r\n"
                  "sDecimal=,\r\n"
                  "sThousand=\r\n"
                  "s1159=morning!!\r\n"
                  "sCountry=" +
                      std::string(40, 'X') +
                      "\r\n"
                      "sShortDate=dd.MM.yyyy\r\n"
                      "sLanguage=deu\r\n");
  ASSERT_TRUE(ReadCountrySettings(t.app));
  CountrySettings expected;
  expected.i_country = 44;
  expected.i_neg_curr = -1;
  expected.i_tlzero = 1;
  expected.s_list = ";";
  expected.s_date = "-";  // field size 2: one character
  expected.s_decimal = ",";
  expected.s_thousand = "";    // present and empty: no separator
  expected.s1159 = "morning";  // field size 8
  expected.s_country = std::string(31, 'X');
  expected.s_short_date = "dd.MM.yyyy";
  expected.s_language = "deu";
  EXPECT_TRUE(t.app.country == expected);
  EXPECT_EQ(t.app.country.list_separator(), ';');
}

TEST(CountryTest, ListSeparatorSeparatesWindowPos) {
  TestApp t;
  t.files.AddFile("/cfg/win.ini", "[intl]\r\nsList=|\r\n");
  t.files.AddFile("/cfg/qlex.ini", "[options]\r\nWindowPos=5|6|700|500\r\n");
  // Must run before ReadSettings, which splits WindowPos at the list separator found here; with
  // the default comma, 5|6|700|500 would not split into four numbers.
  ReadCountrySettings(t.app);
  ASSERT_TRUE(ReadSettings(t.app));
  EXPECT_TRUE(t.app.settings.window_pos == (WindowPos{5, 6, 700, 500}));
}

}  // namespace
}  // namespace lexora::shell

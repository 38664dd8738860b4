/*
 * Checks lengths held as whole tenths of a millimetre, both parsed from text with a unit and
 * written back. Parsing takes a default unit for text that names none it knows, and the writing
 * tests feed their output back through the parser to show that nothing is lost.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "records/measurement.h"
#include "records/value_fixture.h"

namespace lexora::records {
namespace {

// Results are rounded to the nearest tenth: 12.34mm is 123.4 and gives 123, 12.35 gives 124, and
// one point, 254/72 or about 3.53, gives 4. An unknown unit such as "parsecs" falls back to the
// default, and an empty default means millimetres.
TEST(MeasurementTest, UnitsByAbbreviationOrName) {
  struct Case {
    const char* text;
    const char* default_unit;
    int32_t tenths;
  };
  const Case kCases[] = {
      {"2.5cm", "mm", 250},
      {"2.5 Centimeters", "mm", 250},
      {"1ft", "mm", 3048},
      {"1 FEET", "mm", 3048},
      {"1in", "mm", 254},
      {"1\"", "mm", 254},
      {"2 \"", "mm", 508},
      {"12mm", "mm", 120},
      {"12.34mm", "mm", 123},
      {"12.35 millimeters", "mm", 124},
      {"6pi", "mm", 254},
      {"1 picas", "mm", 42},
      {"72pt", "mm", 254},
      {"1 Points", "mm", 4},
      {"3", "in", 762},
      {"3", "cm", 300},
      {"3 parsecs", "cm", 300},
      {"3", "", 30},
      {"-1cm", "mm", -100},
      {"", "mm", 0},
      {"83500ft", "mm", 254508000},
  };
  ValueFixture f;
  for (const Case& c : kCases) {
    int32_t tenths = -12345;
    ASSERT_TRUE(ParseMeasurement(f.settings(), c.text, c.default_unit, &tenths))
        << c.text;
    EXPECT_EQ(tenths, c.tenths) << c.text;
  }
  // The limit applies to the number before conversion: 83500ft passes above, while 83501mm fails
  // although it is far shorter. A failed parse leaves the output as it was.
  int32_t tenths = 7;
  EXPECT_FALSE(ParseMeasurement(f.settings(), "83501mm", "mm", &tenths));
  EXPECT_FALSE(
      ParseMeasurement(f.settings(), std::string(10000, '9'), "mm", &tenths));
  EXPECT_EQ(tenths, 7);
}

TEST(MeasurementTest, WritesMillimetresThatReadBack) {
  ValueFixture f;
  struct Case {
    int32_t tenths;
    const char* written;
  };
  const Case kCases[] = {
      {125, "12.50mm"},
      {30, "3mm"},
      {0, "0mm"},
      {5, ".50mm"},
      {-254, "-25.40mm"},
      {std::numeric_limits<int32_t>::min(), "-214748364.80mm"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(FormatMeasurement(f.settings(), c.tenths), c.written);
  }
  // The default unit is inches, so a value reads back correctly only if the written "mm" is
  // honoured.
  for (int32_t tenths : {125, 30, 0, 5, -254, 835000}) {
    int32_t back = -1;
    ASSERT_TRUE(ParseMeasurement(
        f.settings(), FormatMeasurement(f.settings(), tenths), "in", &back));
    EXPECT_EQ(back, tenths);
  }
}

TEST(MeasurementTest, WritesOtherUnitsThatReadBack) {
  ValueFixture f;
  struct Case {
    int32_t tenths;
    const char* unit;
    const char* written;
  };
  // These lengths convert exactly, for example 127 * 72 / 254 = 36 points; an unknown unit is
  // written in millimetres.
  const Case kCases[] = {
      {254, "in", "1in"},   {381, "Inches", "1.50in"},
      {100, "cm", "1cm"},   {127, "pt", "36pt"},
      {3048, "ft", "1ft"},  {125, "furlong", "12.50mm"},
      {-100, "cm", "-1cm"},
  };
  for (const Case& c : kCases) {
    std::string written = FormatMeasurement(f.settings(), c.tenths, c.unit);
    EXPECT_EQ(written, c.written);
    int32_t back = 0;
    ASSERT_TRUE(ParseMeasurement(f.settings(), written, "mm", &back));
    EXPECT_EQ(back, c.tenths) << written;
  }
}

}  // namespace
}  // namespace lexora::records

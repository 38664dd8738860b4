/*
 * Checks FieldId, which folds a field name into a 16-bit id regardless of case, and the table that
 * maps data type names to type words and back.
 */
#include "records/field_id.h"

#include "gtest/gtest.h"
#include "records/type_word.h"
#include "records/value_settings.h"

namespace lexora::records {
namespace {

TEST(FieldIdTest, ShortAndLongNames) {
  // A two-letter name puts its second letter in the high byte, so AB gives 0x4241. For abc, 0x41
  // doubled is 0x82, XOR 0x42 gives 0xC0, doubled 0x180, XOR 0x43 gives 0x1C3.
  struct Case {
    const char* name;
    uint16_t id;
  } cases[] = {
      {"AB", 0x4241},
      {"BA", 0x4142},
      {"Ab", 0x4241},
      {"x", 0x0058},
      // ((('A' * 2) ^ 'B') * 2) ^ 'C'
      {"abc", static_cast<uint16_t>(((0x41 * 2 ^ 0x42) * 2) ^ 0x43)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldId(c.name), c.id) << c.name;
  }
}

TEST(FieldIdTest, LongNamesAreCaseBlindAndShiftOutOfSixteenBits) {
  EXPECT_EQ(FieldId("Author"), FieldId("AUTHOR"));
  // After 16 more characters the first has been shifted out.
  std::string a = "A" + std::string(16, 'Z');
  std::string b = "B" + std::string(16, 'Z');
  EXPECT_EQ(FieldId(a), FieldId(b));
  EXPECT_NE(FieldId("Text"), 0);
}

TEST(TypeWordTest, DataTypeNamesBothWays) {
  for (const DataType& type : kDataTypes) {
    EXPECT_EQ(DataTypeByName(type.name), type.type_word) << type.name;
    EXPECT_EQ(DataTypeName(type.type_word), type.name);
  }
  EXPECT_EQ(DataTypeByName("LINE OF TEXT"), kTypeLineOfText);
  // Unknown names and unknown type words both fall back to Text.
  EXPECT_EQ(DataTypeByName("Picture"), kTypeText);
  EXPECT_EQ(DataTypeByName(""), kTypeText);
  EXPECT_EQ(DataTypeName(0x1234), "Text");
  EXPECT_EQ(KindOf(kTypeInteger), kKindInteger);
  EXPECT_EQ(KindOf(kTypeCalculated), kKindText);
  EXPECT_TRUE(kTypeCalculated & kTypeUnindexed);
}

}  // namespace
}  // namespace lexora::records

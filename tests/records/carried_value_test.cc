#include "records/carried_value.h"

#include <gtest/gtest.h>

#include <string>

#include "records/type_word.h"
#include "records/value_fixture.h"

namespace lexora::records {
namespace {

// A field as a loaded record holds it: its value key and the text shown.
FieldSlot Loaded(const ValueFixture& values, uint16_t type,
                 const std::string& typed) {
  FieldSlot slot;
  slot.def.type = type;
  ValueKey key;
  EXPECT_GE(ParseValue(values.settings(), typed, KindOf(type), 0, &key), 0)
      << typed;
  std::string shown = FormatValue(values.settings(), key, KindOf(type));
  slot.editor->LoadText(shown);
  slot.loaded_value = FieldSlot::LoadedValue{key.bytes, shown};
  return slot;
}

// The year is 1994, so two-digit years are of the 1900s.
TEST(CarriedFieldTextTest, DatesKeepTheirCentury) {
  struct Case {
    const char* picture;
    const char* typed;
    const char* carried;
  } cases[] = {
      {"M/d/yy", "10/12/1815", "10/12/1815"},
      {"M/d/yy", "2/1/2094", "2/1/2094"},
      {"M/d/yy", "2/1/94", "2/1/94"},  // shown as it reads back
      {"dd.MM.yy", "12.10.1815", "12.10.1815"},
      {"yy/MM/dd", "1815/10/12", "1815/10/12"},
      {"yyyy-MM-dd", "1815-10-12", "1815-10-12"},
  };
  for (const Case& c : cases) {
    ValueFixture values;
    values.country.s_short_date = c.picture;
    FieldSlot slot = Loaded(values, kTypeDate, c.typed);
    EXPECT_EQ(CarriedFieldText(values.settings(), slot), c.carried)
        << c.picture << " " << c.typed;
  }
}

TEST(CarriedFieldTextTest, OtherTextsAsTheyAre) {
  ValueFixture values;
  FieldSlot edited = Loaded(values, kTypeDate, "10/12/1815");
  edited.SetStoredText("3/4/15");  // typed since: read as it stands
  EXPECT_EQ(CarriedFieldText(values.settings(), edited), "3/4/15");
  FieldSlot number = Loaded(values, kTypeNumber, "1.5");
  EXPECT_EQ(CarriedFieldText(values.settings(), number), "1.50");
  FieldSlot text;
  text.SetStoredText("10/12/15");
  EXPECT_EQ(CarriedFieldText(values.settings(), text), "10/12/15");
}

}  // namespace
}  // namespace lexora::records

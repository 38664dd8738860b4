/*
 * Checks how one braced variable is turned into text and appended to an output string within a
 * given room. Values come from the arguments, the clipboard, the clock or a record; no database is
 * open in these tests, so record names give an empty text. The record checksum is tested apart, as
 * a plain function of two ids and the field texts.
 */
#include "commands/substitute_variable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/record_values.h"
#include "commands_fixture.h"
#include "shell/checksum.h"
#include "shell/text.h"
#include "shell/time_format.h"

namespace lexora::testing {
namespace {

using commands::SubstituteVariable;

class SubstituteTest : public CommandsTest {
 protected:
  // The default count 7 and page 3 are the values the tables below expect. The output starts empty
  // here, so the length returned must equal its size.
  std::string Value(const std::string& text, size_t size = 1000, long count = 7,
                    long page = 3) {
    std::string out;
    size_t length = SubstituteVariable(app, text, &out, size, count, page);
    EXPECT_EQ(length, out.size()) << text;
    return out;
  }
};

TEST_F(SubstituteTest, ValuesWithoutADatabase) {
  headless.clipboard.SetText("Clip text");
  struct Case {
    const char* text;
    const char* value;
  };
  // Names match in either case, but a name written wholly in capitals also turns its value into
  // capitals: {@CLIPBOARD} does, {@CLIPboard} does not. {#} and {~} are short forms of the count
  // and the page.
  const Case cases[] = {
      {"{@Count}", "7"},
      {"{#}", "7"},
      {"{@count}", "7"},
      {"{@Page}", "3"},
      {"{~}", "3"},
      {"{@Clipboard}", "Clip text"},
      {"{@CLIPBOARD}", "CLIP TEXT"},
      {"{@clipboard}", "Clip text"},
      {"{@CLIPboard}", "Clip text"},
      // The closing brace may be missing; text after it is not the name's.
      {"{@Count", "7"},
      {"{@Count} and more", "7"},
      // Unknown names, and names that need a record, are empty.
      {"{@Nothing}", ""},
      {"{@}", ""},
      {"{}", ""},
      {"{@Name}", ""},
      {"{@NAME}", ""},
      {"{!}", ""},
      {"{*}", ""},
      {"{:}", ""},
      {"{@Position}", ""},
      {"{@Recno}", ""},
      {"{@CheckSum}", ""},
      {"{@Children}", ""},
      {"{@Parents}", ""},
      {"{@Fields}", ""},
      {"{@Fieldname}", ""},
      {"{@Fieldtype}", ""},
      {"{@Selection}", ""},
      {"{@Type}", ""},
      {"{@Database}", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Value(c.text), c.value) << c.text;
}

TEST_F(SubstituteTest, DatesAndTimesAreNowInTheCountryFormats) {
  // The settable clock stands still, so the expected text and the substituted value are formatted
  // from the same moment.
  platform::LocalTime now = headless.settable_clock.Now();
  EXPECT_EQ(Value("{@Date}"), shell::FormatShortDate(app.country, now));
  EXPECT_EQ(Value("{@LongDate}"), shell::FormatLongDate(app.country, now));
  EXPECT_EQ(Value("{@time}"), shell::FormatTimeOfDay(app.country, now));
  EXPECT_EQ(Value("{@DATE}"),
            shell::ToUpper(shell::FormatShortDate(app.country, now)));
  EXPECT_NE(Value("{@Date}"), "");
  // Moving the clock shows that the time is read at each substitution and not kept from the first.
  headless.settable_clock.SetLocalTime({1999, 1, 2, 23, 59, 58, 0});
  EXPECT_EQ(Value("{@Date}"),
            shell::FormatShortDate(app.country, headless.settable_clock.Now()));
}

TEST_F(SubstituteTest, NameIsAtMostThirtyOneCharacters) {
  // Here the name is 36 characters long, "@Count" and 30 blanks, so it is over the limit and gives
  // nothing, although it begins like a known one.
  std::string padded = "{@Count" + std::string(30, ' ') + "}";
  EXPECT_EQ(Value(padded), "");
  EXPECT_EQ(Value("{@" + std::string(5000, 'x')), "");
}

TEST_F(SubstituteTest, ValueIsCutToTheRoomLeftAndAppended) {
  headless.clipboard.SetText("0123456789");
  std::string out = "head:";
  // The size is the room for the value alone, not for the whole string: 4 lets "0123" follow the
  // five characters already there, and 0 appends nothing.
  EXPECT_EQ(SubstituteVariable(app, "{@Clipboard}", &out, 4, 0, 0), 4u);
  EXPECT_EQ(out, "head:0123");
  EXPECT_EQ(SubstituteVariable(app, "{@Count}", &out, 0, 12, 0), 0u);
  EXPECT_EQ(out, "head:0123");
}

TEST_F(SubstituteTest, ClipboardWithoutTextIsEmpty) {
  headless.clipboard.SetText("x");
  // The clipboard still holds "x" but cannot be read while in use, which counts as having no text.
  // A missing clock likewise gives an empty date.
  headless.clipboard.set_in_use(true);
  EXPECT_EQ(Value("{@Clipboard}"), "");
  app.platform.clock = nullptr;
  EXPECT_EQ(Value("{@Date}"), "");
}

TEST(RecordChecksumTest, StartsFromTheIdsAndRunsOverEachField) {
  std::vector<std::string> fields = {"Title text", "", "Body\r\nmore"};
  // The ids form the start value, the first in the upper 16 bits: 0x12345678 here. The checksum of
  // each field then becomes the start value for the next, so the order of the fields matters.
  uint32_t expected = 0x1234u * 65536u + 0x5678u;
  for (const std::string& field : fields) {
    expected = shell::Checksum32(std::string_view(field), expected);
  }
  EXPECT_EQ(commands::RecordChecksum(0x1234, 0x5678, fields), expected);
  // Without fields the start value comes back unchanged: 1 * 65536 + 2 = 65538.
  EXPECT_EQ(commands::RecordChecksum(1, 2, {}), 65538u);
  EXPECT_NE(commands::RecordChecksum(1, 2, fields),
            commands::RecordChecksum(2, 1, fields));
}

}  // namespace
}  // namespace lexora::testing

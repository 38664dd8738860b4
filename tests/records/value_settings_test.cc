#include "records/value_settings.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "records/value_format.h"
#include "records/value_parse.h"
#include "shell/app_state.h"
#include "shell/fold_table.h"
#include "shell/text.h"

namespace lexora::records {
namespace {

// The settings of a run reach parsing and formatting: the country, the view
// flags, the record character and the clock's century.
TEST(ValueSettingsTest, TakenFromTheRun) {
  platform::HeadlessPlatform platform;
  shell::AppState app;
  app.platform = platform.platform();
  platform::LocalTime now;
  now.year = 1994;
  now.month = 6;
  now.day = 1;
  platform.settable_clock.SetLocalTime(now);
  app.fold_table = shell::BuiltInFoldTable();
  for (int b = 0; b < 256; ++b)
    app.word_chars[b] = shell::IsNameChar(static_cast<char>(b));
  app.country.s_short_date = "d.M.yyyy";
  app.settings.record_char = '#';
  app.settings.view_flags = kShowFraction;

  ValueSettings settings = ValueSettingsOf(app);
  ValueKey key;
  ASSERT_EQ(ParseValue(settings, "2.1.", kKindDate, 0, &key), kKindDate);
  EXPECT_EQ(KeyWord(key), PackDate(1900, 1, 2));
  EXPECT_EQ(FormatValue(settings, key, kKindDate), "2.1.1900");
  ASSERT_EQ(ParseValue(settings, "7", kKindNumber, 0, &key), kKindNumber);
  EXPECT_EQ(FormatValue(settings, key, kKindNumber), "7.00");
  EXPECT_EQ(ParseValue(settings, "#Book", -1, 0, &key), kKindRecordType);
  // Whatever the record character, the kind is written with a colon.
  EXPECT_EQ(FormatValue(settings, key, kKindRecordType), ":book");

  app.platform.clock = nullptr;
  EXPECT_EQ(ValueSettingsOf(app).current_year, 2000);
}

}  // namespace
}  // namespace lexora::records

/*
 * Checks the table behind SettingsKeys() and the lookup FindSettingsKey() against each other and
 * against a sample of expected rows. The first test pins the table's order, numbering and name
 * lengths, the second looks up its names in three spellings, and the third compares number, form
 * and length limit before following two member pointers into a Settings object. The tests share no
 * state and read the table in place.
 */
#include "shell/settings_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "shell/text.h"

namespace lexora::shell {
namespace {

TEST(SettingsKeysTest, TableIsSortedNumberedAndFitsItsNames) {
  std::span<const SettingsKey> keys = SettingsKeys();
  ASSERT_EQ(keys.size(), kSettingsKeyCount);
  EXPECT_STREQ(keys.front().name, "DdeTimeOut");
  EXPECT_STREQ(keys.back().name, "WindowPos");
  std::set<uint16_t> numbers;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Strictly less, so that the terminating NUL also fits in kSettingsKeyNameSize.
    EXPECT_LT(std::strlen(keys[i].name), kSettingsKeyNameSize);
    if (i > 0) {
      // Strict order without regard to case also rules out two names that differ only in case.
      EXPECT_LT(CompareNoCase(keys[i - 1].name, keys[i].name), 0);
    }
    numbers.insert(keys[i].number);
  }
  // A set drops duplicates, so a repeated number would make it smaller than the table.
  EXPECT_EQ(numbers.size(), kSettingsKeyCount);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 45);
}

TEST(SettingsKeysTest, FindsEveryKeyInAnyCase) {
  for (const SettingsKey& key : SettingsKeys()) {
    // Compares addresses: the lookup must return the table's own entry, not an equal copy.
    EXPECT_EQ(FindSettingsKey(key.name), &key);
    EXPECT_EQ(FindSettingsKey(ToLower(key.name)), &key);
    EXPECT_EQ(FindSettingsKey(ToUpper(key.name)), &key);
  }
  // Near misses: prefixes, a name with a letter or space too many, and names sorting before the
  // first key and after the last.
  for (const char* name : {"", "Dde", "DdeTimeOutX", "Aaa", "Zzz", "Window",
                           "WindowPos ", "Files"}) {
    EXPECT_EQ(FindSettingsKey(name), nullptr) << name;
  }
}

TEST(SettingsKeysTest, FormsAndMembers) {
  struct Case {
    const char* name;
    uint16_t number;
    KeyForm form;
    uint16_t max_length;
  } cases[] = {
      {"ViewFlags", 1, KeyForm::kFlags, 0},
      {"NameFormat", 3, KeyForm::kSigned, 0},
      {"RecordChar", 6, KeyForm::kChar, 0},
      {"MaxLine", 8, KeyForm::kNumber, 0},
      {"HitTextColor", 11, KeyForm::kFlags, 0},
      {"DialPrefix", 14, KeyForm::kText, 32},
      {"WindowPos", 18, KeyForm::kWindowPos, 0},
      {"ExtraChars", 21, KeyForm::kText, 7},
      {"FoldTable", 22, KeyForm::kText, 260},
      {"MainDic", 33, KeyForm::kText, 12},
      {"MiddleMouse", 36, KeyForm::kCommand, 0},
      {"Units", 38, KeyForm::kText, 4},
      {"LogFlags", 42, KeyForm::kFlags, 0},
      {"PersonalSize", 45, KeyForm::kNumber, 0},
  };
  for (const Case& c : cases) {
    const SettingsKey* key = FindSettingsKey(c.name);
    ASSERT_NE(key, nullptr) << c.name;
    EXPECT_EQ(key->number, c.number) << c.name;
    EXPECT_EQ(key->form, c.form) << c.name;
    EXPECT_EQ(key->max_length, c.max_length) << c.name;
  }
  Settings settings;
  // std::get names the exact member type, so a key bound to a field of another width fails here
  // too.
  EXPECT_EQ(&(settings.*std::get<uint16_t Settings::*>(
                            FindSettingsKey("TermPageSize")->member)),
            &settings.term_page_size);
  EXPECT_EQ(&(settings.*std::get<uint32_t Settings::*>(
                            FindSettingsKey("HitBackColor")->member)),
            &settings.hit_back_color);
}

}  // namespace
}  // namespace lexora::shell

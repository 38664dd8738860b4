/*
 * Holds the table that ties each ini key to its number, value form, length limit and Settings
 * member, and finds rows by name. The settings reader and writer walk it in order through
 * SettingsKeys, while FindSettingsKey searches it by halves and so depends on the sorting. A
 * static_assert checks the order and the agreement between columns, so a bad row stops the build.
 */
#include "shell/settings_keys.h"

#include <array>

#include "shell/text.h"

namespace lexora::shell {

namespace {

using S = Settings;
using F = KeyForm;

// Rows stand in name order, not number order. A new key needs its alphabetical place, an unused
// number and a higher kSettingsKeyCount; a number that has a kKey constant in the header must stay
// equal to it.
constexpr std::array<SettingsKey, kSettingsKeyCount> kKeys = {{
    {"DdeTimeOut", 13, F::kNumber, 0, &S::dde_time_out},
    {"DialFlags", 19, F::kFlags, 0, &S::dial_flags},
    {"DialPrefix", 14, F::kText, 32, &S::dial_prefix},
    {"DialType", 15, F::kChar, 0, &S::dial_type},
    {"EditFindFlags", 4, F::kFlags, 0, &S::edit_find_flags},
    {"ExportFlags", 9, F::kFlags, 0, &S::export_flags},
    {"ExportMethod", 24, F::kNumber, 0, &S::export_method},
    {"ExportWhat", 25, F::kNumber, 0, &S::export_what},
    {"ExtraChars", 21, F::kText, 7, &S::extra_chars},
    {"FieldChar", 7, F::kChar, 0, &S::field_char},
    {"FileFlags", 20, F::kFlags, 0, &S::file_flags},
    {"Flash", 32, F::kNumber, 0, &S::flash},
    {"FoldTable", 22, F::kText, 260, &S::fold_table},
    {"HashPrime", 44, F::kNumber, 0, &S::hash_prime},
    {"HitBackColor", 12, F::kFlags, 0, &S::hit_back_color},
    {"HitTextColor", 11, F::kFlags, 0, &S::hit_text_color},
    {"ImportFlags", 2, F::kFlags, 0, &S::import_flags},
    {"ImportMethod", 23, F::kNumber, 0, &S::import_method},
    {"LayoutSnap", 35, F::kNumber, 0, &S::layout_snap},
    {"LogFlags", 42, F::kFlags, 0, &S::log_flags},
    {"MainDic", 33, F::kText, 12, &S::main_dic},
    {"MaxLine", 8, F::kNumber, 0, &S::max_line},
    {"MiddleMouse", 36, F::kCommand, 0, &S::middle_mouse},
    {"ModemPort", 16, F::kChar, 0, &S::modem_port},
    {"NameFormat", 3, F::kSigned, 0, &S::name_format},
    {"PersonalDic", 34, F::kText, 12, &S::personal_dic},
    {"PersonalSize", 45, F::kNumber, 0, &S::personal_size},
    {"Pilcrow", 41, F::kNumber, 0, &S::pilcrow},
    {"PrintFlags", 17, F::kFlags, 0, &S::print_flags},
    {"PrintWhat", 26, F::kNumber, 0, &S::print_what},
    {"RecordChar", 6, F::kChar, 0, &S::record_char},
    {"RecordFlags", 27, F::kFlags, 0, &S::record_flags},
    {"RightMouse", 37, F::kCommand, 0, &S::right_mouse},
    {"SearchFlags", 5, F::kFlags, 0, &S::search_flags},
    {"SortFlags", 29, F::kFlags, 0, &S::sort_flags},
    {"SpellDialect", 31, F::kNumber, 0, &S::spell_dialect},
    {"SpellFlags", 30, F::kFlags, 0, &S::spell_flags},
    {"SpellLang", 43, F::kNumber, 0, &S::spell_lang},
    {"TermPageSize", 10, F::kNumber, 0, &S::term_page_size},
    {"Tick", 28, F::kNumber, 0, &S::tick},
    {"Units", 38, F::kText, 4, &S::units},
    {"ViewFlags", 1, F::kFlags, 0, &S::view_flags},
    {"VisibleSpace", 40, F::kNumber, 0, &S::visible_space},
    {"VisibleTab", 39, F::kNumber, 0, &S::visible_tab},
    {"WindowPos", 18, F::kWindowPos, 0, &S::window_pos},
}};

// The names are ASCII, so the compile-time checks below may lower-case them
// without the character set's tables.
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A name that is the beginning of another sorts first, because its NUL is lower than any letter.
constexpr int AsciiCompareNoCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char x = AsciiLower(*a), y = AsciiLower(*b);
    if (x != y) return x < y ? -1 : 1;
    if (x == '\0') return 0;
  }
}

constexpr size_t Length(const char* s) {
  size_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

// These indexes repeat the order of the alternatives in SettingsMember, so a change there must be
// made here too. The final 7 lies past the last alternative and matches no member.
constexpr size_t FormIndex(KeyForm form) {
  switch (form) {
    case F::kFlags:
      return 0;
    case F::kNumber:
      return 1;
    case F::kSigned:
      return 2;
    case F::kChar:
      return 3;
    case F::kText:
      return 4;
    case F::kCommand:
      return 5;
    case F::kWindowPos:
      return 6;
  }
  return 7;
}

constexpr bool TableIsWellFormed() {
  // One element more than there are keys, so that a number from 1 to 45 is its own index. As 45
  // rows must have distinct numbers in that range, each number is used once.
  bool numbers_seen[kSettingsKeyCount + 1] = {};
  for (size_t i = 0; i < kKeys.size(); ++i) {
    const SettingsKey& key = kKeys[i];
    if (Length(key.name) == 0 || Length(key.name) >= kSettingsKeyNameSize) {
      return false;
    }
    // Equality fails as well, which excludes two names that differ only in case.
    if (i > 0 && AsciiCompareNoCase(kKeys[i - 1].name, key.name) >= 0) {
      return false;
    }
    if (key.number < 1 || key.number > kSettingsKeyCount ||
        numbers_seen[key.number]) {
      return false;
    }
    numbers_seen[key.number] = true;
    // This is what lets settings_file.cc call std::get by form without checking.
    if (key.member.index() != FormIndex(key.form)) return false;
    // A text key with limit 0 would have each value cut to nothing.
    if ((key.form == F::kText) != (key.max_length > 0)) return false;
  }
  return true;
}

static_assert(TableIsWellFormed(),
              "the key table must be sorted, numbered 1..45 once each, with "
              "names of at most 13 characters and members of their form");

}  // namespace

std::span<const SettingsKey> SettingsKeys() { return kKeys; }

// The candidates are the rows from low up to but not including high. Looking for "Tick" tries rows
// 22, 34, 40 and 37, then finds it at 39. CompareNoCase must order the names as the ASCII check
// above does, or the search could pass over a row.
const SettingsKey* FindSettingsKey(std::string_view name) {
  size_t low = 0, high = kKeys.size();
  while (low < high) {
    size_t mid = low + (high - low) / 2;
    int c = CompareNoCase(kKeys[mid].name, name);
    if (c == 0) return &kKeys[mid];
    if (c < 0) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return nullptr;
}

}  // namespace lexora::shell

#include "shell/string_table.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gtest/gtest.h"

namespace lexora::shell {
namespace {

// The conversions our own message formatter understands; any other
// placeholder in a text would be printed wrongly or read a wrong argument.
const std::set<std::string, std::less<>> kAllowedPlaceholders = {
    "%s", "%d", "%u", "%ld", "%lu", "%c", "%x", "%lx", "%04u", "%08lx", "%%"};

// Splits every placeholder out of a text: "%", flags, width, precision,
// length and the conversion character. A lone "%" at the end comes back
// as it stands so that it fails the check.
std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> found;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '%') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    if (j < text.size() && text[j] == '%') {
      found.emplace_back("%%");
      i = j + 1;
      continue;
    }
    while (j < text.size() &&
           std::string_view("-+ #0").find(text[j]) != std::string_view::npos) {
      ++j;
    }
    while (j < text.size() && (text[j] >= '0' && text[j] <= '9')) ++j;
    if (j < text.size() && text[j] == '.') {
      ++j;
      while (j < text.size() && (text[j] >= '0' && text[j] <= '9')) ++j;
    }
    while (j < text.size() && (text[j] == 'l' || text[j] == 'h')) ++j;
    if (j < text.size()) ++j;  // the conversion character
    found.emplace_back(text.substr(i, j - i));
    i = j;
  }
  return found;
}

TEST(StringTable, IdsStrictlyAscending) {
  auto table = StringTable();
  ASSERT_FALSE(table.empty());
  for (size_t i = 1; i < table.size(); ++i) {
    EXPECT_LT(table[i - 1].id, table[i].id)
        << "entry " << i << " (id " << table[i].id << ") is out of order";
  }
}

TEST(StringTable, EveryEntryIsFoundByLoadString) {
  for (const StringEntry& entry : StringTable()) {
    ASSERT_NE(entry.text, nullptr) << "id " << entry.id;
    EXPECT_FALSE(std::string_view(entry.text).empty()) << "id " << entry.id;
    auto loaded = LoadString(entry.id);
    ASSERT_TRUE(loaded.has_value()) << "id " << entry.id;
    EXPECT_EQ(*loaded, entry.text);
  }
}

TEST(StringTable, WellKnownTexts) {
  struct Case {
    unsigned id;
    std::string_view text;
  };
  const Case kCases[] = {
      {101, "tex"},
      {200, "stopword.lst"},
      {201, "name.lst"},
      {202, "ignore.lst"},
      {203, "glossary.lst"},
      {204, "synonym.lst"},
      {207, "searches.lst"},
      {208, "qlexlog.txt"},
      {230, "(First)"},
      {231, "(Name)"},
      {232, "(Type)"},
      {300, "Cannot open '%s'."},
      {324, "File '%s' is too big to load."},
      {350, "Extended Message %04u."},
      {356, "Cannot read from '%s'."},
      {360, "Extended Message %04u, %lu."},
      {410, "Sorting %lu%%"},
      {415, "Stopping..."},
      {418,
       "Lexora Natural|Lexora Database|Inflected (Tagged)|Non-inflected|"
       "DBF File|Files As Records|Comma Separated|Tab Separated|Simple|"
       "BibTeX|RIS|"},
      {426, "Do you want to stop the current process?"},
      {446,
       "The network features of Lexora will not work on this machine.\n\n"
       "Try installing SHARE and restarting Windows."},
      {452,
       "The current field contains:\n\n\t%lu\tcharacter(s)\n\t%lu\tword(s)"
       "\n\t%lu\tline(s)"},
      {501, "Nov94"},
      {510, "Jly94"},
      {534,
       "&Find|Widen|Narrow|Exclude|&Index...|Save...|Recall...|Recall Last|"
       "Cancel|&Help||"},
      {558, "Command '%s'"},
      {668, "View Goto"},
      {669, "&Record number:"},
      {704, "Error! ) expected!"},
      {719, "Error! Unknown command '%s'!"},
      {750, "OK"},
      {751, "&Yes"},
      {752, "Yes to a&ll"},
      {753, "&Overwrite"},
      {754, "&Append"},
      {755, "&Retry"},
      {756, "&No"},
      {757, "No to a&ll"},
      {758, "Cancel"},
      {1002, "Opens an existing database"},
      {1908, "Moves the caret one word to the right"},
  };
  for (const Case& c : kCases) {
    auto text = LoadString(c.id);
    ASSERT_TRUE(text.has_value()) << "id " << c.id;
    EXPECT_EQ(*text, c.text) << "id " << c.id;
  }
}

// Dialog control numbers share the number space with strings but are no
// strings: 205 and 206 are radio buttons of the Search Options dialog, 1605
// the first window of the Window menu, 6101 a Log Options check box.
TEST(StringTable, NumbersThatAreNoStringsAreAbsent) {
  for (unsigned id : {0u, 205u, 206u, 1605u, 6101u, 65535u, 70000u}) {
    EXPECT_FALSE(LoadString(id).has_value()) << "id " << id;
  }
}

TEST(StringTable, PlaceholderParserSeesEveryKind) {
  EXPECT_EQ(Placeholders("a %s b %04u c %%"),
            (std::vector<std::string>{"%s", "%04u", "%%"}));
  EXPECT_EQ(Placeholders("%8ld %-31s"),
            (std::vector<std::string>{"%8ld", "%-31s"}));
  EXPECT_EQ(Placeholders("50%"), (std::vector<std::string>{"%"}));
  EXPECT_TRUE(Placeholders("no placeholders").empty());
}

TEST(StringTable, PlaceholdersAreOfKnownKinds) {
  for (const StringEntry& entry : StringTable()) {
    for (const std::string& p : Placeholders(entry.text)) {
      EXPECT_TRUE(kAllowedPlaceholders.count(p))
          << "id " << entry.id << " holds placeholder \"" << p << "\"";
    }
  }
}

// Texts are Windows-1252. A UTF-8 sequence in the table is a sign that a
// text was pasted unconverted; it would show as two or three wrong
// characters.
TEST(StringTable, TextsHoldNoUtf8Sequences) {
  for (const StringEntry& entry : StringTable()) {
    std::string_view text(entry.text);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      auto lead = static_cast<uint8_t>(text[i]);
      auto next = static_cast<uint8_t>(text[i + 1]);
      EXPECT_FALSE(lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF)
          << "id " << entry.id << " at byte " << i;
    }
  }
}

}  // namespace
}  // namespace lexora::shell

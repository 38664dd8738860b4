/*
 * Tests the table that folds each byte to a plain one, and the choice of that table at start-up.
 * The environment gives a DOS code page, which maps to an ANSI code page. Code page 1252 uses the
 * built-in table, others need a file named after the page in the home directory, and a path in the
 * settings comes before both. The loader takes only files of exactly 256 bytes whose entries are
 * all below 128; otherwise it shows a message and leaves the table as it was.
 */
#include "shell/fold_table.h"

#include <optional>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "shell/fakes.h"

namespace lexora::shell {
namespace {

TEST(BuiltInFoldTable, FoldsLettersAndMarksAsDocumented) {
  const FoldTable& table = BuiltInFoldTable();
  struct Case {
    // Held as int so that bytes from 128 up stay positive when they index the table.
    std::vector<int> bytes;
    // -1 means that each byte in the row must fold to itself.
    int folded;
  } cases[] = {
      {{'A', 'a'}, 'a'},
      {{'Z', 'z'}, 'z'},
      {{192, 193, 194, 195, 196, 197, 198, 224, 225, 226, 227, 228, 229, 230},
       'a'},
      {{199, 231}, 'c'},
      {{200, 201, 202, 203, 232, 233, 234, 235}, 'e'},
      {{204, 205, 206, 207, 236, 237, 238, 239}, 'i'},
      {{208, 240}, 'd'},
      {{209, 241}, 'n'},
      {{210, 211, 212, 213, 214, 216, 242, 243, 244, 245, 246, 248, 140, 156},
       'o'},
      {{217, 218, 219, 220, 249, 250, 251, 252}, 'u'},
      {{221, 253, 255, 159}, 'y'},
      {{222, 254}, 't'},
      {{223, 138, 154}, 's'},
      {{137}, '%'},
      {{139, 171}, '<'},
      {{155, 187}, '>'},
      {{145, 146, 180}, '\''},
      {{147, 148}, '"'},
      {{150, 151, 173}, '-'},
      {{152}, '~'},
      {{160}, ' '},
      {{161}, '!'},
      {{163, 164, 165}, '$'},
      {{166}, '|'},
      {{177}, '+'},
      {{191}, '?'},
      {{247}, '/'},
      {{128, 129, 130, 141, 149, 162, 167, 169, 170, 176, 178, 181, 186, 215},
       127},
      {{'@', '[', '_', '`', '{', 127, 0, 31}, -1},  // unchanged
  };
  for (const Case& c : cases) {
    for (int b : c.bytes) {
      EXPECT_EQ(table[b], c.folded < 0 ? b : c.folded) << "byte " << b;
    }
  }
  // The built-in table must keep the same bound that the loader demands of files.
  for (int b = 0; b < 256; ++b) EXPECT_LT(table[b], 128) << "byte " << b;
}

TEST(AnsiCodePage, FollowsTheDosCodePage) {
  // The last three rows, among them 0 for no known page, show the fallback to 1252.
  struct Case {
    uint16_t oem, ansi;
  } cases[] = {{852, 1250}, {855, 1251}, {866, 1251}, {857, 1254},
               {869, 1253}, {437, 1252}, {850, 1252}, {0, 1252}};
  for (const Case& c : cases) EXPECT_EQ(AnsiCodePage(c.oem), c.ansi) << c.oem;
}

// Spaces around the number are dropped. Text that is no number, a value too large for 16 bits such
// as 70000, and a variable name in small letters all leave the default 437.
TEST(OemCodePage, DefaultsToDosUnlessTheEnvironmentSaysOtherwise) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> variables;
    uint16_t expected;
  } cases[] = {
      {{}, 437},
      {{{"LEXORA_OEM_CODEPAGE", "852"}}, 852},
      {{{"LEXORA_OEM_CODEPAGE", " 866 "}}, 866},
      {{{"LEXORA_OEM_CODEPAGE", "cyrillic"}}, 437},
      {{{"LEXORA_OEM_CODEPAGE", "70000"}}, 437},
      {{{"lexora_oem_codepage", "852"}}, 437},
  };
  for (const Case& c : cases) {
    platform::Environment env;
    env.variables = c.variables;
    EXPECT_EQ(OemCodePage(env), c.expected);
  }
}

TEST(FoldTableFileName, CarriesTheCodePage) {
  EXPECT_EQ(FoldTableFileName(1250), "qlex1250.bin");
}

// A valid table: everything folds to its low seven bits.
std::string ValidTableFile() {
  std::string bytes(256, '\0');
  // Keeps ASCII bytes unchanged and lowers the others by 128, so 0xE9 gives 0x69. The built-in
  // table folds that byte to e instead, which lets tests tell the two tables apart.
  for (int b = 0; b < 256; ++b) bytes[b] = static_cast<char>(b & 0x7F);
  return bytes;
}

class FoldTableFileTest : public ::testing::Test {
 protected:
  FoldTableFileTest() {
    // The current and home directories differ, so the path that was used shows which one a name
    // was resolved against.
    t_.files.SetCurrentDirectory("/cur");
    t_.app.home_directory = "/home/lex/";
  }
  testing::TestApp t_;
};

TEST_F(FoldTableFileTest, RefusesFilesOfTheWrongSizeOrWithHighEntries) {
  std::string e9 = ValidTableFile();
  e9[0xE9] = '\xE9';
  std::string low_entry = ValidTableFile();
  low_entry['A'] = '\xC1';
  std::string last_entry = ValidTableFile();
  // 0x80 is the smallest value refused, and it sits in the last slot, so the check has to cover
  // the whole table.
  last_entry[255] = '\x80';
  t_.files.AddDirectory("/dir.bin");
  t_.files.AddFile("/unreadable.bin", ValidTableFile());
  // The file exists with good contents but cannot be read, which gives message 356; a missing file
  // gives 300.
  t_.files.unreadable.insert("/unreadable.bin");
  struct Case {
    const char* path;
    std::optional<std::string> contents;  // none: prepared above
    unsigned message;
  } cases[] = {
      {"/255.bin", ValidTableFile().substr(0, 255), 356},
      {"/257.bin", ValidTableFile() + "x", 356},
      {"/0.bin", "", 356},
      {"/e9.bin", e9, 356},
      {"/last.bin", last_entry, 356},
      // Below 128 it folds into the index's code table all the same.
      {"/low.bin", low_entry, 356},
      {"/missing.bin", std::nullopt, 300},
      {"/dir.bin", std::nullopt, 300},
      {"/unreadable.bin", std::nullopt, 356},
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    if (c.contents.has_value()) t_.files.AddFile(path, *c.contents);
    FoldTable table = BuiltInFoldTable();
    // Drops earlier messages, so the check below sees only those of this load.
    t_.TakeMessages();
    EXPECT_FALSE(LoadFoldTableFile(t_.app, path, &table)) << path;
    EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{c.message}) << path;
    // The table began as the built-in one, so this shows that a refused file changes none of it.
    EXPECT_EQ(table, BuiltInFoldTable()) << path;
  }
}

TEST_F(FoldTableFileTest, LoadsA256ByteTable) {
  t_.files.AddFile("/ok.bin", ValidTableFile());
  // Starts as all zeros, so the values checked below can only come from the file.
  FoldTable table{};
  ASSERT_TRUE(LoadFoldTableFile(t_.app, "/ok.bin", &table));
  EXPECT_EQ(table[0xE9], 0x69);
  EXPECT_EQ(table['A'], 'A');
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(FoldTableFileTest, UsesTheBuiltInTableFor1252) {
  // A valid file that must be ignored: with no variable set, page 437 leads to 1252, and loading
  // this file would make the table differ from the built-in one.
  t_.files.AddFile("/home/lex/qlex1252.bin", ValidTableFile());
  ASSERT_TRUE(SelectFoldTable(t_.app));
  EXPECT_EQ(t_.app.ansi_code_page, 1252);
  EXPECT_EQ(t_.app.fold_table, BuiltInFoldTable());
  EXPECT_EQ(t_.app.fold_table_path, "");
}

TEST_F(FoldTableFileTest, LoadsTheFileOfAnotherCharacterSetFromHome) {
  // Page 852 leads to 1250, hence the file name qlex1250.bin.
  t_.app.environment.variables = {{"LEXORA_OEM_CODEPAGE", "852"}};
  t_.files.AddFile("/home/lex/qlex1250.bin", ValidTableFile());
  ASSERT_TRUE(SelectFoldTable(t_.app));
  EXPECT_EQ(t_.app.ansi_code_page, 1250);
  EXPECT_EQ(t_.app.fold_table_path, "/home/lex/qlex1250.bin");
  EXPECT_EQ(t_.app.fold_table[0xC1], 0x41);
}

TEST_F(FoldTableFileTest, AMissingFileOfAnotherCharacterSetEndsStartUp) {
  t_.app.environment.variables = {{"LEXORA_OEM_CODEPAGE", "866"}};
  EXPECT_FALSE(SelectFoldTable(t_.app));
  // The code page is set even though start-up fails for want of qlex1251.bin.
  EXPECT_EQ(t_.app.ansi_code_page, 1251);
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{300});
  EXPECT_EQ(t_.app.fold_table, BuiltInFoldTable());
}

TEST_F(FoldTableFileTest, TheSettingWinsOverTheCharacterSet) {
  t_.app.environment.variables = {{"LEXORA_OEM_CODEPAGE", "852"}};
  t_.app.settings.fold_table = "Tables/My.BIN";
  // The relative path in the setting is resolved against the current directory, not home. The code
  // page still follows the environment: 852 gives 1250.
  t_.files.AddFile("/cur/Tables/My.BIN", ValidTableFile());
  ASSERT_TRUE(SelectFoldTable(t_.app));
  EXPECT_EQ(t_.app.fold_table_path, "/cur/Tables/My.BIN");
  EXPECT_EQ(t_.app.ansi_code_page, 1250);

  t_.app.settings.fold_table = "Tables/my.bin";  // another file here
  EXPECT_FALSE(SelectFoldTable(t_.app));
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{300});
}

}  // namespace
}  // namespace lexora::shell

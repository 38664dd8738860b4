/*
 * Checks the rules for names: which are legal, how their capitals are set, and how two are
 * compared.
 */
#include "records/names.h"

#include "gtest/gtest.h"

namespace lexora::records {
namespace {

TEST(NamesTest, LegalNames) {
  // A name starts with a letter or underscore, continues with letters, digits or underscores, and
  // has at most 31 characters.
  struct Case {
    const char* name;
    bool legal;
  } cases[] = {
      {"A", true},
      {"_x", true},
      {"first_name2", true},
      {"\xC9tude", true},  // a letter of the character set
      {"", false},
      {"2nd", false},
      {"has space", false},
      {"dash-ed", false},
      {"abcdefghijklmnopqrstuvwxyz01234", true},    // 31
      {"abcdefghijklmnopqrstuvwxyz012345", false},  // 32
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLegalName(c.name), c.legal) << c.name;
  }
}

TEST(NamesTest, NormaliseUpperCasesTheStartOfEachPart) {
  EXPECT_EQ(NormaliseName("first_name"), "First_Name");
  EXPECT_EQ(NormaliseName("mIxEd__x"), "MIxEd__X");
  EXPECT_EQ(NormaliseName("_a"), "_A");
  // Accented letters are raised too, but only at the start of a part.
  EXPECT_EQ(NormaliseName("\xE9t\xE9"), "\xC9t\xE9");
}

TEST(NamesTest, CompareIsCaseBlindAndStopsAtTheFirstNonNameCharacter) {
  EXPECT_EQ(CompareNames("Author", "AUTHOR"), 0);
  // Only "Book" is compared, as the blank ends the name. An underscore does not, so Book_1 below
  // is a different name.
  EXPECT_EQ(CompareNames("Book Title Author", "book"), 0);
  EXPECT_EQ(CompareNames("Book=Title", "Book"), 0);
  EXPECT_LT(CompareNames("Book", "Booklet"), 0);
  EXPECT_GT(CompareNames("Booklet x", "Book"), 0);
  EXPECT_NE(CompareNames("Book_1", "Book"), 0);
}

}  // namespace
}  // namespace lexora::records

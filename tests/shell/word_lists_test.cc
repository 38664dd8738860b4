/*
 * Covers reading word list files into memory, writing them back, and loading the whole set at
 * startup. A loaded list is one block: each entry ends in a NUL and one more NUL closes the block,
 * so an empty list is a single NUL. The fixture's fake application supplies the files and records
 * the numbers of the messages shown, which is how the tests tell a quiet failure from a reported
 * one. Startup loading fills the application's word_lists, where a list carries its path,
 * read-only mark and checksum beside the block.
 */
#include "shell/word_lists.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "shell/checksum.h"
#include "shell/fakes.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"

namespace lexora::shell {
namespace {

using namespace std::string_literals;

// The two directories are the places where the startup tests put their lists. The home directory
// ends in a slash, the current one does not.
class WordListTest : public ::testing::Test {
 protected:
  WordListTest() {
    t_.files.SetCurrentDirectory("/cur");
    t_.app.home_directory = "/home/lex/";
  }
  testing::TestApp t_;
};

TEST_F(WordListTest, SkipsCommentsAndEmptyLinesAndCarriesBreaks) {
  t_.files.AddFile("/w.lst",
                   "# heading\r\n"
                   "first\r\n"
                   "\r\n"
                   "; note\r\n"
                   " #not a comment\r\n"
                   "two\x0Elines\x0F\r\n"
                   "last");
  std::optional<std::string> block = LoadWordList(t_.app, "/w.lst", false);
  ASSERT_TRUE(block.has_value());
  // A comment mark counts only in the first column, so the line with a leading space stays an
  // entry. \x0E and \x0F become a carriage return and a line feed inside the entry, and the last
  // line needs no line break. The s suffix keeps the literal from ending at its first NUL.
  EXPECT_EQ(*block, "first\0 #not a comment\0two\rlines\n\0last\0\0"s);
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(WordListTest, LowerCasesInTheSystemCharacterSet) {
  t_.files.AddFile("/w.lst", "\xC9T\xC9 Caf\xC9\r\nABC\r\n");
  // 0xC9 becomes 0xE9, which lowering only A to Z would miss. The space does not split the entry:
  // a line is one entry.
  EXPECT_EQ(LoadWordList(t_.app, "/w.lst", true),
            "\xE9t\xE9 caf\xE9\0abc\0\0"s);
  EXPECT_EQ(LoadWordList(t_.app, "/w.lst", false),
            "\xC9T\xC9 Caf\xC9\0ABC\0\0"s);
}

TEST_F(WordListTest, GivesNothingForAFileWithoutEntries) {
  t_.files.AddFile("/empty.lst", "");
  t_.files.AddFile("/comments.lst", "# one\r\n;two\r\n\r\n");
  // A missing file is no error here, and a file with nothing but comments gives no value rather
  // than an empty block.
  for (const char* path : {"/missing.lst", "/empty.lst", "/comments.lst"}) {
    EXPECT_FALSE(LoadWordList(t_.app, path, false).has_value()) << path;
  }
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(WordListTest, RefusesAFileOverTheLimit) {
  std::string line = std::string(98, 'w') + "\r\n";  // 100 bytes
  std::string at_limit;
  while (at_limit.size() < kMaxWordListSize) at_limit += line;
  // 640 lines of 100 bytes. The loop stops exactly at the limit only because the limit is a
  // multiple of 100.
  ASSERT_EQ(at_limit.size(), 64000u);
  t_.files.AddFile("/at.lst", at_limit);
  t_.files.AddFile("/over.lst", at_limit + "x");

  std::optional<std::string> block = LoadWordList(t_.app, "/at.lst", false);
  ASSERT_TRUE(block.has_value());
  // Each line loses its two-byte break and gains a NUL, 98 + 1 = 99 bytes, and the closing NUL
  // adds one.
  EXPECT_EQ(block->size(), 640u * 99 + 1);
  EXPECT_TRUE(t_.TakeMessages().empty());

  EXPECT_FALSE(LoadWordList(t_.app, "/over.lst", false).has_value());
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{324});
}

TEST_F(WordListTest, AFileThatCannotBeReadShowsTheReadersMessage) {
  // The path exists but cannot be read, so unlike a missing file it is reported.
  t_.files.AddDirectory("/dir.lst");
  EXPECT_FALSE(LoadWordList(t_.app, "/dir.lst", false).has_value());
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{300});
}

TEST_F(WordListTest, ReadsTheTextOfADocument) {
  // A document of the simple word processor: a 128-byte header whose 32-bit
  // field at 14 ends the text, then formatting that is not text.
  std::string text = "# list\r\nalpha\r\nbeta\r\n";
  // Eight bytes, NULs included, and 120 more make the 128-byte header.
  std::string doc = "\x31\xBE\0\0\0\xAB\0\0"s + std::string(120, '\0');
  uint32_t end = static_cast<uint32_t>(128 + text.size());
  // Lowest byte first: the end is 128 + 21 = 149, so byte 14 holds 0x95 and the next three are 0.
  for (int i = 0; i < 4; ++i) doc[14 + i] = static_cast<char>(end >> (8 * i));
  // Reading past the stored end would turn these bytes into an extra entry.
  doc += text + std::string(512, '\x01');
  t_.files.AddFile("/doc.lst", doc);
  EXPECT_EQ(LoadWordList(t_.app, "/doc.lst", false), "alpha\0beta\0\0"s);
}

TEST(WordListNames, MatchTheStringTable) {
  struct Case {
    unsigned id;
    std::string_view name;
  } cases[] = {
      {kTextStopwordFile, kStopwordFile}, {kTextNameFile, kNameFile},
      {kTextIgnoreFile, kIgnoreFile},     {kTextGlossaryFile, kGlossaryFile},
      {kTextSynonymFile, kSynonymFile},   {kTextSearchesFile, kSearchesFile},
  };
  for (const Case& c : cases) {
    std::optional<std::string_view> text = LoadString(c.id);
    // An id without a text in the table is skipped; only texts that exist have to agree.
    if (text.has_value()) {
      EXPECT_EQ(*text, c.name) << c.id;
    }
  }
}

TEST_F(WordListTest, LoadsTheStartupLists) {
  t_.files.AddFile("/cur/synonym.lst", "Car Auto\r\n", /*read_only=*/true);
  t_.files.AddFile("/home/lex/glossary.lst",
                   "gl\x0E"
                   "ossary\r\n");
  t_.files.AddFile("/cur/name.lst", "Van\r\n");
  t_.files.AddFile("/home/lex/ignore.lst", "# nothing\r\n");
  t_.files.AddFile("/home/lex/stopword.lst", "the and\r\nof");
  t_.files.AddFile("/cur/searches.lst", "Find x\r\n");
  LoadStartupWordLists(t_.app);
  const WordLists& lists = t_.app.word_lists;

  ASSERT_TRUE(lists.synonyms.has_value());
  // Synonyms are lower-cased on loading, while names and searches below keep their capitals.
  EXPECT_EQ(lists.synonyms->block, "car auto\0\0"s);
  EXPECT_EQ(lists.synonyms->path, "/cur/synonym.lst");
  EXPECT_TRUE(lists.synonyms->read_only);
  // Taken over the loaded block, lower-cased and with its NULs, not over the bytes of the file.
  EXPECT_EQ(lists.synonyms->checksum, Checksum32("car auto\0\0"s));

  ASSERT_TRUE(lists.glossary.has_value());
  EXPECT_EQ(lists.glossary->block, "gl\rossary\0\0"s);
  EXPECT_EQ(lists.glossary->path, "/home/lex/glossary.lst");
  EXPECT_FALSE(lists.glossary->read_only);
  EXPECT_EQ(lists.glossary->checksum, WordListChecksum(lists.glossary->block));

  ASSERT_TRUE(lists.names.has_value());
  EXPECT_EQ(lists.names->block, "Van\0\0"s);
  // The file exists but holds only a comment, so there is no list.
  EXPECT_FALSE(lists.ignore.has_value());
  ASSERT_TRUE(lists.searches.has_value());
  EXPECT_EQ(lists.searches->block, "Find x\0\0"s);

  EXPECT_EQ(lists.stopword_path, "/home/lex/stopword.lst");
  // This checksum is over the file's own text, line break included. A missing file leaves it 0.
  EXPECT_EQ(lists.stopword_checksum, Checksum32Text("the and\r\nof"));
  EXPECT_NE(lists.stopword_checksum, 0u);
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(WordListTest, MissingListsStartEmptyWhereTheyWouldBeSaved) {
  LoadStartupWordLists(t_.app);
  const WordLists& lists = t_.app.word_lists;
  // These three exist even without a file, so that entries can be added and saved to the home
  // directory. Names and ignore stay without a value.
  for (const auto* list : {&lists.synonyms, &lists.glossary, &lists.searches}) {
    ASSERT_TRUE(list->has_value());
    EXPECT_EQ((*list)->block, "\0"s);
    EXPECT_FALSE((*list)->read_only);
    EXPECT_EQ((*list)->checksum, Checksum32("\0"s));
  }
  EXPECT_EQ(lists.synonyms->path, "/home/lex/synonym.lst");
  EXPECT_EQ(lists.glossary->path, "/home/lex/glossary.lst");
  EXPECT_EQ(lists.searches->path, "/home/lex/searches.lst");
  EXPECT_FALSE(lists.names.has_value());
  EXPECT_FALSE(lists.ignore.has_value());
  EXPECT_EQ(lists.stopword_path, "/home/lex/stopword.lst");
  EXPECT_EQ(lists.stopword_checksum, 0u);
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(WordListTest, AListThatFailedToLoadIsNeverWrittenOver) {
  std::string big(kMaxWordListSize + 1, 'x');
  t_.files.AddFile("/cur/synonym.lst", big);
  LoadStartupWordLists(t_.app);
  ASSERT_TRUE(t_.app.word_lists.synonyms.has_value());
  EXPECT_EQ(t_.app.word_lists.synonyms->block, "\0"s);
  // The block is as empty as for a missing file, but here a file with contents exists. The
  // read-only mark keeps the empty list from replacing it.
  EXPECT_TRUE(t_.app.word_lists.synonyms->read_only);
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{324});
}

TEST_F(WordListTest, WritesAListBackAsItsFileWasRead) {
  WordList list;
  list.path = "/out/synonym.lst";
  list.block = "car auto\0two\rlines\nhere\0\0"s;
  ASSERT_TRUE(WriteWordList(t_.app, list));
  // The breaks inside an entry go back to \x0E and \x0F; written as real line breaks they would
  // split the entry on the next load.
  EXPECT_EQ(t_.files.Contents(list.path),
            "car auto\r\ntwo\x0Elines\x0Fhere\r\n");
  EXPECT_EQ(LoadWordList(t_.app, list.path, false), list.block);

  list.block = "\0"s;
  ASSERT_TRUE(WriteWordList(t_.app, list));
  EXPECT_TRUE(t_.files.HasFile(list.path));
  // An empty list still produces a file. Loading that file gives no value, not the single NUL
  // written here.
  EXPECT_EQ(t_.files.Contents(list.path), "");
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(WordListTest, AFileThatCannotBeReplacedShowsOneMessage) {
  t_.files.AddFile("/ro.lst", "old\r\n", /*read_only=*/true);
  WordList list;
  list.path = "/ro.lst";
  list.block = "new\0\0"s;
  EXPECT_FALSE(WriteWordList(t_.app, list));
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{300});
  EXPECT_EQ(t_.files.Contents("/ro.lst"), "old\r\n");
}

}  // namespace
}  // namespace lexora::shell

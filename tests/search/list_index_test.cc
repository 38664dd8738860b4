/*
 * Writes the database's indexes to a text file through the ListIndex command and checks the lines,
 * the closing report and the ways the listing can be refused or fail. One test formats single
 * entries directly with IndexListingLine; the others run the command as text and read the file
 * back. They cover an existing target file, an empty database, a path that can't be opened, a disk
 * that fills up and a path chosen in the save dialog. Messages are compared by number, and the
 * buttons pressed are set in advance.
 */
#include "search/list_index.h"

#include <string>
#include <vector>

#include "commands/file_dialog.h"
#include "commands/interpreter.h"
#include "platform/files.h"
#include "program/register_commands.h"
#include "search/search_fixture.h"

namespace lexora::search {
namespace {

class ListIndexTest : public SearchTest {
 protected:
  // ListIndex is run by name, so the command table has to be filled before a test calls Run.
  ListIndexTest() { program::RegisterAllCommands(app_.interpreter.table); }

  void BuildRecords() {
    records_.push_back(TestRecord{"Book", "rose", {{"Text", "cat dog"}}});
    records_.push_back(
        TestRecord{"Book", "", {{"Text", "cat"}, {"Born", "1/2/50"}}});
    // "Cat" is indexed as "cat", so this record shares its value with the first two but under
    // another field.
    records_.push_back(TestRecord{"Note", "", {{"Author", "Cat"}}});
    Build();
    // The command takes no database argument; it works on the active one.
    app_.active_database = &db_;
  }

  bool Run(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
  std::string ReadFile(const std::string& path) {
    std::string text;
    platform::ReadWholeFile(platform_.posix_files, path, &text);
    return text;
  }
  void WriteFile(const std::string& path, const std::string& text) {
    ASSERT_TRUE(platform::WriteWholeFile(platform_.posix_files, path, text));
  }
};

TEST_F(ListIndexTest, OneLinePerEntryWithItsRecordsFieldAndValue) {
  BuildRecords();
  // A field no longer defined lists under its type name.
  defs_.fields.erase(defs_.fields.begin() + 2);  // Author
  // Copied after the erase, so that both sets of definitions lack Author.
  app_.global_definitions = defs_;
  struct Case {
    int kind;
    engine::TermKey entry;
    long records;
    std::string line;
  };
  // The record count is right-aligned in eight columns, which 12345678 fills exactly, and the name
  // is padded so that values line up. Kinds 5 and 6 have no field, so they get a fixed label, and
  // their values are prefixed with ':' or '!'.
  const Case cases[] = {
      {0,
       {"cat", Id("Text")},
       2,
       "       2 Text                            cat\r\n"},
      {0,
       {"cat", Id("Author")},
       1,
       "       1 (text)                          cat\r\n"},
      {5,
       {"book", 0},
       12345678,
       "12345678 (type)                          :book\r\n"},
      {6, {"rose", 0}, 1, "       1 (name)                          !rose\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IndexListingLine(app_, defs_, c.kind, c.entry, c.records),
              c.line);
  }
}

TEST_F(ListIndexTest, ListsEveryIndexAndReportsTheLines) {
  BuildRecords();
  app_.global_definitions = defs_;
  std::string path = dir_.File("Index.TXT");
  ASSERT_TRUE(Run("ListIndex(" + path + ")"));
  std::string listing = ReadFile(path);
  std::vector<std::string> lines;
  // Splits at CR LF and fails if anything follows the last one, so an unterminated final line is
  // caught too.
  for (size_t at = 0; at < listing.size();) {
    size_t end = listing.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(listing.substr(at, end - at));
    at = end + 2;
  }
  // Index by index, each in key order: the two fields of "cat" in the
  // order of their ids.
  bool text_first = Id("Text") < Id("Author");
  std::string cat_text = "       2 Text                            cat";
  std::string cat_author = "       1 Author                          cat";
  // Seven entries from three records: "cat" counts once per field, with two records under Text,
  // and ":book" stands once for the two records of that type.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       text_first ? cat_text : cat_author,
                       text_first ? cat_author : cat_text,
                       "       1 Text                            dog",
                       "       1 Born                            1/2/50",
                       "       2 (type)                          :book",
                       "       1 (type)                          :note",
                       "       1 (name)                          !rose",
                   }));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{420});
  EXPECT_EQ(LastMessageText(), "7 terms listed to '" + path + "'");
}

TEST_F(ListIndexTest, AnExistingFileIsOverwrittenAppendedOrLeft) {
  BuildRecords();
  std::string path = dir_.File("index.txt");
  ASSERT_TRUE(Run("ListIndex(" + path + ")"));
  // The first run makes the file, and its content is the reference for the cases below.
  std::string listing = ReadFile(path);
  // Drops the report of that first run, so each case sees only its own messages.
  TakeMessages();
  struct Case {
    uint16_t answer;
    std::string after;
    std::vector<unsigned> messages;
  };
  // Message 335 is the question about the existing file and 420 the report. Cancelling ends after
  // the question, with the file as it was.
  const Case cases[] = {
      {shell::kBtnAppend, "old\r\n" + listing, {335, 420}},
      {shell::kBtnOverwrite, listing, {335, 420}},
      {shell::kBtnCancel, "old\r\n", {335}},
  };
  for (const Case& c : cases) {
    // Put back every time, since the case before may have replaced or extended the file.
    WriteFile(path, "old\r\n");
    app_.messages.reply_value = c.answer;
    ASSERT_TRUE(Run("ListIndex(" + path + ")"));
    EXPECT_EQ(ReadFile(path), c.after);
    EXPECT_EQ(TakeMessages(), c.messages);
  }
}

TEST_F(ListIndexTest, AnEmptyDatabaseListsNothing) {
  Build();
  app_.active_database = &db_;
  std::string path = dir_.File("empty.txt");
  ASSERT_TRUE(Run("ListIndex(" + path + ")"));
  EXPECT_EQ(ReadFile(path), "");
  // No entries is not an error: the listing is still reported, with a count of zero.
  EXPECT_EQ(LastMessageText(), "0 terms listed to '" + path + "'");
}

TEST_F(ListIndexTest, AFileThatCannotBeOpenedIsReported) {
  BuildRecords();
  std::string path = dir_.File("no/such/dir/index.txt");
  ASSERT_TRUE(Run("ListIndex(" + path + ")"));
  // The failure is the only message; no report of listed terms follows it.
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{300});
}

TEST_F(ListIndexTest, AListingCutShortIsNotReportedAsMade) {
  BuildRecords();
  std::string path = dir_.File("full.txt");
  WriteFile(path, "old\r\n");
  app_.messages.reply_value = shell::kBtnOverwrite;
  // Enough for one line of the listing but not for all of it, so writing starts and then fails.
  platform_.files.set_free_space(60);
  ASSERT_TRUE(Run("ListIndex(" + path + ")"));
  platform_.files.clear_disk_full();
  EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{335, 357}));
  // Overwriting was agreed to, yet the old content survives, because the listing didn't get
  // finished.
  EXPECT_EQ(ReadFile(path), "old\r\n");
}

TEST_F(ListIndexTest, WithoutAnArgumentTheSaveDialogChooses) {
  BuildRecords();
  std::string path = dir_.File("chosen.txt");
  // Plays the user: it checks what the dialog was offered, fills in the path and accepts.
  platform_.ui.SetDialogHandler(618, [&path](platform::DialogModel& model) {
    auto& file = dynamic_cast<commands::FileDialogModel&>(model);
    EXPECT_EQ(file.title, "List Index To File");
    EXPECT_EQ(file.default_extension, "txt");
    file.path = path;
    return true;
  });
  ASSERT_TRUE(Run("ListIndex()"));
  EXPECT_FALSE(ReadFile(path).empty());
  platform_.ui.SetDialogHandler(618,
                                [](platform::DialogModel&) { return false; });
  // Cancelling the dialog still counts as a command that ran.
  ASSERT_TRUE(Run("ListIndex()"));
  // Two runs but one report, since the cancelled one lists nothing.
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{420});
}

}  // namespace
}  // namespace lexora::search

/*
 * Runs the imports of delimited, paragraph and tagged text from source file to stored record, and
 * checks the helpers that split lines, file selections and flags. A typical test writes a source,
 * and for the tagged methods a format file, with Source, passes the paths to Import, and then
 * compares the outcome with the records that Imported reads back. Imported gives the records of
 * the latest import only, while the database, the log and the settings last for the whole test.
 * Tests that loop over cases therefore take old messages away first, or note where the log ended,
 * before they look at a new result.
 */
#include <string>
#include <vector>

#include "engine/record_limit.h"
#include "gtest/gtest.h"
#include "shell/message_numbers.h"
#include "transfer/import_fixture.h"
#include "transfer/import_readers.h"

namespace lexora::transfer {
namespace {

using Values = std::vector<std::string>;

// A quote opens a quoted value only as the value's very first character: in the first case a blank
// stands before it, so the comma inside the name splits and four values result, against three in
// the second. Inside quotes a backslash and t become a tab, text between the closing quote and the
// separator is dropped, and a quote left open runs to the end of the line. A separator at the end
// adds an empty value, and an empty line is one empty value, not none.
TEST(SplitDelimitedLineTest, QuotesAndSeparators) {
  struct Case {
    std::string line;
    char separator;
    Values values;
  } cases[] = {
      {"Smith, \"Jones, K\",1994", ',', {"Smith", " \"Jones", " K\"", "1994"}},
      {"Smith,\"Jones, K\",1994", ',', {"Smith", "Jones, K", "1994"}},
      {"\"a\\tb\" junk,c", ',', {"a\tb", "c"}},
      {"\"open", ',', {"open"}},
      {"a,,b,", ',', {"a", "", "b", ""}},
      {"", ',', {""}},
      {"x\ty, z\t\"q\"", '\t', {"x", "y, z", "q"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitDelimitedLine(c.line, c.separator), c.values) << c.line;
  }
}

// A string without a blank is one path, taken whole. With blanks, the first part is the directory
// that is put before each later name.
TEST(SelectedFilesTest, DirectoryAndNames) {
  EXPECT_EQ(SelectedFiles("/d/a.txt"), Values{"/d/a.txt"});
  EXPECT_EQ(SelectedFiles("/d a.txt b.txt"), (Values{"/d/a.txt", "/d/b.txt"}));
  EXPECT_TRUE(SelectedFiles("").empty());
}

// Digits alone are decimal, and 0x or 0X makes them hexadecimal, so "72" and " 0x48" are the same
// flags (4 * 16 + 8 = 72). A prefix with no digits after it is no number, and gives nullopt rather
// than 0.
TEST(ImportFlagsTest, DecimalAndHexadecimal) {
  EXPECT_EQ(ParseImportFlags("72"), 72u);
  EXPECT_EQ(ParseImportFlags(" 0x48"), 0x48u);
  EXPECT_EQ(ParseImportFlags("0X1f"), 0x1Fu);
  EXPECT_EQ(ParseImportFlags("zz"), std::nullopt);
  EXPECT_EQ(ParseImportFlags("0x"), std::nullopt);
}

class ImportTextTest : public ImportTest {};

TEST_F(ImportTextTest, CommaSeparatedFillsFieldsInOrder) {
  // The first line splits into four values because of the blank before its quote, and the second
  // has "extra" as its fourth; Book has three fields, so the fourth value of each is dropped. The
  // third line fills only Author.
  std::string source = Source("in.csv",
                              "Smith, \"Jones, K\",1/2/94\r\n"
                              "Brown,\"A \\\"B\\\"\" ignored,3/4/95,extra\n"
                              "Green\n");
  // Stripping comes after splitting: it takes the blank off the second value, but too late for the
  // quote to open a quoted value.
  ImportOutcome outcome = Import(ImportMethod::kCommaSeparated, source, "Book",
                                 kImportStripLeading);
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, 3);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].record_type, "Book");
  EXPECT_EQ(Texts(records[0])[0], "Smith");
  // Without the quote at the start of the value the comma splits it.
  EXPECT_EQ(Texts(records[0])[1], "\"Jones");
  EXPECT_EQ(Texts(records[1])[1], "A \"B\"");
  EXPECT_EQ(FieldText(records[2], "Author"), "Green");
  // A field with no value in the line reads as empty text.
  EXPECT_EQ(FieldText(records[2], "Title"), "");
  ExpectIndexConsistent();
}

TEST_F(ImportTextTest, QuotedValueHoldsTheSeparator) {
  // Here the quote follows the comma directly, so the line needs no stripping and gives three
  // values.
  std::string source = Source("in.csv", "Smith,\"Jones, K\",1994\n");
  Import(ImportMethod::kCommaSeparated, source, "Book");
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(FieldText(records[0], "Author"), "Smith");
  EXPECT_EQ(FieldText(records[0], "Title"), "Jones, K");
}

// With the field names line each column goes to the field of its name;
// a column that names no field is dropped, as a value beyond the last
// field is, and logged once.
TEST_F(ImportTextTest, FieldNamesLineSendsColumnsToTheirFields) {
  // Author stands twice in this type, so two columns of that name fill the first and second Author
  // in turn, and a third has nowhere to go.
  app_.global_definitions.record_types.push_back("Pair Author Author Title");
  struct Case {
    const char* name;
    ImportMethod method;
    std::string record_type;
    std::string text;
    std::vector<Values> records;  // the fields' texts in the record's order
    std::string logged;           // "" when no column is dropped
  } cases[] = {
      {"comma",
       ImportMethod::kCommaSeparated,
       "Book",
       " title ,Extra,AUTHOR\nValley,x,Smith\nHills,y,Jones,beyond\n",
       {{"Smith", "Valley", ""}, {"Jones", "Hills", ""}},
       "Columns not imported, for record type 'Book' has no fields of these "
       "names: 'Extra'"},
      {"tab, one name twice",
       ImportMethod::kTabSeparated,
       "Pair",
       "Title\tauthor\tAuthor\tAuthor\t\"Born\"\nT\tA1\tA2\tA3\t1/2/94\n",
       {{"A1", "A2", "T"}},
       "Columns not imported, for record type 'Pair' has no fields of these "
       "names: 'Author', 'Born'"},
      {"every column a field",
       ImportMethod::kCommaSeparated,
       "Country",
       "Name,Code\nGermany,DE\n",
       {{"DE", "Germany"}},
       ""},
      {"the names line alone",
       ImportMethod::kCommaSeparated,
       "Country",
       "Code,Name\n",
       {},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log grows from case to case; only what is added after this point belongs to the current
    // import.
    size_t log_start = app_.log.window->text().size();
    // The names are matched without regard to case, outer blanks or quotes: " title " and "AUTHOR"
    // find their fields. The names line itself gives no record, so a file with nothing else ends
    // normally with none.
    ImportOutcome outcome = Import(c.method, Source("in.txt", c.text),
                                   c.record_type, kImportFieldNamesLine);
    EXPECT_EQ(outcome.end, ImportEnd::kRunning);
    std::vector<records::CurrentRecord> records = Imported();
    // Must stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(records.size(), c.records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(Texts(records[i]), c.records[i]) << i;
    }
    std::string log = app_.log.window->text().substr(log_start);
    if (c.logged.empty()) {
      EXPECT_EQ(log.find("Columns not imported"), std::string::npos) << log;
    } else {
      size_t at = log.find(c.logged);
      EXPECT_NE(at, std::string::npos) << log;
      // Searching from just past the first hit finds a second entry, such as one for each data
      // line. If the first search failed, npos + 1 wraps to 0 and the whole new text is searched.
      EXPECT_EQ(log.find("Columns not imported", at + 1), std::string::npos);
    }
  }
  ExpectIndexConsistent();
}

// Off by default the first line is a record like the others; the other
// methods take no names line.
TEST_F(ImportTextTest, WithoutTheFlagTheFirstLineIsARecord) {
  std::string source = Source("in.csv", "Code,Name\nDE,Germany\n");
  Import(ImportMethod::kCommaSeparated, source, "Country");
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(Texts(records[0]), (Values{"Code", "Name"}));

  // kSimple takes the flag without effect: the two lines have no blank line between them, so they
  // form one paragraph and one record, the names line included.
  Import(ImportMethod::kSimple, source, "Note", kImportFieldNamesLine);
  records = Imported();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(FieldText(records[0], "Body"), "Code,Name\r\nDE,Germany");
}

TEST_F(ImportTextTest, TabSeparatedAndCleaning) {
  // With "~" as the ignore character the first line becomes "AB" and "Alpha Beta". In the second
  // the name is blank and its field is left out. The third has no field left at all and is counted
  // as discarded, not imported.
  std::string source = Source("in.tab",
                              "  AB  \tAlpha~ Beta  \n"
                              "CD\t \n"
                              "\t\n");
  // Turns on every kind of log entry, so that the two entries looked for below do not depend on
  // the default settings.
  app_.settings.log_flags = 0xFFFFFFFF;
  ImportOutcome outcome = Import(
      ImportMethod::kTabSeparated, source, "Country",
      kImportStripLeading | kImportStripTrailing | kImportIgnoreBlankFields, "",
      "~");
  EXPECT_EQ(outcome.imported, 2);
  EXPECT_EQ(outcome.discarded, 1);
  EXPECT_TRUE(LogHas("Ignoring empty record"));
  EXPECT_TRUE(LogHas("imported with 1 fields"));
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(Texts(records[0]), (Values{"AB", "Alpha Beta"}));
  // The blank Name field was dropped, the others closed up.
  EXPECT_EQ(Texts(records[1]), (Values{"CD"}));
  ExpectIndexConsistent();
}

// In the first case the order shows: without the "~" at both ends the blanks lie at the edges and
// can be stripped, giving "word". Stripping first would find "~" at the edges and leave the blanks
// in. The last two cases turn the DOS byte 0x82 and the Mac byte 0x8E into the same Windows byte
// 0xE9.
TEST_F(ImportTextTest, CleaningRunsInItsOrder) {
  struct Case {
    std::string line;
    uint32_t flags;
    std::string ignore;
    std::string body;
  } cases[] = {
      // The ignore characters go before the blanks are stripped.
      {"~  word  ~", kImportStripLeading | kImportStripTrailing, "~", "word"},
      {"  word  ", kImportStripTrailing, "", "  word"},
      {"caf\x82", kImportDosToWindows, "", "caf\xE9"},
      {"caf\x8E", kImportMacToWindows, "", "caf\xE9"},
  };
  for (const Case& c : cases) {
    std::string source = Source("in.txt", c.line + "\n");
    Import(ImportMethod::kSimple, source, "Note", c.flags, "", c.ignore);
    std::vector<records::CurrentRecord> records = Imported();
    ASSERT_EQ(records.size(), 1u) << c.line;
    EXPECT_EQ(FieldText(records[0], "Body"), c.body) << c.line;
  }
  // Only the unit is looked for, since the time an import takes differs from run to run.
  EXPECT_TRUE(LogHas(" seconds"));
}

// Lines of a field join into paragraphs, after the blanks are stripped, so
// that a line of blanks counts as blank.
TEST_F(ImportTextTest, IgnoreSingleLineBreaksJoinsEachField) {
  struct Case {
    uint32_t flags;
    std::string body;
  } cases[] = {
      {0, "line one\r\nline two\r\n  \r\nnext"},
      {kImportJoinLines, "line one line two  next"},
      {kImportJoinLines | kImportStripTrailing, "line one line two\r\nnext"},
      {kImportJoinLines | kImportStripLeading, "line one line two\r\nnext"},
  };
  for (const Case& c : cases) {
    // The third body line holds two blanks. Unstripped it counts as text, so all the lines run
    // together; stripped from either side it is empty and parts two paragraphs, which leaves one
    // line break before "next". The second Body shows that joining stays within a field.
    std::string source =
        Source("in.txt",
               ":Note\r\n-Body\r\nline one\r\nline two\r\n  \r\nnext\r\n"
               "-Body\r\nsingle\r\n");
    ImportOutcome outcome = Import(ImportMethod::kNatural, source, "", c.flags);
    EXPECT_EQ(outcome.imported, 1);
    std::vector<records::CurrentRecord> records = Imported();
    ASSERT_EQ(records.size(), 1u) << c.flags;
    EXPECT_EQ(Texts(records[0]), (Values{c.body, "single"})) << c.flags;
  }
  ExpectIndexConsistent();
}

// The main window is minimised while the records come in and gets its
// state back afterwards, however the import ends.
TEST_F(ImportTextTest, MinimizeDuringImportLastsForTheImportOnly) {
  using shell::ShowState;
  const std::string good = ":Note\r\n-Body\r\nwords\r\n";
  struct Case {
    const char* name;
    ShowState before;
    uint32_t flags;
    bool stop;
    std::string text;
    ImportEnd end;
    long imported;
    ShowState during;
  } cases[] = {
      {"asked", ShowState::kNormal, kImportMinimize, false, good,
       ImportEnd::kRunning, 1, ShowState::kMinimized},
      {"not asked", ShowState::kNormal, 0, false, good, ImportEnd::kRunning, 1,
       ShowState::kNormal},
      // Stopped at the first progress step, before any record.
      {"stopped", ShowState::kMaximized, kImportMinimize, true, good + good,
       ImportEnd::kStopped, 0, ShowState::kMinimized},
      // A record line without a field line is a syntax error.
      {"failed", ShowState::kMaximized, kImportMinimize, false,
       good + ":Note\r\n:Note\r\n", ImportEnd::kFailed, 1,
       ShowState::kMinimized},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The callback is the only view this test has of the window while the import runs, so each
    // state it meets is kept for checking afterwards.
    app_.frame.frame_show_state = c.before;
    std::vector<ShowState> seen;
    platform_.ui.set_pump_callback([&] {
      seen.push_back(app_.frame.frame_show_state);
      if (c.stop) app_.progress.stop = true;
    });
    ImportOutcome outcome =
        Import(ImportMethod::kNatural, Source("in.txt", c.text), "", c.flags);
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.imported, c.imported);
    // Without a single progress step the loop below would pass having compared nothing.
    ASSERT_FALSE(seen.empty());
    for (ShowState state : seen) EXPECT_EQ(state, c.during);
    EXPECT_EQ(app_.frame.frame_show_state, c.before);
  }
}

TEST_F(ImportTextTest, SimpleParagraphs) {
  // A line of only blanks and tabs ends a paragraph like an empty one, and further blank lines,
  // here also at the end of the file, make no empty records. Lines within a paragraph are joined
  // by CR LF, though the source has LF alone.
  std::string source = Source("in.txt",
                              "first line\n"
                              "second line\n"
                              " \t \n"
                              "\n"
                              "another\n"
                              "\n");
  ImportOutcome outcome = Import(ImportMethod::kSimple, source, "Note");
  EXPECT_EQ(outcome.imported, 2);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(FieldText(records[0], "Body"), "first line\r\nsecond line");
  EXPECT_EQ(FieldText(records[1], "Body"), "another");
}

TEST_F(ImportTextTest, InflectedTagsAndDelimiter) {
  // The line beginning with a colon gives the record type and the pattern that starts a new
  // record; the others give a field and its tag, "Author[2]" being the second Author. Text after a
  // tag goes to its field until the next tag matches. "%A " and "%B " have no caret, so both are
  // found within one line, and "and more", which has no tag, goes on with the Title.
  std::string format = Source("fmt.imp",
                              "# tagged records\n"
                              ":Book=^%0\n"
                              "Title=^%T \n"
                              "Author=%A \n"
                              "Author[2]=%B \n");
  std::string source = Source("in.txt",
                              "%0\n"
                              "%T The Lost Valley\n"
                              "and more\n"
                              "%A Smith %B Jones\n"
                              "%0 ignored\n"
                              "%T Second\n");
  ImportOutcome outcome =
      Import(ImportMethod::kInflected, source, "", 0, format);
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  // The file begins with a delimiter: no empty record before it.
  EXPECT_EQ(outcome.imported, 2);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 2u);
  // A line-of-text field joins its lines with a space.
  EXPECT_EQ(FieldText(records[0], "Title"), "The Lost Valley and more");
  // The blank before "%B " is part of the text and stays, as no strip flag is given.
  EXPECT_EQ(FieldText(records[0], "Author"), "Smith ");
  EXPECT_EQ(FieldText(records[0], "Author", 2), "Jones");
  EXPECT_EQ(FieldText(records[1], "Title"), "Second");
  ExpectIndexConsistent();
}

TEST_F(ImportTextTest, InflectedRecordTypeAndNameTargets) {
  // "@Type" sets the record's type and "!" its name from the text, so the record begun as a Book
  // is stored as a Note. Both lose the blank after their tag, while Body keeps it.
  std::string format = Source("fmt.imp",
                              ":Book=^==\n"
                              "@Type=^T:\n"
                              "!=^N:\n"
                              "Body=^B:\n");
  std::string source =
      Source("in.txt", "==\nT: Note\nN: first_one\nB: text\n==\n");
  Import(ImportMethod::kInflected, source, "", 0, format);
  std::vector<records::CurrentRecord> records = Imported();
  // The last "==" opens a record that gets no text, and it is not stored.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].record_type, "Note");
  EXPECT_EQ(records[0].record_name, "first_one");
  EXPECT_EQ(FieldText(records[0], "Body"), " text");
}

TEST_F(ImportTextTest, NonInflectedSequence) {
  // Here the patterns do not mark where a field begins but where it ends: Author runs up to the
  // ";", Title up to the end of the line. After the last field the sequence starts over with a new
  // record, so each line gives one. The type line has no pattern.
  std::string format = Source("seq.imp",
                              ":Book\n"
                              "Author=;\n"
                              "Title=$\n");
  std::string source = Source("in.txt",
                              "Smith;The Valley\n"
                              "Jones;Hills\n");
  ImportOutcome outcome =
      Import(ImportMethod::kNonInflected, source, "", 0, format);
  EXPECT_EQ(outcome.imported, 2);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(FieldText(records[0], "Author"), "Smith");
  EXPECT_EQ(FieldText(records[0], "Title"), "The Valley");
  EXPECT_EQ(FieldText(records[1], "Author"), "Jones");
  EXPECT_EQ(FieldText(records[1], "Title"), "Hills");
}

TEST_F(ImportTextTest, FormatErrorsStopBeforeAnyRecord) {
  std::string source = Source("in.txt", "%0\n%T x\n");
  // In order: a format of comments only, a tagged format whose type line has no pattern to part
  // records, a type line with such a pattern given to the sequence method, which refuses it, and a
  // pattern whose star has nothing before it to repeat.
  struct Case {
    std::string format;
    bool inflected;
    unsigned message;
  } cases[] = {
      {"# nothing\n", true, shell::kMsgNotImportFormat},
      {":Book\n", true, shell::kMsgNoRecordDelimiter},
      {":Book=^%0\n", false, shell::kMsgInflectedFormat},
      {":Book=^%0\nTitle=*x\n", true, shell::kMsgIllegalRegex},
  };
  for (const Case& c : cases) {
    std::string format = Source("bad.imp", c.format);
    // Takes away anything still waiting, so that the comparison below sees only this import's
    // message.
    TakeMessages();
    ImportOutcome outcome = Import(
        c.inflected ? ImportMethod::kInflected : ImportMethod::kNonInflected,
        source, "", 0, format);
    EXPECT_EQ(outcome.end, ImportEnd::kFailed) << c.format;
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{c.message}) << c.format;
    EXPECT_TRUE(db_.hit_list.list.empty());
  }
}

TEST_F(ImportTextTest, AutomaticFieldsUnlessFlag) {
  std::string source = Source("in.txt", "one\n\ntwo\n");
  // RecNo is filled by the program, not from the source: the two paragraphs hold no numbers, yet
  // the records get 1 and 2.
  Import(ImportMethod::kSimple, source, "Stamped");
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(FieldText(records[0], "RecNo"), "1");
  EXPECT_EQ(FieldText(records[1], "RecNo"), "2");

  Import(ImportMethod::kSimple, source, "Stamped", kImportNoAutoFields);
  records = Imported();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(FieldText(records[0], "RecNo"), "");
  ExpectIndexConsistent();
}

TEST_F(ImportTextTest, UndefinedRecordTypeIsRefused) {
  std::string source = Source("in.txt", "one\n");
  ImportOutcome outcome = Import(ImportMethod::kSimple, source, "Nothing");
  EXPECT_EQ(outcome.end, ImportEnd::kFailed);
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgCannotCreateRecord});
}

TEST_F(ImportTextTest, RecordLimitStopsTheImport) {
  // Every number but the last is taken: one record fits, the next is
  // refused.
  db_.offsets.blocks.assign(engine::kMaxOffsetBlocks, engine::OffsetBlock{});
  // The loop ends one short, with n at kRecordLimit - 2, so the entry for kRecordLimit - 1 keeps
  // its initial value and is the one number left. The quotient picks the block and the remainder
  // the entry within it.
  for (int64_t n = 0; n < engine::kRecordLimit - 1; ++n) {
    db_.offsets
        .blocks[n / engine::kEntriesPerBlock][n % engine::kEntriesPerBlock] =
        64;
  }
  std::string source = Source("in.txt", "a\n\nb\n\nc\n");
  ImportOutcome outcome = Import(ImportMethod::kSimple, source, "Note");
  // "a" takes the last number and stays stored, and "b" finds none, which ends the import before
  // "c".
  EXPECT_EQ(outcome.imported, 1);
  EXPECT_EQ(outcome.end, ImportEnd::kFailed);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgMaxRecords});
  EXPECT_EQ(
      db_.hit_list.list,
      std::vector<uint32_t>{static_cast<uint32_t>(engine::kRecordLimit - 1)});
}

TEST_F(ImportTextTest, StopEndsTheImportBetweenRecords) {
  std::string text;
  // Counts from 1, so that the number in each code is also its line's number in the file.
  for (int i = 1; i <= 200; ++i) text += "C" + std::to_string(i) + "\tname\n";
  std::string source = Source("in.tab", text);
  // The first progress step, at line 50, sees the Stop.
  platform_.ui.set_pump_callback([&] { app_.progress.stop = true; });
  ImportOutcome outcome =
      Import(ImportMethod::kTabSeparated, source, "Country");
  EXPECT_EQ(outcome.end, ImportEnd::kStopped);
  EXPECT_EQ(outcome.imported, 49);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 49u);
  EXPECT_EQ(FieldText(records.back(), "Code"), "C49");
  ExpectIndexConsistent();
}

TEST_F(ImportTextTest, ClipboardStandsInForAnEmptySource) {
  // An empty source path makes the import read this text, by the same rules as a file: the blank
  // line parts it into two records.
  platform_.clipboard.SetText("from the clipboard\n\nsecond\n");
  ImportOutcome outcome = Import(ImportMethod::kSimple, "", "Note");
  EXPECT_EQ(outcome.imported, 2);
  EXPECT_EQ(FieldText(Imported()[0], "Body"), "from the clipboard");
  // The temporary file is gone.
  outcome = Import(ImportMethod::kDbase, "", "Note");
  EXPECT_EQ(outcome.imported, 0);
}

}  // namespace
}  // namespace lexora::transfer

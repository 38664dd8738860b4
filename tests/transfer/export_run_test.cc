/*
 * Runs whole exports on a small database and compares the output file or clipboard, the messages
 * shown and the state left behind. The tests change the settings, the hit list or the prepared
 * answer to a message box, then start the run directly. An answer stays set until it is changed,
 * and it matters as soon as the output file exists, so a second run in a test depends on it. Later
 * tests reach the same run through command text and through a dialog driven by a handler. The last
 * one checks the dialog's state by itself.
 */
#include "transfer/export_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "gtest/gtest.h"
#include "program/register_commands.h"
#include "records/index_fixture.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "transfer/export_commands.h"
#include "transfer/export_dialog.h"
#include "transfer/natural_scramble.h"
#include "transfer/natural_writer.h"

namespace lexora::transfer {
namespace {

// Starts each test with records 0, 1 and 2 (Ann, Bob, Cy), all on the hit list, and Ann loaded as
// the current record. A test that stores one more gets number 3.
class ExportRunTest : public records::IndexTest {
 protected:
  ExportRunTest() {
    CreateDatabase();
    AddBook("Ann", "First");
    AddBook("Bob", "Second, part");
    AddBook("Cy", "Third");
    db_.hit_list.list = {0, 1, 2};
    db_.hit_list.position = 0;
    // EXPECT is needed here because the ASSERT macros return from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(engine::LoadRecord(app_, db_, 0));
    app_.active_database = &db_;
    settings_.output = dir_.File("out.txt");
    settings_.format_file = dir_.File("f.exp");
  }

  // Fields go into the record that NewRecord has just begun, and Store gives back its number. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void AddBook(const std::string& author, const std::string& title,
               const std::string& type = "Book") {
    NewRecord(type);
    AddField("Author", author);
    AddField("Title", title);
    ASSERT_GE(Store(), 0);
  }

  void WriteFormat(const std::string& text) {
    ASSERT_TRUE(platform::WriteWholeFile(files(), settings_.format_file, text));
  }
  // The result of the read is not checked, so tests that care whether the file is there ask Exists
  // as well.
  std::string Output() {
    std::string text;
    platform::ReadWholeFile(files(), settings_.output, &text);
    return text;
  }
  bool Run() { return RunExport(app_, settings_); }

  ExportSettings settings_;
};

// The way a field name is written sets the case of its text: {TITLE} gives "FIRST", while {Author}
// leaves "Ann" as stored. {@Count} numbers the records from 1.
TEST_F(ExportRunTest, FormattedWritesEachRecordOfTheHitList) {
  // The file's last line break ends the template's line; the escape
  // writes one.
  WriteFormat(":Book\r\n{@Count}. {TITLE} by {Author}\\r\\n\r\n");
  EXPECT_TRUE(Run());
  EXPECT_EQ(Output(),
            "1. FIRST by Ann\r\n2. SECOND, PART by Bob\r\n3. THIRD by Cy\r\n");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ExportRunTest, WritesTheChosenRecords) {
  WriteFormat(":Book\n{Author} ");
  // The hit list is {2, 0}, so it gives Cy before Ann. Range positions count from 1: 2 to 2 is
  // Ann, 0 to 99 is cut to 1 to 2, and 5 to 3 ends up at the last position. Exporting all goes by
  // record number and ignores the hit list.
  struct Case {
    int what;
    long from, to;
    std::string out;
  } cases[] = {
      {kExportCurrent, 1, 1, "Ann "},
      {kExportHitList, 1, 1, "Cy Ann "},
      {kExportRange, 2, 2, "Ann "},
      // The range is cut to the hit list.
      {kExportRange, 0, 99, "Cy Ann "},
      {kExportRange, 5, 3, "Ann "},
      {kExportAll, 1, 1, "Ann Bob Cy "},
  };
  for (const Case& c : cases) {
    db_.hit_list.list = {2, 0};
    db_.hit_list.position = 1;
    ASSERT_TRUE(engine::LoadRecord(app_, db_, 0));
    settings_.what = c.what;
    settings_.from = c.from;
    settings_.to = c.to;
    // From the second case on the file exists, and the run would ask about it.
    app_.messages.reply_value = shell::kBtnOverwrite;
    EXPECT_TRUE(Run()) << c.what;
    EXPECT_EQ(Output(), c.out) << c.what << " " << c.from << " " << c.to;
    // The hit list and the current record are as they were.
    EXPECT_EQ(db_.hit_list.list, (std::vector<uint32_t>{2, 0}));
    EXPECT_EQ(db_.hit_list.position, 1u);
    EXPECT_EQ(db_.current_record.fields.at(0).ShownText(), "Ann");
  }
}

TEST_F(ExportRunTest, LeavesOutARecordThatCannotBeLoaded) {
  WriteFormat(":Book\n{#}{Author} ");
  // Record 99 does not exist. It is passed over without using up a number, so Bob gets 2, and the
  // run still succeeds.
  db_.hit_list.list = {0, 99, 1};
  EXPECT_TRUE(Run());
  EXPECT_EQ(Output(), "1Ann 2Bob ");
  EXPECT_EQ(db_.current_record.fields.at(0).ShownText(), "Ann");
}

TEST_F(ExportRunTest, CopiesAreCollatedOrWrittenInARow) {
  WriteFormat(":Book\n{#}{Author} ");
  settings_.copies = 2;
  EXPECT_TRUE(Run());
  // Collated copies repeat the whole list, and the count runs on through the second pass instead
  // of starting again.
  EXPECT_EQ(Output(), "1Ann 2Bob 3Cy 4Ann 5Bob 6Cy ");
  settings_.flags = kExportUncollated;
  app_.messages.reply_value = shell::kBtnOverwrite;
  EXPECT_TRUE(Run());
  EXPECT_EQ(Output(), "1Ann 2Ann 3Bob 4Bob 5Cy 6Cy ");
  // The Natural method makes one pass whatever the copies.
  settings_.method = ExportMethod::kNatural;
  settings_.flags = 0;
  EXPECT_TRUE(Run());
  EXPECT_EQ(Output().find(":Book\r\n-Author\r\nAnn\r\n"), 0u);
  // The first "Ann" starts at offset 16, after ":Book" and "-Author" with their breaks. A search
  // from 20 therefore finds just a second copy.
  EXPECT_EQ(Output().find("Ann", 20), std::string::npos);
}

TEST_F(ExportRunTest, KeepsTheChangedCurrentRecordAndItsFlag) {
  WriteFormat(":Book\n{Author} ");
  db_.current_record.fields.at(0).SetStoredText("Changed");
  db_.record_flags |= engine::kRecordModified;
  settings_.what = kExportCurrent;
  // The current record is written as it stands in memory, with the change that has not been
  // stored.
  EXPECT_TRUE(Run());
  EXPECT_EQ(Output(), "Changed ");
  settings_.what = kExportHitList;
  app_.messages.reply_value = shell::kBtnOverwrite;
  // This run loads the stored records, so it writes the old "Ann". The changed record must be put
  // back afterwards together with its modified flag, or the user's edit would be lost.
  EXPECT_TRUE(Run());
  EXPECT_EQ(Output(), "Ann Bob Cy ");
  EXPECT_EQ(db_.current_record.fields.at(0).ShownText(), "Changed");
  EXPECT_NE(db_.record_flags & engine::kRecordModified, 0);
}

TEST_F(ExportRunTest, LeavesTheCurrentRecordFirst) {
  WriteFormat(":Book\n{Author} ");
  // Static, so that the lambda can count without capturing anything. It is set to 0 separately
  // because a static keeps its value if the test is repeated in one process.
  static int calls;
  calls = 0;
  app_.leave_record = [](shell::AppState&, engine::DatabaseState&) {
    ++calls;
    return true;
  };
  EXPECT_TRUE(Run());
  EXPECT_EQ(calls, 1);
  // A record that cannot be left ends the run before anything is
  // written, and the file that was to be overwritten keeps its text.
  app_.leave_record = [](shell::AppState&, engine::DatabaseState&) {
    return false;
  };
  app_.messages.reply_value = shell::kBtnOverwrite;
  EXPECT_FALSE(Run());
  EXPECT_EQ(Output(), "Ann Bob Cy ");
  // No file with ".~" added to the output's name may be left behind when the run ends early.
  EXPECT_FALSE(files().Exists(settings_.output + ".~"));
}

TEST_F(ExportRunTest, SeparatedAndNaturalMethods) {
  NewRecord();
  AddField("Author", "Two\r\nlines");
  AddField("Title", "Dee \"D\"");
  ASSERT_EQ(Store(), 3);
  db_.hit_list.list = {1, 3};
  settings_.method = ExportMethod::kComma;
  EXPECT_TRUE(Run());
  // The comma in Bob's title needs quotes here but not in the tab version below. The break in the
  // new record's author is escaped in both, so each record stays on one line.
  EXPECT_EQ(Output(),
            "Bob,\"Second, part\"\r\n"
            "Two\\r\\nlines,Dee \"D\"\r\n");
  app_.messages.reply_value = shell::kBtnOverwrite;
  settings_.method = ExportMethod::kTab;
  EXPECT_TRUE(Run());
  EXPECT_EQ(Output(),
            "Bob\tSecond, part\r\n"
            "Two\\r\\nlines\tDee \"D\"\r\n");

  settings_.method = ExportMethod::kNatural;
  EXPECT_TRUE(Run());
  std::string expected;
  // The file must be the texts of the two records one after the other, with nothing added between
  // them.
  for (uint32_t number : {1u, 3u}) {
    ASSERT_TRUE(engine::LoadRecord(app_, db_, number));
    expected += NaturalExportText(app_, db_.current_record, 0);
  }
  EXPECT_EQ(Output(), expected);
}

TEST_F(ExportRunTest, AnExistingFileIsOverwrittenAppendedOrLeftAlone) {
  WriteFormat(":Book\n{Author} ");
  struct Case {
    uint16_t answer;
    std::string out;
    bool result;
  } cases[] = {
      {shell::kBtnOverwrite, "Ann Bob Cy ", true},
      {shell::kBtnAppend, "old\r\nAnn Bob Cy ", true},
      {shell::kBtnCancel, "old\r\n", false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::WriteWholeFile(files(), settings_.output, "old\r\n"));
    // Clears what the earlier case left, so that the check below sees one question, number 335,
    // for each run.
    TakeMessages();
    app_.messages.reply_value = c.answer;
    EXPECT_EQ(Run(), c.result);
    EXPECT_EQ(Output(), c.out);
    EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{335}));
  }
}

TEST_F(ExportRunTest, WritesToTheClipboardWithoutAnOutputFile) {
  WriteFormat(":Book\n{Author} ");
  settings_.output.clear();
  EXPECT_TRUE(Run());
  EXPECT_EQ(platform_.clipboard.text(), "Ann Bob Cy ");
  // With the clipboard held by someone else the run fails and shows message 355.
  platform_.clipboard.set_in_use(true);
  EXPECT_FALSE(Run());
  EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{355}));
}

TEST_F(ExportRunTest, ConvertsCharactersOrWritesUtf8) {
  WriteFormat(":Book\n{Author}");
  // Number 3 is not stored until a few lines below; the list is not used before the first run.
  db_.hit_list.list = {3};
  NewRecord();
  AddField("Author", "caf\xE9");
  ASSERT_EQ(Store(), 3);
  // The same letter, E9 in the Windows text, is 82 in the DOS set, 8E in the Macintosh set and C3
  // A9 in UTF-8. Where UTF-8 and a conversion are both set, UTF-8 wins.
  struct Case {
    uint32_t flags;
    std::string out;
  } cases[] = {
      {0, "caf\xE9"},
      {kExportWindowsToDos, "caf\x82"},
      {kExportWindowsToMac, "caf\x8E"},
      {kExportUtf8, "caf\xC3\xA9"},
      {kExportUtf8 | kExportWindowsToDos, "caf\xC3\xA9"},
  };
  app_.messages.reply_value = shell::kBtnOverwrite;
  for (const Case& c : cases) {
    settings_.flags = c.flags;
    EXPECT_TRUE(Run());
    EXPECT_EQ(Output(), c.out) << c.flags;
  }
  // Natural text is written in UTF-8 too, unless scrambled: a scrambled
  // file is read back as stored.
  settings_.method = ExportMethod::kNatural;
  EXPECT_TRUE(Run());
  EXPECT_NE(Output().find("caf\xC3\xA9"), std::string::npos);
  settings_.flags = kExportUtf8 | kNaturalScrambled;
  EXPECT_TRUE(Run());
  EXPECT_EQ(Output().find("\xC3"), std::string::npos);
  std::string plain = Output();
  // Scrambling a second time gives back the plain text, which must hold the Windows byte E9 and
  // not its UTF-8 form.
  ScrambleNaturalText(&plain);
  EXPECT_NE(plain.find("caf\xE9"), std::string::npos);
  settings_.method = ExportMethod::kFormatted;

  // The clipboard takes the Windows text whatever the flag.
  settings_.output.clear();
  settings_.flags = kExportUtf8;
  EXPECT_TRUE(Run());
  EXPECT_EQ(platform_.clipboard.text(), "caf\xE9");
}

TEST_F(ExportRunTest, SuppressesBlankLinesAndAppliesMargins) {
  WriteFormat("LeftMargin=2\nTextWidth=6\n:Book\n{Notes}\n  \n{Title}\n");
  settings_.flags = kExportSuppressBlankLines;
  db_.hit_list.list = {2};
  EXPECT_TRUE(Run());
  // The books have no Notes field, so the template gives an empty line, a line of two spaces and
  // the title. Both blank lines go, and the title gets the margin of 2.
  EXPECT_EQ(Output(), "  Third\r\n");
  settings_.flags = 0;
  app_.messages.reply_value = shell::kBtnOverwrite;
  EXPECT_TRUE(Run());
  // Without the flag the blank lines stay and get the margin too, so the second one grows from two
  // spaces to four.
  EXPECT_EQ(Output(), "  \r\n    \r\n  Third\r\n");
}

TEST_F(ExportRunTest, ReportsBadFormatFiles) {
  struct Case {
    // The three cases are a format file that is not there, one without any section, and one
    // without a section for the record's type, Book.
    std::string text;  // empty: no file
    unsigned message;
  } cases[] = {
      {"", 300},
      {"LeftMargin=3\r\n{Author}\r\n", 334},
      {":Article\n{Author}", 336},
  };
  for (const Case& c : cases) {
    files().Remove(settings_.format_file);
    // An output file left from before would bring up the overwrite question and add a message to
    // the list.
    files().Remove(settings_.output);
    if (!c.text.empty()) WriteFormat(c.text);
    TakeMessages();
    EXPECT_FALSE(Run());
    EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{c.message})) << c.text;
  }
  EXPECT_FALSE(files().Exists(settings_.output + ".~"));
}

TEST_F(ExportRunTest, KeepsTheRecordsWrittenBeforeAMissingSection) {
  NewRecord("Article");
  AddField("Author", "Eve");
  ASSERT_EQ(Store(), 3);
  // Eve's article has no section in the format file. Unlike a record that cannot be loaded, this
  // ends the run, so Bob is not written although he has a section.
  db_.hit_list.list = {0, 3, 1};
  WriteFormat(":Book\n{Author} ");
  EXPECT_FALSE(Run());
  EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{336}));
  EXPECT_EQ(Output(), "Ann ");
}

TEST_F(ExportRunTest, StopKeepsWhatWasWritten) {
  WriteFormat(":Book\n{Author} ");
  int steps = 0;
  platform_.ui.set_pump_callback([&] {
    // Asks for the stop from inside the run, at the second time the user interface gets its turn.
    if (++steps == 2) app_.progress.stop = true;
  });
  EXPECT_FALSE(Run());
  std::string out = Output();
  EXPECT_LT(out.size(), std::string("Ann Bob Cy ").size());
  // Where exactly the run stops is left open: the output has to be a shorter beginning of the full
  // text. It could even be empty, so the file's existence is checked separately.
  EXPECT_EQ(std::string("Ann Bob Cy ").find(out), 0u);
  EXPECT_TRUE(files().Exists(settings_.output));
}

TEST_F(ExportRunTest, AFullDiskAsksToRetry) {
  WriteFormat(":Book\n{Author} ");
  // Five bytes take "Ann " but not "Bob " after it. With the retry cancelled the file keeps the
  // whole first record and no part of the second.
  platform_.files.set_free_space(5);
  app_.messages.reply_value = shell::kBtnCancel;
  TakeMessages();
  EXPECT_FALSE(Run());
  std::vector<unsigned> shown = TakeMessages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), shell::kMsgDiskFull);
  platform_.files.clear_disk_full();
  EXPECT_EQ(Output(), "Ann ");
}

// Replacing or appending through a symbolic link writes the file it leads
// to; the link stays a link.
TEST_F(ExportRunTest, AnOutputThroughALinkLeavesTheLink) {
  WriteFormat(":Book\n{Author} ");
  std::string target = dir_.File("target.txt");
  ASSERT_TRUE(platform::WriteWholeFile(files(), target, "old "));
  // The name must be free before the link can be made. The link's target is relative and so is
  // looked up in the link's own directory.
  std::filesystem::remove(settings_.output);
  std::filesystem::create_symlink("target.txt", settings_.output);
  // Appending comes first, so the final text also shows that overwriting removed both the old text
  // and the appended one.
  for (uint16_t answer : {shell::kBtnAppend, shell::kBtnOverwrite}) {
    app_.messages.reply_value = answer;
    EXPECT_TRUE(Run());
    EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{335}));
    EXPECT_TRUE(std::filesystem::is_symlink(settings_.output));
  }
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(files(), target, &text));
  EXPECT_EQ(text, "Ann Bob Cy ");
}

// A relative output name is taken from the current directory, never from
// the home or the program's directory.
TEST_F(ExportRunTest, ARelativeOutputGoesToTheCurrentDirectory) {
  WriteFormat(":Book\n{Author} ");
  std::string before = files().CurrentDirectory();
  ASSERT_TRUE(std::filesystem::create_directory(dir_.File("here")));
  ASSERT_TRUE(files().SetCurrentDirectory(dir_.File("here")));
  // Makes the parent of the current directory the home directory, so that a file put there by
  // mistake is found by the last check.
  app_.home_directory = dir_.path() + "/";
  std::string here = files().CurrentDirectory();
  settings_.output = "out.txt";
  // The results are kept and checked after the directory is set back. The current directory
  // belongs to the whole process, and a test that ended early would leave the tests after it in
  // the wrong place.
  bool first = Run();
  app_.messages.reply_value = shell::kBtnOverwrite;
  bool second = Run();
  std::vector<std::string> texts;
  for (const auto& box : platform_.ui.message_boxes())
    texts.push_back(box.text);
  ASSERT_TRUE(files().SetCurrentDirectory(before));
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  settings_.output = here + "/out.txt";
  EXPECT_EQ(Output(), "Ann Bob Cy ");
  ASSERT_FALSE(texts.empty());
  // The second run finds the file of the first, and its question names the full path although the
  // setting is relative.
  EXPECT_EQ(texts.back().find("'" + here + "/out.txt' already exists."), 0u);
  EXPECT_FALSE(files().Exists(dir_.File("out.txt")));
}

// Standard output and devices have nothing to overwrite or append to: no
// question, even with a file named "-" in the current directory.
TEST_F(ExportRunTest, StandardOutputAndDevicesAskNothing) {
  WriteFormat(":Book\n{Author} ");
  std::string before = files().CurrentDirectory();
  ASSERT_TRUE(files().SetCurrentDirectory(dir_.path()));
  ASSERT_TRUE(platform::WriteWholeFile(files(), dir_.File("-"), "a file"));
  std::string captured = dir_.File("captured.txt");
  // Empties the buffer before the redirection, or test output still waiting in it would land in
  // the captured file.
  std::fflush(stdout);
  // Keeps a second descriptor for the real standard output, which is put back right after the run.
  // Nothing is checked in between, since a failure message would go into the captured file.
  int saved = ::dup(STDOUT_FILENO);
  int fd = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(fd, STDOUT_FILENO);
  ::close(fd);
  settings_.output = "-";
  bool to_stdout = Run();
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  settings_.output = "/dev/null";
  bool to_null = Run();
  ASSERT_TRUE(files().SetCurrentDirectory(before));
  EXPECT_TRUE(to_stdout);
  EXPECT_TRUE(to_null);
  EXPECT_TRUE(TakeMessages().empty());
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(files(), captured, &text));
  EXPECT_EQ(text, "Ann Bob Cy ");
  // The file named "-" must be untouched, since that name stands for standard output here.
  ASSERT_TRUE(platform::ReadWholeFile(files(), dir_.File("-"), &text));
  EXPECT_EQ(text, "a file");
  // The device must still be a device and not have been replaced by an ordinary file.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

class ExportCommandTest : public ExportRunTest {
 protected:
  ExportCommandTest() { program::RegisterAllCommands(app_.interpreter.table); }
  // The result tells whether the command text ran, not whether the export did anything: it is true
  // for arguments out of range as well.
  bool Command(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
};

TEST_F(ExportCommandTest, RunsWithItsArgumentsWithoutADialog) {
  WriteFormat(":Book\n{Author} ");
  // The arguments are the choice of records, from, to, format file, output, flags and method.
  // Choice 4 is a range, so 2 to 3 writes Bob and Cy, and method 0 is the formatted one. Flags may
  // be hexadecimal.
  ASSERT_TRUE(Command("Export(4, 2, 3, \"" + settings_.format_file + "\", \"" +
                      settings_.output + "\", 0x0, 0)"));
  EXPECT_EQ(Output(), "Bob Cy ");
  app_.messages.reply_value = shell::kBtnOverwrite;
  // No method: Natural without a format file.
  ASSERT_TRUE(Command("FileExport(1,,,,\"" + settings_.output + "\")"));
  EXPECT_EQ(Output().find(":Book\r\n-Author\r\nAnn\r\n"), 0u);
  // Comma separated, the flags in decimal.
  ASSERT_TRUE(Command("Export(2,,,,\"" + settings_.output + "\",8,1)"));
  EXPECT_EQ(Output(), "Ann,First\r\nBob,\"Second, part\"\r\nCy,Third\r\n");
  // A field list, one field a line.
  ASSERT_TRUE(Command("Export(1,,,,\"" + settings_.output + "\",0,4)"));
  EXPECT_EQ(Output().find("Book\r\n  Author: Ann\r\n"), 0u);
  EXPECT_TRUE(platform_.ui.dialogs_run().empty());
}

TEST_F(ExportCommandTest, ArgumentsOutOfRangeDoNothing) {
  // The choices run from 1 to 4 and the methods from 0 to 6, so each text is just outside. None
  // names an output file, which is why the clipboard is checked too.
  for (const char* text : {"Export(0)", "Export(5)", "Export(2,,,,,,7)"}) {
    ASSERT_TRUE(Command(text));
    EXPECT_FALSE(files().Exists(settings_.output)) << text;
    EXPECT_TRUE(platform_.clipboard.text().empty()) << text;
  }
}

TEST_F(ExportCommandTest, WithoutArgumentsTheDialogAsks) {
  WriteFormat(":Book\n{Author} ");
  ASSERT_TRUE(Command("Export()"));
  EXPECT_FALSE(files().Exists(settings_.output));  // headless: Cancel

  platform_.ui.SetDialogHandler(
      ExportDialog::kDialogId, [&](platform::DialogModel& model) {
        // The cast holds because the handler is registered for this dialog's own number.
        auto& dialog = static_cast<ExportDialog&>(model);
        EXPECT_EQ(dialog.from(), 1);
        // The range starts out as the whole hit list, 1 to 3. The handler changes only its
        // beginning, so the run below writes the second and third record.
        EXPECT_EQ(dialog.to(), 3);
        dialog.SetWhat(kExportRange);
        dialog.SetFrom(2);
        dialog.SetMethod(ExportMethod::kFormatted);
        dialog.SetFormatFile(settings_.format_file);
        dialog.SetOutput(settings_.output);
        dialog.SetUtf8(true);
        return true;
      });
  ASSERT_TRUE(Command("Export()"));
  EXPECT_EQ(Output(), "Bob Cy ");
  // What was chosen in the dialog is kept in the settings after the run, including the format
  // file.
  EXPECT_EQ(app_.settings.export_what, 4);
  EXPECT_EQ(app_.settings.export_method, 0);
  EXPECT_EQ(app_.settings.export_flags, kExportUtf8);
  EXPECT_EQ(LastExportSettings(app_).format_file, settings_.format_file);
}

TEST(ExportDialogTest, EnablesItsControlsByMethodAndChoice) {
  ExportSettings settings;
  // Three flags that the dialog treats differently: scrambling has no control, while the
  // conversion and the collating can be changed.
  settings.flags = kNaturalScrambled | kExportWindowsToMac | kExportUncollated;
  ExportDialog dialog(settings, 0);
  EXPECT_EQ(dialog.method_names().size(), 7u);
  EXPECT_EQ(dialog.method_names().at(4), "Field List");
  EXPECT_EQ(dialog.method_names().at(5), "BibTeX");
  EXPECT_EQ(dialog.method_names().back(), "RIS");
  EXPECT_EQ(dialog.conversion_names().at(2), "Windows to Macintosh");
  EXPECT_EQ(dialog.conversion(), ExportConversion::kToMac);
  EXPECT_FALSE(dialog.collate());
  // An empty output name is shown as the clipboard.
  EXPECT_EQ(dialog.output_text(), ExportDialog::kClipboardText);
  EXPECT_FALSE(dialog.range_enabled());
  dialog.SetWhat(kExportRange);
  EXPECT_TRUE(dialog.range_enabled());

  // Formatted needs a format file for OK and for Edit.
  EXPECT_TRUE(dialog.format_group_enabled());
  EXPECT_FALSE(dialog.ok_enabled());
  EXPECT_FALSE(dialog.edit_enabled());
  dialog.SetFormatFile("a.exp");
  EXPECT_TRUE(dialog.ok_enabled());
  EXPECT_TRUE(dialog.edit_enabled());

  dialog.SetMethod(ExportMethod::kNatural);
  // OK no longer depends on a format file for this method, whose options are disabled as well.
  EXPECT_TRUE(dialog.ok_enabled());
  EXPECT_FALSE(dialog.format_group_enabled());
  EXPECT_FALSE(dialog.suppress_blank_lines_enabled());
  EXPECT_FALSE(dialog.options_enabled());

  for (ExportMethod method :
       {ExportMethod::kFieldList, ExportMethod::kBibtex, ExportMethod::kRis}) {
    dialog.SetMethod(method);
    EXPECT_FALSE(dialog.format_group_enabled());
    EXPECT_TRUE(dialog.options_enabled());
  }

  dialog.SetMethod(ExportMethod::kComma);
  EXPECT_TRUE(dialog.options_enabled());
  // UTF-8 is offered for a file only, since the clipboard takes the Windows text. Once it is
  // chosen, the conversion has no effect and its control is disabled.
  EXPECT_FALSE(dialog.utf8_enabled());  // the clipboard
  dialog.SetOutput("out.txt");
  EXPECT_TRUE(dialog.conversion_enabled());
  dialog.SetUtf8(true);
  EXPECT_FALSE(dialog.conversion_enabled());

  dialog.SetCopies(0);
  dialog.SetCollate(true);
  dialog.SetConversion(ExportConversion::kToDos);
  ExportSettings result = dialog.Result();
  // No copies at all is not a valid choice, so 0 becomes 1.
  EXPECT_EQ(result.copies, 1);
  // Scrambling is never the dialog's to change.
  EXPECT_EQ(result.flags,
            kNaturalScrambled | kExportWindowsToDos | kExportUtf8);
}

}  // namespace
}  // namespace lexora::transfer

/*
 * Runs the import command as a user or a macro would, by its command text, and checks the dialog
 * that steps in when no arguments are given. With arguments, the command reads method, source,
 * format file, record type, characters to ignore and flags by position and imports without asking.
 * Without them, a handler set on the headless user interface plays the user and fills in the
 * dialog model. The later tests use the model directly, with no command, to check which controls
 * are enabled and what Ok() leaves in the settings.
 */
#include "transfer/import_command.h"

#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "gtest/gtest.h"
#include "platform/headless/headless_ui.h"
#include "transfer/import_dialog.h"
#include "transfer/import_fixture.h"

namespace lexora::transfer {
namespace {

class ImportCommandTest : public ImportTest {
 protected:
  ImportCommandTest() {
    // The commands have to be registered before the table is sealed, and the import goes into the
    // active database, so all three steps come before any command runs.
    RegisterImportCommands(app_.interpreter.table);
    app_.interpreter.table.Seal();
    app_.active_database = &db_;
  }
};

TEST_F(ImportCommandTest, ArgumentsRunWithoutTheDialog) {
  std::string source = Source("in.csv", "Smith;x,Valley\n");
  ASSERT_TRUE(commands::RunCommandText(
      app_, "Import(7, \"" + source + "\", \"\", Book, \";\", 0x10)"));
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 1u);
  // The semicolon is in the list of characters to ignore, so "Smith;x" becomes "Smithx". The comma
  // still separates the values, which fill the fields of Book in order.
  EXPECT_EQ(FieldText(records[0], "Author"), "Smithx");
  EXPECT_EQ(FieldText(records[0], "Title"), "Valley");
  // The method and flags are kept for the next run.
  EXPECT_EQ(app_.settings.import_method, 6);
  EXPECT_EQ(app_.settings.import_flags, 0x10u);
  EXPECT_TRUE(platform_.ui.dialogs_run().empty());
}

// The first line names the columns in the order Title, Author, the reverse of how the test above
// fills Book. The values can land correctly only if that line is read as names and not as a
// record. Arguments may also be left blank between commas.
TEST_F(ImportCommandTest, TheFlagsArgumentTakesTheFieldNamesLine) {
  std::string source = Source("in.tab", "Title\tAuthor\nValley\tSmith\n");
  ASSERT_TRUE(commands::RunCommandText(
      app_, "Import(8, \"" + source + "\", , Book, , 0x200)"));
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(FieldText(records[0], "Author"), "Smith");
  EXPECT_EQ(FieldText(records[0], "Title"), "Valley");
}

TEST_F(ImportCommandTest, BadMethodOrFlagsImportNothing) {
  std::string source = Source("in.txt", "words\n");
  // 0 and 10 lie outside the methods, "x" is no number, and the last case has a good method and
  // source but flags that cannot be read.
  std::vector<std::string> cases = {"0", "10", "x",
                                    "9, \"" + source + "\", , Note, , zz"};
  for (const std::string& args : cases) {
    // The result is not checked, since what matters is that no record reaches the hit list.
    commands::RunCommandText(app_, "FileImport(" + args + ")");
    EXPECT_TRUE(db_.hit_list.list.empty()) << args;
  }
}

TEST_F(ImportCommandTest, WithoutArgumentsTheDialogAsks) {
  std::string source = Source("in.txt", "one\n\ntwo\n");
  // The handler runs while the command waits for the dialog, so the captured source must still
  // exist then. The cast relies on the handler being called just for this dialog id, and returning
  // true stands for OK.
  platform_.ui.SetDialogHandler(
      ImportDialogModel::kDialogId, [&](platform::DialogModel& model) {
        auto& dialog = static_cast<ImportDialogModel&>(model);
        dialog.SetMethod(ImportMethod::kSimple);
        dialog.SetSource(source);
        dialog.SetRecordType("Note");
        return true;
      });
  ASSERT_TRUE(commands::RunCommandText(app_, "FileImport()"));
  // The blank line separates the records, so the three lines of the source give two.
  EXPECT_EQ(db_.hit_list.list.size(), 2u);
}

TEST_F(ImportCommandTest, CancelledDialogImportsNothing) {
  // No handler is set, so the dialog comes back cancelled. That is no failure: the command still
  // returns true.
  ASSERT_TRUE(commands::RunCommandText(app_, "Import()"));
  EXPECT_TRUE(db_.hit_list.list.empty());
}

TEST_F(ImportCommandTest, DialogEnablingFollowsTheMethod) {
  ImportSettings settings;
  // The last argument says whether the clipboard holds text, which can stand in for a source file.
  ImportDialogModel dialog(app_, settings, {"Default", "Book"}, false);
  EXPECT_EQ(dialog.SourceText(), "(None Selected - Import from Clipboard)");
  EXPECT_FALSE(dialog.OkEnabled());  // no source, no clipboard text
  EXPECT_FALSE(dialog.AutoFieldsEnabled());
  EXPECT_FALSE(dialog.RecordTypeEnabled());

  dialog.SetMethod(ImportMethod::kInflected);
  // Neither path needs to exist: OK asks just that the names are given. An unreadable source shows
  // up as no detected encoding.
  dialog.SetSource("/nowhere/in.txt");
  EXPECT_TRUE(dialog.FormatGroupEnabled());
  EXPECT_FALSE(dialog.OkEnabled());  // the format file is missing
  EXPECT_FALSE(dialog.source_encoding().has_value());
  dialog.SetFormatFile("/nowhere/f.imp");
  EXPECT_TRUE(dialog.OkEnabled());
  EXPECT_TRUE(dialog.AutoFieldsEnabled());

  dialog.SetMethod(ImportMethod::kDbase);
  EXPECT_TRUE(dialog.RecordTypeEnabled());
  // The filter is made of pairs, a description and a pattern, each part closed by a bar.
  EXPECT_EQ(dialog.SourceFilter(),
            "dBASE Database (.dbf)|*.dbf|All Files (*.*)|*.*|");
  dialog.SetSource("");
  EXPECT_FALSE(dialog.OkEnabled());
}

// Every flag's check box, the field names line enabled for the separated
// methods only; off by default.
TEST_F(ImportCommandTest, DialogOptionBoxes) {
  ImportDialogModel dialog(app_, ImportSettings{}, {"Default"}, true);
  std::vector<uint32_t> flags;
  for (const ImportDialogModel::OptionBox& box :
       ImportDialogModel::OptionBoxes()) {
    flags.push_back(box.flag);
  }
  // Compares the order too, so a box that is moved or added has to be entered here.
  EXPECT_EQ(flags,
            (std::vector<uint32_t>{
                kImportStripLeading, kImportMinimize, kImportIgnoreBlankFields,
                kImportStripTrailing, kImportJoinLines, kImportNoAutoFields,
                kImportFieldNamesLine}));
  EXPECT_EQ(dialog.settings().flags & kImportFieldNamesLine, 0u);
  for (uint16_t m = 0; m < kImportMethodCount; ++m) {
    auto method = static_cast<ImportMethod>(m);
    dialog.SetMethod(method);
    EXPECT_EQ(dialog.OptionEnabled(kImportFieldNamesLine),
              method == ImportMethod::kCommaSeparated ||
                  method == ImportMethod::kTabSeparated)
        << m;
    // The box that turns automatic fields off is of use only where the method has them, so both
    // must agree for each method.
    EXPECT_EQ(dialog.OptionEnabled(kImportNoAutoFields),
              dialog.AutoFieldsEnabled());
    EXPECT_TRUE(dialog.OptionEnabled(kImportStripLeading));
  }
  // The loop ends on the last method, so one that allows the field names line is chosen again
  // before Ok().
  dialog.SetMethod(ImportMethod::kCommaSeparated);
  dialog.SetFlag(kImportFieldNamesLine, true);
  ASSERT_TRUE(dialog.Ok());
  EXPECT_EQ(dialog.settings().flags, kImportFieldNamesLine);
}

TEST_F(ImportCommandTest, DialogOkTakesEscapesAndClearsTheScrambleFlag) {
  ImportSettings settings;
  settings.flags = kImportScrambled | kImportStripLeading;
  ImportDialogModel dialog(app_, settings, {"Default"}, true);
  EXPECT_TRUE(dialog.OkEnabled());  // the clipboard holds text
  dialog.SetIgnoreText("\\t\\13x0123456789");
  dialog.SetConversion(2);
  ASSERT_TRUE(dialog.Ok());
  // \t and \13 are escapes for the tab and for character 13, the carriage return. The list stops
  // at ten characters: these two and "x0123456", so "789" is dropped.
  EXPECT_EQ(dialog.settings().ignore_chars, std::string("\t\rx0123456"));
  // The second conversion choice is stored as a flag beside the option flags, while the scramble
  // flag that came in with the settings is gone.
  EXPECT_EQ(dialog.settings().flags, kImportStripLeading | kImportMacToWindows);
  EXPECT_EQ(dialog.conversion(), 2);
}

TEST_F(ImportCommandTest, DialogShowsTheDetectedEncoding) {
  ImportDialogModel dialog(app_, ImportSettings{}, {"Default"}, false);
  // C3 A9 is a valid UTF-8 sequence. The E9 in the second file is followed by a line end, which no
  // UTF-8 sequence allows, so that file is taken as single bytes.
  dialog.SetSource(Source("u.txt", "caf\xC3\xA9\n"));
  EXPECT_EQ(dialog.source_encoding(), TextSource::Encoding::kUtf8);
  dialog.SetSource(Source("w.txt", "caf\xE9\n"));
  EXPECT_EQ(dialog.source_encoding(), TextSource::Encoding::kSingleByte);
}

}  // namespace
}  // namespace lexora::transfer

#include "print/print_commands.h"

#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "gtest/gtest.h"
#include "print/format_editor.h"
#include "print/format_file.h"
#include "print/print_dialog.h"
#include "print/print_fixture.h"
#include "print/print_messages.h"
#include "program/register_commands.h"
#include "shell/buttons.h"

namespace lexora::print {
namespace {

class PrintCommandTest : public PrintTest {
 protected:
  PrintCommandTest() {
    program::RegisterAllCommands(app_.interpreter.table);
    for (const char* title : {"one", "two", "three"}) AddBook("Ann", title);
    ListAll();
    WriteFormat({":Book\t100 10 0 0", "{Title}\t0 0 100 10"});
  }
  bool Command(const std::string& text) {
    return commands::RunCommandText(app_, text);
  }
  std::vector<std::string> Printed() {
    std::vector<std::string> texts;
    for (const PageOp& op : printers().Ops(PageOp::Kind::kText)) {
      texts.push_back(op.text);
    }
    return texts;
  }
};

TEST_F(PrintCommandTest, AllFourArgumentsPrintAtOnce) {
  ASSERT_TRUE(Command("Print(4, 2, 3, \"" + format_path_ + "\")"));
  EXPECT_EQ(Printed(), (std::vector<std::string>{"two", "three"}));
  ASSERT_TRUE(Command("FilePrint(1, 0, 0, \"" + format_path_ + "\")"));
  EXPECT_EQ(Printed(), std::vector<std::string>{"one"});
  // Something else than 1 to 4 prints nothing.
  printers().ops.clear();
  ASSERT_TRUE(Command("Print(5, 1, 1, \"\")"));
  EXPECT_TRUE(printers().ops.empty());
  EXPECT_TRUE(platform_.ui.dialogs_run().empty());
}

TEST_F(PrintCommandTest, AMissingArgumentOpensTheDialog) {
  ASSERT_TRUE(Command("Print(2, 1, 3)"));
  EXPECT_TRUE(printers().ops.empty());  // headless: Cancel
  EXPECT_EQ(platform_.ui.dialogs_run(),
            std::vector<int>{PrintDialog::kDialogId});

  platform_.ui.SetDialogHandler(
      PrintDialog::kDialogId, [&](platform::DialogModel& model) {
        auto& dialog = static_cast<PrintDialog&>(model);
        EXPECT_EQ(dialog.what(), kPrintHitList);
        EXPECT_EQ(dialog.from(), 1);
        EXPECT_EQ(dialog.to(), 3);
        EXPECT_EQ(dialog.printer_text(), "Recorder on rec");
        EXPECT_EQ(dialog.format_text(), "(None Selected)");
        dialog.SetWhat(kPrintRange);
        dialog.SetFrom(3);
        dialog.SetFormatFile(format_path_);
        return true;
      });
  ASSERT_TRUE(Command("Print()"));
  EXPECT_EQ(Printed(), std::vector<std::string>{"three"});
  EXPECT_EQ(app_.settings.print_what, kPrintRange);
  EXPECT_EQ(app_.print.format_file, format_path_);

  // Cancel forgets the format chosen.
  platform_.ui.SetDialogHandler(
      PrintDialog::kDialogId, [&](platform::DialogModel& model) {
        auto& dialog = static_cast<PrintDialog&>(model);
        EXPECT_EQ(dialog.format_file(), format_path_);
        EXPECT_EQ(dialog.what(), kPrintRange);
        return false;
      });
  ASSERT_TRUE(Command("FilePrint()"));
  EXPECT_TRUE(app_.print.format_file.empty());
}

TEST_F(PrintCommandTest, EditOpensTheFormatEditor) {
  app_.global_definitions.record_types.push_back("Book Author Title");
  platform_.ui.SetDialogHandler(
      PrintDialog::kDialogId, [&](platform::DialogModel& model) {
        auto& dialog = static_cast<PrintDialog&>(model);
        dialog.SetFormatFile(format_path_);
        dialog.Edit();
        dialog.Edit();  // the same file: the same window
        return false;
      });
  ASSERT_TRUE(Command("Print()"));
  PrintFormatEditor* editor = OpenedPrintFormatEditor(app_);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->path(), format_path_);
  ASSERT_EQ(editor->record_types().back(), "Book");
  editor->SelectRecordType(static_cast<int>(editor->record_types().size()) - 1);
  EXPECT_EQ(editor->section().elements.size(), 1u);
  EXPECT_TRUE(platform_.ui.IsOpen(*editor));
  editor->InsertElement("more");
  app_.messages.reply_value = shell::kBtnYes;
  ClosePrintFormatEditor(app_);
  EXPECT_EQ(OpenedPrintFormatEditor(app_), nullptr);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{kMsgPrintFormatChanged});
  PrintFormat saved;
  ASSERT_TRUE(LoadPrintFormat(app_, format_path_, &saved));
  EXPECT_EQ(saved.sections[0].elements.size(), 2u);
}

TEST_F(PrintCommandTest, PrinterSetup) {
  ASSERT_TRUE(Command("PrinterSetup(Laser, drv, LPT1)"));
  EXPECT_EQ(app_.print.printer, (platform::Printer{"Laser", "drv", "LPT1"}));
  EXPECT_EQ(printers().setup_dialogs_run, 0);

  // Fewer than three: the setup dialog, which Cancel leaves as it was.
  ASSERT_TRUE(Command("PrinterSetup(Other)"));
  EXPECT_EQ(printers().setup_dialogs_run, 1);
  EXPECT_EQ(app_.print.printer->device, "Laser");
  printers().setup_answer = platform::Printer{"Picked", "d", "p"};
  ASSERT_TRUE(Command("PrinterSetup()"));
  EXPECT_EQ(app_.print.printer->device, "Picked");
  ASSERT_TRUE(Command("Print(1, 1, 1, \"\")"));
  EXPECT_EQ(printers().opened.device, "Picked");
}

TEST(PrintDialogTest, EnablingAndDefaults) {
  // Without a hit list the choice is All Records.
  PrintDialog empty(kPrintHitList, 0, "", std::nullopt);
  EXPECT_EQ(empty.what(), kPrintAll);
  EXPECT_EQ(empty.printer_text(), "(No printer)");
  EXPECT_FALSE(empty.ok_enabled());

  PrintDialog dialog(kPrintRange, 7, "Formats/Books.prn",
                     platform::Printer{"PDF", "pdf", "PDF"});
  EXPECT_EQ(dialog.what(), kPrintRange);
  EXPECT_EQ(dialog.to(), 7);
  EXPECT_TRUE(dialog.range_enabled());
  // The device alone when it is its own port; a name as it is spelt.
  EXPECT_EQ(dialog.printer_text(), "PDF");
  EXPECT_EQ(dialog.format_text(), "Formats/Books.prn");
  EXPECT_TRUE(dialog.edit_enabled());
  dialog.SetWhat(9);
  EXPECT_EQ(dialog.what(), kPrintRange);
  dialog.SetWhat(kPrintCurrent);
  EXPECT_FALSE(dialog.range_enabled());

  std::string edited;
  dialog.set_edit_handler([&](const std::string& file) { edited = file; });
  dialog.set_setup_handler([] { return std::optional<platform::Printer>(); });
  dialog.Setup();
  EXPECT_FALSE(dialog.ok_enabled());
  dialog.Edit();  // disabled without a printer
  EXPECT_TRUE(edited.empty());
  dialog.set_setup_handler([] {
    return std::optional(platform::Printer{"Laser", "d", "lp0"});
  });
  dialog.Setup();
  EXPECT_EQ(dialog.printer_text(), "Laser on lp0");
  dialog.Edit();
  EXPECT_EQ(edited, "Formats/Books.prn");
}

}  // namespace
}  // namespace lexora::print

/*
 * Drives the print format editor the way a user would and checks both its state and the file it
 * saves. Most of the work goes through the fixture: a test may write a format file, open an editor
 * on the shared path, change it by inserts, mouse or dialogs, save, and load the result without
 * the editor. The two sides count differently: the editor works in thirds of a millimetre, while a
 * loaded format holds tenths, so the same cell is 180 wide in one and 600 in the other. Dialogs
 * and questions are answered by handlers and replies that must be set before the call that asks.
 */
#include "print/format_editor.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "gtest/gtest.h"
#include "platform/headless/headless_ui.h"
#include "print/format_editor_dialogs.h"
#include "print/format_file.h"
#include "print/print_messages.h"
#include "records/definitions.h"
#include "records/field_font_dialog.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"

namespace lexora::print {
namespace {

using Grip = PrintFormatEditor::Grip;

// Gives a test a database with two record types and a path in a fresh place. The path is only a
// name at first: the file exists once WriteFile or a save has made it, so a test that skips
// WriteFile starts with a new format.
class FormatEditorTest : public engine::EngineTest {
 protected:
  FormatEditorTest() {
    // The first word of an entry is what the editor lists as the record type, here Book and
    // Letter.
    defs_.record_types = {"Book Author Title Author", "Letter Text"};
    path_ = dir_.File("f.prn");
  }
  std::unique_ptr<PrintFormatEditor> Open() {
    return PrintFormatEditor::Open(app_, defs_, path_);
  }
  // Returns nothing because ASSERT_TRUE needs a void function. A failure leaves this helper alone,
  // and the calling test runs on.
  void WriteFile(const std::string& text) {
    ASSERT_TRUE(platform::WriteWholeFile(files(), path_, text));
  }
  // Loads the file afresh instead of asking the editor, so the test sees what was really written,
  // in tenths of a millimetre. It uses EXPECT_TRUE because a fatal check cannot stand in a
  // function that returns a value.
  PrintFormat Saved() {
    PrintFormat format;
    EXPECT_TRUE(LoadPrintFormat(app_, path_, &format));
    return format;
  }

  records::Definitions defs_;
  std::string path_;
};

TEST_F(FormatEditorTest, UnitsAreThirdsOfAMillimetre) {
  // 100 tenths are 10 mm, and three units to the millimetre make 30.
  EXPECT_EQ(UnitsFromTenths(100), 30);
  EXPECT_EQ(TenthsFromUnits(30), 100);
  // Back to the file, whole millimetres, rounded down.
  EXPECT_EQ(TenthsFromUnits(32), 100);
  // Two units are less than one millimetre, so nothing is left after rounding down.
  EXPECT_EQ(TenthsFromUnits(2), 0);
}

TEST_F(FormatEditorTest, OpensAFileInEditorUnits) {
  // Memo is missing from the fixture's definitions, and its element must go with it. The type
  // `:book` is in lower case on purpose: it has to match Book, and the save further down writes
  // the name as the database spells it.
  WriteFile(
      " LeftMargin=20\r\n TopMargin=10\r\n Font=\"Arial\"\r\n"
      " Points=11\r\n:Memo\t1 1 1 1\r\nx\t1 1 1 1\r\n"
      ":book\t60 40 2 3 Border\r\n{Title}\t1 2 30 5 Underline\r\n");
  std::unique_ptr<PrintFormatEditor> editor = Open();
  ASSERT_NE(editor, nullptr);
  // A section of a type the database lacks is reported and left out.
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgRecordTypeInFormat});
  EXPECT_EQ(editor->record_types(),
            (std::vector<std::string>{"Book", "Letter"}));
  EXPECT_EQ(editor->selected_type(), 0);
  EXPECT_EQ(editor->page().left_margin, 60);
  // The margins 20 and 10 mm place the cell at 60, 30, and its 60 by 40 mm become 180 by 120
  // units.
  EXPECT_EQ(editor->CellRect(), (shell::Rect{60, 30, 180, 120}));
  ASSERT_EQ(editor->section().elements.size(), 1u);
  EXPECT_EQ(editor->selected_element(), 0);
  // Element positions are kept from the cell's corner but shown on the page: 60 + 1 mm * 3 = 63
  // across and 30 + 2 mm * 3 = 36 down.
  EXPECT_EQ(editor->ElementRect(0), (shell::Rect{63, 36, 90, 15}));
  EXPECT_FALSE(editor->modified());

  // What it writes reads back as it was read, underline and all.
  editor->SelectRecordType(1);
  // Letter has no elements yet, so there is nothing to select. Having been looked at does not give
  // it a section in the saved file either.
  EXPECT_EQ(editor->selected_element(), -1);
  ASSERT_TRUE(editor->Save());
  PrintFormat saved = Saved();
  ASSERT_EQ(saved.sections.size(), 1u);
  EXPECT_EQ(saved.sections[0].record_type, "Book");
  EXPECT_EQ(saved.sections[0].width, 600);
  EXPECT_TRUE(saved.sections[0].elements[0].font.underline);
  EXPECT_EQ(saved.page.left_margin, 200);
}

TEST_F(FormatEditorTest, InsertsAndDeletesElements) {
  std::unique_ptr<PrintFormatEditor> editor = Open();
  ASSERT_NE(editor, nullptr);  // a new file
  PageSettings page = editor->page();
  // The page font has to be set before the insert, since a new element takes its face and size
  // from the page.
  page.font = FormatFont{"Times", 12};
  editor->SetPage(page);
  editor->InsertSpecial(SpecialInsert::kPageCount);
  EXPECT_EQ(editor->section().elements[0].text, "{@Page}");
  EXPECT_EQ(editor->section().elements[0].font.face_name, "Times");
  EXPECT_EQ(editor->section().elements[0].font.points, 12);
  EXPECT_EQ(editor->ElementRect(0), (shell::Rect{2, 2, 150, 30}));
  editor->InsertElement(":starts with the record character");
  EXPECT_EQ(editor->selected_element(), 1);
  // The second element is set 5 units further right and down than the first, so that it does not
  // cover it.
  EXPECT_EQ(editor->ElementRect(1), (shell::Rect{7, 7, 150, 30}));

  // Text... asks; Cancel inserts nothing.
  auto& ui = static_cast<platform::HeadlessUi&>(*app_.platform.ui);
  ui.QueueInput("hello");
  ASSERT_TRUE(editor->InsertText());
  EXPECT_EQ(editor->section().elements[2].text, "hello");
  // The one queued answer is used up, so this call finds none and counts as Cancel.
  EXPECT_FALSE(editor->InsertText());
  EXPECT_EQ(editor->section().elements.size(), 3u);

  // Three elements are left here. The first delete moves the selection to element 0, and the next
  // two empty the section, which leaves -1 for no selection.
  editor->DeleteElement();
  EXPECT_EQ(editor->selected_element(), 0);
  editor->DeleteElement();
  editor->DeleteElement();
  EXPECT_EQ(editor->selected_element(), -1);
  // Text that begins with the record character could be taken for a record line when read back.
  // The check on the saved text shows that it survives as an element.
  editor->InsertElement(":x");
  RecordSection cell = editor->section();
  cell.width = 300;
  cell.height = 90;
  cell.new_page = true;
  editor->SetSection(cell);
  ASSERT_TRUE(editor->Save());
  PrintFormat saved = Saved();
  ASSERT_EQ(saved.sections.size(), 1u);
  EXPECT_TRUE(saved.sections[0].new_page);
  EXPECT_EQ(saved.sections[0].elements[0].text, ":x");
}

TEST_F(FormatEditorTest, DragsAndResizesWithTheMouse) {
  std::unique_ptr<PrintFormatEditor> editor = Open();
  RecordSection cell = editor->section();
  cell.width = 300;
  cell.height = 200;
  editor->SetSection(cell);
  PageSettings page = editor->page();
  page.left_margin = 30;
  page.top_margin = 30;
  editor->SetPage(page);
  editor->InsertElement("{Title}");  // 32, 32, 150 x 30 on the canvas
  struct Case {
    int x, y;
    Grip grip;
  } grips[] = {{100, 40, Grip::kInside},      {32, 40, Grip::kLeft},
               {181, 40, Grip::kRight},       {100, 31, Grip::kTop},
               {100, 62, Grip::kBottom},      {32, 32, Grip::kTopLeft},
               {182, 62, Grip::kBottomRight}, {300, 300, Grip::kNone}};
  // The element covers 32 to 182 across and 32 to 62 down. A point one unit off an edge still
  // grips it, from inside (181) or outside (31), and a point near two edges gives the corner.
  for (const Case& c : grips) {
    EXPECT_EQ(editor->GripAt(c.x, c.y), c.grip) << c.x << "," << c.y;
  }

  editor->MouseDown(100, 40);
  editor->MouseMove(110, 45);
  editor->MouseUp();
  // The element moves by the distance the pointer went, 10 and 5, and does not jump to the
  // pointer: 32 + 10 = 42 and 32 + 5 = 37.
  EXPECT_EQ(editor->ElementRect(0), (shell::Rect{42, 37, 150, 30}));
  EXPECT_EQ(editor->pointer_text(), " 110,  45");
  // An element stays wider and taller than 10 units.
  editor->MouseDown(192, 67);
  // The press was on the bottom right corner, now at 42 + 150 = 192 and 37 + 30 = 67. Pulling it
  // past the opposite corner leaves the top left where it was and stops at the least size, 11.
  editor->MouseMove(0, 0);
  editor->MouseUp();
  EXPECT_EQ(editor->ElementRect(0), (shell::Rect{42, 37, 11, 11}));

  // Outside every element, the cell is gripped: moved, it moves the
  // margins, and it stays on the page.
  editor->MouseDown(300, 200);
  EXPECT_EQ(editor->selected_element(), -1);
  editor->MouseMove(-500, -500);
  editor->MouseUp();
  EXPECT_EQ(editor->CellRect(), (shell::Rect{0, 0, 300, 200}));
  // One unit inside the corner at 300, 200, so the cell is resized, not moved. The element keeps
  // its place in the cell through all this: 42 - 30 = 12 and 37 - 30 = 7.
  editor->MouseDown(299, 199);
  EXPECT_EQ(editor->GripAt(299, 199), Grip::kBottomRight);
  editor->MouseMove(5000, 5000);
  editor->MouseUp();
  EXPECT_EQ(editor->CellRect(),
            (shell::Rect{0, 0, PrintFormatEditor::kPageWidth,
                         PrintFormatEditor::kPageHeight}));
  // Pressing on an element selects it.
  EXPECT_EQ(editor->ElementRect(0), (shell::Rect{12, 7, 11, 11}));
  editor->MouseDown(15, 10);
  EXPECT_EQ(editor->selected_element(), 0);
  EXPECT_TRUE(editor->modified());
}

TEST_F(FormatEditorTest, ExitOffersToSaveAChangedFormat) {
  std::unique_ptr<PrintFormatEditor> editor = Open();
  editor->Exit();  // nothing changed: nothing asked
  EXPECT_TRUE(TakeMessages().empty());
  editor->InsertElement("x");
  // The reply must be in place before Exit asks. Answering No writes nothing and leaves the format
  // counted as changed, so the second Exit still has something to save.
  app_.messages.reply_value = shell::kBtnNo;
  editor->Exit();
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{kMsgPrintFormatChanged});
  EXPECT_FALSE(files().Exists(path_));
  app_.messages.reply_value = shell::kBtnYes;
  editor->Exit();
  EXPECT_TRUE(files().Exists(path_));
  EXPECT_FALSE(editor->modified());
}

TEST_F(FormatEditorTest, TheDialogsShowLengthsInTheUnitsSetting) {
  std::unique_ptr<PrintFormatEditor> editor = Open();
  editor->InsertElement("{Title}");
  auto& ui = static_cast<platform::HeadlessUi&>(*app_.platform.ui);
  // Set before the dialog opens, because it decides how lengths are shown and how a bare number is
  // read.
  app_.settings.units = "cm";
  ui.SetDialogHandler(ElementDialog::kDialogId, [](platform::DialogModel& m) {
    auto& dialog = static_cast<ElementDialog&>(m);
    EXPECT_EQ(dialog.width, "5cm");  // 150 units, 50 mm
    dialog.width = "abc";
    EXPECT_FALSE(dialog.ok_enabled());
    // 25.4 mm are 76.2 units, kept as 76. The 3 mm height below is 9 units, under the least size
    // of 11, and a plain 2 means 2 cm, which is 60 units.
    dialog.width = "1in";
    dialog.height = "3mm";  // too small for an element
    EXPECT_FALSE(dialog.ok_enabled());
    dialog.height = "2";  // the setting's unit
    dialog.align = Align::kRight;
    dialog.ChooseFont();
    return true;
  });
  // The font dialog sets underline, which is kept through a save.
  ui.SetDialogHandler(records::FieldFontDialog::kDialogId,
                      [](platform::DialogModel& m) {
                        auto& font = static_cast<records::FieldFontDialog&>(m);
                        font.font.face_name = "Arial";
                        font.font.height = 14;
                        font.font.underline = 1;
                        return true;
                      });
  // Both handlers are set by now, as ChooseFont opens the font dialog while the element dialog is
  // still running.
  ASSERT_TRUE(editor->EditElement());
  EXPECT_EQ(editor->ElementRect(0).width, 76);
  EXPECT_EQ(editor->ElementRect(0).height, 60);
  EXPECT_EQ(editor->section().elements[0].align, Align::kRight);

  ui.SetDialogHandler(RecordDialog::kDialogId, [](platform::DialogModel& m) {
    auto& dialog = static_cast<RecordDialog&>(m);
    dialog.width = "10";
    dialog.height = "4";
    dialog.border = true;
    return true;
  });
  ASSERT_TRUE(editor->EditRecord());
  ui.SetDialogHandler(PageDialog::kDialogId, [](platform::DialogModel& m) {
    auto& dialog = static_cast<PageDialog&>(m);
    dialog.rows = 0;
    EXPECT_FALSE(dialog.ok_enabled());
    dialog.rows = 3;
    dialog.left_margin = "1.5";
    dialog.header[kBandRight] = "{@Date}";
    return true;
  });
  ASSERT_TRUE(editor->EditPage());
  ASSERT_TRUE(editor->Save());

  PrintFormat saved = Saved();
  EXPECT_EQ(saved.page.rows, 3);
  EXPECT_EQ(saved.page.left_margin, 150);
  EXPECT_EQ(saved.page.header[kBandRight], "{@Date}");
  ASSERT_EQ(saved.sections.size(), 1u);
  EXPECT_EQ(saved.sections[0].width, 1000);
  EXPECT_TRUE(saved.sections[0].border);
  const FormatElement& element = saved.sections[0].elements[0];
  EXPECT_EQ(element.width, 250);  // 25.4 mm, whole millimetres in the file
  EXPECT_EQ(element.font, (FormatFont{"Arial", 14, false, false, true}));
  std::unique_ptr<PrintFormatEditor> again = Open();
  EXPECT_TRUE(again->section().elements[0].font.underline);
}

TEST_F(FormatEditorTest, AFileThatCannotBeReadOpensNoEditor) {
  // One byte over the limit is enough to be refused, even when the text is only blanks.
  ASSERT_TRUE(platform::WriteWholeFile(
      files(), path_, std::string(kMaxFormatFileSize + 1, ' ')));
  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgNotEnoughMemory});
}

}  // namespace
}  // namespace lexora::print

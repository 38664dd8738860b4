#include "print/print_job.h"

#include <string>
#include <vector>

#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "print/plain_printer.h"
#include "print/print_fixture.h"
#include "print/print_messages.h"
#include "shell/message_numbers.h"

namespace lexora::print {
namespace {

using ::testing::ElementsAre;

class PrintJobTest : public PrintTest {
 protected:
  PrintJobTest() {
    for (const char* title : {"one", "two", "three", "four"}) {
      AddBook("Ann", title);
    }
    ListAll();
    WriteFormat({":Book\t100 10 0 0", "{Title}\t0 0 100 10"});
    TakeMessages();
  }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const PageOp& op : printers().Ops(PageOp::Kind::kText)) {
      titles.push_back(op.text);
    }
    return titles;
  }
  std::vector<PageOp::Kind> Calls() {
    std::vector<PageOp::Kind> kinds;
    for (const PageOp& op : printers().ops) {
      if (op.kind != PageOp::Kind::kText && op.kind != PageOp::Kind::kFrame) {
        kinds.push_back(op.kind);
      }
    }
    return kinds;
  }
};

TEST_F(PrintJobTest, PrintsWhatIsChosen) {
  db_.hit_list.list = {3, 1, 0};
  db_.hit_list.position = 1;
  ASSERT_TRUE(engine::LoadRecord(app_, db_, 1));
  struct Case {
    int what;
    long from, to;
    std::vector<std::string> titles;
  } cases[] = {
      {kPrintCurrent, 1, 1, {"two"}},
      {kPrintHitList, 1, 1, {"four", "two", "one"}},
      {kPrintAll, 1, 1, {"one", "two", "three", "four"}},
      {kPrintRange, 2, 3, {"two", "one"}},
      // The range is held within the hit list.
      {kPrintRange, 0, 99, {"four", "two", "one"}},
      {kPrintRange, 7, 2, {"two"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Print(c.what, format_path_, c.from, c.to));
    EXPECT_EQ(Titles(), c.titles);
    EXPECT_EQ(printers().ops.front().text, "Quendle Lexora");
    // The hit list and the current record are as they were.
    EXPECT_EQ(db_.hit_list.list, (std::vector<uint32_t>{3, 1, 0}));
    EXPECT_EQ(db_.hit_list.position, 1u);
    EXPECT_EQ(db_.current_record.fields[1].StoredText(), "two");
  }
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(printers().opened.device, "Recorder");
}

TEST_F(PrintJobTest, TheCurrentRecordIsLoadedWhenNoneIs) {
  // As a search or an export leaves it: a position, no record loaded.
  db_.hit_list.list = {3, 1, 0};
  db_.hit_list.position = 1;
  db_.current_record = records::CurrentRecord{};
  ASSERT_TRUE(Print(kPrintCurrent, format_path_));
  EXPECT_EQ(Titles(), std::vector<std::string>{"two"});
}

TEST_F(PrintJobTest, WithoutAPrinterNothingIsPrinted) {
  printers().default_printer.reset();
  EXPECT_FALSE(Print(kPrintHitList, format_path_));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{kMsgIncompletePrinter});
  EXPECT_TRUE(printers().ops.empty());
}

TEST_F(PrintJobTest, TheDefaultPrinterOfWinIni) {
  printers().default_printer.reset();
  app_.settings_directory = dir_.path();
  ASSERT_TRUE(platform::WriteWholeFile(
      files(), dir_.File("win.ini"),
      "[windows]\r\ndevice=Office Laser, pdf ,out,1.pdf\r\n"));
  ASSERT_TRUE(Print(kPrintCurrent, format_path_));
  EXPECT_EQ(printers().opened,
            (platform::Printer{"Office Laser", "pdf", "out,1.pdf"}));
  // A printer chosen in the setup comes first.
  app_.print.printer = platform::Printer{"Chosen", "x", "y"};
  ASSERT_TRUE(Print(kPrintCurrent, format_path_));
  EXPECT_EQ(printers().opened.device, "Chosen");
}

TEST_F(PrintJobTest, AFormatThatCannotBeOpened) {
  EXPECT_FALSE(Print(kPrintHitList, dir_.File("none.prn")));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
  EXPECT_TRUE(printers().ops.empty());
}

TEST_F(PrintJobTest, PrinterFailures) {
  printers().refuse_open = true;
  EXPECT_FALSE(Print(kPrintHitList, format_path_));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{kMsgPrinterProblem});
  printers().refuse_open = false;

  // A page that cannot be ended gives the job up.
  WriteFormat({" Rows=1", ":Book\t100 10 0 0", "{Title}\t0 0 100 10"});
  printers().fail_end_page = 2;
  EXPECT_FALSE(Print(kPrintHitList, format_path_));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{kMsgPrinterProblem});
  EXPECT_EQ(Titles(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Calls().back(), PageOp::Kind::kAbortDocument);
  printers().fail_end_page = 0;

  printers().fail_end_document = true;
  EXPECT_FALSE(Print(kPrintHitList, format_path_));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{kMsgPrinterProblem});
}

TEST_F(PrintJobTest, StopEndsTheDocumentNormally) {
  WriteFormat({" TopMargin=10", " BottomMargin=10", " Footer=\"end\"",
               ":Book\t100 10 0 0", "{Title}\t0 0 100 10"});
  int steps = 0;
  std::vector<std::string> shown;
  platform_.ui.set_pump_callback([&] {
    if (app_.progress.dialog) shown.push_back(app_.progress.dialog->buffer());
    if (++steps == 2) app_.progress.stop = true;
  });
  EXPECT_TRUE(Print(kPrintHitList, format_path_));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "Printing 1");
  std::vector<std::string> titles = Titles();
  ASSERT_FALSE(titles.empty());
  EXPECT_LT(titles.size(), 5u);
  EXPECT_EQ(titles.front(), "one");
  EXPECT_EQ(titles.back(), "end");
  EXPECT_EQ(Calls().back(), PageOp::Kind::kEndDocument);
  EXPECT_FALSE(app_.progress.dialog);
}

TEST_F(PrintJobTest, PlainPrintoutOneRecordAPage) {
  db_.header.field_bar_width = 96;  // an inch: 254 tenths
  ASSERT_TRUE(Print(kPrintHitList, ""));
  EXPECT_EQ(Pages(), 4);
  std::vector<PageOp> texts = printers().TextsOnPage(2);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "Author");
  EXPECT_EQ(texts[0].rect.x, kPlainMargin);
  EXPECT_EQ(texts[0].rect.y, kPlainMargin);
  EXPECT_EQ(texts[0].font, (platform::PageFont{"MS Sans Serif", 28, 400}));
  EXPECT_EQ(texts[0].clip.width, 254);
  EXPECT_EQ(texts[1].text, "Ann");
  EXPECT_EQ(texts[1].rect.x, kPlainMargin + 254);
  EXPECT_EQ(texts[1].font.face_name, "Courier");
  int line = texts[1].rect.height;
  EXPECT_EQ(texts[3].text, "two");
  EXPECT_EQ(texts[3].rect.y, kPlainMargin + line + kPlainFieldGap);
}

TEST_F(PrintJobTest, PlainPrintoutGoesOnOnNewPages) {
  NewRecord("Book");
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
  AddField("Notes", text);
  AddField("Title", "after");
  ASSERT_GE(Store(), 0);
  ListAll();
  db_.hit_list.position = 4;
  ASSERT_TRUE(engine::LoadRecord(app_, db_, 4));
  ASSERT_TRUE(Print(kPrintCurrent, ""));
  // 10-point lines of 35 tenths between margins of 10 mm: 79 to a page.
  EXPECT_EQ(Pages(), 3);
  for (const PageOp& op : printers().Ops(PageOp::Kind::kText)) {
    EXPECT_GE(op.rect.y, kPlainMargin);
    EXPECT_LE(op.rect.bottom(), 2970 - kPlainMargin) << op.text;
  }
  EXPECT_EQ(printers().TextsOnPage(2).front().text, "line 79");
  EXPECT_EQ(printers().TextsOnPage(2).front().rect.y, kPlainMargin);
  EXPECT_EQ(printers().TextsOnPage(3).back().text, "after");
}

TEST_F(PrintJobTest, HiddenFieldsAreNotPrinted) {
  for (records::FieldDef& def : app_.global_definitions.fields) {
    if (def.name == "Author") def.attributes |= records::kAttrHidden;
  }
  NewRecord("Book");
  AddField("Author", "secret");
  AddField("Title", "open");
  ASSERT_GE(Store(), 0);
  ListAll();
  db_.hit_list.position = 4;
  ASSERT_TRUE(engine::LoadRecord(app_, db_, 4));
  WriteFormat({":Book\t100 10 0 0", "{Author}\t0 0 100 10 Border",
               "{Title}\t0 0 100 10"});
  ASSERT_TRUE(Print(kPrintCurrent, format_path_));
  EXPECT_EQ(Titles(), std::vector<std::string>{"open"});
  EXPECT_TRUE(printers().Ops(PageOp::Kind::kFrame).empty());
  ASSERT_TRUE(Print(kPrintCurrent, ""));
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Title", "open"}));
}

}  // namespace
}  // namespace lexora::print

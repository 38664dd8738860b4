/*
 * Checks how a print format places records on pages, down to exact rectangles, clips, fonts and
 * messages. A printing test writes a small format to format_path_, stores and lists a few records,
 * calls Print, and then reads back the drawing operations kept by the recording printers. Formats
 * give places in millimetres and the operations hold tenths of one, so expected places are the
 * format's numbers times ten. Text widths and line breaks follow from the fixed character size
 * below and can be worked out by hand. The last test starts no job and asks a FormatPrinter
 * directly for its band texts.
 */
#include "print/format_printer.h"

#include <string>
#include <vector>

#include "commands/substitute_variable.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "print/print_fixture.h"
#include "shell/message_numbers.h"

namespace lexora::print {
namespace {

using ::testing::ElementsAre;

// The recording printers' font: 35 tenths high, each character 17 wide.
constexpr int kLine = 35;
constexpr int kChar = 17;

class FormatPrinterTest : public PrintTest {
 protected:
  // Record k, counted from 0, gets the author "Ak" and the title "Tk", so a test can find what a
  // record printed by its index.
  void AddBooks(int n) {
    for (int i = 0; i < n; ++i) {
      AddBook("A" + std::to_string(i), "T" + std::to_string(i));
    }
    ListAll();
  }
  // The text op that drew `text`; fails the test when there is none.
  PageOp Text(const std::string& text) {
    // A missing text fails the test without ending it. The empty operation returned then lets the
    // caller's checks run on without reading an empty optional.
    std::optional<PageOp> op = printers().FindText(text);
    EXPECT_TRUE(op.has_value()) << text;
    return op.value_or(PageOp{});
  }
};

TEST_F(FormatPrinterTest, TwoRowsOfThreeCellsAPage) {
  // Cells are 60 by 100 mm with gaps of 5 and 10, so columns start 650 tenths apart and rows 1100,
  // counted from the margins at 200 and 300.
  WriteFormat({" Rows=2", " Columns=3", " LeftMargin=20", " TopMargin=30",
               " BottomMargin=20", " Header=\"Books\"",
               " LeftFooter=\"Page {@Page}\"", " RightHeader=\"{@Date}\"",
               ":Book\t60 100 5 10 Border", "{Title}\t0 0 60 10",
               "{@Count}\t2 20 20 10"});
  AddBooks(7);
  ASSERT_TRUE(Print(kPrintHitList, format_path_));
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(Pages(), 2);

  // Left to right, then top to bottom; the seventh on a new page.
  std::vector<PageRect> frames;
  for (const PageOp& op : printers().Ops(PageOp::Kind::kFrame)) {
    frames.push_back(op.rect);
  }
  ASSERT_EQ(frames.size(), 7u);
  for (int k = 0; k < 7; ++k) {
    // Six cells fill a page. Record 4 is in column 1, row 1, at x 850 and y 1400; record 6 is back
    // in column 0, row 0, but on page 2.
    int column = k % 3, row = k % 6 / 3;
    int x = 200 + column * 650, y = 300 + row * 1100;
    SCOPED_TRACE(k);
    PageOp title = Text("T" + std::to_string(k));
    EXPECT_EQ(title.page, k / 6 + 1);
    EXPECT_EQ(title.rect, (PageRect{x, y, 2 * kChar, kLine}));
    EXPECT_EQ(title.clip, (PageRect{x, y, 600, 100}));
    EXPECT_EQ(frames[k], (PageRect{x, y, 600, 1000}));
    // The count of records printed before this one.
    PageOp count = Text(std::to_string(k));
    // The field's own offset of 2 and 20 mm is added to the corner of its cell.
    EXPECT_EQ(count.rect.x, x + 20);
    EXPECT_EQ(count.rect.y, y + 200);
  }

  // The header and footer on both pages, in their bands.
  std::string date;
  // The expected date comes from the same substitution that a band text uses, so the check does
  // not depend on how a date is written.
  commands::SubstituteVariable(app_, "{@Date}", &date, 40, 0, 1);
  ASSERT_FALSE(date.empty());
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    std::vector<PageOp> texts = printers().TextsOnPage(page);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Books");
    // Centred between 200 and 1900: "Books" is 85 wide, which leaves 1615 and puts its left edge
    // at 1007.
    EXPECT_EQ(texts[0].rect.x, 200 + (1700 - 5 * kChar) / 2);
    EXPECT_EQ(texts[0].rect.y, 0);
    EXPECT_EQ(texts[0].clip, (PageRect{200, 0, 1700, 300}));
    EXPECT_EQ(texts[1].text, date);
    EXPECT_EQ(texts[1].rect.right(), 1900);
    std::string footer = "Page " + std::to_string(page);
    // The footer is the last text drawn on its page, after the records, while the two header texts
    // come first.
    EXPECT_EQ(texts.back().text, footer);
    EXPECT_EQ(texts.back().rect,
              (PageRect{200, 2970 - kLine,
                        static_cast<int>(footer.size()) * kChar, kLine}));
  }
}

TEST_F(FormatPrinterTest, TheLastRecordLeavesNoEmptyPage) {
  WriteFormat(
      {" Rows=2", " Columns=3", ":Book\t60 100 0 0", "{Title}\t0 0 60 10"});
  AddBooks(12);
  // The counts lie on both sides of a full page: 6 records still give (6 + 5) / 6 = 1 page and 7
  // give 2. With 6 and 12 the last cell is filled, where a page begun too early would show up as
  // an extra one.
  for (int n : {1, 5, 6, 7, 12}) {
    ASSERT_TRUE(Print(kPrintRange, format_path_, 1, n));
    EXPECT_EQ(Pages(), (n + 5) / 6) << n;
    EXPECT_EQ(printers().Ops(PageOp::Kind::kEndPage).size(),
              static_cast<size_t>(Pages()));
  }
}

TEST_F(FormatPrinterTest, NewPageStartsEachRecordOnAPageOfItsOwn) {
  // The grid has room for all three records on one page, so the three pages come from NewPage
  // alone.
  WriteFormat({" Rows=2", " Columns=3", " TopMargin=10", " Header=\"H{@Page}\"",
               ":Book\t60 100 0 0 NewPage", "{Title}\t0 0 60 10"});
  AddBooks(3);
  ASSERT_TRUE(Print(kPrintHitList, format_path_));
  // The first record of a page starts no page of its own.
  EXPECT_EQ(Pages(), 3);
  EXPECT_THAT(TextsOn(1), ElementsAre("H1", "T0"));
  EXPECT_THAT(TextsOn(3), ElementsAre("H3", "T2"));
  EXPECT_EQ(Text("T2").rect.y, 100);
}

TEST_F(FormatPrinterTest, AWrappedFieldIsCutAtItsRectangle) {
  NewRecord("Book");
  AddField("Notes",
           "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda");
  AddField("Title", "a title far too long for its rectangle");
  ASSERT_GE(Store(), 0);
  ListAll();
  // A line of 300 tenths holds 17 characters of 17. "alpha beta gamma " is exactly 17 long, and
  // "delta epsilon zeta" would need 18. Lines start at 0, 35 and 70, so the third reaches 105 and
  // passes the foot at 100, and a fourth would start below it.
  WriteFormat({":Book\t100 100 0 0", "{Notes}\t0 0 30 10 Points=10",
               "{Title}\t0 20 10 10 Points=10 Right"});
  ASSERT_TRUE(Print(kPrintCurrent, format_path_));
  std::vector<PageOp> texts = printers().TextsOnPage(1);
  ASSERT_EQ(texts.size(), 4u);
  // Word-wrapped at the 300 tenths of the rectangle, three lines in its
  // height, the third clipped at its foot and the rest left out.
  EXPECT_EQ(texts[0].text, "alpha beta gamma ");
  EXPECT_EQ(texts[1].text, "delta epsilon ");
  EXPECT_EQ(texts[2].text, "zeta eta theta ");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i].rect.y, i * kLine);
    EXPECT_EQ(texts[i].clip, (PageRect{0, 0, 300, 100}));
    EXPECT_LE(texts[i].rect.width, 300);
  }
  // A text that does not wrap keeps its line, cut by the clip.
  EXPECT_EQ(texts[3].text, "a title far too long for its rectangle");
  EXPECT_EQ(texts[3].clip, (PageRect{0, 200, 100, 100}));
  // The 38 characters are 646 wide, so the text starts far left of its rectangle and the clip
  // leaves its end visible.
  EXPECT_EQ(texts[3].rect.right(), 100);  // right-aligned
  EXPECT_EQ(texts[0].font.height, 35);    // 10 points
}

TEST_F(FormatPrinterTest, ARecordTallerThanAPage) {
  // A cell of 4000 tenths is never split: a record gets one page, and its clip keeps the full
  // height although the page ends sooner.
  WriteFormat({" TopMargin=10", ":Book\t100 400 0 0 Border",
               "{Title}\t0 0 100 400 Border"});
  AddBooks(3);
  ASSERT_TRUE(Print(kPrintAll, format_path_));
  EXPECT_EQ(Pages(), 3);
  for (int page = 1; page <= 3; ++page) {
    EXPECT_THAT(TextsOn(page), ElementsAre("T" + std::to_string(page - 1)));
  }
  EXPECT_EQ(Text("T2").clip, (PageRect{0, 100, 1000, 4000}));
}

TEST_F(FormatPrinterTest, AMissingFieldPrintsNothingNotEvenItsFrame) {
  // The record holds one Author and no Pages, so the second and third items have no value. The
  // fixed text needs none and keeps its border, which makes two frames.
  WriteFormat({":Book\t100 100 0 0", "{Author}\t0 0 50 10 Border",
               "{Author[2]}\t0 10 50 10 Border", "{Pages}\t0 20 50 10 Border",
               "Fixed\t0 30 50 10 Border"});
  AddBooks(1);
  ASSERT_TRUE(Print(kPrintCurrent, format_path_));
  EXPECT_THAT(TextsOn(1), ElementsAre("A0", "Fixed"));
  std::vector<PageOp> frames = printers().Ops(PageOp::Kind::kFrame);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].rect, (PageRect{0, 0, 500, 100}));
  EXPECT_EQ(frames[1].rect, (PageRect{0, 300, 500, 100}));
}

TEST_F(FormatPrinterTest, FontsColoursAndCapitals) {
  WriteFormat({" Font=\"Times\"", " Points=20", " Bold", " Color=0x0000FF",
               " TopMargin=10", " Header=\"h\"", ":Book\t100 100 0 0",
               "{TITLE}\t0 0 50 10", "Fixed\t0 10 50 10",
               "{Author}\t0 20 50 10 Font=\"Arial\" Italic Underline "
               "Color=255"});
  AddBooks(1);
  ASSERT_TRUE(Print(kPrintCurrent, format_path_));
  PageOp header = Text("h");
  // 20 points are 70.56 tenths of a millimetre and come out as 70, so the height is cut, not
  // rounded.
  EXPECT_EQ(header.font, (platform::PageFont{"Times", 70, 700}));
  EXPECT_EQ(header.color, 0x0000FFu);
  // A field without a face of its own prints in its display font.
  PageOp title = Text("T0");
  // Font, size, weight and colour set for the whole format reach the header and the fixed text,
  // but not this field. The name in capitals still finds Title.
  EXPECT_EQ(title.font.face_name, "Courier");
  EXPECT_EQ(title.font.height, 35);
  EXPECT_EQ(title.color, 0u);
  EXPECT_EQ(Text("Fixed").font, header.font);
  PageOp author = Text("A0");
  // Naming a face replaces the display font altogether: with no Points the height is 0, and the
  // format's Bold does not carry over, so the weight is 400.
  EXPECT_EQ(author.font,
            (platform::PageFont{"Arial", 0, 400, true, true, false}));
  EXPECT_EQ(author.color, 255u);
}

TEST_F(FormatPrinterTest, ARecordTypeWithoutASectionIsReported) {
  WriteFormat({" Columns=2", ":Book\t100 100 0 0", "{Title}\t0 0 50 10"});
  AddBook("A", "first");
  AddBook("B", "letter", "Letter");
  AddBook("C", "third");
  ListAll();
  // Drops whatever the setup reported, so that the list compared below holds the messages of the
  // print job alone.
  TakeMessages();
  ASSERT_TRUE(Print(kPrintHitList, format_path_));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgNoExportSection});
  // The record left out takes no cell.
  EXPECT_EQ(Text("third").rect.x, 1000);
}

TEST_F(FormatPrinterTest, SpecialValuesCountPagesAndPositions) {
  WriteFormat({" Rows=2", ":Book\t100 10 0 0", "{@Count}\t0 0 50 10",
               "{~}\t20 0 50 10", "{@Position}\t50 0 50 10"});
  AddBooks(5);
  // Record 2 comes first in the job, so its count is 0 while its position is still 2nd of all 5.
  // With two rows a page, record 4 opens page 2 with count 2.
  ASSERT_TRUE(Print(kPrintRange, format_path_, 2, 4));
  EXPECT_THAT(TextsOn(1),
              ElementsAre("0", "1", "2nd of 5", "1", "1", "3rd of 5"));
  EXPECT_THAT(TextsOn(2), ElementsAre("2", "2", "4th of 5"));
}

TEST_F(FormatPrinterTest, BandTextsAreExpandedAndCut) {
  PrintFormat format;
  platform::RecordingPrinters recording;
  std::unique_ptr<platform::PageSurface> surface =
      recording.Open(platform::Printer{});
  FormatPrinter printer(app_, format, *surface);
  // Before a job starts the page number is 1. An unknown special value vanishes, while a field
  // name stays as written, since a band belongs to no record.
  EXPECT_EQ(printer.ExpandBandText("p{@Page}-{~}{Title}{@Nothing}"),
            "p1-1{Title}");
  // The limit applies to the expanded text, not to the text as the format gives it.
  EXPECT_EQ(printer.ExpandBandText(std::string(30, 'x') + "{@Database}").size(),
            kMaxHeaderText);
  // A special value without its closing brace is still expanded.
  EXPECT_EQ(printer.ExpandBandText("{@Page"), "1");
}

}  // namespace
}  // namespace lexora::print

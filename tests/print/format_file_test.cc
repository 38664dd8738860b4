/*
 * Checks the print format file in both directions: text parsed into page settings and record
 * sections, and those written out as text again. The parser and writer tests work on strings alone
 * and pass in the record character that starts a section; the fixture tests at the end go through
 * real files and look at the messages and log entries. Lengths are whole millimetres in the text
 * and tenths of a millimetre in the structures, so expected values are ten times what the text
 * says. Unknown words are collected as message numbers and do not stop the reading.
 */
#include "print/format_file.h"

#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "gtest/gtest.h"
#include "shell/message_numbers.h"

namespace lexora::print {
namespace {

// Ends every line with a carriage return and line feed, as the writer does. Tests that use bare
// line feeds spell out their text themselves.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(PrintFormatParse, ReadsEveryPageKeyword) {
  std::vector<unsigned> unknown;
  // Header and Footer without a side set the centre band; the Left and Right forms set the others.
  // The colour is given in hexadecimal here and in decimal in the next test, and both are
  // accepted.
  PrintFormat format = ParsePrintFormat(
      Lines({" Bold", " BottomMargin=15", " Color=0x0000FF", " Columns=3",
             " Font=\"Times New Roman\"", " Footer=\"Page {@Page}\"",
             " Header=\"Books\"", " Italic", " LeftMargin=20",
             " LeftFooter=\"lf\"", " LeftHeader=\"lh\"", " Points=12",
             " RightFooter=\"rf\"", " RightHeader=\"{@Date}\"", " Rows=2",
             " StrikeOut", " TopMargin=25", " Underline"}),
      ':', &unknown);
  const PageSettings& page = format.page;
  EXPECT_EQ(page.rows, 2);
  EXPECT_EQ(page.columns, 3);
  // Millimetres in the file, tenths once read.
  EXPECT_EQ(page.left_margin, 200);
  EXPECT_EQ(page.top_margin, 250);
  EXPECT_EQ(page.bottom_margin, 150);
  EXPECT_EQ(page.header[kBandLeft], "lh");
  EXPECT_EQ(page.header[kBandCentre], "Books");
  EXPECT_EQ(page.header[kBandRight], "{@Date}");
  EXPECT_EQ(page.footer[kBandLeft], "lf");
  EXPECT_EQ(page.footer[kBandCentre], "Page {@Page}");
  EXPECT_EQ(page.footer[kBandRight], "rf");
  EXPECT_EQ(page.font, (FormatFont{"Times New Roman", 12, true, true, true,
                                   true, 0x0000FF}));
  EXPECT_TRUE(unknown.empty());
  EXPECT_TRUE(format.sections.empty());
}

TEST(PrintFormatParse, PageLinesAsWrittenByHand) {
  std::vector<unsigned> unknown;
  // Keywords may be in any case, with spaces around the equals sign or with no sign at all. Rows
  // and Columns are given twice so that the later, too small values must replace the earlier ones
  // and then be raised to 1. The header and font name are longer than what is kept, 40 and 32
  // characters.
  PrintFormat format = ParsePrintFormat(
      "\n\n  rows = 4\nCOLUMNS 2\nPoints=9 Bold Italic\ncolor=255\n"
      "Shading=3\nHeader=\"" +
          std::string(50, 'h') + "\"\nFont=\"" + std::string(40, 'f') +
          "\"\nRows=0\nColumns=-7\n",
      ':', &unknown);
  // Points changes the size alone, whatever follows it on its line.
  EXPECT_EQ(format.page.font.points, 9);
  EXPECT_FALSE(format.page.font.bold);
  EXPECT_FALSE(format.page.font.italic);
  EXPECT_EQ(format.page.font.color, 255u);
  // The last word wins; a page holds at least one cell.
  EXPECT_EQ(format.page.rows, 1);
  EXPECT_EQ(format.page.columns, 1);
  EXPECT_EQ(format.page.header[kBandCentre], std::string(40, 'h'));
  EXPECT_EQ(format.page.font.face_name, std::string(32, 'f'));
  // One entry, for Shading. The odd spellings of rows and columns are known words, and what
  // follows Points=9 on its line is skipped without a report.
  EXPECT_EQ(unknown, std::vector<unsigned>{kExtUnknownPageKeyword});
}

TEST(PrintFormatParse, DefaultsWithoutPageLines) {
  // A caller that does not care about unknown words may pass nullptr for the list.
  PrintFormat format = ParsePrintFormat(":Book\t10 10 0 0\n", ':', nullptr);
  EXPECT_EQ(format.page, PageSettings{});
  EXPECT_EQ(format.page.rows, 1);
  EXPECT_EQ(format.page.columns, 1);
}

TEST(PrintFormatParse, ReadsRecordSectionsAndElements) {
  std::vector<unsigned> unknown;
  // Page lines come first; a line starting with the record character opens a section, and the
  // lines after it are its elements until the next such line. The four numbers of a section are
  // width, height, right gap and bottom gap; those of an element are x, y, width and height.
  PrintFormat format = ParsePrintFormat(
      Lines({" Rows=2", ":Book\t60 40 5 3 Border NewPage",
             "{Author}\t1 2 50 8 Bold Border Centre Color=255 "
             "Font=\"Arial\" Italic Points=14 StrikeOut Underline",
             "\"Title: here\"\t1 12 50 8 Right Shadow",
             " :colon\t0 0 10 5 Left", "{@Page}\t0 30 20 5", "bare",
             ":Article\t100 20 0 0", "a=b\t-3 4 5 6"}),
      ':', &unknown);
  ASSERT_EQ(format.sections.size(), 2u);
  const RecordSection& book = format.sections[0];
  EXPECT_EQ(book.record_type, "Book");
  EXPECT_EQ(book.width, 600);
  EXPECT_EQ(book.height, 400);
  EXPECT_EQ(book.right_gap, 50);
  EXPECT_EQ(book.bottom_gap, 30);
  EXPECT_TRUE(book.border);
  EXPECT_TRUE(book.new_page);
  ASSERT_EQ(book.elements.size(), 5u);
  // Centre is read as the same alignment as Center, which is the spelling the writer uses.
  EXPECT_EQ(
      book.elements[0],
      (FormatElement{"{Author}", 10, 20, 500, 80, Align::kCenter, true,
                     FormatFont{"Arial", 14, true, true, true, true, 255}}));
  // The quotes are taken off and the colon inside them has no special meaning.
  EXPECT_EQ(book.elements[1].text, "Title: here");
  EXPECT_EQ(book.elements[1].align, Align::kRight);
  // A leading space keeps a text that begins with the record character
  // from being read as a record line.
  EXPECT_EQ(book.elements[2].text, ":colon");
  EXPECT_EQ(book.elements[3].text, "{@Page}");
  EXPECT_EQ(book.elements[4].text, "bare");
  // A line with text alone is still an element, with its numbers left at zero.
  EXPECT_EQ(book.elements[4].width, 0);
  const RecordSection& article = format.sections[1];
  EXPECT_FALSE(article.border);
  EXPECT_FALSE(article.new_page);
  ASSERT_EQ(article.elements.size(), 1u);
  EXPECT_EQ(article.elements[0].text, "a=b");
  EXPECT_EQ(article.elements[0].x, -30);
  // This is for Shadow. The element that carries it is kept, along with the Right before it.
  EXPECT_EQ(unknown, std::vector<unsigned>{kExtUnknownElementKeyword});
  // The lookup ignores case and points into the format's own list, so the result holds only while
  // that list is unchanged. An absent type gives nullptr.
  EXPECT_EQ(format.Find("BOOK"), &format.sections[0]);
  EXPECT_EQ(format.Find("Letter"), nullptr);
}

TEST(PrintFormatParse, ElementKinds) {
  // What follows the brace decides: a letter or underscore makes a field reference, another
  // character such as @ or # a special value. A brace with nothing after it is plain text, and a
  // closing brace is not required.
  EXPECT_EQ(KindOfElement("{Author}"), ElementKind::kFieldReference);
  EXPECT_EQ(KindOfElement("{_x}"), ElementKind::kFieldReference);
  EXPECT_EQ(KindOfElement("{@Date}"), ElementKind::kSpecialValue);
  EXPECT_EQ(KindOfElement("{#"), ElementKind::kSpecialValue);
  EXPECT_EQ(KindOfElement("{"), ElementKind::kFixedText);
  EXPECT_EQ(KindOfElement("Author"), ElementKind::kFixedText);
}

TEST(PrintFormatParse, DamagedTextNeverFails) {
  std::string junk;
  // 37 and 256 share no factor, so any 256 bytes in a row hold every byte value once, among them
  // zero, tab, quote, colon and line ends.
  for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 37) % 256);
  struct Case {
    std::string text;
  } cases[] = {
      {junk},
      {":\n\"unterminated\t1 2\n"},
      {":B\t99999999999999 -99999999999 1 1\nx\t99999999999 1 1 1 Points="
       "99999999999 Color=99999999999999 Font=\"\n"},
      {"Rows=\"\nColumns=\n\"\n:"},
      {std::string(1000, '\t') + "\n:" + std::string(1000, '=')},
  };
  // What these texts parse into is left open. The loop asks only that parsing returns and that
  // names, texts and widths stay within their limits.
  for (const Case& c : cases) {
    PrintFormat format = ParsePrintFormat(c.text, ':', nullptr);
    for (const RecordSection& section : format.sections) {
      EXPECT_LE(section.record_type.size(), kMaxRecordTypeName);
      EXPECT_LE(section.width, 327670);
      for (const FormatElement& element : section.elements) {
        EXPECT_LE(element.text.size(), kMaxElementText);
        EXPECT_LE(element.font.face_name.size(), kMaxElementFaceName);
      }
    }
  }
  PrintFormat big =
      ParsePrintFormat(":B\t99999999999999 -99999999999 1 1\n", ':', nullptr);
  // Numbers too large to hold are cut to 32767 with their sign kept, and the step to tenths makes
  // that 327670.
  EXPECT_EQ(big.sections[0].width, 327670);
  EXPECT_EQ(big.sections[0].height, -327670);
}

TEST(PrintFormatText, WritesThePageLinesInTableOrder) {
  PrintFormat format;
  format.page.rows = 2;
  format.page.columns = 3;
  format.page.left_margin = 200;
  format.page.top_margin = 155;  // whole millimetres in the file
  format.page.bottom_margin = 100;
  format.page.footer[kBandLeft] = "{@Date}";
  format.page.header[kBandCentre] = "Books";
  format.page.font = {"Arial", 11, true, false, true, false, 0x00FF00};
  // Each keyword has a fixed line, and one that is not set leaves its line empty: the first gap is
  // Footer, the second Italic. The top margin of 155 tenths is written as 15, and the colour as a
  // decimal number, 0x00FF00 being 65280.
  EXPECT_EQ(
      PrintFormatText(format, ':'),
      Lines({" Bold", " BottomMargin=10", " Color=65280", " Columns=3",
             " Font=\"Arial\"", "", " Header=\"Books\"", "", " LeftMargin=20",
             " LeftFooter=\"{@Date}\"", "", " Points=11", "", "", " Rows=2", "",
             " TopMargin=15", " Underline"}));
}

TEST(PrintFormatText, WritesSectionsWithElements) {
  PrintFormat format;
  RecordSection book{"Book", 600, 400, 50, 30, true, true, {}};
  book.elements.push_back(
      {"{Author}", 10, 20, 500, 80, Align::kCenter, true,
       FormatFont{"Arial", 14, true, true, true, true, 255}});
  book.elements.push_back(
      {"Title: x", 0, 0, 100, 50, Align::kRight, false, FormatFont{}});
  book.elements.push_back(
      {":colon", 0, 0, 100, 50, Align::kLeft, false, FormatFont{}});
  format.sections.push_back(book);
  format.sections.push_back({"Empty", 10, 10, 0, 0, false, false, {}});
  std::string text = PrintFormatText(format, ':');
  // The search text starts with a line end, so the section has to begin on a line of its own. The
  // last two elements have a default font and so get no font words, while the alignment is written
  // even when it is Left.
  EXPECT_NE(text.find("\r\n:Book\t60 40 5 3 Border NewPage\r\n"
                      "{Author}\t1 2 50 8 Bold Border Center Color=255 "
                      "Font=\"Arial\" Italic Points=14 StrikeOut Underline\r\n"
                      "\"Title: x\"\t0 0 10 5 Right\r\n"
                      " :colon\t0 0 10 5 Left\r\n"),
            std::string::npos)
      << text;
  // A record type without elements has no section.
  EXPECT_EQ(text.find("Empty"), std::string::npos);
}

TEST(PrintFormatText, ReadsBackWhatItWrites) {
  PrintFormat format;
  // The lengths in this test are multiples of ten. Anything finer would be lost in the file's
  // whole millimetres, and the comparison below would fail.
  format.page.rows = 4;
  format.page.columns = 2;
  format.page.left_margin = 120;
  format.page.top_margin = 30;
  format.page.bottom_margin = 40;
  format.page.header = {"a", "b c", "{@Page}"};
  format.page.footer = {"d", "", "f"};
  format.page.font = {"Courier New", 9, false, true, false, true, 0x123456};
  RecordSection note{"Note", 900, 300, 0, 20, false, true, {}};
  note.elements.push_back({"{Notes}", 0, 0, 900, 300, Align::kLeft, true,
                           FormatFont{"", 0, false, false, true, false, 0}});
  note.elements.push_back(
      {"#:x", 10, 10, 20, 20, Align::kCenter, false, FormatFont{}});
  format.sections.push_back(note);
  // The second element begins with # so that it is ordinary text in the first round and looks like
  // a record line in the second, where the writer has to protect it. Writer and parser must be
  // given the same character.
  for (char record_char : {':', '#'}) {
    std::vector<unsigned> unknown;
    PrintFormat back = ParsePrintFormat(PrintFormatText(format, record_char),
                                        record_char, &unknown);
    EXPECT_EQ(back.page, format.page);
    EXPECT_EQ(back.sections, format.sections) << record_char;
    EXPECT_TRUE(unknown.empty());
  }
}

// The engine fixture supplies what loading and saving need beyond a string: the application, a
// directory, and the messages and log to look into.
class PrintFormatFileTest : public engine::EngineTest {};

TEST_F(PrintFormatFileTest, LoadsAndSaves) {
  std::string path = dir_.File("f.prn");
  PrintFormat format;
  format.page.rows = 3;
  // The section needs an element, because one without any is not written and the comparison would
  // fail.
  format.sections.push_back(
      {"Book",
       100,
       100,
       0,
       0,
       false,
       false,
       {FormatElement{"{Title}", 0, 0, 100, 50, Align::kLeft, false,
                      FormatFont{}}}});
  ASSERT_TRUE(SavePrintFormat(app_, path, format));
  PrintFormat back;
  ASSERT_TRUE(LoadPrintFormat(app_, path, &back));
  EXPECT_EQ(back.page, format.page);
  EXPECT_EQ(back.sections, format.sections);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PrintFormatFileTest, LogsUnknownKeywords) {
  std::string path = dir_.File("f.prn");
  ASSERT_TRUE(platform::WriteWholeFile(
      files(), path, "Shade\r\n:Book\t1 1 1 1\r\nx\t1 1 1 1 Glow\r\n"));
  PrintFormat format;
  // Clears earlier entries, so that what Logged finds comes from this load. Unknown words are
  // logged only, and the load still succeeds.
  ForgetLog();
  ASSERT_TRUE(LoadPrintFormat(app_, path, &format));
  EXPECT_TRUE(Logged(kExtUnknownPageKeyword));
  EXPECT_TRUE(Logged(kExtUnknownElementKeyword));
}

TEST_F(PrintFormatFileTest, RefusesWhatItCannotRead) {
  PrintFormat format;
  EXPECT_FALSE(LoadPrintFormat(app_, dir_.File("missing.prn"), &format));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
  // A directory exists but cannot be read as a file, and gives the same message as a missing one.
  EXPECT_FALSE(LoadPrintFormat(app_, dir_.path(), &format));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});

  std::string big = dir_.File("big.prn");
  ASSERT_TRUE(platform::WriteWholeFile(
      files(), big, std::string(kMaxFormatFileSize + 1, 'x')));
  EXPECT_FALSE(LoadPrintFormat(app_, big, &format));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgNotEnoughMemory});

  // The section line is 11 bytes, so the filler brings the file to exactly kMaxFormatFileSize.
  // That size is still accepted; the file before it was one byte longer.
  std::string full = dir_.File("full.prn");
  ASSERT_TRUE(platform::WriteWholeFile(
      files(), full,
      ":B\t1 1 1 1\n" + std::string(kMaxFormatFileSize - 11, 'x')));
  EXPECT_TRUE(LoadPrintFormat(app_, full, &format));
  EXPECT_EQ(format.sections.size(), 1u);
}

TEST_F(PrintFormatFileTest, SaveReportsWhereItFails) {
  PrintFormat format;
  // Saving does not make missing directories, so the file cannot be created and the user is told
  // so.
  EXPECT_FALSE(SavePrintFormat(app_, dir_.File("no/such/dir/f.prn"), format));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotCreate});
}

}  // namespace
}  // namespace lexora::print

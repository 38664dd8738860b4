/*
 * Checks the text steps of an export one by one, without files or a database. A format text is
 * split into margins and one template for each record type, and written back so that it can be
 * read again. Further tests cover the layout applied to finished text, which drops blank lines and
 * wraps to a margin and width. The last ones turn records built in memory into separated lines and
 * field lists. Line breaks are compared byte for byte, since most of the rules concern them.
 */
#include "transfer/export_format.h"

#include <string>

#include "gtest/gtest.h"
#include "records/current_record.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "transfer/export_field_list.h"
#include "transfer/export_layout.h"
#include "transfer/export_separated.h"

namespace lexora::transfer {
namespace {

TEST(ExportFormatTest, ReadsMarginsAndSections) {
  ExportFormat format;
  ASSERT_TRUE(
      ParseExportFormat("LeftMargin=4\r\n"
                        "textwidth, 20\r\n"
                        "Right 9\r\n"
                        ":Book\r\n"
                        "{Title}\r\n"
                        "\r\n"
                        "by {Author}\r\n"
                        ": Article \n"
                        "\\:{Title}\n",
                        ':', &format));
  // Settings stand before the first section; their names may be in lower case, and "=", a comma or
  // a space may come before the number.
  EXPECT_EQ(format.left_margin, 4u);
  EXPECT_EQ(format.text_width, 20u);  // R is the format editor's alone
  ASSERT_EQ(format.sections.size(), 2u);
  EXPECT_EQ(format.sections[0].record_type, "Book");
  // The line break just before the next header ends the template's last line and is not part of
  // the text, while the empty line in the middle is.
  EXPECT_EQ(format.sections[0].text, "{Title}\r\n\r\nby {Author}");
  EXPECT_EQ(format.sections[1].record_type, "Article");
  EXPECT_EQ(format.sections[1].text, "\\:{Title}");
  // Find ignores case and returns a pointer into the sections vector, so the result must not be
  // used after the vector changes. An unknown type gives null.
  EXPECT_EQ(format.Find("BOOK"), &format.sections[0]);
  EXPECT_EQ(format.Find("Letter"), nullptr);
}

TEST(ExportFormatTest, TakesTheRecordCharacterOfTheSettings) {
  ExportFormat format;
  // With "#" as the record character, a line that starts with a colon is ordinary template text.
  ASSERT_TRUE(ParseExportFormat("#Book\n:not a header\n", '#', &format));
  ASSERT_EQ(format.sections.size(), 1u);
  EXPECT_EQ(format.sections[0].text, ":not a header");
}

TEST(ExportFormatTest, RefusesATextWithoutASection) {
  ExportFormat format;
  EXPECT_FALSE(ParseExportFormat("", ':', &format));
  // Template text before the first header belongs to no section, so it does not make the file
  // usable.
  EXPECT_FALSE(ParseExportFormat("LeftMargin=2\r\n{Title}\r\n", ':', &format));
}

TEST(ExportFormatTest, KeepsHostileMarginsWithinBounds) {
  ExportFormat format;
  // One number does not fit in 32 bits and the other is the largest that does. The lines with no
  // number or only separators must not stop the reading either.
  ASSERT_TRUE(ParseExportFormat("L 99999999999\nT 4294967295\nL\n=\n,,,\n:A\n",
                                ':', &format));
  EXPECT_LE(format.left_margin, kMaxLeftMargin);
  EXPECT_LE(format.text_width, 0xFFFFu);
}

TEST(ExportFormatTest, WritesWhatItReadsBack) {
  ExportFormat format;
  format.left_margin = 3;
  // The first template ends with a break of its own and the second is empty. The writer adds one
  // break after each, and the reader takes exactly one away, so both come back with the same
  // breaks.
  format.sections = {{"Book", "{Title}\r\n:colon line\r\n"},
                     {"Article", ""},
                     {"Note", "a\r\n\r\nb"}};
  std::string text = ExportFormatText(format, ':');
  EXPECT_EQ(text,
            "LeftMargin=3\r\n"
            ":Book\r\n{Title}\r\n\\:colon line\r\n\r\n"
            ":Article\r\n\r\n"
            ":Note\r\na\r\n\r\nb\r\n");
  ExportFormat back;
  ASSERT_TRUE(ParseExportFormat(text, ':', &back));
  EXPECT_EQ(back.left_margin, 3u);
  // A width of zero is not written at all and reads back as zero.
  EXPECT_EQ(back.text_width, 0u);
  ASSERT_EQ(back.sections.size(), 3u);
  // The escaped line reads back escaped, and expands to the colon.
  EXPECT_EQ(back.sections[0].text, "{Title}\r\n\\:colon line\r\n");
  EXPECT_EQ(back.sections[1].text, "");
  EXPECT_EQ(back.sections[2].text, "a\r\n\r\nb");
}

// A bare line feed in a template (pasted text) ends a line as the reader
// sees it: the line after it gets its backslash too and never reads back
// as a section of its own.
TEST(ExportFormatTest, WritesBareLineFeedsAsLineBreaks) {
  ExportFormat format;
  format.sections = {{"Book", "a\n:Article\nb\r"}};
  std::string text = ExportFormatText(format, ':');
  // The carriage return at the end has no line feed after it, so it counts as text, and the
  // section's own break follows it.
  EXPECT_EQ(text, ":Book\r\na\r\n\\:Article\r\nb\r\r\n");
  ExportFormat back;
  ASSERT_TRUE(ParseExportFormat(text, ':', &back));
  ASSERT_EQ(back.sections.size(), 1u);
  EXPECT_EQ(back.sections[0].text, "a\r\n\\:Article\r\nb\r");
}

TEST(ExportLayoutTest, SuppressBlankLinesDropsLinesOfSpacesAndTabs) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a\r\n\r\nb\r\n", "a\r\nb\r\n"},
      {"a\r\n \t \r\nb", "a\r\nb"},
      {"\r\n\r\n", ""},
      {"a\n\nb\n", "a\nb\n"},
      {"a\r\n  ", "a\r\n"},
      {" x \r\n", " x \r\n"},
  };
  // Either kind of line break is kept as it was. A last line of spaces goes even without a break
  // after it, while spaces around text stay.
  for (const Case& c : cases) {
    std::string text = c.in;
    SuppressBlankLines(&text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(ExportLayoutTest, ReformatsWithMargins) {
  struct Case {
    std::string in;
    unsigned left, width;
    std::string out;
  } cases[] = {
      // A margin alone; a text without a final break gets one.
      {"ab\r\ncd", 2, 0, "  ab\r\n  cd\r\n"},
      {"ab\r\n", 0, 0, "ab\r\n"},
      {"\r\n", 1, 0, " \r\n"},
      // The spaces before the word that passes the width stay behind.
      {"aaa bbb ccc", 0, 7, "aaa bbb \r\nccc\r\n"},
      {"aaa bbb ccc", 2, 8, "  aaa bbb \r\n  ccc\r\n"},
      // Hyphens break words as spaces do.
      {"well-known fact", 0, 6, "well-\r\nknown \r\nfact\r\n"},
      // A word longer than the width keeps its line; the separators after
      // it go.
      {"abcdefghij  xy", 0, 5, "abcdefghij\r\nxy\r\n"},
      {"abcdefghij  ", 0, 5, "abcdefghij\r\n"},
      // Leading spaces belong to the first piece.
      {"  ab cd", 0, 5, "  ab \r\ncd\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReformatWithMargins(c.in, c.left, c.width), c.out)
        << c.in << " " << c.left << " " << c.width;
  }
}

TEST(ExportLayoutTest, ALongParagraphStaysWithinMarginAndWidth) {
  std::string paragraph;
  for (int i = 0; i < 40; ++i) paragraph += "word" + std::to_string(i) + " ";
  std::string out = ReformatWithMargins(paragraph, 4, 20);
  size_t start = 0;
  int lines = 0;
  while (start < out.size()) {
    size_t end = out.find("\r\n", start);
    // Must end the test here: with npos, end + 2 would wrap round to 1 and the loop would start
    // again near the beginning.
    ASSERT_NE(end, std::string::npos);
    std::string line = out.substr(start, end - start);
    EXPECT_EQ(line.substr(0, 4), "    ");
    // The space at a break stays on the line before, so text starts right after the margin.
    EXPECT_NE(line[4], ' ');
    // Spaces at the end may pass the width, so they are cut before the length is held against 4 +
    // 20.
    std::string trimmed = line.substr(0, line.find_last_not_of(' ') + 1);
    EXPECT_LE(trimmed.size(), 24u) << line;
    start = end + 2;
    ++lines;
  }
  // The paragraph has 270 characters, so more than five lines shows that it was really wrapped.
  EXPECT_GT(lines, 5);
}

TEST(ExportSeparatedTest, QuotesAndEscapesAsTheSeparatorRequires) {
  struct Case {
    std::string text;
    char separator;
    std::string out;
  } cases[] = {
      {"plain", ',', "plain"},
      {"", ',', ""},
      {"a,b", ',', "\"a,b\""},
      {"a,b", '\t', "a,b"},
      {"a\tb", '\t', "\"a\tb\""},
      {"line one\r\nline two", ',', "line one\\r\\nline two"},
      {"say \"hi\"", ',', "say \"hi\""},
      {"say \"hi\", then", ',', "\"say \\\"hi\\\", then\""},
      {"x\n,\ry", ',', "\"x\\n,\\ry\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeparatedFieldText(c.text, c.separator), c.out) << c.text;
  }
}

TEST(ExportSeparatedTest, WritesFieldsInStoredOrderAsOneLine) {
  records::CurrentRecord record;
  for (const char* text : {"One", "Two, Three", ""}) {
    records::FieldSlot slot;
    slot.def = records::FieldDefLike(records::TextFieldDef(), "Note");
    slot.def.id = records::FieldId("Note");
    slot.SetStoredText(text);
    record.fields.push_back(std::move(slot));
  }
  // The empty last field still gets its separator, so three fields give two separators outside
  // quotes.
  EXPECT_EQ(SeparatedRecordLine(record, ','), "One,\"Two, Three\",\r\n");
  EXPECT_EQ(SeparatedRecordLine(record, '\t'), "One\tTwo, Three\t\r\n");
  EXPECT_EQ(SeparatedRecordLine(records::CurrentRecord{}, ','), "\r\n");
}

TEST(ExportFieldListTest, OneFieldALineWithItsFurtherLinesLinedUp) {
  records::CurrentRecord record;
  record.record_type = "Book";
  record.record_name = "Tolkien54";
  // In the last text the literal is split after \x0E because the "e" of "end" is a hex digit and
  // would be taken into the escape.
  struct Field {
    const char* name;
    const char* text;
  } fields[] = {
      {"Title", "The Fellowship"},
      {"Note", "first\r\nsecond\nthird\r\n\r\n"},
      {"Empty", ""},
      {"Wrapped",
       "soft\x0E"
       "end\r\n\r\nafter a blank"},
  };
  for (const Field& f : fields) {
    records::FieldSlot slot;
    slot.def = records::FieldDefLike(records::TextFieldDef(), f.name);
    slot.def.id = records::FieldId(f.name);
    slot.SetStoredText(f.text);
    record.fields.push_back(std::move(slot));
  }
  // Further lines start under the first one's text: "  Note: " is 8 characters wide and "
  // Wrapped: " 11. Breaks at the end of a text are dropped, a blank line inside gets no spaces,
  // and the 0E character disappears. An empty line closes the record.
  EXPECT_EQ(FieldListRecordText(record),
            "Book [Tolkien54]\r\n"
            "  Title: The Fellowship\r\n"
            "  Note: first\r\n"
            "        second\r\n"
            "        third\r\n"
            "  Empty:\r\n"
            "  Wrapped: softend\r\n"
            "\r\n"
            "           after a blank\r\n"
            "\r\n");
  // Without a record name the brackets are left out too.
  records::CurrentRecord unnamed;
  unnamed.record_type = "Default";
  EXPECT_EQ(FieldListRecordText(unnamed), "Default\r\n\r\n");
}

}  // namespace
}  // namespace lexora::transfer

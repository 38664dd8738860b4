/*
 * Puts made-up bytes into a fake file store, opens them through TextSource::Open and compares the
 * lines that come back. Where a file must be refused, the result is a null source plus the number
 * of the one message shown. The bytes run from plain text and its line breaks to document headers
 * built by hand, packed files and UTF-8. The tests share a fixture whose app object holds the
 * settings, the messages and the log, so a setting has to be changed before the read it is meant
 * to affect.
 */
#include "transfer/text_source.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "shell/fakes.h"
#include "shell/word_lists.h"
#include "transfer/packer.h"

namespace lexora::transfer {
namespace {

using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture for each TEST_F, so a changed setting or a grown log never
// reaches the next test. Within one test both last until the end, which is why several tests set
// max_line again halfway.
class TextSourceTest : public ::testing::Test {
 protected:
  // Every line of `contents` read as the file /t/f.txt.
  Lines ReadAll(const std::string& contents) {
    t_.files.AddFile(kPath, contents);
    std::unique_ptr<TextSource> source = TextSource::Open(t_.app, kPath);
    EXPECT_NE(source, nullptr);
    Lines lines;
    // EXPECT_NE records a failure but does not stop, so this return keeps the loop from using a
    // null pointer. ASSERT_NE cannot be used here, because it returns without a value.
    if (source == nullptr) return lines;
    std::string line;
    while (source->ReadLine(&line)) {
      lines.push_back(line);
      // Checked after the push, so the number starts at 1 for the first line and names the line
      // just read. Pieces of a cut line count as lines of their own.
      EXPECT_EQ(source->line_number(), static_cast<long>(lines.size()));
    }
    return lines;
  }
  // Hands the source over unchecked, so callers test it for null before they use it. The caller
  // also decides when it is destroyed, which the logging test depends on.
  std::unique_ptr<TextSource> OpenFile(const std::string& contents) {
    t_.files.AddFile(kPath, contents);
    return TextSource::Open(t_.app, kPath);
  }

  static constexpr const char* kPath = "/t/f.txt";
  // Destroying a source writes to this object's log. The sources are locals of the test bodies, so
  // they are gone before the fixture and its members are.
  testing::TestApp t_;
};

// CR and LF next to each other in either order make one break, while the same byte twice makes
// two. In "a\n\r\nb" the first two bytes pair up and the last LF ends an empty line, giving "a",
// "", "b". A break at the end of the file starts no further line.
TEST_F(TextSourceTest, EndsLinesAtEachKindOfBreak) {
  struct Case {
    std::string text;
    // The 0x0B case is written as two literals because a hex escape takes in as many hex digits as
    // follow, and the b would become part of it.
    Lines lines;
  } cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\n\rb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {std::string("a\0b", 3), {"a", "b"}},
      {"a\x0B"
       "b",
       {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb\r\n\r\n", {"a", "b", ""}},
      {"one line", {"one line"}},
      {"\r\n", {""}},
      {"\xE9t\xE9\r\n", {"\xE9t\xE9"}},
  };
  for (const Case& c : cases) {
    // A zero byte would make the file a document; put the text past the
    // first block so that it is still plain text.
    bool has_zero = c.text.find('\0') != std::string::npos;
    std::string file =
        has_zero ? std::string(600, 'x') + "\n" + c.text : c.text;
    Lines lines = ReadAll(file);
    // Drops the line of 600 x so that the rest can be compared with the case. The test for empty
    // matters because ReadAll returns no lines when opening fails, and erasing begin() of an empty
    // vector is undefined.
    if (has_zero && !lines.empty()) lines.erase(lines.begin());
    EXPECT_EQ(lines, c.lines) << "text of " << c.text.size() << " bytes";
  }
}

TEST_F(TextSourceTest, CutsALongLineAndGoesOnWithTheRest) {
  t_.app.settings.max_line = 4;
  // With a limit of 4 the ten letters come out as 4, 4 and 2, and the last piece ends at the real
  // break, so "xy" starts afresh.
  EXPECT_EQ(ReadAll("abcdefghij\r\nxy"), (Lines{"abcd", "efgh", "ij", "xy"}));
}

TEST_F(TextSourceTest, ALineAsLongAsTheLimitKeepsItsBreak) {
  t_.app.settings.max_line = 4;
  // The break right after a full line belongs to that line; if it were left for the next read, an
  // empty line would appear between "abcd" and "efgh". In the same way, a file that ends exactly
  // at the limit gives no empty last line.
  EXPECT_EQ(ReadAll("abcd\r\nefgh\nij"), (Lines{"abcd", "efgh", "ij"}));
  EXPECT_EQ(ReadAll("abcdefgh"), (Lines{"abcd", "efgh"}));
}

TEST_F(TextSourceTest, ACallerMayAskForShorterLines) {
  std::unique_ptr<TextSource> source = OpenFile("abcdef");
  ASSERT_NE(source, nullptr);
  source->set_line_limit(0);  // taken as 1, never an endless run of nothing
  std::string line;
  ASSERT_TRUE(source->ReadLine(&line));
  EXPECT_EQ(line, "a");
  // The limit may change between reads and applies from the current position: "a" is already
  // taken, so the next three letters are "bcd".
  source->set_line_limit(3);
  ASSERT_TRUE(source->ReadLine(&line));
  EXPECT_EQ(line, "bcd");
  EXPECT_EQ(source->line_number(), 2);
}

TEST_F(TextSourceTest, AnEmptyFileHasNoLinesAndIsLogged) {
  std::unique_ptr<TextSource> source = OpenFile("");
  ASSERT_NE(source, nullptr);
  std::string line;
  EXPECT_FALSE(source->ReadLine(&line));
  EXPECT_EQ(source->size(), 0);
  // An empty file is no error: the source opens and no message is shown, only the log records it.
  EXPECT_TRUE(t_.TakeMessages().empty());
  EXPECT_NE(t_.LogText().find("Extended Message 0051."), std::string::npos)
      << t_.LogText();
}

TEST_F(TextSourceTest, LogsOpeningAndClosingUnderInputFiles) {
  std::unique_ptr<TextSource> source = OpenFile("hello");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->size(), 5);
  EXPECT_NE(t_.LogText().find("'/t/f.txt' opened, 5 bytes\r\n"),
            std::string::npos)
      << t_.LogText();
  EXPECT_EQ(t_.LogText().find("closed"), std::string::npos);
  // Destruction is what writes the closing entry, so the check just above has to run while the
  // source is still alive.
  source.reset();
  EXPECT_NE(t_.LogText().find("'/t/f.txt' closed\r\n"), std::string::npos)
      << t_.LogText();

  // Without the Input Files category neither is logged.
  std::string before = t_.LogText();
  t_.app.settings.log_flags &= ~shell::kLogInputFiles;
  // The returned source is destroyed at once, so this one statement covers both opening and
  // closing. Comparing the whole log then shows that neither added anything.
  OpenFile("again").reset();
  EXPECT_EQ(t_.LogText(), before);
}

TEST_F(TextSourceTest, FilesThatCannotBeReadShowOneMessage) {
  t_.files.AddDirectory("/t/dir");
  t_.files.AddFile("/t/locked", "text");
  t_.files.unreadable.insert("/t/locked");
  struct Case {
    const char* path;
    unsigned message;
  } cases[] = {
      {"/t/missing", 300},
      {"/t/dir", 300},
      {"/t/locked", 356},
  };
  for (const Case& c : cases) {
    // Empties the list first, so that the comparison below sees only what this case showed and
    // also fails on a second message.
    t_.TakeMessages();
    EXPECT_EQ(TextSource::Open(t_.app, c.path), nullptr) << c.path;
    EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{c.message}) << c.path;
  }
}

// Little-endian fields of made-up document headers.
void Put16(std::string* bytes, size_t offset, uint16_t value) {
  (*bytes)[offset] = static_cast<char>(value & 0xFF);
  (*bytes)[offset + 1] = static_cast<char>(value >> 8);
}
// Writes the low half first: 400, which is 0x190, becomes the bytes 90 01 00 00. The string must
// already reach offset + 4, since indexing does not make it grow.
void Put32(std::string* bytes, size_t offset, uint32_t value) {
  Put16(bytes, offset, static_cast<uint16_t>(value & 0xFFFF));
  Put16(bytes, offset + 2, static_cast<uint16_t>(value >> 16));
}

// A document of the simple word processor: a 128-byte header, the text, and
// some formatting after it.
std::string WriteDocument(char version, const std::string& text,
                          uint32_t text_end = 0) {
  std::string doc(128, '\0');
  doc[0] = version;
  doc[1] = '\xBE';
  doc[5] = '\xAB';
  doc += text;
  // Zero stands for the true end, counted from the start of the file: the 15 bytes of
  // "First\r\nSecond\r\n" end at 128 + 15 = 143. Refusal tests pass their own value to get an end
  // that does not fit. The 512 bytes added below make even a document without text 640 bytes long.
  if (text_end == 0) text_end = static_cast<uint32_t>(doc.size());
  Put32(&doc, 14, text_end);
  doc += std::string(512, '\0');  // the formatting pages
  return doc;
}

// A document of the full word processor with its text at 400.
std::string WordDocument(const std::string& text, uint16_t flags = 0) {
  std::string doc(400, '\0');
  Put16(&doc, 0, 0xA5DB);
  Put16(&doc, 10, flags);
  Put32(&doc, 24, 400);
  // Both fields are offsets into the file and the end is exclusive, so "text" lies from 400 to
  // 404.
  Put32(&doc, 28, 400 + static_cast<uint32_t>(text.size()));
  doc += text;
  doc += std::string(100, '\0');
  return doc;
}

TEST_F(TextSourceTest, ReadsTheTextOfDocuments) {
  struct Case {
    std::string file;
    TextSource::Kind kind;
  } cases[] = {
      {WriteDocument('\x31', "First\r\nSecond\r\n"), TextSource::Kind::kWrite},
      {WriteDocument('\x32', "First\r\nSecond"), TextSource::Kind::kWrite},
      {WordDocument("First\rSecond\r"), TextSource::Kind::kWord},
  };
  for (const Case& c : cases) {
    t_.files.AddFile(kPath, c.file);
    std::unique_ptr<TextSource> source = TextSource::Open(t_.app, kPath);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->kind(), c.kind);
    Lines lines;
    std::string line;
    while (source->ReadLine(&line)) lines.push_back(line);
    // The same two lines are expected from the three files, so no header byte or padding may leak
    // in. Zero bytes count as line breaks in plain text, so reading past the stored end would add
    // empty lines.
    EXPECT_EQ(lines, (Lines{"First", "Second"}));
  }
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(TextSourceTest, RefusesDocumentsItCannotRead) {
  std::string short_write = WriteDocument('\x31', "x");
  short_write.resize(511);  // its first block is not whole
  std::string bad_signature = WriteDocument('\x33', "text");
  // Cutting to 326 bytes removes the text at 400, so the offsets are moved to 100 and 110, inside
  // what is left. That leaves the size as the reason for refusal; offsets outside the file would
  // call for 356 instead of 303.
  std::string small_word = WordDocument("text").substr(0, 326);
  Put32(&small_word, 24, 100);
  Put32(&small_word, 28, 110);

  struct Case {
    const char* name;
    std::string file;
    // 303 goes with a kind of file that is not read at all, 356 with a recognised document whose
    // text end is impossible. The "text" document has 644 bytes, so an end of 1 << 20 lies past
    // it, and an end of 100 falls inside the 128-byte header.
    unsigned message;
  } cases[] = {
      {"write past the end", WriteDocument('\x31', "text", 1u << 20), 356},
      {"write end before its text", WriteDocument('\x31', "text", 100), 356},
      {"write end wrapped", WriteDocument('\x31', "text", 0xFFFFFFFFu), 356},
      {"write short first block", short_write, 303},
      {"write unknown signature", bad_signature, 303},
      {"word fast-saved", WordDocument("text", 0x0004), 303},
      {"word encrypted", WordDocument("text", 0x0100), 303},
      {"word of 326 bytes", small_word, 303},
      {"binary",
       std::string("\x7F"
                   "ELF\0\0\0\0",
                   8) +
           std::string(600, 'b'),
       303},
  };
  for (const Case& c : cases) {
    t_.TakeMessages();
    t_.files.AddFile(kPath, c.file);
    EXPECT_EQ(TextSource::Open(t_.app, kPath), nullptr) << c.name;
    EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{c.message}) << c.name;
  }
}

TEST_F(TextSourceTest, RefusesWordOffsetsOutsideTheFile) {
  struct Case {
    const char* name;
    // The document is 504 bytes long. The second pair lies inside it but in the wrong order. The
    // third is in order and only 255 apart, so checking the order or the length alone would let it
    // through.
    uint32_t begin, end;
  } cases[] = {
      {"end past the file", 400, 100000},
      {"begin after end", 410, 405},
      {"both past the file", 0xFFFFFF00u, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    std::string doc = WordDocument("text");
    Put32(&doc, 24, c.begin);
    Put32(&doc, 28, c.end);
    t_.TakeMessages();
    t_.files.AddFile(kPath, doc);
    EXPECT_EQ(TextSource::Open(t_.app, kPath), nullptr) << c.name;
    EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{356}) << c.name;
  }
}

TEST_F(TextSourceTest, ADocumentWithoutTextHasNoLines) {
  // The stored end is 128, the same as the start of the text. Such an empty range is valid and
  // must open, unlike an end before the start.
  std::unique_ptr<TextSource> source = OpenFile(WriteDocument('\x31', ""));
  ASSERT_NE(source, nullptr);
  std::string line;
  EXPECT_FALSE(source->ReadLine(&line));
}

TEST_F(TextSourceTest, ReadsPackedFilesExpanded) {
  std::string text = "First line\r\n" + std::string(5000, '-') + "\r\nlast";
  // The line of 5000 dashes has to come back whole, so the limit must be above that. The size
  // expected in the log is 10 + 2 + 5000 + 2 + 4 = 5018.
  t_.app.settings.max_line = 8000;
  EXPECT_EQ(ReadAll(testing::Pack(text)),
            (Lines{"First line", std::string(5000, '-'), "last"}));
  // The log gives the size of the contents, not of the packed file.
  EXPECT_NE(t_.LogText().find("'/t/f.txt' opened, 5018 bytes\r\n"),
            std::string::npos)
      << t_.LogText();

  // A packed document is recognised by what it expands to.
  std::unique_ptr<TextSource> source =
      OpenFile(testing::Pack(WriteDocument('\x31', "Inside\r\n")));
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->kind(), TextSource::Kind::kWrite);
  std::string line;
  ASSERT_TRUE(source->ReadLine(&line));
  EXPECT_EQ(line, "Inside");

  // Packed emptiness is an empty file.
  source = OpenFile(testing::Pack(""));
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->ReadLine(&line));
  EXPECT_NE(t_.LogText().find("Extended Message 0051."), std::string::npos);
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(TextSourceTest, RefusesDamagedPackedFiles) {
  std::string packed = testing::Pack("some text\r\nto be cut short\r\n");
  struct Case {
    const char* name;
    std::string file;
    unsigned message;
  } cases[] = {
      {"cut in the header", packed.substr(0, 12), 356},
      {"cut in the data", packed.substr(0, packed.size() - 3), 356},
      {"unknown mode",
       testing::PackHeader(3, 't', 'Z') + "\x07"
                                          "abc",
       356},
      {"longer than any source", testing::PackHeader(0xFFFFFFFFu), 324},
  };
  // The last case is a header with no data behind it, yet it gives 324 and not 356: the stated
  // length is judged before missing data is noticed.
  for (const Case& c : cases) {
    t_.TakeMessages();
    t_.files.AddFile(kPath, c.file);
    EXPECT_EQ(TextSource::Open(t_.app, kPath), nullptr) << c.name;
    EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{c.message}) << c.name;
  }
}

TEST_F(TextSourceTest, WordListsArePackedToo) {
  t_.files.AddFile("/t/list.lst",
                   testing::Pack("# comment\r\nalpha\r\n\r\nBeta\r\n"));
  std::optional<std::string> list =
      shell::LoadWordList(t_.app, "/t/list.lst", /*lower_case=*/true);
  ASSERT_TRUE(list.has_value());
  // The comment and the blank line are dropped, each word is lower-cased and ended by a zero, and
  // one more zero closes the list: 6 + 5 + 1 = 12 bytes. The length is passed because the string
  // would otherwise stop at the first zero.
  EXPECT_EQ(*list, std::string("alpha\0beta\0\0", 12));

  // The limit holds for what the list expands to.
  t_.files.AddFile("/t/big.lst", testing::Pack(std::string(64001, 'w')));
  EXPECT_FALSE(shell::LoadWordList(t_.app, "/t/big.lst", false).has_value());
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{324});
}

TEST_F(TextSourceTest, ConvertsUtf8SourcesAsTheyAreRead) {
  using Encoding = TextSource::Encoding;
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    const char* name;
    std::string file;
    Encoding encoding;
    Lines lines;
  } cases[] = {
      {"two-byte letters",
       "caf\xC3\xA9\r\nna\xC3\xAFve",
       Encoding::kUtf8,
       {"caf\xE9", "na\xEFve"}},
      {"characters of the upper block",
       "\xE2\x82\xAC 5 \xE2\x80\x93 \xC5\xA0",
       Encoding::kUtf8,
       {"\x80 5 \x96 \x8A"}},
      {"characters it has no byte for",
       "\xC5\x82\xF0\x9F\x98\x80\xE4\xB8\x80!",
       Encoding::kUtf8,
       {"??"
        "?!"}},
      {"mark and ASCII",
       bom + "plain\nline",
       Encoding::kUtf8,
       {"plain", "line"}},
      {"mark alone", bom, Encoding::kUtf8, {}},
      // Each broken piece after a mark becomes one '?'.
      {"mark and broken pieces",
       bom + "a\xE9"
             "b\xE2\x82\n\xC3",
       Encoding::kUtf8,
       {"a?b?", "?"}},
      {"ASCII alone", "plain", Encoding::kSingleByte, {"plain"}},
      {"single-byte text", "\xE9t\xE9", Encoding::kSingleByte, {"\xE9t\xE9"}},
      // One malformed sequence anywhere and nothing is converted.
      {"UTF-8 with one stray byte",
       "caf\xC3\xA9 \xE9",
       Encoding::kSingleByte,
       {"caf\xC3\xA9 \xE9"}},
      {"overlong form",
       "\xC0\xAF \xC3\xA9",
       Encoding::kSingleByte,
       {"\xC0\xAF \xC3\xA9"}},
      {"surrogate", "\xED\xA0\x80", Encoding::kSingleByte, {"\xED\xA0\x80"}},
      {"mark not at the start", "a" + bom, Encoding::kUtf8, {"a?"}},
  };
  for (const Case& c : cases) {
    t_.files.AddFile(kPath, c.file);
    std::unique_ptr<TextSource> source = TextSource::Open(t_.app, kPath);
    ASSERT_NE(source, nullptr) << c.name;
    // A mark at the start settles on UTF-8 even for pure ASCII or broken text. Without one, the
    // text needs a character beyond ASCII and no malformed sequence. A mark further in is an
    // ordinary character without a byte of its own, hence "a?".
    EXPECT_EQ(source->encoding(), c.encoding) << c.name;
    // The size is that of the stored bytes, before conversion and with the mark included: a file
    // of the mark alone has size 3 and no lines.
    EXPECT_EQ(source->size(), static_cast<int64_t>(c.file.size())) << c.name;
    Lines lines;
    std::string line;
    while (source->ReadLine(&line)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST_F(TextSourceTest, Utf8LinesAreCutByCharactersAndBreakAsBefore) {
  t_.app.settings.max_line = 3;
  // Five letters of two bytes each: three of them fill a line.
  EXPECT_EQ(ReadAll("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\r\nab"),
            (Lines{"\xE9\xE9\xE9", "\xE9\xE9", "ab"}));
  t_.app.settings.max_line = 100;
  EXPECT_EQ(ReadAll("\xC3\xA9\n\r\xE2\x82\xAC\r\r\xC3\xA9\x0B"
                    "x"),
            (Lines{"\xE9", "\x80", "", "\xE9", "x"}));
}

// ASCII runs are passed over several bytes at a time: a break or a
// character beyond ASCII is found wherever it falls in such a step, and the
// control bytes that are no break stay in the line.
TEST_F(TextSourceTest, Utf8LinesOfEveryLengthEndAtTheirBreaks) {
  // The zero byte is built with a count because a plain "\0" literal would turn into an empty
  // string.
  const std::string breaks[] = {
      "\r\n", "\n", "\r", "\n\r", std::string(1, '\0'), "\x0B"};
  // Holds 29 bytes, so each length up to 24 used below is a true prefix. The form feed and the
  // other control bytes in it must not end a line.
  const std::string fill = "ab\tc\x0C\x0E\x7F\x01d efghijklmnopqrstuvwx";
  // UTF-8 from the first line, which is long enough that the zero bytes
  // after it do not make the file a document.
  std::string file = "\xC3\xA9" + std::string(600, 'x') + "\n";
  Lines expected = {"\xE9" + std::string(600, 'x')};
  // Empty lines are left out: their breaks would join the one before.
  for (size_t length = 1; length <= 24; ++length) {
    for (const std::string& line_break : breaks) {
      std::string line = fill.substr(0, length);
      file += line + line_break;
      expected.push_back(line);
      // The same line with a letter beyond ASCII in place of its last.
      file += line.substr(0, length - 1) + "\xC3\xA9" + line_break;
      expected.push_back(line.substr(0, length - 1) + "\xE9");
    }
  }
  EXPECT_EQ(ReadAll(file), expected);
  // The line limit cuts a long run wherever it falls.
  t_.app.settings.max_line = 11;
  // The first line makes the file UTF-8, so the cutting is tested on converted text: 29 characters
  // come out as 11, 11 and 7.
  EXPECT_EQ(ReadAll("\xC3\xA9\n" + fill + "\r\n"),
            (Lines{"\xE9", fill.substr(0, 11), fill.substr(11, 11),
                   fill.substr(22)}));
}

TEST_F(TextSourceTest, DocumentsAndOtherCharacterSetsAreNotConverted) {
  std::unique_ptr<TextSource> source =
      OpenFile(WriteDocument('\x31', "caf\xC3\xA9\r\n"));
  ASSERT_NE(source, nullptr);
  // The text would pass as UTF-8, but a document keeps its bytes whatever they look like.
  EXPECT_EQ(source->encoding(), TextSource::Encoding::kSingleByte);
  std::string line;
  ASSERT_TRUE(source->ReadLine(&line));
  EXPECT_EQ(line, "caf\xC3\xA9");

  // A caller may ask for the bytes as they are stored, mark and all.
  t_.files.AddFile(kPath,
                   "\xEF\xBB\xBF"
                   "caf\xC3\xA9");
  source = TextSource::Open(t_.app, kPath, TextSource::Characters::kAsStored);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->encoding(), TextSource::Encoding::kSingleByte);
  ASSERT_TRUE(source->ReadLine(&line));
  EXPECT_EQ(line,
            "\xEF\xBB\xBF"
            "caf\xC3\xA9");

  // Without a table for this run's character set the bytes pass as they
  // are; only the mark goes.
  t_.app.ansi_code_page = 1250;
  for (const std::string& file :
       {std::string("\xEF\xBB\xBF\xC5\x82"), std::string("\xC5\x82")}) {
    source = OpenFile(file);
    ASSERT_NE(source, nullptr);
    // Both files are still recognised as UTF-8, with the mark or without it, and have an encoding
    // value of their own, so a caller can tell them from single-byte text.
    EXPECT_EQ(source->encoding(), TextSource::Encoding::kUtf8Unconverted);
    ASSERT_TRUE(source->ReadLine(&line));
    EXPECT_EQ(line, "\xC5\x82");
  }
}

}  // namespace
}  // namespace lexora::transfer

/*
 * Exercises the reading and writing of layout text, first on strings in memory and then through
 * files on disk. Lines joins test lines into file text, Parse turns that text into records and
 * LayoutText writes records back, so many tests compare text with text. A refused parse must leave
 * the caller's records as they were, which the refusal cases check with a record put there
 * beforehand. The file tests go through SaveLayout and LoadLayout with the fixture's app_ and read
 * the reported messages with TakeMessages after a step, so that the next step starts with none.
 */
#include "layout/layout_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "layout/layout_messages.h"
#include "layout/layout_pictures.h"
#include "records/field_id.h"
#include "shell/message_numbers.h"

namespace lexora::layout {
namespace {

std::string Lines(const std::vector<std::string>& lines) {
  // The last line gets its CR LF too, because the result is compared byte for byte with what
  // LayoutText returns.
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Names that exist as files, for picture items.
FileExists ExistingFiles(std::set<std::string> names) {
  // The set is captured by copy, so the returned function stays valid after the argument is gone.
  // The lookup is exact, case included.
  return [names](const std::string& name) { return names.count(name) > 0; };
}

std::vector<RecordLayout> Parse(const std::string& text,
                                const FileExists& exists = {}) {
  std::vector<RecordLayout> records;
  // EXPECT lets the test go on after a refusal, so a caller that indexes the result should check
  // its size first.
  EXPECT_TRUE(ParseLayout(text, ':', ',', exists, &records)) << text;
  return records;
}

TEST(LayoutFileTest, EveryItemKindRoundTripsByteForByte) {
  struct Case {
    const char* name;
    std::string line;
    ItemKind kind;
  };
  // The literal is broken after \x7F because a hex escape takes in every hex digit that follows
  // it, and the F of Find is one.
  const std::string button =
      "\x11"
      "Search\x7F"
      "Find(Title=whale)\x10";
  // The text must come back unchanged, so each line already has the writer's form: keywords in
  // alphabetical order, text in quotes, Points given with a face even when it is 0. Colours are
  // signed decimals of 32 bits: -16777216 stands for 0xFF000000.
  const Case cases[] = {
      {"field", "\t{Title}\t100 8 300 19 Border", ItemKind::kField},
      {"second field of a name", "\t{Author[2]}\t100 40 300 19 AutoSize",
       ItemKind::kField},
      {"text", "\t\"Name:\"\t8 8 80 19", ItemKind::kText},
      {"text with quotes and a backslash",
       "\t\"say \\\"hi\\\" \\\\ there\"\t8 8 80 19 Center", ItemKind::kText},
      {"text with a line end", "\t\"one\\r\\ntwo\"\t8 8 80 40 Right",
       ItemKind::kText},
      {"bitmap", "\tlogo.bmp\t0 0 32 32 Border", ItemKind::kBitmap},
      {"metafile", "\tchart.WMF\t0 0 64 64", ItemKind::kMetafile},
      {"picture with a space", "\t\"my logo.pcx\"\t0 0 64 64",
       ItemKind::kBitmap},
      {"button", "\t" + button + "\t8 200 80 24", ItemKind::kButton},
      {"frame", "\t\x80\t4 4 400 300 Color=255", ItemKind::kFrame},
      {"rectangle", "\t\x81\t4 4 400 300 Color=-16777216",
       ItemKind::kRectangle},
      {"font and every font keyword",
       "\t\"Big\"\t8 8 200 40 Bold Border Center Color=16711680 "
       "Font=\"Times New Roman\" Italic Points=14 StrikeOut Underline",
       ItemKind::kText},
      {"a face with nothing else",
       "\t\"Plain\"\t8 8 200 40 Font=\"Arial\" "
       "Points=0",
       ItemKind::kText},
      {"negative position", "\t\"x\"\t-8 -16 10 10", ItemKind::kText},
  };
  // Picture names become picture items when this function knows them; without it the three picture
  // cases would be read as text.
  FileExists exists = ExistingFiles({"logo.bmp", "chart.WMF", "my logo.pcx"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = Lines({":Book", c.line});
    std::vector<RecordLayout> records = Parse(text, exists);
    // The size checks come before the indexing. A failed ASSERT leaves the whole test, so the
    // cases after it are not run.
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].items.size(), 1u);
    EXPECT_EQ(records[0].items[0].kind, c.kind);
    EXPECT_EQ(LayoutText(records, ':'), text);
  }
}

TEST(LayoutFileTest, ReadsWhatTheLinesSay) {
  // One text holds the lenient cases together. Item-like lines before the first record line, blank
  // lines and comment lines add nothing. Keywords are matched whatever their case, centre is taken
  // like Center, and the unknown word Glow is passed over without spoiling the line.
  std::vector<RecordLayout> records = Parse(
      Lines({"lines before the first record line are passed over",
             "\t\"not an item either\"\t1 1 1 1", ":Book", "", "; a comment",
             "\t{Author[2]}\t10 20 30 40 AutoSize Border",
             "\t\"Title\"\t1 2 3 4 centre color=-1 FONT=\"Arial\" points=-13 "
             "BOLD italic Glow",
             ":Article", "\t\x80\t0 0 5 5 Right"}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].record_type, "Book");
  ASSERT_EQ(records[0].items.size(), 2u);
  const LayoutItem& field = records[0].items[0];
  EXPECT_EQ(field.kind, ItemKind::kField);
  // The identifier comes from the bare name; the [2] goes into the occurrence alone.
  EXPECT_EQ(field.field_id, records::FieldId("Author"));
  EXPECT_EQ(field.occurrence, 2);
  EXPECT_EQ(field.flags, kItemAutoSize | kItemBorder);
  // The four numbers are x, y, width and height in that order, compared as one Rect.
  EXPECT_EQ((shell::Rect{field.x, field.y, field.width, field.height}),
            (shell::Rect{10, 20, 30, 40}));
  const LayoutItem& text = records[0].items[1];
  EXPECT_EQ(text.kind, ItemKind::kText);
  EXPECT_EQ(text.text, "Title");
  EXPECT_EQ(text.alignment, Align::kCentre);
  // -1 is kept as its 32-bit pattern, with all bits set.
  EXPECT_EQ(text.color, 0xFFFFFFFFu);
  // An old character height of 13 is 10 points.
  EXPECT_EQ(text.font,
            (ItemFont{"Arial", 10, kBoldWeight, true, false, false}));
  // An item belongs to the latest record line above it, so the frame after :Article lands in the
  // second record.
  EXPECT_EQ(records[1].items[0].kind, ItemKind::kFrame);
  EXPECT_EQ(records[1].items[0].alignment, Align::kRight);
}

TEST(LayoutFileTest, QuotedTextStaysText) {
  // Quoted, a field reference or a name ending in a picture's extension is
  // text; a picture file that is not there is text too.
  std::vector<RecordLayout> records =
      Parse(Lines({":Book", "\t\"{Title}\"\t1 1 1 1", "\t\"Name:\"\t1 1 1 1",
                   "\tmissing.bmp\t1 1 1 1", "\tName:\t1 1 1 1"}),
            ExistingFiles({}));
  for (const LayoutItem& item : records[0].items) {
    EXPECT_EQ(item.kind, ItemKind::kText) << item.text;
  }
  // The writer puts quotes around text whether or not it was read with them. Without them
  // missing.bmp would turn into a picture as soon as such a file existed, and {Title} would be
  // read back as a field.
  EXPECT_EQ(LayoutText(records, ':'),
            Lines({":Book", "\t\"{Title}\"\t1 1 1 1", "\t\"Name:\"\t1 1 1 1",
                   "\t\"missing.bmp\"\t1 1 1 1", "\t\"Name:\"\t1 1 1 1"}));
}

TEST(LayoutFileTest, FontKeywordsAreWrittenOnlyWithAFace) {
  // Position is left at its default, which the expected line shows as 0 0.
  LayoutItem item;
  item.text = "x";
  item.width = item.height = 1;
  // Every font member but the face is set, so a keyword such as Bold or Points in the output would
  // show that the empty face was ignored.
  item.font = ItemFont{"", 12, kBoldWeight, true, true, true};
  item.flags = kItemAutoSize;
  // Left alignment has no keyword in the output either.
  item.alignment = Align::kLeft;
  // The mark is # here to show that the writer takes it from its argument.
  std::string text = LayoutText({RecordLayout{"Book", {item}}}, '#');
  EXPECT_EQ(text, Lines({"#Book", "\t\"x\"\t0 0 1 1 AutoSize"}));
}

TEST(LayoutFileTest, RefusesWhatIsNoLayout) {
  const std::string long_name(32, 'n');
  // Several cases sit just past a limit. 40000 would fit 16 unsigned bits but exceeds 32767, the
  // largest signed value. 4294967296 is 2 to the 32nd, one more than 32 bits hold. Positions may
  // be negative, as the round trip shows, but a width may not.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"no record line", Lines({"just some text", "\t\"x\"\t1 1 1 1"})},
      {"empty record type", Lines({":", "\t\"x\"\t1 1 1 1"})},
      {"record type too long", Lines({":" + long_name})},
      {"item without numbers", Lines({":Book", "\t\"x\""})},
      {"three numbers", Lines({":Book", "\t\"x\"\t1 2 3"})},
      {"a number that is no number", Lines({":Book", "\t\"x\"\t1 2 3 z"})},
      {"beyond 16 bits", Lines({":Book", "\t\"x\"\t1 2 3 40000"})},
      {"a huge number", Lines({":Book", "\t\"x\"\t1 2 3 99999999999999999"})},
      {"negative width", Lines({":Book", "\t\"x\"\t1 2 -3 4"})},
      {"unterminated quote", Lines({":Book", "\t\"x\t1 2 3 4"})},
      {"unterminated reference", Lines({":Book", "\t{Title\t1 2 3 4"})},
      {"reference without a name", Lines({":Book", "\t{}\t1 2 3 4"})},
      {"unterminated button", Lines({":Book",
                                     "\t\x11"
                                     "a\x7F"
                                     "b\t1 2 3 4"})},
      {"empty item text", Lines({":Book", "\t\t1 2 3 4"})},
      {"Points without a value", Lines({":Book", "\t\"x\"\t1 2 3 4 Points"})},
      {"Points not a number", Lines({":Book", "\t\"x\"\t1 2 3 4 Points=a"})},
      {"Color beyond 32 bits",
       Lines({":Book", "\t\"x\"\t1 2 3 4 Color=4294967296"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The record put in beforehand would be lost if the parser cleared or filled the vector before
    // it knew that the text was good.
    std::vector<RecordLayout> records = {RecordLayout{"Kept", {}}};
    EXPECT_FALSE(ParseLayout(c.text, ':', ',', {}, &records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].record_type, "Kept");
  }
}

TEST(LayoutFileTest, AnEmptyFileIsALayoutWithoutRecordTypes) {
  // Success replaces the old records even when there are none to put in their place, so Old must
  // go. Blank lines do not count as text without a record line, which would be refused.
  std::vector<RecordLayout> records = {RecordLayout{"Old", {}}};
  EXPECT_TRUE(ParseLayout("\r\n  \r\n", ':', ',', {}, &records));
  EXPECT_TRUE(records.empty());
}

TEST(LayoutFileTest, LongFaceNamesAreCut) {
  // A face name of 40 characters is shortened to 31 and the item is kept, whereas a record type of
  // 32 characters makes the whole text fail.
  std::vector<RecordLayout> records = Parse(Lines(
      {":Book", "\t\"x\"\t1 1 1 1 Font=\"" + std::string(40, 'f') + "\""}));
  EXPECT_EQ(records[0].items[0].font.face_name, std::string(31, 'f'));
}

// The file tests need a suite name of their own, since gtest does not let TEST and TEST_F share
// one.
class LayoutFileIoTest : public engine::EngineTest {};

TEST_F(LayoutFileIoTest, SavesAndLoads) {
  Layout layout;
  layout.path = dir_.File("db.lay");
  // Set beforehand so that the check after saving proves that SaveLayout clears it.
  layout.changed = true;
  LayoutItem item;
  item.kind = ItemKind::kText;
  item.text = "Title";
  item.width = 50;
  item.height = 20;
  layout.records.push_back(RecordLayout{"Book", {item}});
  ASSERT_TRUE(SaveLayout(app_, &layout));
  EXPECT_FALSE(layout.changed);
  Layout back;
  ASSERT_TRUE(LoadLayout(app_, layout.path, &back));
  // The path is not part of the saved text; LoadLayout fills it in from its argument.
  EXPECT_EQ(back.path, layout.path);
  EXPECT_FALSE(back.read_only);
  EXPECT_EQ(back.records, layout.records);
  EXPECT_TRUE(TakeMessages().empty());
}

// A 2 by 2 bitmap file, every pixel red.
std::string RedBitmap() {
  std::string bytes = "BM";
  // Bitmap numbers are little-endian, so the low byte goes first: 70 becomes 46 00 00 00 in hex.
  auto u32 = [&bytes](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(v >> (8 * i));
  };
  auto u16 = [&bytes](uint16_t v) {
    bytes += static_cast<char>(v);
    bytes += static_cast<char>(v >> 8);
  };
  // The file size: 14 bytes of file header and 40 of info header make 54, and two rows of 8 bytes
  // make 16.
  u32(54 + 16);
  u32(0);
  // The offset of the pixels, directly after both headers.
  u32(54);
  u32(40);
  u32(2);
  u32(2);
  u16(1);
  u16(24);
  // Six zero words fill the info header up to its 40 bytes: 16 are written above and 24 here. The
  // zero compression field means plain pixels.
  for (int i = 0; i < 6; ++i) u32(0);
  for (int row = 0; row < 2; ++row) {
    // Two pixels in blue, green, red order take 6 bytes, and 2 more pad the row to a multiple of
    // 4. The length is passed because the literal starts with a zero byte and would otherwise give
    // an empty string.
    bytes += std::string("\0\0\xFF\0\0\xFF\0\0", 8);
  }
  return bytes;
}

TEST_F(LayoutFileIoTest, PictureItemsAreDecodedOrBecomeText) {
  std::string picture = dir_.File("logo.bmp");
  ASSERT_TRUE(platform::WriteWholeFile(files(), picture, RedBitmap()));
  std::string broken = dir_.File("broken.bmp");
  // The file exists but ends after its signature, so it gets past the check for existence and
  // fails in decoding.
  ASSERT_TRUE(platform::WriteWholeFile(files(), broken, "BM"));
  std::string path = dir_.File("db.lay");
  ASSERT_TRUE(platform::WriteWholeFile(
      files(), path,
      Lines({":Book", "\t" + picture + "\t0 0 1 1",
             "\t" + dir_.File("gone.bmp") + "\t0 0 1 1",
             "\t" + broken + "\t0 0 1 1"})));
  Layout layout;
  // Loading succeeds although two of the three pictures cannot be shown; a bad picture costs its
  // item the picture, not the user the layout.
  ASSERT_TRUE(LoadLayout(app_, path, &layout));
  const std::vector<LayoutItem>& items = layout.records[0].items;
  EXPECT_EQ(items[0].kind, ItemKind::kBitmap);
  const Picture* decoded = ItemPicture(layout, items[0]);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width, 2);
  EXPECT_EQ(decoded->at(1, 1), Rgb(255, 0, 0));
  // A picture that is not there, or cannot be decoded, shows its name.
  EXPECT_EQ(items[1].kind, ItemKind::kText);
  EXPECT_EQ(items[2].kind, ItemKind::kText);
  EXPECT_EQ(items[2].text, broken);
  EXPECT_EQ(ItemPicture(layout, items[2]), nullptr);
}

TEST_F(LayoutFileIoTest, EachFailureHasItsMessage) {
  Layout layout;
  // None of the three failed loads below may touch this path; it is checked after the last of
  // them.
  layout.path = "kept";
  EXPECT_FALSE(LoadLayout(app_, dir_.File("missing.lay"), &layout));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});

  std::string not_layout = dir_.File("readme.lay");
  ASSERT_TRUE(platform::WriteWholeFile(files(), not_layout, "Hello\r\n"));
  EXPECT_FALSE(LoadLayout(app_, not_layout, &layout));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{kMsgNotLayout});

  std::string big = dir_.File("big.lay");
  // The text would be a valid layout, a record line and blanks, so size is the one reason to
  // refuse it. The record line's 7 bytes put it 7 over the limit.
  ASSERT_TRUE(platform::WriteWholeFile(
      files(), big, ":Book\r\n" + std::string(kMaxLayoutFileSize, ' ')));
  EXPECT_FALSE(LoadLayout(app_, big, &layout));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgTooBig});
  EXPECT_EQ(layout.path, "kept");

  // The directory does not exist, so the file cannot be created. The changed flag must survive, or
  // the unsaved edits would pass for saved.
  layout.path = dir_.File("no/such/dir/x.lay");
  layout.changed = true;
  EXPECT_FALSE(SaveLayout(app_, &layout));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotCreate});
  EXPECT_TRUE(layout.changed);
}

}  // namespace
}  // namespace lexora::layout

/*
 * Checks how field and record definitions are read from text and written back. The first tests
 * hand single lines to ParseFieldLine; the later ones load whole files from the fake file store
 * with LoadDefinitions, and some save the tables with SaveDefinitions and compare the text or read
 * it again. Bad input is expected to cost only the line or value at fault, while the rest still
 * loads. A loaded table has a Text field, and a record type too, even where the file gives none.
 */
#include "records/definitions_file.h"

#include <algorithm>
#include <string>

#include "gtest/gtest.h"
#include "records/field_id.h"
#include "records/legacy_definitions.h"
#include "records/names.h"
#include "shell/fakes.h"
#include "shell/message_numbers.h"

namespace lexora::records {
namespace {

// The expectation is not fatal: a refused line is reported with its text, and the caller's checks
// still run on whatever def then holds.
FieldDef ParseLine(std::string_view line, char separator = ',') {
  FieldDef def;
  EXPECT_TRUE(ParseFieldLine(line, separator, &def)) << line;
  return def;
}

TEST(FieldLineTest, ReadsEveryProperty) {
  FieldDef def = ParseLine(
      "title Bold Color=255 Comment Default=\"none\" Encrypted "
      "Font=\"Times New Roman\" Format=\"999\" Hidden InitialCaps Italic "
      "Lowercase Mandatory MaxChars=40 PickList Points=12 Readonly "
      "Spellcheck Strikeout TabSize=4 Type=\"Line of text\" Underline "
      "Unindexed Uppercase Vocabulary WORM");
  EXPECT_EQ(def.name, "Title");
  EXPECT_EQ(def.id, FieldId("Title"));
  EXPECT_EQ(def.font.weight, 700);
  EXPECT_EQ(def.color, 255u);
  EXPECT_EQ(def.default_contents, "none");
  EXPECT_EQ(def.font.face_name, "Times New Roman");
  EXPECT_EQ(def.format_template, "999");
  EXPECT_EQ(def.max_chars, 40);
  EXPECT_EQ(def.font.height, 12);
  EXPECT_EQ(def.tab_width, 4);
  EXPECT_EQ(def.type, kTypeLineOfText);
  EXPECT_TRUE(def.font.italic && def.font.underline && def.font.strike_out);
  // Thirteen keywords of the line have no value and no part in the font, from Comment and
  // Encrypted to Vocabulary and WORM, and together they fill the thirteen low bits. Bold, Italic,
  // Underline and Strikeout go to the font instead.
  EXPECT_EQ(def.attributes, 0x1FFF);
}

// A negative size is divided by 1.3 and rounded to the nearest point, so -13 gives 10. Curly
// quotes enclose a value that holds plain ones. An unclosed quote takes the rest of the line, so
// its Points=11 is text and the size stays 10. A keyword without a value leaves the default, and
// unknown words are passed over.
TEST(FieldLineTest, ValuesAndTokens) {
  struct Case {
    const char* line;
    int16_t points;
    uint32_t color;
    uint16_t tab_width;
    const char* face;
  } cases[] = {
      {"A Points=-13", 10, 0, 8, "Courier"},
      {"A Points=-20", 15, 0, 8, "Courier"},  // 15.38 rounds down
      {"A Points=-19", 15, 0, 8, "Courier"},  // 14.6 rounds up
      {"A Color=0x10 TabSize=0x10", 10, 16, 16, "Courier"},
      {"A ,Font = 'Arial' ;points;9", 9, 0, 8, "Arial"},
      {"A Font=\x93Smart \"quoted\"\x94", 10, 0, 8, "Smart \"quoted\""},
      {"A Font=\x91Single\x92 Points=11", 11, 0, 8, "Single"},
      {"A Font=\"Unclosed Points=11", 10, 0, 8, "Unclosed Points=11"},
      {"A Font=", 10, 0, 8, "Courier"},
      {"A unknown words Points", 10, 0, 8, "Courier"},
      {"  ## A  Points=7", 7, 0, 8, "Courier"},
  };
  for (const Case& c : cases) {
    FieldDef def = ParseLine(c.line);
    EXPECT_EQ(def.name, "A") << c.line;
    EXPECT_EQ(def.font.height, c.points) << c.line;
    EXPECT_EQ(def.color, c.color) << c.line;
    EXPECT_EQ(def.tab_width, c.tab_width) << c.line;
    EXPECT_EQ(def.font.face_name, c.face) << c.line;
  }
}

TEST(FieldLineTest, TextValuesAreCutAtThirtyOneCharacters) {
  FieldDef def =
      ParseLine("A Default=\"" + std::string(40, 'd') + "\" Points=9");
  // The cut shortens the value only. Reading goes on after the closing quote, beyond the 40th
  // character, or Points=9 would be lost.
  EXPECT_EQ(def.default_contents, std::string(31, 'd'));
  EXPECT_EQ(def.font.height, 9);
}

TEST(FieldLineTest, TheCountrysListSeparatorSeparates) {
  // The separator may stand between a keyword and its value as well as between keywords: Points|14
  // reads like Points=14.
  FieldDef def = ParseLine("A|Italic|Points|14", '|');
  EXPECT_EQ(def.font.height, 14);
  EXPECT_TRUE(def.font.italic);
}

TEST(FieldLineTest, AnOverlongNameIsCutAndItsRestIsNoKeyword) {
  std::string name = std::string(31, 'n') + "Bold";
  // The name keeps 31 characters and the rest of the word is dropped with it. Were reading to go
  // on right after the cut, the leftover Bold would set the weight to 700.
  FieldDef def = ParseLine(name + " Points=8");
  EXPECT_EQ(def.name, "N" + std::string(30, 'n'));
  EXPECT_EQ(def.font.weight, 400);
  EXPECT_EQ(def.font.height, 8);
}

TEST(FieldLineTest, LinesWithoutADefinableNameAreRefused) {
  FieldDef def;
  // Nothing is left to name a field once signs and quotes are skipped, or the name would begin
  // with a digit.
  for (const char* line : {"", "===", "9lives Bold", "=\"\"= 1st"}) {
    EXPECT_FALSE(ParseFieldLine(line, ',', &def)) << line;
  }
}

class DefinitionsFileTest : public ::testing::Test {
 protected:
  // Each call puts its text at the same path and reads it into fresh definitions, so one test can
  // load several texts without the results mixing.
  Definitions Load(const std::string& text, bool read_only = false) {
    t_.files.AddFile("/d/test.def", text, read_only);
    Definitions defs;
    EXPECT_TRUE(LoadDefinitions(t_.app, "/d/test.def", &defs));
    return defs;
  }
  testing::TestApp t_;
};

// Section names match in either case and by their first word, as [FIELDS of mine] shows. Lines
// before the first section or in an unknown one are dropped, and record lines are kept as they
// stand.
TEST_F(DefinitionsFileTest, ReadsSectionsAndSkipsComments) {
  Definitions defs = Load(
      "stray line before any section\r\n"
      "[Records]\r\n"
      "Book Title Author\r\n"
      "# comment\r\n"
      "\r\n"
      "; comment\r\n"
      "Note=Text\r\n"
      "[other]\r\n"
      "Ignored Bold\r\n"
      "[FIELDS of mine]\r\n"
      "title Type=\"Line of text\"\r\n"
      "Author Type=name\r\n");
  EXPECT_TRUE(defs.fields_found);
  EXPECT_TRUE(defs.records_found);
  EXPECT_EQ(defs.record_types,
            (std::vector<std::string>{"Book Title Author", "Note=Text"}));
  ASSERT_EQ(defs.fields.size(), 3u);
  EXPECT_EQ(defs.fields[0].name, "Title");
  EXPECT_EQ(defs.fields[1].type, kTypeName);
  EXPECT_EQ(defs.fields[2].name, "Text");
  EXPECT_FALSE(defs.read_only);
  // The Text field added while loading does not count as a change, so reading a file that lacks it
  // gives no cause to write it.
  EXPECT_FALSE(DefinitionsChanged(defs));
  EXPECT_TRUE(t_.TakeMessages().empty());
}

// A section that is present but empty counts as found; only a missing header clears the flag. The
// built-in Text field or Default record type fills the gap.
TEST_F(DefinitionsFileTest, MissingSectionsAndEmptySections) {
  Definitions empty_fields = Load("[records]\r\nA B\r\n[fields]\r\n");
  EXPECT_TRUE(empty_fields.fields_found);
  ASSERT_EQ(empty_fields.fields.size(), 1u);
  EXPECT_EQ(empty_fields.fields[0].name, "Text");

  Definitions no_fields = Load("[records]\r\nA B\r\n");
  EXPECT_FALSE(no_fields.fields_found);
  EXPECT_TRUE(no_fields.records_found);

  Definitions no_records = Load("[fields]\r\nTitle\r\n");
  EXPECT_FALSE(no_records.records_found);
  EXPECT_EQ(no_records.record_types, std::vector<std::string>{"Default=Text"});
}

TEST_F(DefinitionsFileTest, TheFirstOfTwoLinesWithOneIdWins) {
  Definitions defs = Load(
      "[fields]\r\n"
      "Author Type=Date\r\n"
      "AUTHOR Type=Number\r\n"
      "Ab Type=Time\r\n"
      "AB Type=Currency\r\n"
      "text Type=Graphic\r\n");
  // Three fields, not four: the file's own "text" line has the id of the built-in field, so it is
  // normalised to Text, keeps its Graphic type and no second one is added.
  ASSERT_EQ(defs.fields.size(), 3u);
  EXPECT_EQ(defs.fields[0].type, kTypeDate);
  EXPECT_EQ(defs.fields[1].type, kTypeTime);
  EXPECT_EQ(defs.fields[2].name, "Text");
  EXPECT_EQ(defs.fields[2].type, kTypeGraphic);
}

TEST_F(DefinitionsFileTest, HostileFileLoadsWhatIsValid) {
  std::string text = "[fields]\r\n";
  text += std::string(5000, 'x') + "Bold Italic\r\n";
  text += "Open Font=\"never closed\r\n";
  text += std::string(3000, '=') + "\r\n";
  text += "Points=\r\n";
  for (int i = 0; i < 10000; ++i) {
    // The names repeat after 700 lines, so most of these lines meet an id that is already taken
    // and must be dropped.
    text += "F" + std::to_string(i % 700) + " Type=\"Date\" Points=-" +
            std::to_string(i) + "\r\n";
  }
  text += "[records]\r\n";
  for (int i = 0; i < 10000; ++i) text += "R" + std::to_string(i) + " F1\r\n";
  Definitions defs = Load(text);
  // The 5000 letters and the Bold joined to them are one word, cut to 31 characters. Italic is a
  // word of its own and still counts.
  EXPECT_EQ(defs.fields[0].name, "X" + std::string(30, 'x'));
  EXPECT_EQ(defs.fields[0].font.weight, 400);
  EXPECT_TRUE(defs.fields[0].font.italic);
  EXPECT_EQ(defs.fields[1].font.face_name, "never closed");
  // Ids are unique, whatever the names.
  for (size_t i = 0; i < defs.fields.size(); ++i) {
    EXPECT_EQ(FieldIndexById(defs.fields, defs.fields[i].id),
              static_cast<int>(i));
  }
  EXPECT_GT(defs.fields.size(), 50u);
  EXPECT_EQ(defs.record_types.size(), 10000u);
}

// Record lines must come back with their tabs, double blanks and trailing blanks, and values must
// survive quotes of both kinds inside them.
TEST_F(DefinitionsFileTest, RoundTripKeepsBothTables) {
  Definitions defs;
  defs.record_types = {"Default=Text", "Book Title Author Author ",
                       "Odd\t line  as it stands"};
  FieldDef all = FieldDefLike(TextFieldDef(), "Every_Thing");
  all.type = kTypeWrappedText;
  all.attributes = 0x1FFF;
  all.font = {14, 0, 0, 0, 700, 1, 1, 1};
  all.font.face_name = "Face \"with\" quotes";
  all.tab_width = 3;
  all.color = 0xFF8040;
  all.max_chars = 12;
  all.format_template = "'quoted' \"both\"";
  all.default_contents = "dflt";
  defs.fields.push_back(all);
  FieldDef plain = FieldDefLike(TextFieldDef(), "Plain");
  plain.max_chars = kNoCharLimit;  // no limit: not written
  defs.fields.push_back(plain);
  for (const DataType& type : kDataTypes) {
    std::string name(type.name);
    // A blank would end the name when the line is read, so type names of several words get
    // underscores.
    std::replace(name.begin(), name.end(), ' ', '_');
    FieldDef def = FieldDefLike(TextFieldDef(), NormaliseName(name));
    def.type = type.type_word;
    // Of two fields with one id only the first is read back, which would upset the comparison by
    // position below.
    ASSERT_LT(FieldIndexById(defs.fields, def.id), 0) << name;
    defs.fields.push_back(def);
  }
  // Loading adds Text where it is missing, so it has to be in the table before saving for the two
  // sizes to agree.
  EnsureTextField(&defs.fields);

  ASSERT_TRUE(SaveDefinitions(t_.app, "/d/rt.def", &defs));
  std::string written = t_.files.Contents("/d/rt.def").value_or("");
  Definitions read;
  ASSERT_TRUE(LoadDefinitions(t_.app, "/d/rt.def", &read));
  EXPECT_EQ(read.record_types, defs.record_types);
  ASSERT_EQ(read.fields.size(), defs.fields.size());
  for (size_t i = 0; i < defs.fields.size(); ++i) {
    FieldDef expected = defs.fields[i];
    // A field without a limit is written without MaxChars and so reads back as 0.
    if (expected.max_chars == kNoCharLimit) expected.max_chars = 0;
    EXPECT_TRUE(SameDefinition(read.fields[i], expected))
        << defs.fields[i].name;
  }
  // Writing what was read gives the same bytes, so repeated saves do not alter the file.
  EXPECT_EQ(DefinitionsText(read), written);
}

TEST_F(DefinitionsFileTest, WritesTheDocumentedLayout) {
  Definitions defs = DefaultDefinitions();
  FieldDef title = FieldDefLike(TextFieldDef(), "Title");
  title.type = kTypeLineOfText;
  title.attributes = kAttrMandatory;
  defs.fields.insert(defs.fields.begin(), title);
  // Records come first, lines end in CR LF, and a field's properties stand in alphabetical order.
  // Font, Points and Type are written even at their defaults; the attribute appears only where it
  // is set.
  EXPECT_EQ(DefinitionsText(defs),
            "[records]\r\nDefault=Text\r\n\r\n[fields]\r\n"
            "Title Font=\"Courier\" Mandatory Points=10 "
            "Type=\"Line of text\"\r\n"
            "Text Font=\"Courier\" Points=10 Type=\"Text\"\r\n");
}

TEST_F(DefinitionsFileTest, ReadsWhatTheSettingsConversionWrites) {
  shell::LegacyConversion conversion;
  conversion.field_names = {"Text", "Title"};
  conversion.record_lines = {"Default=Text", "Book Title"};
  Definitions defs = Load(LegacyDefinitionsText(conversion));
  EXPECT_EQ(defs.record_types, conversion.record_lines);
  ASSERT_EQ(defs.fields.size(), 2u);
  EXPECT_TRUE(SameDefinition(defs.fields[0], TextFieldDef()));
  EXPECT_EQ(defs.fields[1].name, "Title");
}

TEST_F(DefinitionsFileTest, ReadOnlyFileIsNeverRewritten) {
  const std::string text = "[fields]\r\nTitle\r\n";
  Definitions defs = Load(text, /*read_only=*/true);
  EXPECT_TRUE(defs.read_only);
  // This makes the table differ from the file, so the refusal below comes from the read-only mark
  // and not from there being nothing to save.
  defs.fields[0].attributes = kAttrHidden;
  EXPECT_FALSE(SaveDefinitions(t_.app, "/d/test.def", &defs));
  EXPECT_EQ(t_.files.Contents("/d/test.def"), text);
  EXPECT_TRUE(t_.TakeMessages().empty());
}

TEST_F(DefinitionsFileTest, AMissingFileLeavesTheDefinitions) {
  Definitions defs = DefaultDefinitions();
  // The extra type marks the table: had the failed load reset or emptied it, "Kept" would be gone.
  defs.record_types.push_back("Kept");
  EXPECT_FALSE(LoadDefinitions(t_.app, "/d/missing.def", &defs));
  EXPECT_EQ(defs.record_types.back(), "Kept");
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
}

TEST_F(DefinitionsFileTest, AFileThatCannotBeWrittenShowsCannotCreate) {
  // A directory at the path makes the write fail. The definitions must stay changed afterwards, so
  // that a later save still has something to write.
  t_.files.AddDirectory("/d/dir.def");
  Definitions defs = DefaultDefinitions();
  defs.record_types.push_back("New");
  EXPECT_FALSE(SaveDefinitions(t_.app, "/d/dir.def", &defs));
  EXPECT_TRUE(DefinitionsChanged(defs));
  EXPECT_EQ(t_.TakeMessages(), std::vector<unsigned>{shell::kMsgCannotCreate});
}

}  // namespace
}  // namespace lexora::records

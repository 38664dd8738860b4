/*
 * Checks the text that a record becomes in the Natural format, and the changes made to that text
 * before it leaves the program. NaturalRecordText builds the lines from a record and two marker
 * characters; PrepareNaturalOutput then converts or scrambles the finished string in place, as its
 * flags say. The order matters: guarding and line breaks are settled on plain text, and the later
 * step keeps the lines as they are. Most tests go through Write, which fixes the markers as ':'
 * and '-'.
 */
#include "transfer/natural_writer.h"

#include <string>

#include "gtest/gtest.h"
#include "records/field_def.h"
#include "records/field_id.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "transfer/natural_scramble.h"

namespace lexora::transfer {
namespace {

// Gives the slot its own name, id and type on top of the Text definition. The writer puts out the
// stored text as it is, whatever the type: the date stays "2/1/94".
records::FieldSlot Field(const std::string& name, const std::string& text,
                         uint16_t type = records::kTypeText) {
  records::FieldSlot slot;
  slot.def = records::FieldDefLike(records::TextFieldDef(), name);
  slot.def.id = records::FieldId(name);
  slot.def.type = type;
  slot.SetStoredText(text);
  return slot;
}

records::CurrentRecord Book() {
  records::CurrentRecord record;
  record.record_type = "Book";
  record.record_name = "Tiwanuko";
  record.parents = "Series_One";
  record.children = "Part_A Part_B";
  record.fields.push_back(Field("Title", "The Lost Valley"));
  record.fields.push_back(Field("Author", "Smith J"));
  record.fields.push_back(Field("Published", "2/1/94", records::kTypeDate));
  return record;
}

std::string Write(const records::CurrentRecord& record) {
  return NaturalRecordText(record, ':', '-');
}

TEST(NaturalWriterTest, WritesTheRecordLineAndEachField) {
  EXPECT_EQ(Write(Book()),
            ":Book=Tiwanuko Parent(Series_One) Children(Part_A Part_B)\r\n"
            "-Title\r\nThe Lost Valley\r\n"
            "-Author\r\nSmith J\r\n"
            "-Published\r\n2/1/94\r\n");
}

// Kin hang on the record's name, so without one both lists are left out. Each character of a line
// break becomes one space: "P\r\nQ" gives two, "C\nD" gives one.
TEST(NaturalWriterTest, WritesKinOnlyForANamedRecordAndOnlyWhereThereIsSome) {
  struct Case {
    std::string name, parents, children, line;
  } cases[] = {
      {"", "P", "C", ":Book\r\n"},
      {"N", "", "", ":Book=N\r\n"},
      {"N", "P Q", "", ":Book=N Parent(P Q)\r\n"},
      {"N", "", "C", ":Book=N Children(C)\r\n"},
      // A line break held in a list must not end the record line.
      {"N", "P\r\nQ", "C\nD", ":Book=N Parent(P  Q) Children(C D)\r\n"},
  };
  for (const Case& c : cases) {
    records::CurrentRecord record;
    record.record_type = "Book";
    record.record_name = c.name;
    record.parents = c.parents;
    record.children = c.children;
    EXPECT_EQ(Write(record), c.line) << c.name << "/" << c.parents;
  }
}

// Text is first split into lines, then a space goes before a line that starts with a marker. In
// "a\n\rb\r\r\nc" the pair "\n\r" is one break, the lone "\r" another and "\r\n" a third, which
// leaves an empty line between b and c; 0x0B counts as a break too. The guard looks at the line
// after 0x0E is dropped. Some literals are split because a hex escape would otherwise take in the
// letter that follows it.
TEST(NaturalWriterTest, GuardsTextLinesThatLookLikeRecordOrFieldLines) {
  struct Case {
    std::string text, written;
  } cases[] = {
      {"-Note", " -Note"},
      {":Book", " :Book"},
      {"a\r\n-Note\r\n:x", "a\r\n -Note\r\n :x"},
      {"a-b:c", "a-b:c"},
      {" -Note", " -Note"},
      // Every break the reader sees goes out as CR LF, so that the text
      // read back is what was written.
      {"a\n-b\r:c", "a\r\n -b\r\n :c"},
      {"a\n\rb\r\r\nc\x0B"
       "d",
       "a\r\nb\r\n\r\nc\r\nd"},
      {"a\x0E"
       "b\x0E",
       "ab"},
      // A dropped 0x0E cannot uncover a field character.
      {"\x0E-Note", " -Note"},
      {"", ""},
      {"one\r\n\r\ntwo", "one\r\n\r\ntwo"},
  };
  for (const Case& c : cases) {
    records::CurrentRecord record;
    record.record_type = "Note";
    record.fields.push_back(Field("Text", c.text));
    EXPECT_EQ(Write(record), ":Note\r\n-Text\r\n" + c.written + "\r\n")
        << c.text;
  }
}

TEST(NaturalWriterTest, AnEmptyFieldWritesAnEmptyLine) {
  records::CurrentRecord record;
  record.record_type = "Book";
  record.fields.push_back(Field("Title", ""));
  record.fields.push_back(Field("Author", "X"));
  EXPECT_EQ(Write(record), ":Book\r\n-Title\r\n\r\n-Author\r\nX\r\n");
}

// The guard follows the settings, not fixed characters: with '#' and '@' as markers, "@home" and
// "#1" get a space while "-x" and ":y" are ordinary text.
TEST(NaturalWriterTest, UsesTheRecordAndFieldCharacterSettings) {
  shell::AppState app;
  app.settings.record_char = '#';
  app.settings.field_char = '@';
  records::CurrentRecord record;
  record.record_type = "Book";
  record.fields.push_back(Field("Title", "@home\r\n#1\r\n-x\r\n:y"));
  EXPECT_EQ(NaturalExportText(app, record, 0),
            "#Book\r\n@Title\r\n @home\r\n #1\r\n-x\r\n:y\r\n");
}

// The letter E4 becomes 84 for DOS and 8A for Macintosh, while the markers, names and line breaks
// stay the same.
TEST(NaturalWriterTest, ConvertsCharactersForDosOrMacintosh) {
  records::CurrentRecord record;
  record.record_type = "Book";
  record.fields.push_back(Field("Title", "K\xE4se"));
  std::string dos = Write(record);
  PrepareNaturalOutput(kExportWindowsToDos, &dos);
  EXPECT_EQ(dos, ":Book\r\n-Title\r\nK\x84se\r\n");
  std::string mac = Write(record);
  PrepareNaturalOutput(kExportWindowsToMac, &mac);
  EXPECT_EQ(mac, ":Book\r\n-Title\r\nK\x8Ase\r\n");
  std::string both = Write(record);
  PrepareNaturalOutput(kExportWindowsToDos | kExportWindowsToMac, &both);
  EXPECT_EQ(both, dos);  // DOS is chosen first
}

// Changing just the low five bits of a character from 32 up leaves it at 32 or above, so no
// character can turn into a CR or LF and the reader finds the same lines. A second pass restores
// the text, so one function serves both ways.
TEST(NaturalWriterTest, ScramblingKeepsTheLinesAndUndoesItself) {
  std::string plain = Write(Book());
  std::string scrambled = plain;
  PrepareNaturalOutput(kNaturalScrambled, &scrambled);
  ASSERT_EQ(scrambled.size(), plain.size());
  EXPECT_NE(scrambled, plain);
  for (size_t i = 0; i < plain.size(); ++i) {
    bool is_break = plain[i] == '\r' || plain[i] == '\n';
    EXPECT_EQ(scrambled[i] == '\r' || scrambled[i] == '\n', is_break) << i;
    if (!is_break) {
      EXPECT_GE(static_cast<uint8_t>(scrambled[i]), 32) << i;
      // The top three bits stay.
      EXPECT_EQ(static_cast<uint8_t>(scrambled[i]) & 0xE0,
                static_cast<uint8_t>(plain[i]) & 0xE0)
          << i;
    }
  }
  ScrambleNaturalText(&scrambled);
  EXPECT_EQ(scrambled, plain);
}

// The pairs "xy" lie at 5, 9 and 12. The first follows a line of three characters and the second a
// line of two, yet they match; the third shows that 0x1A restarts the count as a line break does.
TEST(NaturalWriterTest, ScramblingRestartsItsCountAtEachLine) {
  // Two equal lines scramble alike, however long the line before them.
  std::string text = "abc\r\nxy\r\nxy\x1Axy";
  ScrambleNaturalText(&text);
  EXPECT_EQ(text.substr(5, 2), text.substr(9, 2));
  EXPECT_EQ(text.substr(12, 2), text.substr(9, 2));
  // With x changed by one constant and y by another, text[10] ^ 'x' ^ 'y' is x changed by the
  // second constant. It would equal text[9] if both constants were the same.
  EXPECT_NE(text[9], text[10] ^ ('x' ^ 'y'));  // the two constants differ
}

}  // namespace
}  // namespace lexora::transfer

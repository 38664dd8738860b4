/*
 * Builds databases of the DOS edition in memory and imports them through the same method as native
 * ones. Body encodes field values, DosFile wraps them in records with headers, and ImportDos
 * writes the result to dos.tex. A record body holds no field names: the definitions file
 * lexora.def gives each type's fields in order, so tests write it before they import. If dos.rot
 * lies beside the source, its entries lead to the records; otherwise they are read one after
 * another.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/byte_order.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "transfer/import_fixture.h"
#include "transfer/import_settings.h"

namespace lexora::transfer {
namespace {

// One field of a body: its kind byte and what follows it. A text field
// (any kind but the typed 3, 4, 5 and 6) gets its closing zero byte from
// Body.
struct DosField {
  // Kind 3 is a date of eight digits, 5 a time of four, and 4 and 6 are numbers of a sign and ten
  // digits. No length is stored for these, so a reader must know it from the kind.
  uint8_t kind;
  std::string bytes;
};

std::string Body(const std::vector<DosField>& fields) {
  std::string body;
  for (const DosField& f : fields) {
    body += static_cast<char>(f.kind);
    body += f.bytes;
    // The text "Emma" of kind 1 thus takes six bytes: the kind, four letters and the zero.
    if (f.kind < 3 || f.kind > 6) body += '\0';
  }
  return body;
}

// A database of the DOS edition: the marks at 0, 12 and 13, records from
// 140 on, each 4-byte aligned.
class DosFile {
 public:
  // 140 is a multiple of 4, so the first record is aligned and padding the records keeps the later
  // ones aligned too.
  DosFile() : bytes_(140, '\0') {
    bytes_[0] = 'q';
    bytes_[12] = '\x66';
    bytes_[13] = '\x10';
  }

  // Appends a record; its offset.
  uint32_t Add(const std::string& type, const std::string& name,
               const std::string& body, bool deleted = false) {
    auto offset = static_cast<uint32_t>(bytes_.size());
    std::string record(70, '\0');
    auto* p = reinterpret_cast<uint8_t*>(record.data());
    // Rounds up to a multiple of 4. The text "alpha" makes a body of 7 bytes, so 70 + 7 + 3 = 80
    // stays 80, three bytes of it padding.
    size_t size = (70 + body.size() + 3) / 4 * 4;
    // Aligned offsets have their low bit clear, which leaves it free to mark a deleted record. An
    // offset of 216 is written as 216, or as 217 when deleted.
    platform::Put16Le(
        p, static_cast<uint16_t>((offset & 0xFFFF) | (deleted ? 1 : 0)));
    // The stored length leaves out four bytes: a record of 80 bytes says 76.
    platform::Put16Le(p + 2, static_cast<uint16_t>(size - 4));
    // The type has bytes 4 to 35 and the name 36 to 67. Both replace as many zero bytes as they
    // bring, so the header stays 70 bytes long.
    record.replace(4, type.size(), type);
    record.replace(36, name.size(), name);
    // The body's length without the padding, which tells where an unclosed last text ends.
    platform::Put16Le(p + 68, static_cast<uint16_t>(body.size()));
    record += body;
    record.resize(size, '\0');
    bytes_ += record;
    offsets_.push_back(offset);
    return offset;
  }

  // Writable, so that a test can damage a header after the record was added.
  std::string& bytes() { return bytes_; }
  const std::vector<uint32_t>& offsets() const { return offsets_; }

  // An offset file: each entry the record's offset plus 4.
  static std::string Table(const std::vector<uint32_t>& entries) {
    std::string table(4 * entries.size(), '\0');
    for (size_t i = 0; i < entries.size(); ++i) {
      platform::Put32Le(reinterpret_cast<uint8_t*>(&table[4 * i]), entries[i]);
    }
    return table;
  }

 private:
  std::string bytes_;
  std::vector<uint32_t> offsets_;
};

// A colon starts a record type, and the lines after it name its fields in the order in which a
// body holds their values.
constexpr char kDefinitions[] =
    "# the definitions of the DOS edition\r\n"
    ":Book\r\n"
    "Title\r\n"
    "Author cat\r\n"
    "Born date\r\n"
    ":Note\r\n"
    "Body\r\n";

class ImportDosDatabaseTest : public ImportTest {
 protected:
  ImportOutcome ImportDos(DosFile& file, uint32_t flags = 0) {
    // Replaces the dos.tex of an earlier call, so one test can import several versions in turn.
    Source("dos.tex", file.bytes());
    return Import(ImportMethod::kDatabase, dir_.File("dos.tex"), "Default",
                  flags);
  }

  std::string LastMessageText() {
    const auto& boxes = platform_.ui.message_boxes();
    // back() on an empty list is undefined, hence the empty text when no box was shown.
    return boxes.empty() ? std::string() : boxes.back().text;
  }
};

TEST_F(ImportDosDatabaseTest, InSequenceSkippingDeletedRecords) {
  Source("lexora.def", kDefinitions);
  DosFile file;
  file.Add("Book", "first_book",
           Body({{1, "Emma"}, {1, "Austen\nJane"}, {3, "18151223"}}));
  file.Add("Note", "gone", Body({{1, "deleted text"}}), /*deleted=*/true);
  // The type is matched without regard to case, and the record takes the spelling of the
  // definitions file. The tab becomes a space.
  file.Add("note", "a_note", Body({{1, "tab\there"}}));
  // Default is not in the definitions file but is known all the same.
  file.Add("Default", "", Body({{1, "plain words"}}));
  ImportOutcome outcome = ImportDos(file);
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, 3);
  EXPECT_TRUE(TakeMessages().empty());

  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].record_type, "Book");
  EXPECT_EQ(records[0].record_name, "first_book");
  EXPECT_EQ(Texts(records[0]),
            (std::vector<std::string>{"Emma", "Austen\r\nJane", "12/23/15"}));
  EXPECT_EQ(records[1].record_type, "Note");
  EXPECT_EQ(Texts(records[1]), std::vector<std::string>{"tab here"});
  EXPECT_EQ(records[2].record_type, "Default");
  EXPECT_EQ(Texts(records[2]), std::vector<std::string>{"plain words"});
  ExpectIndexConsistent();
}

// Every kind byte, into fields of several data types: typed values are
// written in the current formats, whatever field receives them; a value
// whose bytes are not as its kind says keeps its characters.
TEST_F(ImportDosDatabaseTest, KindBytesBecomeTextInTheCurrentFormats) {
  // Kinds 4 and 6 count hundredths: -0000123450 is -1234.50 and 0000000705 is 7.05. For kind 5,
  // 1405 becomes 2:05PM.
  struct Case {
    std::string field;
    DosField value;
    // Month 13, dashes among the digits or an x in a number leave the characters as they were. The
    // Price field shows its amounts as money, with parentheses for a negative one, while Author
    // gets the bare number.
    std::string want;
  } cases[] = {
      {"Born", {3, "19940102"}, "1/2/94"},
      {"Author", {3, "19940102"}, "1/2/94"},
      {"Author", {3, "19941302"}, "19941302"},
      {"Author", {3, "1994-1-2"}, "1994-1-2"},
      {"At", {5, "1405"}, "2:05PM"},
      {"Author", {5, "0930"}, "9:30AM"},
      {"Weight", {4, "-0000123450"}, "-1234.50"},
      {"Author", {6, " 0000000705"}, "7.05"},
      {"Price", {6, "+0000001250"}, "$12.50"},
      {"Price", {4, "-0000001250"}, "($12.50)"},
      {"Author", {4, "+9999999999"}, "99999999.99"},
      {"Author", {4, "+00000x1250"}, "+00000x1250"},
      {"Author", {1, "one\ntwo\rthree\x1F"}, "one\r\ntwo three "},
      {"Author", {0x41, "any other kind"}, "any other kind"},
  };
  std::string definitions;
  DosFile file;
  int n = 0;
  for (const Case& c : cases) {
    // A type of its own for each case, with a single field, sends the value to exactly the field
    // under test.
    std::string type = "Probe" + std::to_string(n++);
    definitions += ":" + type + "\r\n" + c.field + "\r\n";
    file.Add(type, "", Body({c.value}));
  }
  Source("lexora.def", definitions);
  ImportOutcome outcome = ImportDos(file);
  EXPECT_EQ(outcome.imported, static_cast<long>(std::size(cases)));
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), std::size(cases));
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(FieldText(records[i], cases[i].field), cases[i].want)
        << "case " << i;
  }
}

TEST_F(ImportDosDatabaseTest, BodiesShorterOrLongerThanTheFieldList) {
  Source("lexora.def", kDefinitions);
  DosFile file;
  // One value for a type of three fields: the other two are still there in the record, but empty.
  file.Add("Book", "short", Body({{1, "Only a title"}}));
  // A text at the end of the body without its zero byte; fields beyond
  // the type's list have no field to go to.
  std::string body = Body({{1, "T"}, {1, "A"}, {3, "19940102"}});
  body += Body({{1, "beyond the list"}});
  file.Add("Book", "long", body);
  // The kind byte and the text without a closing zero; the body's length ends the text instead.
  file.Add("Note", "open", std::string("\x01unterminated"));
  ImportDos(file);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(Texts(records[0]),
            (std::vector<std::string>{"Only a title", "", ""}));
  EXPECT_EQ(Texts(records[1]), (std::vector<std::string>{"T", "A", "1/2/94"}));
  EXPECT_EQ(Texts(records[2]), std::vector<std::string>{"unterminated"});
}

TEST_F(ImportDosDatabaseTest, ThroughTheOffsetFile) {
  Source("lexora.def", kDefinitions);
  DosFile file;
  uint32_t a = file.Add("Note", "a", Body({{1, "alpha"}}));
  // Its table entry is sound, so the deleted mark in the record's header is what must keep it out.
  uint32_t b = file.Add("Note", "b", Body({{1, "beta"}}), /*deleted=*/true);
  uint32_t c = file.Add("Note", "c", Body({{1, "gamma"}}));
  // Free (0) and damaged (-1) entries are skipped; the table's order is
  // the order of the import.
  Source("dos.rot", DosFile::Table({c + 4, 0, b + 4, 0xFFFFFFFF, a + 4}));
  ImportOutcome outcome = ImportDos(file);
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].record_name, "c");
  EXPECT_EQ(Texts(records[0]), std::vector<std::string>{"gamma"});
  EXPECT_EQ(records[1].record_name, "a");
  EXPECT_TRUE(TakeMessages().empty());
  ExpectIndexConsistent();
}

// A header that lies stops the import with message 317; the records read
// before it stay.
TEST_F(ImportDosDatabaseTest, DamageStopsTheImport) {
  enum Damage {
    kSelfOffset,
    kBodyPastTheEnd,
    kLengthPastTheEnd,
    kShortLength,
    kEntryTooSmall,
    kEntryPastTheEnd,
    kEntryInsideARecord,
  };
  struct Case {
    const char* what;
    Damage damage;
    bool table;
  } cases[] = {
      {"bad self-offset", kSelfOffset, false},
      {"bad self-offset by table", kSelfOffset, true},
      {"body past the end", kBodyPastTheEnd, false},
      {"record length past the end", kLengthPastTheEnd, false},
      {"record length too short", kShortLength, false},
      {"entry below 4", kEntryTooSmall, true},
      {"entry past the end", kEntryPastTheEnd, true},
      {"entry inside a record", kEntryInsideARecord, true},
  };
  Source("lexora.def", kDefinitions);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DosFile file;
    uint32_t first = file.Add("Note", "good", Body({{1, "kept"}}));
    uint32_t second = file.Add("Note", "bad", Body({{1, "lost"}}));
    // Points into the file's string and stays valid because no record is added after this.
    auto* second_header = reinterpret_cast<uint8_t*>(&file.bytes()[second]);
    uint32_t second_entry = second + 4;
    switch (c.damage) {
      case kSelfOffset:
        // The value is 0x1234, a multiple of 4, so the low bit does not mark the record as
        // deleted. The record really lies at 216.
        platform::Put16Le(second_header, 0x1234 & ~3);
        break;
      case kBodyPastTheEnd:
        // A body of 65535 bytes in a file of a few hundred.
        platform::Put16Le(second_header + 68, 0xFFFF);
        break;
      case kLengthPastTheEnd:
        platform::Put16Le(second_header + 2, 0xFFF0);
        break;
      case kShortLength:
        // A length of 0 would put the next record four bytes on, inside this record's own header.
        platform::Put16Le(second_header + 2, 0);
        break;
      case kEntryTooSmall:
        // Taking 4 from this entry would give an offset below 0.
        second_entry = 2;
        break;
      case kEntryPastTheEnd:
        second_entry = 0x7FFFFF00;
        break;
      case kEntryInsideARecord:
        // Leads eight bytes into the second record, to offset 224. The two bytes there are zero,
        // behind the type "Note", and so do not match that offset.
        second_entry = second + 4 + 8;
        break;
    }
    if (c.table) {
      Source("dos.rot", DosFile::Table({first + 4, second_entry}));
    } else {
      // The case before may have left a table, through which this one would then be read instead
      // of in sequence.
      files().Remove(dir_.File("dos.rot"));
    }
    TakeMessages();
    ImportOutcome outcome = ImportDos(file);
    EXPECT_EQ(outcome.end, ImportEnd::kFailed);
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgMayBeCorrupt});
    std::vector<records::CurrentRecord> records = Imported();
    // A record with a lying length was itself sound; the next is not.
    bool second_read =
        c.damage == kLengthPastTheEnd || c.damage == kShortLength;
    ASSERT_EQ(records.size(), second_read ? 2u : 1u);
    EXPECT_EQ(Texts(records[0]), std::vector<std::string>{"kept"});
  }
}

TEST_F(ImportDosDatabaseTest, UndefinedRecordTypeReports319) {
  Source("lexora.def", kDefinitions);
  DosFile file;
  file.Add("Note", "before", Body({{1, "kept"}}));
  // kDefinitions has Book and Note but no Letter. The failure ends the import here, so the record
  // after it is not read.
  file.Add("Letter", "", Body({{1, "no such type"}}));
  file.Add("Note", "after", Body({{1, "not reached"}}));
  ImportOutcome outcome = ImportDos(file);
  EXPECT_EQ(outcome.end, ImportEnd::kFailed);
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgRecordTypeUndefined});
  // The message has to name the type that was not found, in quotes.
  EXPECT_NE(LastMessageText().find("'Letter'"), std::string::npos)
      << LastMessageText();
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].record_name, "before");
}

TEST_F(ImportDosDatabaseTest, MoreThan160FieldsReports314) {
  std::string definitions = ":Wide\r\n";
  // One field more than the 160 allowed. The record's body holds a single value, so the length of
  // the type's field list is what brings the message.
  for (int i = 1; i <= 161; ++i) {
    definitions += "F" + std::to_string(i) + "\r\n";
  }
  Source("lexora.def", definitions);
  DosFile file;
  file.Add("Wide", "", Body({{1, "first"}}));
  ImportOutcome outcome = ImportDos(file);
  EXPECT_EQ(outcome.end, ImportEnd::kFailed);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgTooManyFields});
  EXPECT_TRUE(Imported().empty());
}

// The definitions file beside the source wins; without one, the one in
// the directory LEXORA names (the variable's name in any case); without
// either, only Default with Text is defined.
TEST_F(ImportDosDatabaseTest, WhereTheDefinitionsFileIsFound) {
  std::string home = dir_.File("home");
  ASSERT_TRUE(shell::EnsureDirectory(home));
  // The same three records are imported three times, and the definitions decide how far each
  // import gets.
  DosFile file;
  file.Add("Default", "", Body({{1, "default text"}}));
  file.Add("Book", "", Body({{1, "Emma"}}));
  file.Add("Letter", "", Body({{1, "Dear"}}));

  // No lexora.def lies beside the source yet, so the one in the home directory is used.
  app_.environment.variables = {{"PATH", "/bin"}, {"Lexora", home}};
  Source("home/lexora.def", ":Book\r\nTitle\r\n:Letter\r\nBody\r\n");
  ImportDos(file);
  EXPECT_TRUE(TakeMessages().empty());
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(Texts(records[0]), std::vector<std::string>{"default text"});
  EXPECT_EQ(FieldText(records[1], "Title"), "Emma");
  EXPECT_EQ(FieldText(records[2], "Body"), "Dear");

  // This file gives Letter a Title where the one at home gives it a Body, so the field that
  // receives "Dear" shows which file was read.
  Source("lexora.def", ":Book\r\nTitle\r\n:Letter\r\nTitle\r\n");
  ImportDos(file);
  EXPECT_TRUE(TakeMessages().empty());
  records = Imported();
  // Three, not six: Imported gives the records of the latest import.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(FieldText(records[2], "Title"), "Dear");

  files().Remove(dir_.File("lexora.def"));
  // With the neighbouring file removed and the variable naming a directory without one, Default is
  // still known, so the first record is imported and the second fails at Book.
  app_.environment.variables = {{"LEXORA", dir_.File("nowhere")}};
  ImportDos(file);
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgRecordTypeUndefined});
  EXPECT_NE(LastMessageText().find("'Book'"), std::string::npos);
  records = Imported();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(Texts(records[0]), std::vector<std::string>{"default text"});
}

// The short date format writes two-digit years, which typed back would
// land in the current century: a date field keeps the date it was given.
TEST_F(ImportDosDatabaseTest, DateFieldsKeepTheirCentury) {
  // In 2026 a typed 94 would mean 2094, so a date that went through its short text would show up
  // as the wrong year.
  SetToday(2026, 12, 22);
  Source("lexora.def", kDefinitions);
  DosFile file;
  // The empty text holds Author's place; without it the date would go to Author instead of Born.
  file.Add("Book", "", Body({{1, "Emma"}, {1, ""}, {3, "19940102"}}));
  ImportDos(file);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 1u);
  ExpectDate(records[0], "Born", "1/2/94", 1994, 1, 2);
  ExpectIndexConsistent();
}

// Text of the DOS edition may be in DOS characters: the conversion the
// user asked for applies to it, while a database of this system keeps its
// Windows characters whatever was asked.
TEST_F(ImportDosDatabaseTest, DosConversionAppliesToDosDatabasesOnly) {
  Source("lexora.def", kDefinitions);
  DosFile file;
  // 82 is e acute in the DOS character set, which is E9 in Windows-1252.
  file.Add("Note", "", Body({{1, "caf\x82"}}));
  ImportDos(file, kImportDosToWindows);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(Texts(records[0]), std::vector<std::string>{"caf\xE9"});

  // The second half stores a record in db_ and imports a copy of that file with the same flag. E9
  // stands for another character in DOS, so it would change if the conversion ran.
  NewRecord("Note", "");
  AddField("Body", "caf\xE9");
  ASSERT_GE(Store(), 0);
  db_.current_record = records::CurrentRecord{};
  // The copy has another path, since a database cannot be imported into itself. It also holds the
  // record imported above, so the new one is looked up at the end of the list.
  Source("native.tex", FileBytes());
  Import(ImportMethod::kDatabase, dir_.File("native.tex"), "Default",
         kImportDosToWindows);
  records = Imported();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(Texts(records.back()), std::vector<std::string>{"caf\xE9"});
}

}  // namespace
}  // namespace lexora::transfer

/*
 * Builds dBASE and FoxPro files byte by byte and imports them as Book records. DbaseFile lays out
 * the header, column descriptors and rows, while tests with memo fields also write a .dbt or .fpt
 * file under the same base name, which must be there before Import runs. Sound files are checked
 * through the resulting fields, and damaged ones through the message they give and the absence of
 * stored records.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/byte_order.h"
#include "shell/message_numbers.h"
#include "transfer/import_fixture.h"

namespace lexora::transfer {
namespace {

struct Column {
  // Must fit in the 11 bytes before the type in its descriptor.
  std::string name;
  char type;
  uint8_t length;
};

// A dBASE III file: header, 32-byte descriptors, 0x0D, the rows.
std::string DbaseFile(uint8_t mark, const std::vector<Column>& columns,
                      const std::vector<std::string>& rows,
                      uint32_t count_override = 0) {
  // Starts at 1 for the deletion mark that opens a row. With columns_ this gives 1 + 8 + 8 + 10 =
  // 27, and the header length is 32 + 96 + 1 = 129.
  size_t record_length = 1;
  for (const Column& c : columns) record_length += c.length;
  size_t header_length = 32 + 32 * columns.size() + 1;
  std::string out(32, '\0');
  auto* p = reinterpret_cast<uint8_t*>(out.data());
  p[0] = mark;
  // An override of 0 means the true row count, so a false count of 0 cannot be asked for.
  platform::Put32Le(p + 4, count_override ? count_override
                                          : static_cast<uint32_t>(rows.size()));
  platform::Put16Le(p + 8, static_cast<uint16_t>(header_length));
  platform::Put16Le(p + 10, static_cast<uint16_t>(record_length));
  for (const Column& c : columns) {
    std::string d(32, '\0');
    d.replace(0, c.name.size(), c.name);
    d[11] = c.type;
    d[16] = static_cast<char>(c.length);
    out += d;
  }
  out += '\x0D';
  for (const std::string& row : rows) {
    // Rows carry their deletion mark and padding themselves; one of the wrong width would shift
    // the rows after it.
    EXPECT_EQ(row.size(), record_length) << row;
    out += row;
  }
  out += '\x1A';
  return out;
}

class ImportDbaseTest : public ImportTest {
 protected:
  std::vector<Column> columns_ = {
      {"AUTHOR", 'C', 8}, {"BORN", 'D', 8}, {"TITLE", 'M', 10}};
};

TEST_F(ImportDbaseTest, RecordsDatesAndMemos) {
  // Memo blocks are 512 bytes here, so block 2, which the first row names, starts at 1024. The
  // text ends at 1A, leaving "junk" out, and its 8D byte comes through as a carriage return.
  std::string memo(1024, '\0');
  memo += std::string("Memo \x8Dtext\x1Ajunk", 16);
  memo.resize(1536, '\0');
  Source("db.dbt", memo);
  // The asterisk marks the second row as deleted, so three rows give two records. The third row's
  // memo number is blank and gives an empty Title.
  std::string path = Source(
      "db.dbf",
      DbaseFile(0x83, columns_,
                {" Smith   19940102         2", "*Gone    19950101          ",
                 " Jones   19961231          "}));
  ImportOutcome outcome = Import(ImportMethod::kDbase, path, "Book");
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, 2);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(FieldText(records[0], "Author"), "Smith");
  EXPECT_EQ(FieldText(records[0], "Born"), "1/2/94");
  EXPECT_EQ(FieldText(records[0], "Title"), "Memo \rtext");
  EXPECT_EQ(FieldText(records[1], "Author"), "Jones");
  EXPECT_EQ(FieldText(records[1], "Title"), "");
  ExpectIndexConsistent();
}

// The short date format shows two-digit years; the stored date keeps the
// century the file gave it.
TEST_F(ImportDbaseTest, DatesKeepTheirCentury) {
  // With today in 2026, a 94 read back from the short format would become 2094; the stored year
  // must be 1994.
  SetToday(2026, 12, 22);
  std::string path =
      Source("old.dbf", DbaseFile(0x03, {{"BORN", 'D', 8}}, {" 19940102"}));
  Import(ImportMethod::kDbase, path, "Book");
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 1u);
  ExpectDate(records[0], "Born", "1/2/94", 1994, 1, 2);
  ExpectIndexConsistent();
}

TEST_F(ImportDbaseTest, FoxProMemoBlocks) {
  std::string memo(64, '\0');
  memo[7] = 64;  // block size 64, big-endian
  // The block's header holds two big-endian numbers, type 1 for text and length 5, so "Hello" is
  // read and " more" is not. Block 1 starts at 1 * 64, right after the file header.
  std::string block(8, '\0');
  block[3] = 1;
  block[7] = 5;
  memo += block + "Hello more";
  Source("fox.fpt", memo);
  std::string path = Source(
      "fox.dbf", DbaseFile(0xF5, columns_, {" Smith   19940102         1"}));
  Import(ImportMethod::kDbase, path, "Book");
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(FieldText(records[0], "Title"), "Hello");
}

TEST_F(ImportDbaseTest, HostileFilesGiveTheirMessage) {
  std::string good = DbaseFile(0x03, {{"AUTHOR", 'C', 8}}, {" Smith   "});
  std::string wide = good;
  // Byte 16 of the first descriptor is the field length: 200 cannot fit in a record of 9 bytes.
  wide[32 + 16] = static_cast<char>(200);  // longer than the record
  std::string no_header_room = good;
  // A header of 20 bytes would end before the fixed 32 bytes do.
  platform::Put16Le(reinterpret_cast<uint8_t*>(no_header_room.data()) + 8, 20);
  struct Case {
    std::string name;
    std::string bytes;
    unsigned message;
  } cases[] = {
      {"truncated", good.substr(0, 10), shell::kMsgNotDbase},
      {"version", std::string(1, '\x05') + good.substr(1), shell::kMsgNotDbase},
      {"wide field", wide, shell::kMsgNotDbase},
      {"header length", no_header_room, shell::kMsgNotDbase},
      {"memo missing", DbaseFile(0x83, {{"AUTHOR", 'C', 8}}, {" Smith   "}),
       shell::kMsgCannotOpen},
  };
  // In the memo case the mark 0x83 alone calls for a memo file; the table has no memo column, and
  // no bad.dbt exists.
  for (const Case& c : cases) {
    TakeMessages();
    ImportOutcome outcome =
        Import(ImportMethod::kDbase, Source("bad.dbf", c.bytes), "Book");
    EXPECT_EQ(outcome.end, ImportEnd::kFailed) << c.name;
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{c.message}) << c.name;
    EXPECT_EQ(engine::CountRecords(db_.offsets), 0) << c.name;
  }
}

TEST_F(ImportDbaseTest, HugeCountStopsAtTheEndOfTheFile) {
  // The header claims 4294967295 rows, but one row is followed by the end mark, and the import
  // ends there without a message.
  std::string path = Source("big.dbf", DbaseFile(0x03, {{"AUTHOR", 'C', 8}},
                                                 {" Smith   "}, 0xFFFFFFFF));
  ImportOutcome outcome = Import(ImportMethod::kDbase, path, "Book");
  EXPECT_EQ(outcome.imported, 1);
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace lexora::transfer

/*
 * Imports databases of the program's own format and compares the copies with what was stored.
 * MakeSource fills db_, deletes one record and writes the file's bytes out under another name,
 * with or without an offset table, so both ways of finding records are covered. Since the import
 * goes into db_ as well, its index is checked afterwards. The last part builds big-endian records
 * by hand and imports those.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/record_file.h"
#include "gtest/gtest.h"
#include "platform/byte_order.h"
#include "records/record_body.h"
#include "records/record_index.h"
#include "shell/message_numbers.h"
#include "transfer/import_fixture.h"

namespace lexora::transfer {
namespace {

class ImportDatabaseTest : public ImportTest {
 protected:
  // Four records in db_, the third deleted; src.tex is a copy of db.tex,
  // and src.rot of its offset table when `with_table`.
  void MakeSource(bool with_table) {
    // Record numbers must run from 0 to 3, because the deletion below and the offset table address
    // records by number.
    for (int i = 0; i < 4; ++i) {
      NewRecord("Note", "note_" + std::to_string(i));
      AddField("Body", "body number " + std::to_string(i));
      AddField("Author", "Writer" + std::to_string(i));
      int64_t number = Store();
      ASSERT_EQ(number, i);
      ASSERT_TRUE(records::IndexRecord(app_, db_, static_cast<uint32_t>(i)));
      // The copy is taken while the current record still holds what was just stored.
      originals_.push_back(db_.current_record);
    }
    db_.current_record = records::CurrentRecord{};
    ASSERT_TRUE(engine::LoadRecord(app_, db_, 2));
    // The keys are built from the loaded record and taken out of the index before the record is
    // deleted; otherwise the index would still point to a record that is gone.
    records::BuildOldKeys(app_, db_);
    ASSERT_TRUE(records::UnindexRecord(app_, db_, 2));
    ASSERT_TRUE(engine::DeleteRecord(app_, db_, 2));
    db_.current_record = records::CurrentRecord{};
    // Leaves note_0, note_1 and note_3, the records an import should bring.
    originals_.erase(originals_.begin() + 2);
    Source("src.tex", FileBytes());
    if (with_table) {
      // Four little-endian entries of four bytes, entry i at byte 4 * i. A negative offset,
      // meaning no record there, is written as 0.
      std::string rot(4 * 4, '\0');
      for (int i = 0; i < 4; ++i) {
        int64_t offset = OffsetOf(i);
        platform::Put32Le(reinterpret_cast<uint8_t*>(&rot[4 * i]),
                          offset < 0 ? 0 : static_cast<uint32_t>(offset));
      }
      Source("src.rot", rot);
    }
  }

  void ExpectCopies(const std::vector<records::CurrentRecord>& got,
                    const std::vector<records::CurrentRecord>& want) {
    // A failed assertion leaves just this helper, which is enough to keep the loop from reading
    // past the end of the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].record_name, want[i].record_name);
      EXPECT_EQ(Texts(got[i]), Texts(want[i]));
    }
  }

  std::vector<records::CurrentRecord> originals_;
};

TEST_F(ImportDatabaseTest, ThroughTheOffsetTable) {
  MakeSource(true);
  ImportOutcome outcome = Import(ImportMethod::kDatabase, dir_.File("src.tex"));
  EXPECT_EQ(outcome.end, ImportEnd::kRunning);
  EXPECT_EQ(outcome.imported, 3);
  ExpectCopies(Imported(), originals_);
  EXPECT_TRUE(TakeMessages().empty());
  ExpectIndexConsistent();
}

TEST_F(ImportDatabaseTest, InSequenceSteppingOverDamage) {
  MakeSource(false);
  // Spoil the first block's header in the copy: it is reported and the
  // search goes on to the next sound block.
  std::string bytes = FileBytes();
  int64_t first = OffsetOf(0);
  // An XOR with a nonzero value changes the byte whatever it held.
  bytes[static_cast<size_t>(first)] ^= 0x55;
  Source("src.tex", bytes);
  ImportOutcome outcome = Import(ImportMethod::kDatabase, dir_.File("src.tex"));
  // Four blocks less the spoiled one and the deleted one; what remains is note_1 and note_3, at 1
  // and 2 in originals_.
  EXPECT_EQ(outcome.imported, 2);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgMayBeCorrupt});
  ExpectCopies(Imported(), {originals_[1], originals_[2]});
  ExpectIndexConsistent();
}

TEST_F(ImportDatabaseTest, RefusesItselfAndOtherFiles) {
  struct Case {
    std::string path;
    unsigned message;
  } cases[] = {
      {db_.path, shell::kMsgImportIntoItself},
      {Source("plain.tex", std::string(100, 'x')), shell::kMsgNotADatabase},
      {Source("short.tex", "qLex"), shell::kMsgNotADatabase},
      {dir_.File("missing.tex"), shell::kMsgCannotOpen},
  };
  for (const Case& c : cases) {
    // Empties the message list so that the check below sees this case's message alone.
    TakeMessages();
    ImportOutcome outcome = Import(ImportMethod::kDatabase, c.path);
    EXPECT_EQ(outcome.end, ImportEnd::kFailed) << c.path;
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{c.message}) << c.path;
  }
}

}  // namespace
}  // namespace lexora::transfer

namespace lexora::transfer {
namespace {

void Put16Be(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}

void Put32Be(uint8_t* p, uint32_t v) {
  Put16Be(p, static_cast<uint16_t>(v >> 16));
  Put16Be(p + 2, static_cast<uint16_t>(v));
}

// A record of the Macintosh edition: its block built as this system builds
// one, then every header word turned most significant byte first.
std::string MacBlock(shell::AppState& app, engine::DatabaseState& db,
                     uint64_t offset) {
  // The block comes from the current record and is left in the shared record buffer, so it is
  // copied out before its words are turned. Its header is the offset's low 16 bits, the size in
  // four bytes and the entry count in two.
  uint32_t size = records::BuildRecordBody(app, db);
  EXPECT_GT(size, 8u);
  std::string block(reinterpret_cast<const char*>(app.record_buffer.data()),
                    size);
  auto* p = reinterpret_cast<uint8_t*>(block.data());
  uint16_t entries = platform::Get16Le(p + 6);
  Put16Be(p, static_cast<uint16_t>(offset & 0xFFFF));
  Put32Be(p + 2, size);
  Put16Be(p + 6, entries);
  size_t at = 8;
  for (uint16_t i = 0; i < entries && at + 6 <= block.size(); ++i) {
    // The data length has to be read before the loop below turns its bytes. With n = 5, the words
    // at 0, 2 and 4 are turned and the next entry starts 11 bytes on.
    uint16_t n = platform::Get16Le(p + at + 4);
    for (size_t w = 0; w < 6; w += 2) {
      Put16Be(p + at + w, platform::Get16Le(p + at + w));
    }
    at += 6 + n;
  }
  return block;
}

TEST_F(ImportDatabaseTest, MacintoshEditionRecords) {
  std::string file = "QLXD";
  // The first record therefore starts at 64, and its self-offset word reads 00 40.
  file.resize(64, '\0');
  for (int i = 0; i < 2; ++i) {
    NewRecord("Note", "mac_" + std::to_string(i));
    // 8E is e acute in the Macintosh character set and E9 in Windows-1252; the import converts it
    // with no flag asking for that.
    AddField("Body", i == 0 ? std::string("caf\x8E") : "second");
    file += MacBlock(app_, db_, file.size());
  }
  // The blocks were built from the current record without storing it, so db_ gains records through
  // the import alone.
  db_.current_record = records::CurrentRecord{};
  ImportOutcome outcome =
      Import(ImportMethod::kDatabase, Source("mac.tex", file));
  EXPECT_EQ(outcome.imported, 2);
  std::vector<records::CurrentRecord> records = Imported();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].record_name, "mac_0");
  EXPECT_EQ(FieldText(records[0], "Body"), "caf\xE9");
  EXPECT_EQ(FieldText(records[1], "Body"), "second");
  ExpectIndexConsistent();
}

}  // namespace
}  // namespace lexora::transfer

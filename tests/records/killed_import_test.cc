// A program killed in the middle of a large import: the database keeps its
// "not closed properly" mark, the next open says so, and a reindex gives a
// database that holds every record whose block reached the record file,
// with an index that agrees with its records. Killed while it wrote a
// block, it leaves the record file ending inside that block: the reindex
// leaves that one out and ends as a complete run.

#include <signal.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "checker_process.h"
#include "cli_process.h"
#include "engine/current_record.h"
#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "engine/offset_table.h"
#include "engine/read_record_block.h"
#include "engine/record_block.h"
#include "engine/record_file.h"
#include "engine/tex_header.h"
#include "gtest/gtest.h"
#include "platform/headless/headless_platform.h"
#include "platform/temp_dir.h"
#include "records/index_check.h"
#include "records/record_body.h"
#include "shell/app_state.h"

namespace lexora::records {
namespace {

constexpr int kRecords = 16000;

std::string RecordText(int r) {
  return "entry" + std::to_string(r) + " alpha" + std::to_string(r % 13);
}

// The texts of the live blocks in the record file, read block by block as
// they lie, whatever the offset table says.
std::multiset<std::string> LiveBlockTexts(const std::string& path) {
  Checker checker;
  engine::DatabaseState db;
  db.path = path;
  std::multiset<std::string> texts;
  auto file = checker.platform.files.Open(path, platform::OpenMode::kRead);
  if (file == nullptr) return texts;
  int64_t offset = engine::FileDataStart(checker.app, *file);
  int64_t size = file->Size();
  while (offset >= 0 && offset < size) {
    engine::BlockHeader header;
    if (!engine::ReadBlockHeader(checker.app, *file,
                                 static_cast<uint64_t>(offset), &header) ||
        !engine::IsValidBlockHeader(header, static_cast<uint64_t>(offset)) ||
        offset + static_cast<int64_t>(header.length()) > size) {
      break;  // the block being written when the program died
    }
    if (!header.deleted() &&
        engine::ReadRecordBlock(checker.app, *file, offset, false) &&
        engine::DecodeCurrentRecord(checker.app, db) &&
        db.current_record.fields.size() == 1) {
      texts.insert(db.current_record.fields[0].StoredText());
    }
    offset += header.length();
  }
  return texts;
}

std::string Output(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The texts of the records a database holds, by its offset table, after
// checking that its index agrees with them.
std::multiset<std::string> CheckedRecordTexts(const std::string& path) {
  Checker checker;
  engine::DatabaseState db;
  db.path = path;
  std::multiset<std::string> kept;
  EXPECT_TRUE(engine::OpenDatabase(checker.app, db));
  if (db.tex_file == nullptr) return kept;
  for (uint32_t number : engine::ListRecords(db.offsets)) {
    EXPECT_TRUE(engine::LoadRecord(checker.app, db, number)) << number;
    EXPECT_EQ(db.current_record.fields.size(), 1u) << number;
    if (db.current_record.fields.size() != 1) continue;
    kept.insert(db.current_record.fields[0].StoredText());
  }
  IndexCheckReport report;
  EXPECT_TRUE(CheckIndexAgainstRecords(checker.app, db, &report));
  EXPECT_TRUE(report.consistent())
      << report.missing.size() << " missing, " << report.extra.size()
      << " extra, " << report.empty_terms.size() << " empty, "
      << report.unreadable_records.size() << " unreadable";
  engine::CloseDatabase(checker.app, db);
  return kept;
}

void WriteNatural(const std::string& path, int records) {
  std::ofstream natural(path, std::ios::binary);
  for (int r = 0; r < records; ++r) {
    natural << ":Default\r\n-Text\r\n" << RecordText(r) << "\r\n";
  }
}

TEST(KilledImportTest, AReindexKeepsEveryRecordThatReachedTheFile) {
  platform::TempDir dir;
  const std::string path = dir.File("killed.tex");
  // A new database copies the stopword list; without one it is made all
  // the same, but the run reports 300 and fails.
  std::ofstream(dir.File("stopword.lst"));
  ASSERT_EQ(
      RunProgram(dir.path(), {"-c", "FileNew(killed)"}, dir.File("new.out")),
      0);
  WriteNatural(dir.File("big.nat"), kRecords);

  pid_t pid =
      StartProgram(dir.path(), {"-c", "FileOpen(killed) Import(1, big.nat)"},
                   dir.File("import.out"));
  ASSERT_GT(pid, 0);
  // Killed once a good part of the records is in the file, well before the
  // end.
  platform::HeadlessPlatform platform;
  bool killed = false;
  for (int i = 0; i < 60000 && !killed; ++i) {
    if (platform.files.Stat(path).size > 64 * 1024) {
      ASSERT_EQ(::kill(pid, SIGKILL), 0);
      killed = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  EXPECT_EQ(WaitFor(pid), -1);
  ASSERT_TRUE(killed);

  std::multiset<std::string> live = LiveBlockTexts(path);
  ASSERT_GT(live.size(), 100u);
  ASSERT_LT(live.size(), static_cast<size_t>(kRecords));
  {
    Checker checker;
    auto file = checker.platform.files.Open(path, platform::OpenMode::kRead);
    ASSERT_NE(file, nullptr);
    engine::TexHeader header;
    ASSERT_TRUE(engine::ReadTexHeader(checker.app, *file, &header));
    EXPECT_EQ(header.normal_close, 0);
  }

  ASSERT_EQ(
      RunProgram(dir.path(), {"-c", "FileOpen(killed)"}, dir.File("open.out")),
      0);
  EXPECT_NE(Output(dir.File("open.out")).find("[337]"), std::string::npos)
      << Output(dir.File("open.out"));

  ASSERT_EQ(
      RunProgram(dir.path(), {"-c", "Reply(32) FileOpen(killed) FileReindex()"},
                 dir.File("reindex.out")),
      0)
      << Output(dir.File("reindex.out"));

  EXPECT_EQ(CheckedRecordTexts(path), live);
}

// A database held by one program writes its index files once per batch,
// not with each record: killed inside a batch, the index files on the disk
// are as the last batch left them while the record file has every record
// stored since. A reindex finds them all again.
TEST(KilledImportTest, AReindexKeepsTheRecordsOfABatchCutShort) {
  platform::TempDir dir;
  const std::string path = dir.File("batch.tex");
  const std::string occ = dir.File("batch.occ");
  ASSERT_EQ(
      RunProgram(dir.path(), {"-c", "FileNew(batch)"}, dir.File("new.out")), 0);
  WriteNatural(dir.File("first.nat"), 50);
  ASSERT_EQ(
      RunProgram(dir.path(), {"-c", "FileOpen(batch) Import(1, first.nat)"},
                 dir.File("first.out")),
      0)
      << Output(dir.File("first.out"));
  platform::HeadlessPlatform platform;
  const uint64_t occ_before = platform.files.Stat(occ).size;
  const uint64_t tex_before = platform.files.Stat(path).size;
  ASSERT_GT(occ_before, 0u);

  WriteNatural(dir.File("big.nat"), kRecords);
  pid_t pid =
      StartProgram(dir.path(), {"-c", "FileOpen(batch) Import(1, big.nat)"},
                   dir.File("import.out"));
  ASSERT_GT(pid, 0);
  bool killed = false;
  uint64_t occ_at_kill = 0;
  for (int i = 0; i < 60000 && !killed; ++i) {
    if (platform.files.Stat(path).size > tex_before + 64 * 1024) {
      ASSERT_EQ(::kill(pid, SIGKILL), 0);
      occ_at_kill = platform.files.Stat(occ).size;
      killed = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  EXPECT_EQ(WaitFor(pid), -1);
  ASSERT_TRUE(killed);
  // Inside the batch: none of its lists has reached the disk.
  EXPECT_EQ(occ_at_kill, occ_before);

  std::multiset<std::string> live = LiveBlockTexts(path);
  ASSERT_GT(live.size(), 150u);
  ASSERT_LT(live.size(), static_cast<size_t>(kRecords));
  ASSERT_EQ(
      RunProgram(dir.path(), {"-c", "Reply(32) FileOpen(batch) FileReindex()"},
                 dir.File("reindex.out")),
      0)
      << Output(dir.File("reindex.out"));
  EXPECT_EQ(CheckedRecordTexts(path), live);
}

TEST(KilledImportTest, AReindexLeavesOutTheBlockCutShortByTheKill) {
  platform::TempDir dir;
  const std::string path = dir.File("torn.tex");
  ASSERT_EQ(
      RunProgram(dir.path(), {"-c", "FileNew(torn)"}, dir.File("new.out")), 0);
  WriteNatural(dir.File("five.nat"), 5);
  ASSERT_EQ(RunProgram(dir.path(), {"-c", "FileOpen(torn) Import(1, five.nat)"},
                       dir.File("import.out")),
            0)
      << Output(dir.File("import.out"));
  ASSERT_EQ(LiveBlockTexts(path).size(), 5u);

  // The record file ends in the middle of its last block and Normal Close
  // is 0, as a program killed while it wrote that block leaves them.
  int64_t last = -1;
  {
    Checker checker;
    auto file =
        checker.platform.files.Open(path, platform::OpenMode::kReadWrite);
    ASSERT_NE(file, nullptr);
    engine::BlockHeader header;
    const int64_t size = file->Size();
    for (int64_t offset = engine::FileDataStart(checker.app, *file);
         offset > 0 && offset < size; offset += header.length()) {
      ASSERT_TRUE(engine::ReadBlockHeader(
          checker.app, *file, static_cast<uint64_t>(offset), &header));
      last = offset;
    }
    ASSERT_GT(last, 0);
    ASSERT_TRUE(
        file->Truncate(static_cast<uint64_t>(last) + header.length() / 2));
    engine::TexHeader tex_header;
    ASSERT_TRUE(engine::ReadTexHeader(checker.app, *file, &tex_header));
    tex_header.normal_close = 0;
    ASSERT_TRUE(engine::WriteTexHeader(checker.app, *file, &tex_header));
  }
  const std::multiset<std::string> whole = LiveBlockTexts(path);
  ASSERT_EQ(whole.size(), 4u);

  ASSERT_EQ(
      RunProgram(dir.path(), {"-c", "FileOpen(torn)"}, dir.File("open.out")),
      0);
  EXPECT_NE(Output(dir.File("open.out")).find("[337]"), std::string::npos)
      << Output(dir.File("open.out"));

  EXPECT_EQ(
      RunProgram(dir.path(),
                 {"-c", "Reply(32) LogOn(1) FileOpen(torn) FileReindex()"},
                 dir.File("reindex.out")),
      0);
  const std::string said = Output(dir.File("reindex.out"));
  for (const char* message : {"[306]", "[317]", "[331]"}) {
    EXPECT_EQ(said.find(message), std::string::npos) << said;
  }
  EXPECT_FALSE(std::ifstream(dir.File("0.tex")).good());
  const std::string logged = Output(dir.File("qlexlog.txt"));
  EXPECT_NE(logged.find("Extended Message 0115, " + std::to_string(last) + "."),
            std::string::npos)
      << logged;

  EXPECT_EQ(CheckedRecordTexts(path), whole);
}

}  // namespace
}  // namespace lexora::records

// A database whose program died while it wrote its last block: the record
// file ends inside that block. Opening it says it was not closed properly;
// the reindex then keeps every whole record, leaves the cut one out, logs
// where it began, and ends as a complete run, with an index that agrees.

#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/offset_table.h"
#include "engine/reindex.h"
#include "gtest/gtest.h"
#include "records/index_check.h"
#include "records/index_fixture.h"
#include "shell/paths.h"

namespace lexora::records {
namespace {

using Numbers = std::vector<uint32_t>;

// Where the file ends inside the last block.
struct Cut {
  const char* name;
  // The bytes of the block left in the file, given its length.
  uint32_t (*kept)(uint32_t length);
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }

// What the offset table on disk says when the program dies.
enum class Table {
  kNamesTheCutBlock,  // written after the block (shared mode, or a rewrite)
  kFromBefore,        // last written before the block was stored
  kEmpty,             // nothing: the blocks are walked in file order
};

const Cut kCuts[] = {
    {"ThreeHeaderBytes", [](uint32_t) { return 3u; }},
    {"HeaderAlone", [](uint32_t) { return 8u; }},
    {"HalfTheBody", [](uint32_t length) { return length / 2; }},
    {"OneByteShort", [](uint32_t length) { return length - 1; }},
};

class TornTailReindexTest
    : public IndexTest,
      public ::testing::WithParamInterface<std::tuple<Cut, Table>> {
 protected:
  void SetUp() override {
    app_.word_lists.stopword_path = dir_.File("stopword.lst");
    ASSERT_TRUE(platform::WriteWholeFile(files(), app_.word_lists.stopword_path,
                                         "the a"));
  }

  void StoreBook(const std::string& author, const std::string& title) {
    NewRecord("Book");
    AddField("Author", author);
    AddField("Title", title);
    ASSERT_GE(Store(), 0);
  }

  // db.tex with two whole records and a third whose block the cut leaves
  // short, with Normal Close 0 as the dead program left it. Sets torn_at_.
  void MakeTornDatabase(const Cut& cut, Table table) {
    ASSERT_TRUE(engine::CreateDatabase(app_, db_));
    StoreBook("Herman Melville", "Moby Dick");
    StoreBook("Emily Dickinson", "Poems");
    const std::string rot = shell::ChangeExtension(db_.path, "rot");
    std::string table_before;
    if (table == Table::kFromBefore) {
      engine::CloseDatabase(app_, db_);
      ASSERT_TRUE(platform::ReadWholeFile(files(), rot, &table_before));
      ResetState();
      ASSERT_TRUE(engine::OpenDatabase(app_, db_));
    }
    StoreBook("Nobody Finished", "Unfinished sentences of a long title");
    torn_at_ = OffsetOf(2);
    ASSERT_GT(torn_at_, 0);
    engine::CloseDatabase(app_, db_);
    if (table == Table::kFromBefore) {
      ASSERT_TRUE(platform::WriteWholeFile(files(), rot, table_before));
    } else if (table == Table::kEmpty) {
      ASSERT_TRUE(platform::WriteWholeFile(files(), rot, ""));
    }

    std::string bytes = FileBytes();
    const uint32_t length = HeaderAt(torn_at_).length();
    ASSERT_EQ(bytes.size(), static_cast<size_t>(torn_at_) + length);
    bytes.resize(static_cast<size_t>(torn_at_) + cut.kept(length));
    ASSERT_TRUE(platform::WriteWholeFile(files(), db_.path, bytes));
    auto file = files().Open(db_.path, platform::OpenMode::kReadWrite);
    ASSERT_NE(file, nullptr);
    engine::TexHeader header;
    ASSERT_TRUE(engine::ReadTexHeader(app_, *file, &header));
    header.normal_close = 0;
    ASSERT_TRUE(engine::WriteTexHeader(app_, *file, &header));
    ResetState();
  }

  void ResetState() {
    db_ = engine::DatabaseState{};
    db_.path = dir_.File("db.tex");
  }

  std::string AuthorOf(uint32_t number) {
    if (!engine::LoadRecord(app_, db_, number) ||
        db_.current_record.fields.empty()) {
      return "";
    }
    return db_.current_record.fields[0].StoredText();
  }

  bool LoggedTornTail() {
    char line[48];
    std::snprintf(line, sizeof line, "Extended Message 0115, %lld.",
                  static_cast<long long>(torn_at_));
    return app_.log.window->text().find(line) != std::string::npos;
  }

  int64_t torn_at_ = -1;
};

TEST_P(TornTailReindexTest, KeepsTheWholeRecordsAndDropsTheCutOne) {
  const auto& [cut, table] = GetParam();
  MakeTornDatabase(cut, table);
  if (HasFatalFailure()) return;

  // Before the reindex: the open says the database was not closed properly,
  // and a record whose block the cut left short is not loaded, without harm.
  TakeMessages();
  ASSERT_TRUE(engine::OpenDatabase(app_, db_));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{337});
  if (table != Table::kEmpty) {
    EXPECT_EQ(AuthorOf(0), "Herman Melville");
  }
  if (table == Table::kNamesTheCutBlock) {
    EXPECT_EQ(AuthorOf(2), "");
    EXPECT_TRUE(db_.current_record.fields.empty());
  }
  engine::CloseDatabase(app_, db_);
  TakeMessages();

  ASSERT_TRUE(engine::FileReindex(app_, db_));
  // No 306, 317 or 331: the run is complete, and its backup is gone.
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{});
  for (const char* name : {"0.tex", "0.rot", "0.occ", "0.trm", "0.dir"}) {
    EXPECT_FALSE(files().Exists(dir_.File(name))) << name;
  }
  EXPECT_TRUE(LoggedTornTail()) << app_.log.window->text();

  EXPECT_EQ(engine::ListRecords(db_.offsets), (Numbers{0, 1}));
  EXPECT_EQ(AuthorOf(0), "Herman Melville");
  EXPECT_EQ(AuthorOf(1), "Emily Dickinson");
  EXPECT_EQ(Records(Word("moby", "Title")), Numbers{0});
  EXPECT_EQ(Records(Word("poems", "Title")), Numbers{1});
  EXPECT_TRUE(Records(Word("unfinished", "Title")).empty());
  EXPECT_TRUE(Records(Word("nobody", "Author")).empty());
  IndexCheckReport report;
  ASSERT_TRUE(CheckIndexAgainstRecords(app_, db_, &report));
  EXPECT_TRUE(report.consistent())
      << report.missing.size() << " missing, " << report.extra.size()
      << " extra, " << report.unreadable_records.size() << " unreadable";
  EXPECT_EQ(report.records_checked, 2u);
  engine::CloseDatabase(app_, db_);
}

std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<Cut, Table>>& info) {
  const char* tables[] = {"TableNamesIt", "TableFromBefore", "NoTable"};
  return std::string(std::get<0>(info.param).name) +
         tables[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, TornTailReindexTest,
    ::testing::Combine(::testing::ValuesIn(kCuts),
                       ::testing::Values(Table::kNamesTheCutBlock,
                                         Table::kFromBefore, Table::kEmpty)),
    CaseName);

}  // namespace
}  // namespace lexora::records

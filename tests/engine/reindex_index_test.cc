/*
 * Stores real records, sets their record file aside as the old one, rebuilds it into an empty
 * database and then looks words, types and names up in the new index. StartAgain must run after
 * the last change to the old records and before RebuildRecords, because both databases go through
 * the same db_ and the same path.
 */
#include <string>
#include <vector>

#include "engine/reindex_rebuild.h"
#include "gtest/gtest.h"
#include "records/index_check.h"
#include "records/index_fixture.h"

namespace lexora::records {
namespace {

using Numbers = std::vector<uint32_t>;

// Real records, decoded and indexed as the rebuild stores them.
class RebuildIndexTest : public IndexTest {
 protected:
  // Moves the record file just written to old.tex and starts an empty
  // database in its place.
  void StartAgain() {
    // All three are closed before the rename and before db_ is replaced, since the fresh state
    // knows nothing of the old files.
    db_.tex_file.reset();
    engine::CloseTermIndex(app_, db_.term_index);
    engine::CloseOccurrenceFile(app_, db_.occurrences, false);
    ASSERT_TRUE(files().Rename(db_.path, old_path_));
    db_ = engine::DatabaseState{};
    db_.path = dir_.File("db.tex");
    // The old index files go too, so that every entry found later was made by the rebuild.
    for (const char* extension : {"trm", "dir", "occ"}) {
      files().Remove(dir_.File(std::string("db.") + extension));
    }
    CreateIndexedDatabase();
  }

  // False also when the check itself could not be carried out.
  bool Consistent() {
    IndexCheckReport report;
    return CheckIndexAgainstRecords(app_, db_, &report) && report.consistent();
  }

  const std::string old_path_ = dir_.File("old.tex");
};

TEST_F(RebuildIndexTest, EveryStoredRecordIsIndexedUnderItsNewNumber) {
  CreateIndexedDatabase();
  NewRecord("Book", "Moby_Dick");
  AddField("Author", "Herman Melville");
  AddField("Title", "Moby Dick");
  ASSERT_EQ(Store(), 0);
  NewRecord("Letter");
  AddField("Author", "Nobody");
  ASSERT_EQ(Store(), 1);
  NewRecord("Book");
  AddField("Author", "Melville again");
  AddField("Notes", "unindexed words");
  ASSERT_EQ(Store(), 2);
  // Leaves a gap: the rebuild must keep number 2 for the last record and not move it down to 1.
  ASSERT_TRUE(engine::DeleteRecord(app_, db_, 1));
  StartAgain();

  ASSERT_TRUE(engine::RebuildRecords(app_, db_, old_path_));
  EXPECT_EQ(Records(Word("melville", "Author")), (Numbers{0, 2}));
  EXPECT_EQ(Records(Word("dick", "Title")), Numbers{0});
  EXPECT_TRUE(Records(Word("nobody", "Author")).empty());
  EXPECT_EQ(Records(Type("book")), (Numbers{0, 2}));
  EXPECT_EQ(Records(Name("moby_dick")), Numbers{0});
  EXPECT_TRUE(Consistent());
  EXPECT_EQ(db_.hit_list.list, (Numbers{0, 2}));
  // No record is left current.
  EXPECT_TRUE(db_.current_record.fields.empty());

  // The records come back as they were stored.
  ASSERT_TRUE(engine::LoadRecord(app_, db_, 2));
  // Author and Notes: a field left out of the index must still come back with its record.
  ASSERT_EQ(db_.current_record.fields.size(), 2u);
  EXPECT_EQ(db_.current_record.fields[0].StoredText(), "Melville again");
  EXPECT_EQ(db_.current_record.record_type, "Book");
}

}  // namespace
}  // namespace lexora::records

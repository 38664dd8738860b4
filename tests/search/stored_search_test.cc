/*
 * Checks that a search over a real record file finds the right records and leaves the unsaved
 * record on display alone. SetUp stores and indexes three records, numbered 0 to 2, and then makes
 * the displayed one, last because Add also works through NewRecord. Find passes no reader, so the
 * text comes from the file.
 */
#include <vector>

#include "gtest/gtest.h"
#include "records/index_fixture.h"
#include "records/record_index.h"
#include "search/run_search.h"

namespace lexora::search {
namespace {

// Searches over records stored in a record file and indexed as saving a
// record indexes it, read back through the record file.
class StoredSearchTest : public records::IndexTest {
 protected:
  void SetUp() override {
    CreateIndexedDatabase();
    SetStopwords("the");
    Add({{"Title", "The Cat"}, {"Author", "John Smith"}});
    Add({{"Title", "cat"}, {"Author", "Cat and dog"}});
    Add({{"Title", "Dog"}, {"Author", ""}, {"Born", "1/2/50"}});
    // The record on display, changed and not yet saved.
    NewRecord("Shown");
    AddField("Title", "on display");
    db_.record_flags = engine::kRecordModified;
  }

  void Add(const std::vector<std::pair<std::string, std::string>>& fields) {
    NewRecord();
    for (const auto& [name, text] : fields) AddField(name, text);
    int64_t number = Store();
    // A negative number means the record was not stored.
    ASSERT_GE(number, 0);
    ASSERT_TRUE(records::IndexRecord(app_, db_, static_cast<uint32_t>(number)));
  }

  std::vector<uint32_t> Find(const std::string& command) {
    RunSearchCommand(app_, db_, CombineOp::kFind, command);
    return db_.hit_list.list;
  }
};

TEST_F(StoredSearchTest, RecordsAreReadWithoutDisturbingTheOneShown) {
  using V = std::vector<uint32_t>;
  EXPECT_EQ(Find("cat"), (V{0, 1}));
  // A double equals sign compares the whole field, so "The Cat" doesn't match here but does below,
  // whatever its case.
  EXPECT_EQ(Find("title==cat"), V{1});
  EXPECT_EQ(Find("title==THE CAT"), V{0});
  // "the" is a stopword, yet the phrase still rules out record 1.
  EXPECT_EQ(Find("the cat"), V{0});
  EXPECT_EQ(Find("cat [1] dog"), V{1});
  EXPECT_EQ(Find("author="), V{2});
  EXPECT_EQ(Find("born=1/2/50"), V{2});
  EXPECT_EQ(Find(":book [and] <>smith"), (V{1, 2}));
  EXPECT_TRUE(TakeMessages().empty());

  EXPECT_EQ(db_.current_record.record_type, "Shown");
  ASSERT_EQ(db_.current_record.fields.size(), 1u);
  EXPECT_EQ(db_.current_record.fields[0].StoredText(), "on display");
  EXPECT_EQ(db_.record_flags, engine::kRecordModified);
}

}  // namespace
}  // namespace lexora::search

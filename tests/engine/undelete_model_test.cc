#include "engine/undelete_model.h"

#include <string>
#include <vector>

#include "engine/free_space_table.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"
#include "text_body.h"

namespace lexora::engine {
namespace {

class UndeleteTest : public EngineTest {
 protected:
  static UndeleteTest* current_;
  static int leaves_;

  void SetUp() override {
    current_ = this;
    leaves_ = 0;
    CreateDatabase();
  }

  int64_t AddBody(const std::string& first, uint32_t pad = 0) {
    if (!PrepareTextBody(app_, first, pad)) return -1;
    int64_t offset = StoreNewRecord(app_, db_);
    if (offset < 0) return -1;
    return AssignRecordNumber(db_.offsets, static_cast<uint32_t>(offset));
  }
  std::vector<std::string> Texts(const UndeleteModel& model) {
    std::vector<std::string> texts;
    for (const auto& item : model.items()) texts.push_back(item.text);
    return texts;
  }
  // Leaving the current record stores a new record of the same size,
  // which takes the deleted space the dialog listed, and deletes record 1,
  // whose space goes into the entry so emptied.
  static bool LeaveByStoring(shell::AppState& app, DatabaseState& db) {
    ++leaves_;
    current_->AddBody("replacement");
    return DeleteRecord(app, db, 1);
  }
  static bool RefuseLeave(shell::AppState&, DatabaseState&) {
    ++leaves_;
    return false;
  }
};
UndeleteTest* UndeleteTest::current_ = nullptr;
int UndeleteTest::leaves_ = 0;

TEST_F(UndeleteTest, ListsDeletedRecordsLastEntryFirst) {
  int64_t a = AddBody("first\tline\nnext\rend");
  int64_t b = AddBody("");
  int64_t c = AddBody(std::string(200, 'x'));
  AddBody("kept");
  for (int64_t n : {a, b, c}) ASSERT_TRUE(DeleteRecord(app_, db_, n));
  app_.settings.pilcrow = '#';

  UndeleteModel model(app_, db_);
  EXPECT_EQ(Texts(model),
            (std::vector<std::string>{std::string(127, 'x'), "(Empty)",
                                      "first line next#end"}));
  EXPECT_EQ(model.items()[0].free_index, 2);
  EXPECT_TRUE(model.OkEnabled());
}

TEST_F(UndeleteTest, AnOlderVersionOfALiveRecordIsNotOffered) {
  int64_t kept = AddBody("short");
  int64_t gone = AddBody("deleted");
  // Rewritten longer, the record moves; its old block is free space.
  ASSERT_TRUE(PrepareTextBody(app_, "a much longer text than before", 64));
  ASSERT_TRUE(RewriteRecord(app_, db_, kept));
  ASSERT_TRUE(DeleteRecord(app_, db_, gone));
  EXPECT_EQ(CountFreeBlocks(*db_.free_space), 2);

  UndeleteModel model(app_, db_);
  EXPECT_EQ(Texts(model), std::vector<std::string>{"deleted"});
}

TEST_F(UndeleteTest, UnreadableEntriesAreLeftOutAndAnEmptyListDisablesOk) {
  int64_t a = AddBody("good");
  ASSERT_TRUE(DeleteRecord(app_, db_, a));
  // Entries that lead to no block: past the end, into the header, and a
  // block whose field runs past its end.
  AddFreeBlock(*db_.free_space, 1000000, 64);
  AddFreeBlock(*db_.free_space, 20, 64);
  int64_t broken = AddBody("broken");
  int64_t broken_offset = OffsetOf(broken);
  ASSERT_TRUE(DeleteRecord(app_, db_, broken));
  Poke(broken_offset + 12, {0xFF, 0x7F});
  UndeleteModel model(app_, db_);
  EXPECT_EQ(Texts(model), std::vector<std::string>{"good"});

  db_.free_space.emplace();
  UndeleteModel empty(app_, db_);
  EXPECT_TRUE(empty.items().empty());
  EXPECT_FALSE(empty.OkEnabled());
  EXPECT_EQ(RunUndelete(app_, db_, 0), -1);
}

TEST_F(UndeleteTest, UndeleteGivesTheLowestNumberAndMakesItCurrent) {
  for (int i = 0; i < 5; ++i) AddBody("r" + std::to_string(i));
  ASSERT_TRUE(DeleteRecord(app_, db_, 1));
  ASSERT_TRUE(DeleteRecord(app_, db_, 3));
  db_.hit_list.list = {0, 2, 4};
  db_.hit_list.position = 2;
  ASSERT_TRUE(db_.old_keys.Add(app_, std::string("stale\0\0\0", 8)));
  app_.leave_record = RefuseLeave;
  EXPECT_EQ(RunUndelete(app_, db_, 0), -1);  // the record could not be left
  EXPECT_EQ(leaves_, 1);
  EXPECT_EQ(CountFreeBlocks(*db_.free_space), 2);

  app_.leave_record = nullptr;
  // Item 0 is record 3, deleted last; it gets number 1, the lowest free.
  EXPECT_EQ(RunUndelete(app_, db_, 0), 1);
  EXPECT_EQ(db_.hit_list.list, (std::vector<uint32_t>{0, 1, 2, 4}));
  EXPECT_EQ(db_.hit_list.position, 1u);
  EXPECT_TRUE(db_.record_flags & kRecordModified);
  EXPECT_FALSE(db_.old_keys.Contains(std::string("stale\0\0\0", 8)));
  EXPECT_FALSE(HeaderAt(OffsetOf(1)).deleted());
  EXPECT_EQ(CountFreeBlocks(*db_.free_space), 1);
  // Its stored text is record 3's.
  UndeleteModel rest(app_, db_);
  EXPECT_EQ(Texts(rest), std::vector<std::string>{"r1"});

  // A sorted list takes it at its end.
  db_.hit_list.flags = kHitListSorted;
  EXPECT_EQ(RunUndelete(app_, db_, 0), 3);
  EXPECT_EQ(db_.hit_list.list.back(), 3u);
  EXPECT_EQ(db_.hit_list.position, 4u);
}

TEST_F(UndeleteTest, ThroughTheDialogOrCancelled) {
  AddBody("one");
  AddBody("two");
  ASSERT_TRUE(DeleteRecord(app_, db_, 0));
  ASSERT_TRUE(DeleteRecord(app_, db_, 1));
  EXPECT_EQ(RunUndelete(app_, db_, std::nullopt), -1);  // headless Cancel
  platform_.ui.SetDialogHandler(UndeleteModel::kDialogId,
                                [](platform::DialogModel& d) {
                                  auto& model = static_cast<UndeleteModel&>(d);
                                  model.Select(1);  // "one"
                                  return model.OkEnabled();
                                });
  EXPECT_EQ(RunUndelete(app_, db_, std::nullopt), 0);
  UndeleteModel rest(app_, db_);
  EXPECT_EQ(Texts(rest), std::vector<std::string>{"two"});
  EXPECT_EQ(RunUndelete(app_, db_, 5), -1);  // no such item
}

TEST_F(UndeleteTest, SpaceReusedWhileLeavingIsNotBroughtBack) {
  AddBody("deleted one");
  AddBody("other");
  ASSERT_TRUE(DeleteRecord(app_, db_, 0));
  app_.leave_record = LeaveByStoring;
  TakeMessages();
  // The chosen record's space is gone; its table entry now lists another
  // block, which is not what was chosen.
  EXPECT_EQ(RunUndelete(app_, db_, 0), -1);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{306});
  EXPECT_EQ(CountRecords(db_.offsets), 1);  // the replacement
  UndeleteModel rest(app_, db_);
  EXPECT_EQ(Texts(rest), std::vector<std::string>{"other"});
}

TEST_F(UndeleteTest, RefusedAtTheRecordLimit) {
  AddBody("gone");
  ASSERT_TRUE(DeleteRecord(app_, db_, 0));
  db_.offsets.blocks.assign(kMaxOffsetBlocks, OffsetBlock{});
  for (int i = 0; i < 16300; ++i) {
    db_.offsets.blocks[i / kEntriesPerBlock][i % kEntriesPerBlock] = 64;
  }
  TakeMessages();
  EXPECT_EQ(RunUndelete(app_, db_, 0), -1);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{326});
  EXPECT_EQ(CountFreeBlocks(*db_.free_space), 1);
}

}  // namespace
}  // namespace lexora::engine

/*
 * Checks how two open states of one database share it through locks on bytes of its lock file. One
 * lock guards the index, and its holder has the occurrence and term files open only between
 * LockIndex and UnlockIndex; a lock for each record marks the one a user is showing. Most tests
 * lock through one state, try the same through the other, then release and try again. The last
 * ones cover a program outside shared mode and the trial of locking made at start-up.
 */
#include "engine/shared_locks.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/database_fixture.h"
#include "program/startup.h"
#include "records/field_id.h"
#include "shell/message_numbers.h"
#include "shell/user_name.h"

namespace lexora::engine {
namespace {

// Two users of one database in one process: the locks are taken by opens of
// the files, so two states meet as two programs would.
class SharedLocksTest : public DatabaseTest {
 protected:
  // Shared mode and name_id must both be set before the opens: OpenDatabase picks its way of using
  // the files from the first and works out header.random with the second. Both states hang on the
  // one app_, so messages, replies and the record buffer are common to them.
  void SetUp() override {
    SetShared(true);
    // Each user's seed for record names is the id of the user's name; the
    // records subsystem gives the engine that id at start-up.
    app_.name_id = &records::FieldId;
    MakeDatabase();
    first_ = NewState();
    second_ = NewState();
    ASSERT_TRUE(OpenDatabase(app_, *first_));
    ASSERT_TRUE(OpenDatabase(app_, *second_));
    ASSERT_TRUE(TakeMessages().empty());
  }
  void TearDown() override {
    CloseDatabase(app_, *first_);
    CloseDatabase(app_, *second_);
  }

  std::unique_ptr<DatabaseState> first_;
  std::unique_ptr<DatabaseState> second_;
};

TEST_F(SharedLocksTest, SharedOpenUsesTheFilesDirectly) {
  EXPECT_FALSE(first_->read_only());
  EXPECT_FALSE(second_->read_only());
  EXPECT_TRUE(first_->offsets.direct);
  // Between index locks a shared state holds no free space table and no index files, since another
  // user may change them; only the lock file stays open.
  EXPECT_FALSE(first_->free_space.has_value());
  EXPECT_EQ(first_->occurrences.file, nullptr);
  EXPECT_EQ(first_->term_index.trm, nullptr);
  ASSERT_NE(first_->net_file, nullptr);
  // Each user's record names start from their own point.
  TexHeader disk = DiskHeader();
  EXPECT_EQ(first_->header.random,
            disk.random + records::FieldId(shell::UserName(app_)));
  // A record one user stores is seen by the other at once.
  ASSERT_EQ(LockIndex(app_, *first_, false), shell::kBtnYes);
  // The store goes between LockIndex and UnlockIndex, as in any change to the records. The first
  // record of an empty database gets number 0.
  int64_t number = AddImage(*first_, 64, 'q');
  UnlockIndex(app_, *first_, false);
  ASSERT_EQ(number, 0);
  EXPECT_EQ(CountRecords(second_->offsets), 1);
  ASSERT_TRUE(LoadRecord(app_, *second_, 0));
  EXPECT_EQ(app_.record_buffer.data()[30], 'q');
}

TEST_F(SharedLocksTest, TheIndexLockKeepsTheOtherUserWaiting) {
  ASSERT_EQ(LockIndex(app_, *first_, false), shell::kBtnYes);
  EXPECT_NE(first_->occurrences.file, nullptr);
  EXPECT_NE(first_->occurrences.free_table, nullptr);
  ASSERT_NE(first_->term_index.trm, nullptr);
  EXPECT_FALSE(first_->term_index.read_only);

  // LockIndex hands the user's answer back when the index is busy. Yes is left out because it
  // means waiting on, and the lock is held by this same thread, so the wait would never end.
  for (uint16_t answer : {shell::kBtnNo, shell::kBtnCancel}) {
    app_.messages.reply_value = answer;
    EXPECT_EQ(LockIndex(app_, *second_, false), answer);
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgIndexBusy});
    EXPECT_EQ(second_->occurrences.file, nullptr);
    EXPECT_EQ(second_->term_index.trm, nullptr);
  }
  // Searching takes no lock.
  EXPECT_EQ(LockIndex(app_, *second_, true), shell::kBtnYes);
  // With true as its last argument LockIndex opens the term files for reading and loads no free
  // table. UnlockIndex must be given the same value.
  EXPECT_TRUE(second_->term_index.read_only);
  EXPECT_EQ(second_->occurrences.free_table, nullptr);
  UnlockIndex(app_, *second_, true);
  EXPECT_EQ(second_->term_index.trm, nullptr);

  UnlockIndex(app_, *first_, false);
  EXPECT_EQ(first_->occurrences.file, nullptr);
  EXPECT_EQ(first_->term_index.trm, nullptr);
  EXPECT_EQ(LockIndex(app_, *second_, false), shell::kBtnYes);
  EXPECT_TRUE(TakeMessages().empty());
  UnlockIndex(app_, *second_, false);
}

TEST_F(SharedLocksTest, IndexFilesThatWillNotOpenReleaseTheLock) {
  // The lock is taken before the index files are opened, so a failed open has to undo it. Without
  // the term directory file the call reports Cancel, though nobody was asked.
  ASSERT_TRUE(platform_.posix_files.Remove(PathOf("dir")));
  EXPECT_EQ(LockIndex(app_, *first_, false), shell::kBtnCancel);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
  EXPECT_EQ(first_->occurrences.file, nullptr);
  // Nothing is left locked: the other user gets the index at once, as far
  // as the lock goes.
  EXPECT_TRUE(second_->net_file->Lock(0, 1, true));
  second_->net_file->Unlock(0, 1);
}

TEST_F(SharedLocksTest, ARecordShownByOneUserIsLockedForTheOther) {
  EXPECT_TRUE(LockRecord(app_, *first_, 5));
  // IsRecordLocked tells whether this state was refused the record, not whether it holds the lock:
  // the holder gets false.
  EXPECT_FALSE(IsRecordLocked(*first_));
  EXPECT_FALSE(LockRecord(app_, *second_, 5));
  EXPECT_TRUE(IsRecordLocked(*second_));
  // Other records are free.
  EXPECT_TRUE(LockRecord(app_, *second_, 6));
  EXPECT_FALSE(IsRecordLocked(*second_));
  UnlockRecord(app_, *second_, 6);

  EXPECT_FALSE(LockRecord(app_, *second_, 5));
  // Leaving a record marked locked releases nothing of the first user's.
  UnlockRecord(app_, *second_, 5);
  EXPECT_FALSE(IsRecordLocked(*second_));
  // The refusal shows that first_ still has its lock; the unlock above cleared only the mark in
  // second_.
  EXPECT_FALSE(LockRecord(app_, *second_, 5));
  UnlockRecord(app_, *second_, 5);

  UnlockRecord(app_, *first_, 5);
  EXPECT_TRUE(LockRecord(app_, *second_, 5));
  UnlockRecord(app_, *second_, 5);
  // The record lock is not the index lock.
  EXPECT_TRUE(LockRecord(app_, *first_, 0));
  // The index lock is byte 0 of the lock file, so record 0 must have its lock on another byte.
  EXPECT_EQ(LockIndex(app_, *second_, false), shell::kBtnYes);
  UnlockIndex(app_, *second_, false);
  UnlockRecord(app_, *first_, 0);
}

TEST_F(SharedLocksTest, ClosingReleasesEveryLock) {
  ASSERT_TRUE(LockRecord(app_, *first_, 3));
  ASSERT_EQ(LockIndex(app_, *first_, false), shell::kBtnYes);
  // Deactivation has to give up both the record lock and the index lock, though neither was
  // released by its own call.
  DeactivateDatabase(app_, *first_);
  EXPECT_TRUE(LockRecord(app_, *second_, 3));
  EXPECT_EQ(LockIndex(app_, *second_, false), shell::kBtnYes);
  UnlockIndex(app_, *second_, false);
  ASSERT_TRUE(ActivateDatabase(app_, *first_));
  EXPECT_NE(first_->net_file, nullptr);
}

TEST_F(SharedLocksTest, ActivationTakesTheShownRecordsLockAgain) {
  first_->hit_list.list = {2, 7};
  // Positions count from 0, so position 1 shows record 7, the one activation locks again.
  first_->hit_list.position = 1;
  ASSERT_TRUE(LockRecord(app_, *first_, 7));
  DeactivateDatabase(app_, *first_);
  ASSERT_TRUE(ActivateDatabase(app_, *first_));
  EXPECT_FALSE(IsRecordLocked(*first_));
  // A clear mark alone could also mean that no lock was tried; the refusal to second_ proves that
  // first_ holds it.
  EXPECT_FALSE(LockRecord(app_, *second_, 7));
  UnlockRecord(app_, *second_, 7);

  // Taken by the other user while the window was inactive: shown as
  // locked from then on.
  DeactivateDatabase(app_, *first_);
  ASSERT_TRUE(LockRecord(app_, *second_, 7));
  // Activation succeeds even when the record's lock is refused; only the mark tells.
  ASSERT_TRUE(ActivateDatabase(app_, *first_));
  EXPECT_TRUE(IsRecordLocked(*first_));
  UnlockRecord(app_, *second_, 7);
}

TEST_F(SharedLocksTest, TheLockFileGrowsWithTheRecords) {
  EXPECT_EQ(RecordCapacity(0), 0);
  EXPECT_EQ(RecordCapacity(1), 64);
  EXPECT_EQ(RecordCapacity(64), 64);
  EXPECT_EQ(RecordCapacity(65), 128);
  // Capacity goes up in steps of 64 and stops at 16300: 65 gives 128, while 16299 would round to
  // 16320 and is cut.
  EXPECT_EQ(RecordCapacity(16299), 16300);
  EXPECT_EQ(RecordCapacity(20000), 16300);

  ASSERT_TRUE(GrowLockFile(app_, *first_, 1000));
  // One byte for each of the 1000 records and one more for the index lock.
  EXPECT_EQ(ReadFile(PathOf("net")).size(), 1001u);
  // It never shrinks.
  ASSERT_TRUE(GrowLockFile(app_, *second_, 10));
  EXPECT_EQ(ReadFile(PathOf("net")).size(), 1001u);
}

TEST_F(SharedLocksTest, AMissingLockFileIsMadeAtOpen) {
  CloseDatabase(app_, *second_);
  CloseDatabase(app_, *first_);
  ASSERT_TRUE(platform_.posix_files.Remove(PathOf("net")));
  ASSERT_TRUE(OpenDatabase(app_, *NewState()));
  EXPECT_EQ(ReadFile(PathOf("net")).size(), kMinLockFileBytes);
  // TearDown closes both states, so fresh ones are opened in place of those closed above.
  first_ = NewState();
  second_ = NewState();
  ASSERT_TRUE(OpenDatabase(app_, *first_));
  ASSERT_TRUE(OpenDatabase(app_, *second_));
}

TEST_F(SharedLocksTest, AProgramAloneKeepsSharedUsersToReading) {
  SetShared(false);
  // first_ and second_ are still open in shared mode, which is why this third open gets reading
  // only. Shared mode is set back before TearDown closes them.
  auto alone = NewState();
  ForgetLog();
  ASSERT_TRUE(OpenDatabase(app_, *alone));
  EXPECT_TRUE(alone->read_only());
  EXPECT_TRUE(Logged(shell::kExtOpenedReadOnly));
  CloseDatabase(app_, *alone);
  SetShared(true);
}

TEST_F(DatabaseTest, OutsideSharedModeLocksAlwaysSucceed) {
  MakeDatabase();
  auto db = NewState();
  ASSERT_TRUE(OpenDatabase(app_, *db));
  EXPECT_EQ(LockIndex(app_, *db, false), shell::kBtnYes);
  EXPECT_NE(db->term_index.trm, nullptr);
  UnlockIndex(app_, *db, false);
  // The files of an active window stay open.
  EXPECT_NE(db->term_index.trm, nullptr);
  EXPECT_TRUE(LockRecord(app_, *db, 2));
  EXPECT_FALSE(IsRecordLocked(*db));
  CloseDatabase(app_, *db);
}

TEST_F(DatabaseTest, LockingIsTestedOnATemporaryFile) {
  std::filesystem::create_directory(dir_.File("tmp"));
  app_.environment.variables = {{"TMPDIR", dir_.File("tmp")}};
  EXPECT_TRUE(TestLocking(app_));
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_.File("tmp")));

  // No temporary file can be made in a directory that does not exist, and that counts as locking
  // that fails.
  app_.environment.variables = {{"TMPDIR", dir_.File("absent")}};
  EXPECT_FALSE(TestLocking(app_));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgNoNetworkLocks});
}

TEST(SharedStartUpTest, StartUpEndsWhereLockingFails) {
  platform::TempDir dir;
  platform::HeadlessPlatform platform;
  shell::AppState app;
  app.platform = platform.platform();
  app.environment.variables = {{"LEXORA_WINDIR", dir.path()},
                               {"TMPDIR", dir.File("absent")}};
  EXPECT_FALSE(program::StartUp(app, "[n]"));
  ASSERT_FALSE(platform.ui.message_boxes().empty());
  // Only the last box is compared, so earlier start-up messages do not matter.
  EXPECT_EQ(platform.ui.message_boxes().back().message_id,
            shell::kMsgNoNetworkLocks);
}

}  // namespace
}  // namespace lexora::engine

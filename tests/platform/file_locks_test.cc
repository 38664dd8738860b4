/*
 * Checks byte-range locks between opens in one process and between two processes. The fixture
 * makes one file that tests open as often as they need, since a lock belongs to the open that took
 * it. For the second process, LockHolder forks a child that tries for one lock, reports the result
 * over a pipe and stays alive until Release or the destructor.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "gtest/gtest.h"
#include "platform/posix/posix_files.h"
#include "platform/temp_dir.h"

namespace lexora::platform {
namespace {

class FileLocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.File("lock.net");
    auto file = files_.Open(path_, OpenMode::kCreate);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->Truncate(65));
  }

  std::unique_ptr<File> OpenLockFile() {
    return files_.Open(path_, OpenMode::kReadWrite);
  }

  TempDir dir_;
  PosixFiles files_;
  std::string path_;
};

TEST_F(FileLocksTest, TwoOpensInOneProcessConflict) {
  auto a = OpenLockFile();
  auto b = OpenLockFile();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);

  ASSERT_TRUE(a->Lock(0, 1, /*exclusive=*/true));
  EXPECT_FALSE(b->Lock(0, 1, true));
  EXPECT_EQ(b->error(), FileError::kLocked);
  EXPECT_FALSE(b->Lock(0, 1, false));
  EXPECT_EQ(b->error(), FileError::kLocked);
  // Other bytes are free, and the holder may take its own range again.
  EXPECT_TRUE(b->Lock(1, 1, true));
  EXPECT_TRUE(a->Lock(0, 1, true));

  ASSERT_TRUE(a->Unlock(0, 1));
  EXPECT_TRUE(b->Lock(0, 1, true));
  // b now holds bytes 0 and 1, so a range that covers them is refused even when shared.
  EXPECT_FALSE(a->Lock(0, 2, false));
  EXPECT_EQ(a->error(), FileError::kLocked);
}

TEST_F(FileLocksTest, SharedLocksAreCompatibleWithEachOtherOnly) {
  auto a = OpenLockFile();
  auto b = OpenLockFile();
  auto c = OpenLockFile();
  ASSERT_TRUE(a->Lock(5, 1, false));
  EXPECT_TRUE(b->Lock(5, 1, false));
  EXPECT_FALSE(c->Lock(5, 1, true));
  EXPECT_EQ(c->error(), FileError::kLocked);
  // Upgrading needs the others gone.
  EXPECT_FALSE(a->Lock(5, 1, true));
  ASSERT_TRUE(b->Unlock(5, 1));
  EXPECT_TRUE(a->Lock(5, 1, true));
}

TEST_F(FileLocksTest, DestroyingTheFileReleasesItsLocks) {
  auto a = OpenLockFile();
  auto b = OpenLockFile();
  ASSERT_TRUE(a->Lock(0, 1, true));
  ASSERT_TRUE(a->Lock(3, 1, false));
  ASSERT_FALSE(b->Lock(0, 1, true));
  // Neither lock was given up with Unlock; destroying the file has to drop both.
  a.reset();
  EXPECT_TRUE(b->Lock(0, 1, true));
  EXPECT_TRUE(b->Lock(3, 1, true));
}

TEST_F(FileLocksTest, UnlockingWhatIsNotHeldIsHarmless) {
  auto a = OpenLockFile();
  EXPECT_TRUE(a->Unlock(7, 1));
}

TEST_F(FileLocksTest, BadRangesAndReadOnlyOpens) {
  auto a = OpenLockFile();
  // An empty range, and one whose end would pass the 64-bit limit, report kIo and not the kLocked
  // of a conflict.
  EXPECT_FALSE(a->Lock(0, 0, true));
  EXPECT_EQ(a->error(), FileError::kIo);
  EXPECT_FALSE(a->Lock(UINT64_MAX, 1, true));
  EXPECT_EQ(a->error(), FileError::kIo);

  auto reader = files_.Open(path_, OpenMode::kRead);
  ASSERT_NE(reader, nullptr);
  EXPECT_TRUE(reader->Lock(10, 1, false));
  // An exclusive lock needs an open for writing, so this is refused although byte 11 is free.
  EXPECT_FALSE(reader->Lock(11, 1, true));
  EXPECT_EQ(reader->error(), FileError::kAccessDenied);
  EXPECT_FALSE(a->Lock(10, 1, true));
}

// A child process that takes a lock on the file and holds it until told to
// let go. Every wait is on a pipe, so a child that dies ends the wait.
class LockHolder {
 public:
  // Returns once the child has answered L or F, so locked() is settled by then. If a pipe or the
  // fork fails, it stays false.
  LockHolder(const std::string& path, uint64_t offset, bool exclusive) {
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
    pid_ = ::fork();
    // Each side must close the pipe ends it does not use. If the child kept release[1], its read
    // would never see the end of the pipe and Release would wait forever; if the parent kept
    // ready[1], a child that died early would hang the read of the answer.
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      PosixFiles files;
      // Opens the file anew, so that the lock is not tied to a handle copied by the fork.
      auto file = files.Open(path, OpenMode::kReadWrite);
      char answer =
          file != nullptr && file->Lock(offset, 1, exclusive) ? 'L' : 'F';
      if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
      char ignored;
      // Nothing is written to this pipe; read returns 0 when the parent closes its end.
      while (::read(release[0], &ignored, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char answer = 0;
    locked_ = ::read(ready[0], &answer, 1) == 1 && answer == 'L';
    ::close(ready[0]);
  }

  ~LockHolder() { Release(); }

  bool locked() const { return locked_; }

  // Lets the child end, and waits for it: its locks are gone after this.
  bool Release() {
    // The pipe must be closed before the wait, because that is what ends the child.
    if (release_ >= 0) {
      ::close(release_);
      release_ = -1;
    }
    // A second call, such as the destructor's after an explicit Release, stops here.
    if (pid_ <= 0) return false;
    int status = 0;
    pid_t waited = ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool locked_ = false;
};

TEST_F(FileLocksTest, ExclusiveLockOfAnotherProcessKeepsUsOut) {
  auto mine = OpenLockFile();
  ASSERT_NE(mine, nullptr);
  LockHolder holder(path_, 0, /*exclusive=*/true);
  ASSERT_TRUE(holder.locked());

  EXPECT_FALSE(mine->Lock(0, 1, true));
  EXPECT_EQ(mine->error(), FileError::kLocked);
  EXPECT_FALSE(mine->Lock(0, 1, false));
  EXPECT_EQ(mine->error(), FileError::kLocked);
  EXPECT_TRUE(mine->Lock(1, 1, true));

  ASSERT_TRUE(holder.Release());
  EXPECT_TRUE(mine->Lock(0, 1, true));
}

TEST_F(FileLocksTest, SharedLockOfAnotherProcessAdmitsSharedOnly) {
  auto mine = OpenLockFile();
  ASSERT_NE(mine, nullptr);
  LockHolder holder(path_, 4, /*exclusive=*/false);
  ASSERT_TRUE(holder.locked());
  EXPECT_FALSE(mine->Lock(4, 1, true));
  EXPECT_EQ(mine->error(), FileError::kLocked);
  EXPECT_TRUE(mine->Lock(4, 1, false));
  ASSERT_TRUE(holder.Release());
}

TEST_F(FileLocksTest, OurLockKeepsAnotherProcessOut) {
  auto mine = OpenLockFile();
  ASSERT_TRUE(mine->Lock(2, 1, true));
  LockHolder holder(path_, 2, /*exclusive=*/false);
  EXPECT_FALSE(holder.locked());
  // A child that failed to get the lock still waits and exits with 0, so Release succeeds.
  ASSERT_TRUE(holder.Release());
}

}  // namespace
}  // namespace lexora::platform

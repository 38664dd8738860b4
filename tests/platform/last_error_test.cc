// The last error a Files keeps: the system's error number of the last call
// made through it or through a File it opened, 0 after a call that worked.

#include <cerrno>
#include <string>

#include "gtest/gtest.h"
#include "platform/files.h"
#include "platform/headless/fault_injecting_files.h"
#include "platform/headless/memory_files.h"
#include "platform/posix/posix_files.h"
#include "platform/temp_dir.h"

namespace lexora::platform {
namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(LastErrorTest, PosixCallsLeaveTheirErrnoAndSuccessClearsIt) {
  TempDir dir;
  PosixFiles files;
  EXPECT_EQ(files.last_error(), 0);
  EXPECT_EQ(files.Open(dir.File("none"), OpenMode::kRead), nullptr);
  EXPECT_EQ(files.last_error(), ENOENT);
  EXPECT_EQ(files.Open(dir.File("no/dir"), OpenMode::kCreate), nullptr);
  EXPECT_EQ(files.last_error(), ENOENT);
  // A directory opens on this system; the refusal is ours, told as EISDIR.
  EXPECT_EQ(files.Open(dir.path(), OpenMode::kRead), nullptr);
  EXPECT_EQ(files.last_error(), EISDIR);

  auto file = files.Open(dir.File("a"), OpenMode::kCreate);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(files.last_error(), 0);
  auto reader = files.Open(dir.File("a"), OpenMode::kRead);
  ASSERT_NE(reader, nullptr);
  // The open files' calls are the Files' calls.
  EXPECT_FALSE(reader->WriteAt(0, Bytes("x")));
  EXPECT_EQ(files.last_error(), EBADF);
  EXPECT_TRUE(file->WriteAt(0, Bytes("x")));
  EXPECT_EQ(files.last_error(), 0);
  EXPECT_FALSE(reader->Lock(0, 0, false));
  EXPECT_EQ(files.last_error(), EINVAL);

  EXPECT_FALSE(files.Stat(dir.File("none")).exists);
  EXPECT_EQ(files.last_error(), ENOENT);
  EXPECT_TRUE(files.Stat(dir.File("a")).exists);
  EXPECT_EQ(files.last_error(), 0);
  EXPECT_FALSE(files.Remove(dir.File("none")));
  EXPECT_EQ(files.last_error(), ENOENT);
  EXPECT_FALSE(files.Rename(dir.File("none"), dir.File("b")));
  EXPECT_EQ(files.last_error(), ENOENT);
  EXPECT_FALSE(files.SetCurrentDirectory(dir.File("none")));
  EXPECT_EQ(files.last_error(), ENOENT);
}

TEST(LastErrorTest, AWrapperTellsTheInnerErrorsAndItsOwn) {
  TempDir dir;
  PosixFiles posix;
  FaultInjectingFiles files(posix);
  EXPECT_EQ(files.Open(dir.File("none"), OpenMode::kRead), nullptr);
  EXPECT_EQ(files.last_error(), ENOENT);
  files.FailNextOpen(dir.File("a"), FileError::kAccessDenied);
  EXPECT_EQ(files.Open(dir.File("a"), OpenMode::kCreate), nullptr);
  EXPECT_EQ(files.last_error(), EACCES);

  auto file = files.Open(dir.File("a"), OpenMode::kCreate);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(files.last_error(), 0);
  // The disk fills inside a write: what the wrapper does after the failure
  // (asking the inner file its size) does not clear it.
  files.set_free_space(2);
  EXPECT_FALSE(file->WriteAt(0, Bytes("abcd")));
  EXPECT_EQ(files.last_error(), ENOSPC);
  EXPECT_FALSE(file->Truncate(10));
  EXPECT_EQ(files.last_error(), ENOSPC);
  files.clear_disk_full();
  files.set_commit_error(FileError::kIo);
  EXPECT_FALSE(file->Commit());
  EXPECT_EQ(files.last_error(), EIO);
  files.set_commit_error(FileError::kNone);
  EXPECT_TRUE(file->Commit());
  EXPECT_EQ(files.last_error(), 0);
  files.set_rename_fails(true);
  EXPECT_FALSE(files.Rename(dir.File("a"), dir.File("b")));
  EXPECT_EQ(files.last_error(), EIO);
}

TEST(LastErrorTest, MemoryFilesTellTheErrnoOfTheirFaults) {
  MemoryFiles files;
  files.AddFile("/a", "text");
  files.unopenable.insert("/locked");
  files.unreadable.insert("/a");
  EXPECT_EQ(files.Open("/none", OpenMode::kRead), nullptr);
  EXPECT_EQ(files.last_error(), ENOENT);
  EXPECT_EQ(files.Open("/locked", OpenMode::kRead), nullptr);
  EXPECT_EQ(files.last_error(), EACCES);
  auto file = files.Open("/a", OpenMode::kRead);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(files.last_error(), 0);
  uint8_t byte;
  EXPECT_EQ(file->ReadAt(0, {&byte, 1}), -1);
  EXPECT_EQ(files.last_error(), EIO);
  EXPECT_FALSE(file->WriteAt(0, Bytes("x")));
  EXPECT_EQ(files.last_error(), EACCES);
  EXPECT_EQ(file->Size(), 4);
  EXPECT_EQ(files.last_error(), 0);
  EXPECT_FALSE(files.Remove("/none"));
  EXPECT_EQ(files.last_error(), ENOENT);
}

TEST(LastErrorTest, KeepLastErrorPutsItBackAndWholeFileWritesKeepTheirs) {
  TempDir dir;
  PosixFiles posix;
  FaultInjectingFiles files(posix);
  EXPECT_EQ(files.Open(dir.File("none"), OpenMode::kRead), nullptr);
  {
    KeepLastError keep(&files);
    EXPECT_TRUE(files.Stat(dir.path()).exists);
    EXPECT_EQ(files.last_error(), 0);
  }
  EXPECT_EQ(files.last_error(), ENOENT);

  // The temporary file is removed after the failed write; the error is the
  // write's.
  files.set_write_error(FileError::kDiskFull);
  EXPECT_FALSE(WriteWholeFile(files, dir.File("w"), "contents"));
  EXPECT_EQ(files.last_error(), ENOSPC);
  // A directory is never written over; the reason is what the system says
  // of one.
  files.set_write_error(FileError::kNone);
  EXPECT_FALSE(WriteWholeFile(files, dir.path(), "contents"));
  EXPECT_EQ(files.last_error(), EISDIR);
  EXPECT_TRUE(WriteWholeFile(files, dir.File("w"), "contents"));
  EXPECT_EQ(files.last_error(), 0);
}

}  // namespace
}  // namespace lexora::platform

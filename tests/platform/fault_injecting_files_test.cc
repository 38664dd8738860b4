/*
 * Checks a file layer that wraps another one and fails on request: a limited disk, or errors on
 * open, write, commit, rename and remove. The fixture keeps the PosixFiles underneath, so tests
 * can read true contents or open a file past the wrapper. Free space is one budget shared by the
 * files opened through the wrapper: growth takes from it, while truncating, removing or replacing
 * a file gives back. An open fault is used up by one open; the other faults last until cleared.
 */
#include "platform/headless/fault_injecting_files.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/posix/posix_files.h"
#include "platform/temp_dir.h"

namespace lexora::platform {
namespace {

// Views the text without copying it, so the text must outlive the use of the span.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class FaultInjectingFilesTest : public ::testing::Test {
 protected:
  // Reads through posix_, past the wrapper, so injected faults do not affect what is seen.
  std::string Contents(const std::string& name) {
    std::string contents;
    if (!ReadWholeFile(posix_, dir_.File(name), &contents)) return "<none>";
    return contents;
  }

  TempDir dir_;
  PosixFiles posix_;
  // Built from posix_, so it must stay declared after it: members are initialized in order of
  // declaration.
  FaultInjectingFiles files_{posix_};
};

TEST_F(FaultInjectingFilesTest, ForwardsEverythingWhileNoFaultIsSet) {
  auto file = files_.Open(dir_.File("a"), OpenMode::kCreateNew);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->WriteAt(0, Bytes("abcdef")));
  EXPECT_EQ(file->Size(), 6);
  EXPECT_TRUE(file->Truncate(3));
  EXPECT_TRUE(file->Commit());
  EXPECT_EQ(files_.commit_count(), 1);
  EXPECT_EQ(file->path(), dir_.File("a"));
  EXPECT_EQ(Contents("a"), "abc");
  EXPECT_EQ(files_.Stat(dir_.File("a")).size, 3u);

  FileError error = FileError::kNone;
  EXPECT_EQ(files_.Open(dir_.File("a"), OpenMode::kCreateNew, &error), nullptr);
  EXPECT_EQ(error, FileError::kExists);

  // Locks still conflict with an open made past the wrapper.
  auto direct = posix_.Open(dir_.File("a"), OpenMode::kReadWrite);
  ASSERT_TRUE(file->Lock(0, 1, true));
  EXPECT_FALSE(direct->Lock(0, 1, true));
  EXPECT_TRUE(file->Unlock(0, 1));
  EXPECT_TRUE(direct->Lock(0, 1, true));
  EXPECT_FALSE(file->Lock(0, 1, false));
  EXPECT_EQ(file->error(), FileError::kLocked);

  EXPECT_TRUE(files_.Rename(dir_.File("a"), dir_.File("b")));
  EXPECT_TRUE(files_.Remove(dir_.File("b")));
  EXPECT_FALSE(files_.Exists(dir_.File("b")));
  // No value means no limit is set, which differs from a budget of 0.
  EXPECT_FALSE(files_.free_space().has_value());
}

// The path the record file takes: a write runs out of space, the file is cut
// back, retrying fails again until space is given back, then succeeds.
TEST_F(FaultInjectingFilesTest, DiskFullWritesWhatFitsUntilSpaceReturns) {
  auto file = files_.Open(dir_.File("rec.tex"), OpenMode::kCreate);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->WriteAt(0, Bytes("HEAD")));
  // Six bytes are free, so of the ten written at 4 just 012345 lands and the file ends at 10.
  files_.set_free_space(6);

  EXPECT_FALSE(file->WriteAt(4, Bytes("0123456789")));
  EXPECT_EQ(file->error(), FileError::kDiskFull);
  EXPECT_EQ(Contents("rec.tex"), "HEAD012345");
  EXPECT_EQ(files_.free_space(), 0u);

  // Rewriting what is already there needs no space.
  EXPECT_TRUE(file->WriteAt(0, Bytes("head")));
  EXPECT_EQ(file->error(), FileError::kNone);

  // Cutting from 10 back to 4 bytes returns 6 to the budget, so the retry runs out at the same
  // point.
  ASSERT_TRUE(file->Truncate(4));
  EXPECT_EQ(files_.free_space(), 6u);
  EXPECT_FALSE(file->WriteAt(4, Bytes("0123456789")));
  EXPECT_EQ(file->error(), FileError::kDiskFull);
  ASSERT_TRUE(file->Truncate(4));

  // Replaces the 6 bytes then free rather than adding to them: 100 less 10 bytes of growth leaves
  // 90.
  files_.set_free_space(100);
  EXPECT_TRUE(file->WriteAt(4, Bytes("0123456789")));
  EXPECT_EQ(Contents("rec.tex"), "head0123456789");
  EXPECT_EQ(files_.free_space(), 90u);

  files_.clear_disk_full();
  const std::string tail(1000, 'x');
  EXPECT_TRUE(file->WriteAt(14, Bytes(tail)));
  EXPECT_EQ(file->Size(), 1014);
  EXPECT_FALSE(files_.free_space().has_value());
}

TEST_F(FaultInjectingFilesTest, GrowthIsMeasuredFromTheEndOfTheFile) {
  struct Case {
    uint64_t length;  // of the file before the write
    uint64_t free;
    uint64_t offset;
    std::string data;
    bool ok;
    uint64_t length_after;
    uint64_t free_after;
  };
  // The space needed is the end of the write less the old length. With 10 bytes, 5 free and abc at
  // 13, the write would end at 16 and need 6; the file stops at 15, with 3 bytes spent on the gap
  // and 2 on data. When the gap alone exceeds the budget, as at 15 with 3 free, nothing is used
  // and the length stays.
  const Case cases[] = {
      {10, 0, 2, "abc", true, 10, 0},    // inside
      {10, 0, 8, "abc", false, 10, 0},   // one byte too far
      {10, 1, 8, "abc", true, 11, 0},    // exactly fits
      {10, 3, 15, "ab", false, 10, 3},   // starts beyond the space
      {10, 5, 13, "abc", false, 15, 0},  // the gap uses space too
      {10, 8, 13, "abc", true, 16, 2},  {0, 4, 0, "", true, 0, 4},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    std::string name = std::to_string(i++) + ".g";
    auto file = files_.Open(dir_.File(name), OpenMode::kCreate);
    ASSERT_NE(file, nullptr);
    // The last row's limit must go first, or growing the new file to its starting length could
    // fail.
    files_.clear_disk_full();
    ASSERT_TRUE(file->Truncate(c.length));
    files_.set_free_space(c.free);
    EXPECT_EQ(file->WriteAt(c.offset, Bytes(c.data)), c.ok);
    EXPECT_EQ(file->error(), c.ok ? FileError::kNone : FileError::kDiskFull);
    EXPECT_EQ(file->Size(), static_cast<int64_t>(c.length_after));
    EXPECT_EQ(files_.free_space(), c.free_after);
  }
}

TEST_F(FaultInjectingFilesTest, PartialWriteKeepsItsBytesInPlace) {
  auto file = files_.Open(dir_.File("p"), OpenMode::kCreate);
  ASSERT_TRUE(file->WriteAt(0, Bytes("ab")));
  files_.set_free_space(3);
  // X goes over the b and needs no space; the 3 free bytes take YZW, and V does not fit.
  EXPECT_FALSE(file->WriteAt(1, Bytes("XYZWV")));
  EXPECT_EQ(Contents("p"), "aXYZW");
}

TEST_F(FaultInjectingFilesTest, BudgetIsSharedAndGivenBackByRemoval) {
  auto a = files_.Open(dir_.File("a"), OpenMode::kCreate);
  auto b = files_.Open(dir_.File("b"), OpenMode::kCreate);
  files_.set_free_space(10);
  ASSERT_TRUE(a->WriteAt(0, Bytes("123456")));
  // a has taken 6 of the 10, so b gets the 4 that are left and its write fails part way.
  EXPECT_FALSE(b->WriteAt(0, Bytes("123456")));
  EXPECT_EQ(b->Size(), 4);
  EXPECT_EQ(files_.free_space(), 0u);

  // Growing by truncation cannot pass the budget and changes nothing.
  EXPECT_FALSE(a->Truncate(7));
  EXPECT_EQ(a->error(), FileError::kDiskFull);
  EXPECT_EQ(a->Size(), 6);

  a.reset();
  ASSERT_TRUE(files_.Remove(dir_.File("a")));
  EXPECT_EQ(files_.free_space(), 6u);
  // Creating over a file frees its old length too.
  b.reset();
  // b held 4 bytes; emptying it brings the budget from 6 to 10.
  b = files_.Open(dir_.File("b"), OpenMode::kCreate);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(files_.free_space(), 10u);
}

TEST_F(FaultInjectingFilesTest, RenamingOverAFileGivesItsSpaceBack) {
  auto a = files_.Open(dir_.File("a"), OpenMode::kCreate);
  auto b = files_.Open(dir_.File("b"), OpenMode::kCreate);
  files_.set_free_space(10);
  ASSERT_TRUE(a->WriteAt(0, Bytes("12")));
  ASSERT_TRUE(b->WriteAt(0, Bytes("12345")));
  EXPECT_EQ(files_.free_space(), 3u);
  // The 5 bytes of the replaced b come back, 3 + 5 = 8; the 2 bytes of a stay in use under the new
  // name.
  ASSERT_TRUE(files_.Rename(dir_.File("a"), dir_.File("b")));
  EXPECT_EQ(files_.free_space(), 8u);
}

TEST_F(FaultInjectingFilesTest, FailNextOpenFailsOnceForThatPathOnly) {
  // x has to exist, since the kRead opens below would not create it.
  ASSERT_NE(files_.Open(dir_.File("x"), OpenMode::kCreate), nullptr);
  files_.FailNextOpen(dir_.File("x"), FileError::kAccessDenied);
  FileError error = FileError::kNone;
  // An open of another path goes through and leaves the pending fault in place.
  EXPECT_NE(files_.Open(dir_.File("y"), OpenMode::kCreate, &error), nullptr);
  EXPECT_EQ(files_.Open(dir_.File("x"), OpenMode::kRead, &error), nullptr);
  EXPECT_EQ(error, FileError::kAccessDenied);
  EXPECT_NE(files_.Open(dir_.File("x"), OpenMode::kRead, &error), nullptr);
  EXPECT_EQ(error, FileError::kNone);
}

TEST_F(FaultInjectingFilesTest, WritesFailOnRequestAndAreCountedByExtension) {
  auto tex = files_.Open(dir_.File("x.tex"), OpenMode::kCreate);
  auto plain = files_.Open(dir_.File("plain"), OpenMode::kCreate);
  ASSERT_NE(tex, nullptr);
  ASSERT_NE(plain, nullptr);
  std::vector<std::string> written;
  // The callback holds a reference to a local, so no write through files_ may come after this test
  // body.
  files_.set_after_write(
      [&](const std::string& path) { written.push_back(path); });

  ASSERT_TRUE(tex->WriteAt(0, Bytes("abc")));
  files_.set_write_error(FileError::kIo);
  EXPECT_FALSE(tex->WriteAt(0, Bytes("xyz")));
  EXPECT_EQ(tex->error(), FileError::kIo);
  EXPECT_EQ(Contents("x.tex"), "abc");
  files_.set_write_error(FileError::kNone);
  EXPECT_TRUE(tex->Truncate(2));
  EXPECT_TRUE(plain->WriteAt(0, Bytes("p")));

  // Three calls on x.tex are counted: the write, the failed write and the Truncate. The callback
  // ran for two of them.
  EXPECT_EQ(files_.Writes("tex"), 3);
  // A file without an extension is counted under the empty string.
  EXPECT_EQ(files_.Writes(""), 1);
  EXPECT_EQ(written,
            (std::vector<std::string>{dir_.File("x.tex"), dir_.File("x.tex"),
                                      dir_.File("plain")}));
  files_.ResetWrites();
  EXPECT_EQ(files_.Writes("tex"), 0);
}

TEST_F(FaultInjectingFilesTest, CommitRenameAndRemoveFailOnRequest) {
  auto file = files_.Open(dir_.File("c"), OpenMode::kCreate);
  ASSERT_NE(file, nullptr);
  files_.set_commit_error(FileError::kDiskFull);
  EXPECT_FALSE(file->Commit());
  EXPECT_EQ(file->error(), FileError::kDiskFull);
  // The error stays until set back to kNone, and failed commits are not counted.
  EXPECT_FALSE(file->Commit());
  EXPECT_EQ(files_.commit_count(), 0);
  files_.set_commit_error(FileError::kNone);
  EXPECT_TRUE(file->Commit());
  EXPECT_EQ(files_.commit_count(), 1);

  files_.set_rename_fails(true);
  EXPECT_FALSE(files_.Rename(dir_.File("c"), dir_.File("d")));
  EXPECT_TRUE(files_.Exists(dir_.File("c")));
  EXPECT_FALSE(files_.Exists(dir_.File("d")));
  files_.set_rename_fails(false);

  files_.set_remove_fails(true);
  EXPECT_FALSE(files_.Remove(dir_.File("c")));
  EXPECT_TRUE(files_.Exists(dir_.File("c")));
  files_.set_remove_fails(false);
  EXPECT_TRUE(files_.Remove(dir_.File("c")));
}

}  // namespace
}  // namespace lexora::platform

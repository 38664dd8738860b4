/*
 * Checks the whole-file helpers on a real directory. WriteWholeFile fills a temporary file,
 * commits it and renames it over the target, so a failure on the way leaves the old contents in
 * place. The fixture lays FaultInjectingFiles over PosixFiles: tests write through the faulty
 * layer and look at the outcome through the real one. An injected fault stays set until it is
 * cleared, so it has to be reset before the next write.
 */
#include <dirent.h>
#include <sys/stat.h>

#include <functional>
#include <set>
#include <string>

#include "gtest/gtest.h"
#include "platform/files.h"
#include "platform/headless/fault_injecting_files.h"
#include "platform/posix/posix_files.h"
#include "platform/temp_dir.h"

namespace lexora::platform {
namespace {

class WholeFileTest : public ::testing::Test {
 protected:
  // Names in the directory, to see that no temporary file is left behind.
  std::set<std::string> Listing() {
    std::set<std::string> names;
    DIR* dir = ::opendir(dir_.path().c_str());
    if (dir == nullptr) return names;
    while (struct dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.insert(name);
    }
    ::closedir(dir);
    return names;
  }

  // Reads through posix_ and not faulty_, so an injected fault cannot disturb the check itself.
  std::string Contents(const std::string& name) {
    std::string contents;
    if (!ReadWholeFile(posix_, dir_.File(name), &contents)) return "<none>";
    return contents;
  }

  TempDir dir_;
  // Must stay above faulty_, which is constructed from it: members are built in this order and
  // destroyed in reverse.
  PosixFiles posix_;
  FaultInjectingFiles faulty_{posix_};
};

TEST_F(WholeFileTest, WritesAndReplacesAndReadsBack) {
  std::string path = dir_.File("qlex.ini");
  ASSERT_TRUE(WriteWholeFile(posix_, path, "[Lexora]\r\n"));
  EXPECT_EQ(Contents("qlex.ini"), "[Lexora]\r\n");
  // The zero byte must survive the round trip; without the length the string would stop after the
  // first letter.
  ASSERT_TRUE(WriteWholeFile(posix_, path, std::string("a\0b", 3)));
  EXPECT_EQ(Contents("qlex.ini"), std::string("a\0b", 3));
  ASSERT_TRUE(WriteWholeFile(posix_, path, ""));
  EXPECT_EQ(Contents("qlex.ini"), "");
  EXPECT_EQ(Listing(), std::set<std::string>{"qlex.ini"});
}

TEST_F(WholeFileTest, ReadsFilesLargerThanOneChunk) {
  std::string big;
  // The pattern repeats every 251 bytes, a prime, so it does not line up with power-of-two chunks
  // and a lost or swapped chunk would show.
  for (int i = 0; i < 300000; ++i) big += static_cast<char>(i * 7 % 251);
  ASSERT_TRUE(WriteWholeFile(posix_, dir_.File("big"), big));
  EXPECT_EQ(Contents("big"), big);
}

TEST_F(WholeFileTest, ReadFailsOnMissingFileAndDirectory) {
  std::string out = "untouched";
  EXPECT_FALSE(ReadWholeFile(posix_, dir_.File("none"), &out));
  EXPECT_FALSE(ReadWholeFile(posix_, dir_.path(), &out));
  EXPECT_EQ(out, "untouched");
}

// Whatever step fails, the old file stays whole and no temporary remains.
TEST_F(WholeFileTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
  std::string path = dir_.File("list.hit");
  ASSERT_TRUE(WriteWholeFile(posix_, path, "old contents"));
  const std::string replacement(100, 'n');

  // The 100-byte replacement cannot fit into 50 free bytes.
  faulty_.set_free_space(50);
  EXPECT_FALSE(WriteWholeFile(faulty_, path, replacement));
  EXPECT_EQ(Contents("list.hit"), "old contents");
  EXPECT_EQ(Listing(), std::set<std::string>{"list.hit"});
  faulty_.clear_disk_full();

  faulty_.set_commit_error(FileError::kIo);
  EXPECT_FALSE(WriteWholeFile(faulty_, path, replacement));
  EXPECT_EQ(Contents("list.hit"), "old contents");
  EXPECT_EQ(Listing(), std::set<std::string>{"list.hit"});
  faulty_.set_commit_error(FileError::kNone);

  faulty_.set_rename_fails(true);
  // The temporary is already complete when the rename fails, so it must be removed and not left
  // beside the old file.
  EXPECT_FALSE(WriteWholeFile(faulty_, path, replacement));
  EXPECT_EQ(Contents("list.hit"), "old contents");
  EXPECT_EQ(Listing(), std::set<std::string>{"list.hit"});
  faulty_.set_rename_fails(false);

  // Taken as a starting point because the failed writes above may have been counted too.
  int commits = faulty_.commit_count();
  ASSERT_TRUE(WriteWholeFile(faulty_, path, replacement));
  EXPECT_EQ(Contents("list.hit"), replacement);
  EXPECT_EQ(faulty_.commit_count(), commits + 1);  // on disk before renaming
}

// Answers kExists to the first few exclusive creations, as if other
// writers' temporaries were there.
class CrowdedFiles : public FaultInjectingFiles {
 public:
  using FaultInjectingFiles::FaultInjectingFiles;
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode,
                             FileError* error = nullptr) override {
    // Opens in other modes pass through and do not use up a refusal.
    if (mode == OpenMode::kCreateNew && taken_ > 0) {
      --taken_;
      tried_.insert(path);
      if (error != nullptr) *error = FileError::kExists;
      return nullptr;
    }
    return FaultInjectingFiles::Open(path, mode, error);
  }
  // Exclusive creations still to be refused.
  int taken_ = 3;
  // The refused paths. As a set it does not grow when a name is tried twice, so its size shows
  // that the names differ.
  std::set<std::string> tried_;
};

TEST_F(WholeFileTest, TemporaryNamesInUseAreSkipped) {
  CrowdedFiles crowded(posix_);
  std::string path = dir_.File("out.txt");
  ASSERT_TRUE(WriteWholeFile(crowded, path, "text"));
  EXPECT_EQ(crowded.tried_.size(), 3u);  // a new name each time
  // The target's own name must not be tried as a temporary.
  EXPECT_EQ(crowded.tried_.count(path), 0u);
  EXPECT_EQ(Contents("out.txt"), "text");
  EXPECT_EQ(Listing(), std::set<std::string>{"out.txt"});

  // With this many names taken the search has to give up and report failure, not go on until a
  // name is free.
  crowded.taken_ = 1000;
  EXPECT_FALSE(WriteWholeFile(crowded, path, "more"));
  EXPECT_EQ(Contents("out.txt"), "text");
}

TEST_F(WholeFileTest, RefusesDirectoriesAndWriteProtectedFiles) {
  EXPECT_FALSE(WriteWholeFile(posix_, dir_.path(), "x"));
  std::string path = dir_.File("ro");
  ASSERT_TRUE(WriteWholeFile(posix_, path, "keep"));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  // A rename asks for rights on the directory, not on the file it replaces, so the system alone
  // would let this file be overwritten. The refusal has to come before the rename.
  EXPECT_FALSE(WriteWholeFile(posix_, path, "lost"));
  EXPECT_EQ(Contents("ro"), "keep");
  EXPECT_FALSE(WriteWholeFile(posix_, dir_.File("none/f"), "x"));
}

// Callers tell a file that cannot be made from one that cannot be written.
TEST_F(WholeFileTest, NamesTheStepThatFailed) {
  std::string path = dir_.File("f.exp");
  std::string ro = dir_.File("ro");
  ASSERT_TRUE(WriteWholeFile(posix_, ro, "keep"));
  ASSERT_EQ(::chmod(ro.c_str(), 0444), 0);
  // A rename that fails counts as kWrite, since the temporary had been created by then. In the
  // disk full case 3 free bytes meet the 8 of "contents".
  struct Case {
    const char* what;
    std::string path;
    std::function<void()> fault;
    WriteStep step;
  } cases[] = {
      {"directory", dir_.path(), [] {}, WriteStep::kCreate},
      {"write-protected", ro, [] {}, WriteStep::kCreate},
      {"no such directory", dir_.File("none/f.exp"), [] {}, WriteStep::kCreate},
      {"disk full", path, [this] { faulty_.set_free_space(3); },
       WriteStep::kWrite},
      {"commit", path, [this] { faulty_.set_commit_error(FileError::kIo); },
       WriteStep::kWrite},
      {"rename", path, [this] { faulty_.set_rename_fails(true); },
       WriteStep::kWrite},
  };
  for (const Case& c : cases) {
    c.fault();
    WriteStep step = WriteStep::kNone;
    EXPECT_FALSE(WriteWholeFile(faulty_, c.path, "contents", &step)) << c.what;
    EXPECT_EQ(step, c.step) << c.what;
    // Faults outlast the call, so all are cleared here to keep the next case to its own.
    faulty_.clear_disk_full();
    faulty_.set_commit_error(FileError::kNone);
    faulty_.set_rename_fails(false);
  }
  // Starts at a failing step to show that success resets it to kNone.
  WriteStep step = WriteStep::kWrite;
  EXPECT_TRUE(WriteWholeFile(faulty_, path, "contents", &step));
  EXPECT_EQ(step, WriteStep::kNone);
}

TEST_F(WholeFileTest, UniqueFilesNeverMeetOldOnes) {
  std::string first, second;
  auto a = CreateUniqueFile(posix_, dir_.File("qLex"), &first);
  auto b = CreateUniqueFile(posix_, dir_.File("qLex"), &second);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(first, second);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(first.rfind(dir_.File("qLex"), 0), 0u);
  EXPECT_EQ(Listing().size(), 2u);

  std::string path = "unchanged";
  EXPECT_EQ(CreateUniqueFile(posix_, dir_.File("none/qLex"), &path), nullptr);
  // On failure the path is emptied, so a stale name cannot be taken for a new file.
  EXPECT_EQ(path, "");
}

}  // namespace
}  // namespace lexora::platform

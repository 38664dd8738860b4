/*
 * Runs PosixFiles against the real file system and compares its answers with what was set up or
 * read back by system calls. It covers opening in the different modes, reading and writing at
 * offsets, links, FIFOs, standard output, file information and the mapping of errno values to
 * FileError. The fixture gives each test built on it a fresh directory and one PosixFiles. The
 * umask, standard output and the current directory belong to the whole process, so a test that
 * changes one puts it back before it ends.
 */
#include "platform/posix/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gtest/gtest.h"
#include "platform/files.h"
#include "platform/temp_dir.h"

namespace lexora::platform {
namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Reads `count` bytes at `offset`; what came back, or "<error>".
std::string Read(File& file, uint64_t offset, size_t count) {
  // The string is cut to the number of bytes read, so a read that runs into the end gives a
  // shorter string, and one at the end an empty one.
  std::string buffer(count, '\0');
  int64_t n = file.ReadAt(
      offset, {reinterpret_cast<uint8_t*>(buffer.data()), buffer.size()});
  if (n < 0) return "<error>";
  buffer.resize(static_cast<size_t>(n));
  return buffer;
}

class PosixFilesTest : public ::testing::Test {
 protected:
  // The file closes on return, so a test can change its mode or open it again. A failed ASSERT
  // leaves only this helper, not the test that called it.
  void MakeFile(const std::string& name, std::string_view contents) {
    auto file = files_.Open(dir_.File(name), OpenMode::kCreate);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->WriteAt(0, Bytes(contents)));
  }

  TempDir dir_;
  PosixFiles files_;
};

TEST_F(PosixFilesTest, OpenModesOnMissingAndExistingFiles) {
  struct Case {
    OpenMode mode;
    bool existing;
    FileError expected;
  };
  const Case cases[] = {
      {OpenMode::kRead, false, FileError::kNotFound},
      {OpenMode::kReadWrite, false, FileError::kNotFound},
      {OpenMode::kCreate, false, FileError::kNone},
      {OpenMode::kCreateNew, false, FileError::kNone},
      {OpenMode::kRead, true, FileError::kNone},
      {OpenMode::kReadWrite, true, FileError::kNone},
      {OpenMode::kCreate, true, FileError::kNone},
      {OpenMode::kCreateNew, true, FileError::kExists},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    std::string name = std::to_string(i++) + ".f";
    std::string path = dir_.File(name);
    if (c.existing) MakeFile(name, "old");
    // Starts at a value that no case expects, so Open has to set the error after a success too.
    FileError error = FileError::kIo;
    auto file = files_.Open(path, c.mode, &error);
    EXPECT_EQ(error, c.expected);
    EXPECT_EQ(file != nullptr, c.expected == FileError::kNone);
    if (file == nullptr) continue;
    EXPECT_EQ(file->path(), path);
    // Past the continue only kCreate can have emptied an existing file: 3 is the length of old, 0
    // that of an emptied or new file.
    bool truncates = c.mode == OpenMode::kCreate;
    EXPECT_EQ(file->Size(), c.existing && !truncates ? 3 : 0);
  }
}

TEST_F(PosixFilesTest, ReadOnlyOpenRefusesWrites) {
  MakeFile("a", "abc");
  auto file = files_.Open(dir_.File("a"), OpenMode::kRead);
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(file->WriteAt(0, Bytes("x")));
  EXPECT_NE(file->error(), FileError::kNone);
  EXPECT_EQ(Read(*file, 0, 3), "abc");
  EXPECT_EQ(file->error(), FileError::kNone);
}

TEST_F(PosixFilesTest, DirectoriesAreNotFiles) {
  for (OpenMode mode :
       {OpenMode::kRead, OpenMode::kReadWrite, OpenMode::kCreate}) {
    FileError error = FileError::kNone;
    EXPECT_EQ(files_.Open(dir_.path(), mode, &error), nullptr);
    EXPECT_EQ(error, FileError::kIsDirectory);
  }
  // Asking for a new file fails on a name that exists, whatever kind it is, so the answer here is
  // kExists and not kIsDirectory.
  FileError error = FileError::kNone;
  EXPECT_EQ(files_.Open(dir_.path(), OpenMode::kCreateNew, &error), nullptr);
  EXPECT_EQ(error, FileError::kExists);
}

TEST_F(PosixFilesTest, MissingDirectoryOnTheWayIsNotFound) {
  MakeFile("plain", "x");
  FileError error = FileError::kNone;
  EXPECT_EQ(files_.Open(dir_.File("nowhere/f"), OpenMode::kCreate, &error),
            nullptr);
  EXPECT_EQ(error, FileError::kNotFound);
  // A plain file stands where a folder is needed. The system has an error of its own for that,
  // ENOTDIR, which is told as kNotFound too.
  EXPECT_EQ(files_.Open(dir_.File("plain/f"), OpenMode::kRead, &error),
            nullptr);
  EXPECT_EQ(error, FileError::kNotFound);
}

TEST_F(PosixFilesTest, WriteProtectedFileIsAccessDenied) {
  MakeFile("locked", "abc");
  // The other user has to get through the directory, or the denial would come from there and the
  // final read would fail as well.
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(dir_.File("locked").c_str(), 0444), 0);
  std::string path = dir_.File("locked");
  // Root may write a file whatever its mode bits say, so the check only means something as an
  // ordinary user. Reading must still work, which shows that the writing and not the path is
  // refused.
  EXPECT_TRUE(RunAsUnprivileged([&] {
    PosixFiles files;
    FileError error = FileError::kNone;
    return files.Open(path, OpenMode::kReadWrite, &error) == nullptr &&
           error == FileError::kAccessDenied &&
           files.Open(path, OpenMode::kCreate, &error) == nullptr &&
           error == FileError::kAccessDenied &&
           files.Open(path, OpenMode::kRead, &error) != nullptr;
  }));
}

TEST_F(PosixFilesTest, CreatedFilesGetModeBeforeUmask) {
  // The umask is the process's, so it is set for the one Open and put back before an ASSERT can
  // leave the test.
  mode_t old = ::umask(022);
  auto file = files_.Open(dir_.File("m"), OpenMode::kCreateNew);
  ::umask(old);
  ASSERT_NE(file, nullptr);
  struct stat st;
  ASSERT_EQ(::stat(dir_.File("m").c_str(), &st), 0);
  // 0666 with the bits of 022 taken away is 0644.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(PosixFilesTest, FilesAreClosedOnExec) {
  auto file = files_.Open(dir_.File("c"), OpenMode::kCreate);
  ASSERT_NE(file, nullptr);
  // The newest descriptor is the file's; every descriptor it could be must
  // carry FD_CLOEXEC if it is a regular file of this directory.
  int probe = ::open("/dev/null", O_RDONLY);
  // A new descriptor gets the lowest free number, so the file's, opened earlier and still open,
  // lies below the probe and the loop can stop there.
  ASSERT_GE(probe, 0);
  bool found = false;
  for (int fd = 3; fd < probe; ++fd) {
    char link[512];
    std::string proc = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = ::readlink(proc.c_str(), link, sizeof(link));
    if (n <= 0 || std::string(link, static_cast<size_t>(n)) != dir_.File("c")) {
      continue;
    }
    found = true;
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
  }
  ::close(probe);
  EXPECT_TRUE(found);
}

TEST_F(PosixFilesTest, ReadAndWriteAtOffsets) {
  auto file = files_.Open(dir_.File("rw"), OpenMode::kCreate);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->WriteAt(0, Bytes("hello world")));
  ASSERT_TRUE(file->WriteAt(6, Bytes("WORLD")));
  EXPECT_EQ(Read(*file, 0, 11), "hello WORLD");
  EXPECT_EQ(Read(*file, 6, 100), "WORLD");  // short at the end
  EXPECT_EQ(Read(*file, 11, 4), "");
  EXPECT_EQ(Read(*file, 1000, 4), "");
  EXPECT_EQ(file->error(), FileError::kNone);

  // Writing past the end leaves zeros in between.
  ASSERT_TRUE(file->WriteAt(14, Bytes("!")));
  // There are 14 bytes before the mark, then the mark itself; bytes 11 to 13 were never written.
  EXPECT_EQ(file->Size(), 15);
  EXPECT_EQ(Read(*file, 10, 5), std::string("D\0\0\0!", 5));
}

TEST_F(PosixFilesTest, TruncateShortensAndExtends) {
  auto file = files_.Open(dir_.File("t"), OpenMode::kCreate);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->WriteAt(0, Bytes("0123456789")));
  ASSERT_TRUE(file->Truncate(4));
  EXPECT_EQ(file->Size(), 4);
  EXPECT_EQ(Read(*file, 0, 10), "0123");
  ASSERT_TRUE(file->Truncate(6));
  // The two bytes gained are zeros, not the 45 that stood there before the cut.
  EXPECT_EQ(Read(*file, 0, 10), std::string("0123\0\0", 6));
  EXPECT_TRUE(file->Commit());
  EXPECT_EQ(files_.Stat(dir_.File("t")).size, 6u);
}

TEST_F(PosixFilesTest, ReadOnlyFileCannotBeTruncated) {
  MakeFile("r", "abc");
  auto file = files_.Open(dir_.File("r"), OpenMode::kRead);
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(file->Truncate(0));
  EXPECT_NE(file->error(), FileError::kNone);
  EXPECT_EQ(file->Size(), 3);
}

TEST_F(PosixFilesTest, WritesReachOtherOpensAndSurviveClose) {
  auto writer = files_.Open(dir_.File("s"), OpenMode::kCreate);
  auto reader = files_.Open(dir_.File("s"), OpenMode::kRead);
  ASSERT_NE(writer, nullptr);
  ASSERT_NE(reader, nullptr);
  ASSERT_TRUE(writer->WriteAt(0, Bytes("shared")));
  EXPECT_EQ(Read(*reader, 0, 6), "shared");
  writer.reset();
  EXPECT_EQ(reader->Size(), 6);
}

TEST_F(PosixFilesTest, StatReportsKindSizeAndWriteProtection) {
  MakeFile("plain", "12345");
  FileInfo missing = files_.Stat(dir_.File("none"));
  EXPECT_FALSE(missing.exists);

  FileInfo plain = files_.Stat(dir_.File("plain"));
  EXPECT_TRUE(plain.exists);
  EXPECT_FALSE(plain.is_directory);
  EXPECT_FALSE(plain.read_only);
  EXPECT_EQ(plain.size, 5u);

  FileInfo directory = files_.Stat(dir_.path());
  EXPECT_TRUE(directory.exists);
  EXPECT_TRUE(directory.is_directory);

  // With no write bit in any class the answer does not depend on which user runs the test.
  ASSERT_EQ(::chmod(dir_.File("plain").c_str(), 0444), 0);
  EXPECT_TRUE(files_.Stat(dir_.File("plain")).read_only);
}

// read_only follows the mode bits of the class the user falls in: another
// user's 0644 file is read only to us, and a 0666 one is not.
TEST_F(PosixFilesTest, StatReadOnlyForAnotherUsersFile) {
  MakeFile("owned", "x");
  MakeFile("open", "x");
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(dir_.File("owned").c_str(), 0644), 0);
  ASSERT_EQ(::chmod(dir_.File("open").c_str(), 0666), 0);
  std::string owned = dir_.File("owned"), open = dir_.File("open");
  // Only root can change to another user. The files are then root's and the other user falls under
  // the last digit: 4 in 0644 allows reading only, 6 in 0666 writing too.
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
  EXPECT_TRUE(RunAsUnprivileged([&] {
    PosixFiles files;
    return files.Stat(owned).read_only && !files.Stat(open).read_only;
  }));
}

TEST_F(PosixFilesTest, StatTellsSpecialFilesAndPermissionBits) {
  MakeFile("plain", "x");
  // The 4 in front is the set-user-ID bit, so more than the nine access bits must be reported. It
  // is set after the contents are written because a write can clear it.
  ASSERT_EQ(::chmod(dir_.File("plain").c_str(), 04751), 0);
  FileInfo plain = files_.Stat(dir_.File("plain"));
  EXPECT_FALSE(plain.is_special);
  EXPECT_EQ(plain.permissions, 04751u);
  ASSERT_EQ(::mkfifo(dir_.File("fifo").c_str(), 0600), 0);
  FileInfo fifo = files_.Stat(dir_.File("fifo"));
  EXPECT_TRUE(fifo.is_special);
  EXPECT_EQ(fifo.permissions, 0600u);
  EXPECT_TRUE(files_.Stat("/dev/null").is_special);
  EXPECT_FALSE(files_.Stat(dir_.path()).is_special);

  ASSERT_TRUE(files_.SetPermissions(dir_.File("plain"), 0640));
  EXPECT_EQ(files_.Stat(dir_.File("plain")).permissions, 0640u);
  EXPECT_FALSE(files_.SetPermissions(dir_.File("none"), 0640));
}

TEST_F(PosixFilesTest, FollowLinksToTheirEnd) {
  MakeFile("file", "x");
  ASSERT_EQ(::symlink("file", dir_.File("relative").c_str()), 0);
  ASSERT_EQ(
      ::symlink(dir_.File("relative").c_str(), dir_.File("chain").c_str()), 0);
  ASSERT_EQ(::mkdir(dir_.File("sub").c_str(), 0755), 0);
  ASSERT_EQ(::symlink("../file", dir_.File("sub/up").c_str()), 0);
  ASSERT_EQ(::symlink("none/new.txt", dir_.File("dangling").c_str()), 0);
  ASSERT_EQ(::symlink("loop-b", dir_.File("loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", dir_.File("loop-b").c_str()), 0);
  // A relative link counts from its own folder, and the texts are joined without tidying: sub/up
  // holds ../file and gives sub/../file. chain goes through two links to reach file. A path that
  // is no link, missing or not, comes back as it is.
  struct Case {
    std::string path;
    std::string target;
  } cases[] = {
      {dir_.File("file"), dir_.File("file")},
      {dir_.File("missing"), dir_.File("missing")},
      {dir_.File("relative"), dir_.File("file")},
      {dir_.File("chain"), dir_.File("file")},
      {dir_.File("sub/up"), dir_.File("sub/../file")},
      // A link to nothing leads to the name it holds.
      {dir_.File("dangling"), dir_.File("none/new.txt")},
  };
  for (const Case& c : cases) {
    std::optional<LinkTarget> target = files_.FollowLinks(c.path);
    ASSERT_TRUE(target.has_value()) << c.path;
    EXPECT_EQ(target->path, c.target) << c.path;
    EXPECT_FALSE(target->open_file) << c.path;
  }
  EXPECT_FALSE(files_.FollowLinks(dir_.File("loop-a")).has_value());
}

// The links of /proc/self/fd lead to an open file, whose name may be none
// (a pipe) or no longer its own (a deleted file).
TEST_F(PosixFilesTest, LinksThatStandForOpenFilesAreNotFollowed) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  // The system shows a pipe under a label that is no path, so following it would lead to a file
  // that does not exist. The path stays the one asked for.
  std::string through_pipe = "/proc/self/fd/" + std::to_string(pipe_ends[1]);
  std::optional<LinkTarget> pipe_target = files_.FollowLinks(through_pipe);
  ASSERT_TRUE(pipe_target.has_value());
  EXPECT_TRUE(pipe_target->open_file);
  EXPECT_EQ(pipe_target->path, through_pipe);
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);

  MakeFile("named", "x");
  int fd = ::open(dir_.File("named").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::string through_fd = "/proc/self/fd/" + std::to_string(fd);
  std::optional<LinkTarget> named = files_.FollowLinks(through_fd);
  ASSERT_TRUE(named.has_value());
  EXPECT_FALSE(named->open_file);
  // The link in /proc holds the name with its links resolved, and the temporary directory may be
  // reached through one, so the comparison needs realpath.
  char* real = ::realpath(dir_.File("named").c_str(), nullptr);
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(named->path, real);
  ::free(real);
  // The open descriptor keeps the file alive without a name. The link then no longer leads to a
  // usable path, so it is reported as an open file.
  ASSERT_EQ(::unlink(dir_.File("named").c_str()), 0);
  std::optional<LinkTarget> deleted = files_.FollowLinks(through_fd);
  ASSERT_TRUE(deleted.has_value());
  EXPECT_TRUE(deleted->open_file);
  ::close(fd);
}

TEST_F(PosixFilesTest, AFifoIsWrittenAndReadInSequence) {
  std::string path = dir_.File("fifo");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  // Opening either end waits for the other: the reader opens in a thread.
  std::string got;
  std::thread reader([&] {
    auto file = files_.Open(path, OpenMode::kRead);
    if (file == nullptr) return;
    // Reads pieces of at most 4 bytes at offset 0 each time; a FIFO hands them out in order. The
    // empty read comes when the writer has closed.
    for (;;) {
      std::string part = Read(*file, 0, 4);
      if (part.empty() || part == "<error>") break;
      got += part;
    }
  });
  auto writer = files_.Open(path, OpenMode::kWrite);
  ASSERT_NE(writer, nullptr);
  // Offsets mean nothing to a stream: each write follows the last.
  EXPECT_TRUE(writer->WriteAt(0, Bytes("first ")));
  EXPECT_TRUE(writer->WriteAt(0, Bytes("second")));
  EXPECT_TRUE(writer->Commit());
  // Must come before the join: until the writing end closes, the reader waits for more and the
  // thread does not finish. got is read only after the join, when the thread no longer touches it.
  writer.reset();
  reader.join();
  EXPECT_EQ(got, "first second");
}

TEST_F(PosixFilesTest, WriteOnlyOpensNeitherCreateNorEmpty) {
  EXPECT_EQ(files_.Open(dir_.File("none"), OpenMode::kWrite), nullptr);
  EXPECT_FALSE(files_.Exists(dir_.File("none")));
  MakeFile("kept", "12345");
  auto file = files_.Open(dir_.File("kept"), OpenMode::kWrite);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Size(), 5);
  EXPECT_TRUE(file->WriteAt(1, Bytes("x")));
  EXPECT_EQ(Read(*file, 0, 5), "<error>");  // opened for writing only
  file.reset();
  std::string contents;
  ASSERT_TRUE(ReadWholeFile(files_, dir_.File("kept"), &contents));
  EXPECT_EQ(contents, "1x345");
}

TEST_F(PosixFilesTest, StandardOutputIsWrittenWhereItStands) {
  std::string path = dir_.File("stdout");
  std::fflush(stdout);
  int saved = ::dup(STDOUT_FILENO);
  ASSERT_GE(saved, 0);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ::dup2(fd, STDOUT_FILENO);
  ::close(fd);
  std::fputs("before ", stdout);  // still in the C library's buffer
  // Writes through the File go past the C library's buffer, so the text waiting there has to go
  // out first or it would end up after exported.
  std::unique_ptr<File> out = files_.OpenStandardOutput();
  // Kept for later, since gtest prints failures to standard output, which is the file for now.
  bool written =
      out != nullptr && out->WriteAt(0, Bytes("exported ")) && out->Commit();
  std::string name = out != nullptr ? out->path() : "";
  out.reset();
  std::fputs("after", stdout);
  // Sends after to the file; left in the buffer it would go to the restored standard output.
  std::fflush(stdout);
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  EXPECT_TRUE(written);
  EXPECT_EQ(name, "-");
  std::string contents;
  ASSERT_TRUE(ReadWholeFile(files_, path, &contents));
  // In order, and standard output is still open after the File went.
  EXPECT_EQ(contents, "before exported after");
}

TEST_F(PosixFilesTest, RemoveAndRename) {
  MakeFile("a", "A");
  MakeFile("b", "B");
  EXPECT_TRUE(files_.Rename(dir_.File("a"), dir_.File("b")));
  EXPECT_FALSE(files_.Exists(dir_.File("a")));
  std::string contents;
  ASSERT_TRUE(ReadWholeFile(files_, dir_.File("b"), &contents));
  EXPECT_EQ(contents, "A");
  EXPECT_FALSE(files_.Rename(dir_.File("a"), dir_.File("c")));

  EXPECT_TRUE(files_.Remove(dir_.File("b")));
  EXPECT_FALSE(files_.Exists(dir_.File("b")));
  EXPECT_FALSE(files_.Remove(dir_.File("b")));
  EXPECT_FALSE(files_.Remove(dir_.path()));  // never a directory
  EXPECT_TRUE(files_.Exists(dir_.path()));
}

TEST_F(PosixFilesTest, CurrentDirectory) {
  // The current directory belongs to the process, so it is remembered here and restored at the
  // end; later tests then do not start in this test's directory.
  std::string before = files_.CurrentDirectory();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(files_.SetCurrentDirectory(dir_.path()));
  // /tmp may itself be a link; compare what the kernel resolves.
  char* real = ::realpath(dir_.path().c_str(), nullptr);
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(files_.CurrentDirectory(), real);
  ::free(real);
  MakeFile("here", "x");
  EXPECT_TRUE(files_.Exists("here"));  // relative paths follow it
  EXPECT_FALSE(files_.SetCurrentDirectory(dir_.File("none")));
  ASSERT_TRUE(files_.SetCurrentDirectory(before));
}

TEST(FileErrorFromErrnoTest, MapsTheCausesTheSystemDistinguishes) {
  // EDQUOT counts as a full disk and EROFS as a denial. EMFILE has no value of its own and falls
  // to kIo together with a real EIO.
  const std::pair<int, FileError> cases[] = {
      {ENOSPC, FileError::kDiskFull},
      {EDQUOT, FileError::kDiskFull},
      {EACCES, FileError::kAccessDenied},
      {EPERM, FileError::kAccessDenied},
      {EROFS, FileError::kAccessDenied},
      {ENOENT, FileError::kNotFound},
      {EISDIR, FileError::kIsDirectory},
      {EEXIST, FileError::kExists},
      {EIO, FileError::kIo},
      {EMFILE, FileError::kIo},
  };
  for (const auto& [number, expected] : cases) {
    EXPECT_EQ(FileErrorFromErrno(number), expected) << number;
  }
}

}  // namespace
}  // namespace lexora::platform

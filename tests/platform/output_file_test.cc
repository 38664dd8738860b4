/*
 * Checks what OutputFile and WriteWholeFile do to the different things an output name can stand
 * for: plain files, links, FIFOs, devices, standard output and directories. An OutputFile is
 * opened in replace or append mode, given its text by Append and completed by Finish; a
 * replacement dropped before Finish must leave the old file. The disk tests share a fixture with a
 * directory of its own and use calls such as lstat, which see a link itself. The last test repeats
 * several of the cases on the in-memory files.
 */
#include "platform/output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/headless/fault_injecting_files.h"
#include "platform/headless/memory_files.h"
#include "platform/posix/posix_files.h"
#include "platform/temp_dir.h"

namespace lexora::platform {
namespace {

class OutputFileTest : public ::testing::Test {
 protected:
  // Reads through the plain posix_ files even when the test writes through a fault-injecting
  // wrapper, so it shows what is really on the disk.
  std::string Contents(const std::string& path) {
    std::string contents;
    if (!ReadWholeFile(posix_, path, &contents)) return "<none>";
    return contents;
  }

  bool IsLink(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }

  std::string LinkText(const std::string& path) {
    char text[4096];
    // readlink does not end the text with a zero, so the string is built from the returned length.
    ssize_t n = ::readlink(path.c_str(), text, sizeof text);
    return n < 0 ? "<none>" : std::string(text, static_cast<size_t>(n));
  }

  // The names in the test's directory, to see that no temporary is left.
  std::set<std::string> Listing() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  TempDir dir_;
  PosixFiles posix_;
};

// Replacing through a link writes the file it leads to and leaves the link
// as it was; the file keeps its permission bits.
TEST_F(OutputFileTest, ALinkStaysALinkAndItsTargetGetsTheText) {
  std::string target = dir_.File("target.txt");
  std::string link = dir_.File("link.txt");
  ASSERT_TRUE(WriteWholeFile(posix_, target, "old text"));
  // These bits differ from the 0644 that a new file commonly gets, so bits carried over can be
  // told from fresh ones.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(::symlink("target.txt", link.c_str()), 0);

  ASSERT_TRUE(WriteWholeFile(posix_, link, "new text"));
  EXPECT_TRUE(IsLink(link));
  EXPECT_EQ(LinkText(link), "target.txt");
  EXPECT_EQ(Contents(target), "new text");
  EXPECT_EQ(posix_.Stat(target).permissions, 0640u);
  EXPECT_EQ(Listing(), (std::set<std::string>{"target.txt", "link.txt"}));

  // Appending goes through the link too.
  OutputFile output;
  ASSERT_TRUE(output.Open(posix_, link, OutputMode::kAppend));
  ASSERT_TRUE(output.Append(std::string_view(", more")));
  ASSERT_TRUE(output.Finish());
  EXPECT_TRUE(IsLink(link));
  EXPECT_EQ(Contents(target), "new text, more");
}

TEST_F(OutputFileTest, ALinkToNothingMakesTheFileItNames) {
  ASSERT_EQ(::mkdir(dir_.File("sub").c_str(), 0755), 0);
  std::string link = dir_.File("link.txt");
  ASSERT_EQ(::symlink("sub/made.txt", link.c_str()), 0);
  ASSERT_TRUE(WriteWholeFile(posix_, link, "made"));
  EXPECT_TRUE(IsLink(link));
  EXPECT_EQ(Contents(dir_.File("sub/made.txt")), "made");

  // A link whose folder is missing cannot be written, and stays.
  std::string nowhere = dir_.File("new.txt");
  ASSERT_EQ(::symlink("none/x.txt", nowhere.c_str()), 0);
  // Receives the stage that failed: the folder none is missing, so the file cannot be created.
  WriteStep step = WriteStep::kNone;
  EXPECT_FALSE(WriteWholeFile(posix_, nowhere, "x", &step));
  EXPECT_EQ(step, WriteStep::kCreate);
  EXPECT_TRUE(IsLink(nowhere));
}

TEST_F(OutputFileTest, LinksInALoopAreRefused) {
  std::string link = dir_.File("link.txt");
  ASSERT_EQ(::symlink("link.txt", link.c_str()), 0);
  OutputFile output;
  EXPECT_FALSE(output.Open(posix_, link, OutputMode::kReplace));
  EXPECT_TRUE(IsLink(link));
}

// A FIFO is written where it is, to a reader in another process, and is
// still a FIFO afterwards.
TEST_F(OutputFileTest, AFifoIsWrittenInPlace) {
  std::string fifo = dir_.File("fifo");
  std::string copy = dir_.File("plain.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO waits for the other end, so the reader is a second process. It is forked before
  // the output is opened and so holds no writing end, which would keep its read from ever seeing
  // the end of the data.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int in = ::open(fifo.c_str(), O_RDONLY);
    int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char buffer[256];
    ssize_t n;
    // read gives 0 once the last writer has closed, so the child ends only if Finish closes the
    // FIFO. It leaves by _exit, which skips the exit handlers and buffered output copied from the
    // parent.
    while ((n = ::read(in, buffer, sizeof buffer)) > 0) {
      if (::write(out, buffer, static_cast<size_t>(n)) != n) ::_exit(1);
    }
    ::_exit(in >= 0 && out >= 0 && n == 0 ? 0 : 1);
  }
  OutputFile output;
  if (!output.Open(posix_, fifo, OutputMode::kReplace)) {
    ::kill(child, SIGKILL);  // it would wait for a writer for ever
    ::waitpid(child, nullptr, 0);
    FAIL() << "the FIFO did not open";
  }
  EXPECT_TRUE(output.Append(std::string_view("one ")));
  EXPECT_TRUE(output.Append(std::string_view("two")));
  EXPECT_TRUE(output.Finish());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Contents(copy), "one two");
  struct stat st;
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(OutputFileTest, TheNullDeviceIsWrittenAndStaysADevice) {
  // Putting a new file in place of the old name would turn the device into a regular file; a
  // device has to be opened and written as it is, in both modes.
  for (OutputMode mode : {OutputMode::kReplace, OutputMode::kAppend}) {
    ASSERT_TRUE(WriteWholeFile(posix_, "/dev/null", "discarded"));
    OutputFile output;
    ASSERT_TRUE(output.Open(posix_, "/dev/null", mode));
    EXPECT_TRUE(output.Append(std::string_view("discarded")));
    EXPECT_TRUE(output.Finish());
  }
  struct stat st;
  ASSERT_EQ(::lstat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// "-" is the program's standard output, captured here in a file.
TEST_F(OutputFileTest, DashIsStandardOutput) {
  std::string captured = dir_.File("plain.txt");
  // Sends out what is already buffered, which would otherwise land in the captured file.
  std::fflush(stdout);
  int saved = ::dup(STDOUT_FILENO);
  ASSERT_GE(saved, 0);
  int fd = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ::dup2(fd, STDOUT_FILENO);
  ::close(fd);
  // The result is only kept here and checked once descriptor 1 is restored, because gtest prints
  // its failures to standard output.
  bool written = WriteWholeFile(posix_, "-", "to standard output\n");
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  EXPECT_TRUE(written);
  EXPECT_EQ(Contents(captured), "to standard output\n");
  EXPECT_FALSE(posix_.Exists(dir_.File("-")));
}

TEST_F(OutputFileTest, RefusesDirectoriesAndWriteProtectedFiles) {
  std::string ro = dir_.File("ro.txt");
  ASSERT_TRUE(WriteWholeFile(posix_, ro, "keep"));
  ASSERT_EQ(::chmod(ro.c_str(), 0444), 0);
  // Replacing by rename needs write permission for the folder only, so the system itself would let
  // a 0444 file be replaced. Open has to look at the file's own protection and refuse in both
  // modes.
  for (OutputMode mode : {OutputMode::kReplace, OutputMode::kAppend}) {
    OutputFile output;
    EXPECT_FALSE(output.Open(posix_, ro, mode));
    EXPECT_FALSE(output.Open(posix_, dir_.path(), mode));
  }
  EXPECT_EQ(Contents(ro), "keep");
}

// A failed write is cut back so that the same text can go again; a
// replacement that is given up leaves the old file and no temporary.
TEST_F(OutputFileTest, AFailedWriteIsCutBackAndDiscardKeepsTheOldFile) {
  FaultInjectingFiles faulty(posix_);
  std::string path = dir_.File("plain.txt");
  ASSERT_TRUE(WriteWholeFile(posix_, path, "old"));
  {
    OutputFile output;
    ASSERT_TRUE(output.Open(faulty, path, OutputMode::kAppend));
    // There is room for 2 of the 5 bytes, so the write fails part way.
    faulty.set_free_space(2);
    EXPECT_FALSE(output.Append(std::string_view("12345")));
    EXPECT_EQ(output.error(), FileError::kDiskFull);
    EXPECT_EQ(Contents(path), "old");
    faulty.clear_disk_full();
    // Had the first 2 bytes stayed, the file would now hold old1212345.
    EXPECT_TRUE(output.Append(std::string_view("12345")));
    EXPECT_TRUE(output.Finish());
  }
  EXPECT_EQ(Contents(path), "old12345");
  {
    // Goes out of scope without Finish, which gives the replacement up.
    OutputFile output;
    ASSERT_TRUE(output.Open(posix_, path, OutputMode::kReplace));
    ASSERT_TRUE(output.Append(std::string_view("never")));
  }
  EXPECT_EQ(Contents(path), "old12345");
  EXPECT_EQ(Listing(), std::set<std::string>{"plain.txt"});
}

TEST_F(OutputFileTest, OnlyARegularFileHasContentsToReplace) {
  std::string plain = dir_.File("plain.txt");
  ASSERT_TRUE(WriteWholeFile(posix_, plain, "x"));
  ASSERT_EQ(::symlink("plain.txt", dir_.File("link.txt").c_str()), 0);
  ASSERT_EQ(::symlink("new.txt", dir_.File("target.txt").c_str()), 0);
  ASSERT_EQ(::mkfifo(dir_.File("fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool has_contents;
  } cases[] = {
      {plain, true},
      {dir_.File("link.txt"), true},
      {dir_.File("target.txt"), false},  // a link to nothing
      {dir_.File("new.txt"), false},
      {dir_.File("fifo"), false},
      {"/dev/null", false},
      {"-", false},
      {dir_.path(), false},
  };
  // True needs a regular file at the end of the name, reached directly or through a link. A
  // missing file, a FIFO, a device, standard output and a directory all answer false.
  for (const Case& c : cases) {
    EXPECT_EQ(OutputHasContents(posix_, c.path), c.has_contents) << c.path;
  }
}

// The in-memory files behave as the disk does, for tests without one.
TEST(MemoryOutputFileTest, LinksDevicesAndStandardOutput) {
  MemoryFiles files;
  files.AddFile("/d/target.txt", "old");
  ASSERT_TRUE(files.SetPermissions("/d/target.txt", 0600));
  files.AddLink("/d/link.txt", "target.txt");
  files.AddLink("/d/dangling.txt", "/e/made.txt");
  files.AddDevice("/dev/tty9");

  ASSERT_TRUE(WriteWholeFile(files, "/d/link.txt", "new"));
  EXPECT_TRUE(files.IsLink("/d/link.txt"));
  EXPECT_EQ(files.Contents("/d/target.txt"), "new");
  EXPECT_EQ(files.Stat("/d/link.txt").permissions, 0600u);

  // No folder /e was set up: the in-memory files make the file without one.
  ASSERT_TRUE(WriteWholeFile(files, "/d/dangling.txt", "made"));
  EXPECT_TRUE(files.IsLink("/d/dangling.txt"));
  EXPECT_EQ(files.Contents("/e/made.txt"), "made");

  // Each call opens the device anew and the second adds to the first, where a regular file would
  // end up holding only two.
  ASSERT_TRUE(WriteWholeFile(files, "/dev/tty9", "one "));
  ASSERT_TRUE(WriteWholeFile(files, "/dev/tty9", "two"));
  EXPECT_EQ(files.Contents("/dev/tty9"), "one two");
  EXPECT_TRUE(files.Stat("/dev/tty9").is_special);
  EXPECT_FALSE(OutputHasContents(files, "/dev/tty9"));

  ASSERT_TRUE(WriteWholeFile(files, "-", "out"));
  EXPECT_EQ(files.standard_output(), "out");
  EXPECT_FALSE(files.HasFile("-"));
  // Links are not among the paths, devices are, and writing to - has made no entry.
  EXPECT_EQ(files.Paths(), (std::vector<std::string>{
                               "/d/target.txt", "/dev/tty9", "/e/made.txt"}));
}

}  // namespace
}  // namespace lexora::platform

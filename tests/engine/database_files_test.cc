/*
 * Covers the functions that treat a database as a set of files sharing one path and differing in
 * extension: testing for existence, deleting, copying and renaming. SetUp fills a source set with
 * small marker files, and Present lists which members exist at a path, so a test can compare whole
 * sets before and after. The contents are never valid database data, which is enough because these
 * operations only move bytes and names. Failure cases check that the source survives and that no
 * usable-looking database is left at the target.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/database_fixture.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

// Every file a database may have, each holding its own name.
class DatabaseFilesTest : public DatabaseTest {
 protected:
  void SetUp() override {
    source_ = dir_.File("src.tex");
    target_ = dir_.File("copy.tex");
    // The content of each file is its own extension, so a copy or rename that mixed up two files
    // would show when one is read back.
    for (const char* extension : {"tex", "rot", "occ", "trm", "dir", "hit",
                                  "net", "def", "bar", "cmd"}) {
      WriteFile(DatabaseFilePath(source_, extension), extension);
    }
  }

  // The result follows the fixed order of this list, not the order of the directory, so expected
  // vectors must name the extensions in the same order.
  std::vector<std::string> Present(const std::string& path) {
    std::vector<std::string> found;
    for (const char* extension : {"tex", "rot", "occ", "trm", "dir", "hit",
                                  "net", "def", "bar", "cmd"}) {
      if (Exists(DatabaseFilePath(path, extension))) found.push_back(extension);
    }
    return found;
  }

  std::string source_;
  std::string target_;
};

TEST_F(DatabaseFilesTest, PathsDifferOnlyInExtension) {
  EXPECT_EQ(DatabaseFilePath("/d/Books.tex", "rot"), "/d/Books.rot");
  // The dot in "v1.0" belongs to a directory. A search for the last dot in the whole path would
  // cut the name there, so only the final component may lose an extension.
  EXPECT_EQ(DatabaseFilePath("/d/v1.0/Books", "occ"), "/d/v1.0/Books.occ");
  EXPECT_TRUE(DatabaseExists(app_, source_));
  EXPECT_TRUE(DatabaseExists(app_, DatabaseFilePath(source_, "rot")));
  EXPECT_FALSE(DatabaseExists(app_, target_));
}

TEST_F(DatabaseFilesTest, DeleteKeepsDefinitionsButtonBarAndCommands) {
  DeleteDatabaseFiles(app_, source_);
  EXPECT_EQ(Present(source_), (std::vector<std::string>{"def", "bar", "cmd"}));
  const std::string& log = app_.log.window->text();
  // The log must name each of the seven deleted files by its full path, and must not mention the
  // definitions file, which stays.
  for (const char* extension :
       {"dir", "occ", "rot", "trm", "hit", "net", "tex"}) {
    EXPECT_NE(
        log.find("Deleting '" + DatabaseFilePath(source_, extension) + "'"),
        std::string::npos)
        << extension;
  }
  EXPECT_EQ(log.find("Deleting '" + DatabaseFilePath(source_, "def")),
            std::string::npos);
  EXPECT_FALSE(DatabaseExists(app_, source_));
}

TEST_F(DatabaseFilesTest, CopyTakesAllButTheLockAndCommandFiles) {
  ASSERT_TRUE(CopyDatabaseFiles(app_, source_, target_));
  EXPECT_EQ(Present(target_),
            (std::vector<std::string>{"tex", "rot", "occ", "trm", "dir", "hit",
                                      "def", "bar"}));
  EXPECT_EQ(ReadFile(DatabaseFilePath(target_, "trm")), "trm");
  EXPECT_EQ(Present(source_).size(), 10u);

  // The optional ones may be missing.
  std::string bare = dir_.File("bare.tex");
  // With these three gone the copy still succeeds without a message, and the target gets just the
  // five required files.
  for (const char* extension : {"hit", "def", "bar"}) {
    platform_.posix_files.Remove(DatabaseFilePath(source_, extension));
  }
  ASSERT_TRUE(CopyDatabaseFiles(app_, source_, bare));
  EXPECT_EQ(Present(bare),
            (std::vector<std::string>{"tex", "rot", "occ", "trm", "dir"}));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DatabaseFilesTest, CopyOfLargeFilesIsExact) {
  std::string big(200000, '\0');
  // The cast keeps the low byte, so i = 37 gives 259 and is stored as 3. The pattern runs through
  // all 256 byte values, zeros and line ends included, so a copy that stopped at a zero or
  // translated line ends would not match.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  WriteFile(source_, big);
  ASSERT_TRUE(CopyDatabaseFiles(app_, source_, target_));
  EXPECT_EQ(ReadFile(target_), big);
}

TEST_F(DatabaseFilesTest, AStoppedCopyLeavesNoDatabaseAtTheTarget) {
  {
    SCOPED_TRACE("missing required file");
    platform_.posix_files.Remove(DatabaseFilePath(source_, "trm"));
    EXPECT_FALSE(CopyDatabaseFiles(app_, source_, target_));
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
    EXPECT_FALSE(DatabaseExists(app_, target_));
    // Restores the complete source set, so that the next block fails for its own reason and not
    // for the missing file.
    WriteFile(DatabaseFilePath(source_, "trm"), "trm");
  }
  {
    SCOPED_TRACE("the disk fills during the record file");
    std::string big(100000, 'r');
    WriteFile(source_, big);
    // The record file needs 100000 bytes and only 5000 are free, so the write fails after the
    // target has been created. That partial target has to be removed again.
    platform_.files.set_free_space(5000);
    EXPECT_FALSE(CopyDatabaseFiles(app_, source_, target_));
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotWrite});
    // Half a record file would pass for a database.
    EXPECT_FALSE(Exists(target_));
    platform_.files.clear_disk_full();
    EXPECT_EQ(ReadFile(source_), big);
  }
  {
    SCOPED_TRACE("a target that cannot be created");
    platform_.files.FailNextOpen(DatabaseFilePath(target_, "occ"),
                                 platform::FileError::kAccessDenied);
    EXPECT_FALSE(CopyDatabaseFiles(app_, source_, target_));
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotCreate});
    EXPECT_FALSE(DatabaseExists(app_, target_));
  }
}

TEST_F(DatabaseFilesTest, RenameMovesTheDatabaseFiles) {
  std::string to = dir_.File("backup.tex");
  ASSERT_TRUE(RenameDatabaseFiles(app_, source_, to));
  // Unlike a copy, a rename takes the lock file along. The definitions, button bar and command
  // files stay under the old name, as they do after a delete.
  EXPECT_EQ(Present(to), (std::vector<std::string>{"tex", "rot", "occ", "trm",
                                                   "dir", "hit", "net"}));
  EXPECT_EQ(Present(source_), (std::vector<std::string>{"def", "bar", "cmd"}));
  EXPECT_EQ(ReadFile(DatabaseFilePath(to, "net")), "net");
}

TEST_F(DatabaseFilesTest, AFailedRenameLosesNoFile) {
  std::string to = dir_.File("backup.tex");
  // Taken before anything is tried, so each failed rename can be compared with the full starting
  // set.
  const std::vector<std::string> all = Present(source_);
  {
    SCOPED_TRACE("the last one fails");
    // A directory in the way of the .tex file stops the rename at its end.
    ASSERT_TRUE(std::filesystem::create_directory(to));
    EXPECT_FALSE(RenameDatabaseFiles(app_, source_, to));
    // The .tex file comes last, so the other files had already moved when the rename failed.
    // Finding the full set here means they were moved back.
    EXPECT_EQ(Present(source_), all);
    EXPECT_EQ(ReadFile(DatabaseFilePath(source_, "dir")), "dir");
    // Only the directory that was in the way.
    EXPECT_EQ(Present(to), std::vector<std::string>{"tex"});
  }
  {
    SCOPED_TRACE("every rename fails");
    platform_.files.set_rename_fails(true);
    // A fresh target name is needed, because the directory made above still occupies backup.tex
    // and would be a second cause of failure.
    EXPECT_FALSE(RenameDatabaseFiles(app_, source_, dir_.File("other.tex")));
    EXPECT_EQ(Present(source_), all);
    platform_.files.set_rename_fails(false);
  }
  {
    SCOPED_TRACE("a required file is missing");
    platform_.posix_files.Remove(DatabaseFilePath(source_, "occ"));
    EXPECT_FALSE(RenameDatabaseFiles(app_, source_, dir_.File("third.tex")));
    // Whichever files are handled before the gap is noticed, the .dir file must end up under its
    // old name and not under the new one.
    EXPECT_TRUE(Exists(DatabaseFilePath(source_, "dir")));
    EXPECT_FALSE(Exists(dir_.File("third.dir")));
  }
}

}  // namespace
}  // namespace lexora::engine

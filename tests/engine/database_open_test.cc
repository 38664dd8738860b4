/*
 * Opens databases that MakeDatabase has created and closed, often after altering their bytes,
 * header or companion files, and checks whether OpenDatabase accepts, refuses or limits them.
 * Header changes go through DiskHeader and PutDiskHeader, which keep the checksum valid, while raw
 * damage is written with WriteFile. Much rests on the close mark in the header: an exclusive
 * writer sets it to 0 on disk while open and CloseDatabase restores it, so it tells whether an
 * open used the database for writing. The last test needs no engine fixture and checks the quicker
 * CheckDatabaseFile on bare bytes.
 */
#include <cstring>
#include <string>
#include <vector>

#include "engine/database_fixture.h"
#include "engine/password.h"
#include "engine/stopwords.h"
#include "engine/term_index.h"
#include "platform/byte_order.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

class DatabaseOpenTest : public DatabaseTest {
 protected:
  // Each test therefore starts from a valid, closed database whose files can be changed directly.
  void SetUp() override { MakeDatabase(); }

  // Opens db_.path in a new state; the state is kept for the test to look
  // at.
  bool Open(uint16_t state_flags = 0) {
    // Assigning the new state destroys the previous one before the open starts, so files an
    // earlier step left open are released first.
    state_ = NewState(state_flags);
    return OpenDatabase(app_, *state_);
  }

  // An open that fails shows exactly `message` and leaves nothing open.
  void ExpectOpenFails(unsigned message) {
    EXPECT_FALSE(Open());
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{message});
    EXPECT_TRUE(state_->abandoned());
    EXPECT_TRUE(AllClosed(*state_));
  }

  void SetVersion(TexHeader& header, const char* text) {
    // Clearing the field first leaves zeros after the five copied characters, which carry no
    // terminator of their own. `text` must be at least five characters long.
    header.tex_version.fill(0);
    std::memcpy(header.tex_version.data(), text, 5);
  }

  std::unique_ptr<DatabaseState> state_;
};

TEST_F(DatabaseOpenTest, OpensWithEveryFileForAnActiveWindow) {
  ASSERT_TRUE(Open());
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_NE(state_->tex_file, nullptr);
  EXPECT_NE(state_->offsets.file, nullptr);
  // Only an exclusive writer works on a loaded offset table; shared and read-only states have
  // `direct` set.
  EXPECT_FALSE(state_->offsets.direct);
  EXPECT_NE(state_->occurrences.file, nullptr);
  EXPECT_NE(state_->occurrences.free_table, nullptr);
  EXPECT_NE(state_->term_index.trm, nullptr);
  EXPECT_EQ(state_->term_index.index_count, 8);
  EXPECT_EQ(state_->net_file, nullptr);
  EXPECT_TRUE(state_->free_space.has_value());
  // The header's "Jly94" becomes year times 100 plus month: 94 * 100 + 7 = 9407.
  EXPECT_EQ(state_->version, 9407);
  // Open for writing: the disk says so until the close.
  EXPECT_EQ(DiskHeader().normal_close, 0);
  CloseDatabase(app_, *state_);
  EXPECT_EQ(DiskHeader().normal_close, kNormalCloseDone);
}

TEST_F(DatabaseOpenTest, HostileHeadersAreRefusedWithTheirMessage) {
  const std::string good = ReadFile(db_.path);
  struct Case {
    const char* name;
    std::string bytes;
    unsigned message;
  };
  std::string dos = good;
  // Spoils the native name but keeps the leading 'q'. Together with the two bytes set below, that
  // gets the DOS message instead of the one for a foreign file.
  dos[1] = 'X';
  dos[12] = 0x66;
  dos[13] = 0x10;
  std::string other = good;
  std::memcpy(other.data(), "ABCD", 4);
  std::string damaged = good;
  // The name at the start is still right, so only the checksum can reject this header, and the
  // message is about reading, not about the kind of file.
  damaged[20] ^= 0x01;  // inside the checksummed bytes
  std::vector<Case> cases = {
      {"short", good.substr(0, 40), shell::kMsgCannotRead},
      {"empty", "", shell::kMsgCannotRead},
      {"dos", dos, shell::kMsgDosDatabase},
      {"other", other, shell::kMsgNotADatabase},
      {"checksum", damaged, shell::kMsgCannotRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(db_.path, c.bytes);
    ExpectOpenFails(c.message);
  }
}

TEST_F(DatabaseOpenTest, NewerVersionIsRefusedNamingIt) {
  TexHeader header = DiskHeader();
  // PutDiskHeader writes a fresh checksum, so the open gets as far as comparing versions. "Dec94"
  // is one month later than "Nov94", the newest version that opens.
  SetVersion(header, "Dec94");
  PutDiskHeader(header);
  ExpectOpenFails(shell::kMsgNewerVersion);
  auto* ui = static_cast<platform::HeadlessUi*>(app_.platform.ui);
  // ExpectOpenFails has already taken the message numbers, but the user interface keeps the boxes
  // themselves, so the wording can still be read here.
  const std::string& text = ui->message_boxes().back().text;
  EXPECT_NE(text.find("'" + db_.path + "' was created by the Dec94"),
            std::string::npos)
      << text;

  // The program's own version opens.
  SetVersion(header, "Nov94");
  PutDiskHeader(header);
  ASSERT_TRUE(Open());
  CloseDatabase(app_, *state_);
}

TEST_F(DatabaseOpenTest, DamagedStopwordLengthCannotBeRead) {
  TexHeader header = DiskHeader();
  // The checksum is valid again after PutDiskHeader, so the length itself must be found
  // impossible: about two billion bytes in a file that holds little more than its header.
  // Believing it would mean a huge allocation or read.
  header.stop_crc = 0x7FFFFFF0;
  PutDiskHeader(header);
  ExpectOpenFails(shell::kMsgCannotRead);
  EXPECT_TRUE(Logged(shell::kExtTexHeaderRejected));
}

TEST_F(DatabaseOpenTest, MissingFilesAreReportedAndCloseEverything) {
  for (const char* extension : {"rot", "occ", "trm", "dir"}) {
    SCOPED_TRACE(extension);
    std::string saved = ReadFile(PathOf(extension));
    ASSERT_TRUE(platform_.posix_files.Remove(PathOf(extension)));
    ExpectOpenFails(shell::kMsgCannotOpen);
    // The open did not use the database: it is not marked as left open.
    EXPECT_EQ(DiskHeader().normal_close, kNormalCloseDone);
    // Putting the file back makes each pass fail for one missing file only, and lets the open
    // after the loop succeed.
    WriteFile(PathOf(extension), saved);
  }
  ASSERT_TRUE(Open());
  CloseDatabase(app_, *state_);
  ASSERT_TRUE(platform_.posix_files.Remove(db_.path));
  ExpectOpenFails(shell::kMsgCannotOpen);
}

TEST_F(DatabaseOpenTest, MoreThanTheMaximumOfRecordsIsRefused) {
  std::string table(4 * 16301, '\0');
  // Setting one byte in each four-byte entry makes all the entries non-zero, so the table counts
  // as 16301 records, one more than is allowed.
  for (size_t i = 0; i < 16301; ++i) table[4 * i] = 0x40;
  WriteFile(PathOf("rot"), table);
  ExpectOpenFails(shell::kMsgMaxRecords);

  // Dropping a single entry gives exactly 16300 records, the largest number that opens.
  table.resize(4 * 16300);
  WriteFile(PathOf("rot"), table);
  ASSERT_TRUE(Open());
  EXPECT_EQ(CountRecords(state_->offsets), 16300);
  // Closing writes back what it loaded; nothing of the test's is needed.
  CloseDatabase(app_, *state_);
}

TEST_F(DatabaseOpenTest, AKilledProgramLeavesTheMarkForTheNextOpen) {
  ASSERT_TRUE(Open());
  // The program ends without closing: the state goes with its files.
  state_.reset();
  EXPECT_EQ(DiskHeader().normal_close, 0);

  ASSERT_TRUE(Open());
  // The leftover mark leads to a warning, not a refusal: the open succeeds and the database is in
  // use again.
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgNotClosedProperly});
  EXPECT_EQ(DiskHeader().normal_close, 0);
  state_.reset();

  // This flag silences the warning even though the mark was left behind once more.
  app_.settings.file_flags = 0x8;
  ASSERT_TRUE(Open());
  EXPECT_TRUE(TakeMessages().empty());
  CloseDatabase(app_, *state_);
  EXPECT_EQ(DiskHeader().normal_close, kNormalCloseDone);
  // With the flag off again there is still no warning, because the proper close just before has
  // restored the mark.
  app_.settings.file_flags = 0;
  ASSERT_TRUE(Open());
  EXPECT_TRUE(TakeMessages().empty());
  CloseDatabase(app_, *state_);
}

TEST_F(DatabaseOpenTest, ReadOnlyOpenWritesNothing) {
  ASSERT_TRUE(Open(kStateReadOnly));
  // A read-only state uses the offset table directly and gets neither free-space table, since both
  // serve only changes.
  EXPECT_TRUE(state_->offsets.direct);
  EXPECT_FALSE(state_->free_space.has_value());
  EXPECT_EQ(state_->occurrences.free_table, nullptr);
  EXPECT_FALSE(CanChange(app_, *state_));
  CloseDatabase(app_, *state_);
  EXPECT_EQ(DiskHeader().normal_close, kNormalCloseDone);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DatabaseOpenTest, FallsBackToReadOnlyWhenWritingIsRefused) {
  // Only the next open of the .tex file is refused. The first try, for writing, uses that up, and
  // the second, for reading, succeeds.
  platform_.files.FailNextOpen(db_.path, platform::FileError::kAccessDenied);
  // Empties the log so that the entry checked below can only come from this open.
  ForgetLog();
  ASSERT_TRUE(Open());
  EXPECT_TRUE(state_->read_only());
  EXPECT_TRUE(Logged(shell::kExtOpenedReadOnly));
  EXPECT_TRUE(TakeMessages().empty());
  state_.reset();
  // Nothing was written: a read-only open leaves the close mark alone.
  EXPECT_EQ(DiskHeader().normal_close, kNormalCloseDone);
}

TEST_F(DatabaseOpenTest, ASecondWriterGetsTheDatabaseReadOnly) {
  ASSERT_TRUE(Open());
  // The first state still holds the database for writing, so the second open succeeds but is
  // reduced to read-only. The log records this and the new state shows it.
  auto second = NewState();
  ForgetLog();
  ASSERT_TRUE(OpenDatabase(app_, *second));
  EXPECT_TRUE(second->read_only());
  EXPECT_TRUE(Logged(shell::kExtOpenedReadOnly));
  CloseDatabase(app_, *second);
  CloseDatabase(app_, *state_);

  // Once the first has closed, the database is writable again.
  ASSERT_TRUE(Open());
  EXPECT_FALSE(state_->read_only());
  CloseDatabase(app_, *state_);
}

TEST_F(DatabaseOpenTest, PasswordRefusedEndsTheOpenWithoutAMessage) {
  auto db = NewState();
  ASSERT_TRUE(OpenDatabase(app_, *db));
  // This changes only the header in memory; it reaches the disk when the database is closed, so
  // the close has to come before the opens that ask for the password.
  SetHeaderPassword(db->header, "_secret");
  CloseDatabase(app_, *db);
  TakeMessages();

  auto* ui = static_cast<platform::HeadlessUi*>(app_.platform.ui);
  // The answer must be queued before the open, because the password is asked for while
  // OpenDatabase runs.
  ui->QueueInput("wrong");
  EXPECT_FALSE(Open());
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(state_->abandoned());
  EXPECT_TRUE(AllClosed(*state_));
  // A refused open does not leave the database marked open.
  EXPECT_EQ(DiskHeader().normal_close, kNormalCloseDone);

  // The password was set as "_secret", so letter case does not matter in the answer.
  ui->QueueInput("_SECRET");
  ASSERT_TRUE(Open());
  // A password without Allow Changes keeps the database as it is.
  EXPECT_FALSE(CanChange(app_, *state_));
  EXPECT_EQ(state_->occurrences.free_table, nullptr);
  CloseDatabase(app_, *state_);
}

TEST_F(DatabaseOpenTest, ScanForDeletedSpaceFillsTheFreeSpaceTable) {
  {
    auto db = NewState();
    ASSERT_TRUE(OpenDatabase(app_, *db));
    ASSERT_EQ(AddImage(*db, 100, 'a'), 0);
    ASSERT_EQ(AddImage(*db, 100, 'b'), 1);
    // Leaves one deleted block in the .tex file for the later opens to find.
    ASSERT_TRUE(DeleteRecord(app_, *db, 0));
    CloseDatabase(app_, *db);
  }
  ASSERT_TRUE(Open());
  // The free-space table is not carried over from the last session: without a scan it starts
  // empty, although the deleted block is in the file.
  EXPECT_EQ(CountFreeBlocks(*state_->free_space), 0);
  CloseDatabase(app_, *state_);

  // This flag asks for the scan during the open, which finds the one block and closes its progress
  // dialog afterwards.
  app_.settings.file_flags = 0x1;
  ASSERT_TRUE(Open());
  EXPECT_EQ(CountFreeBlocks(*state_->free_space), 1);
  EXPECT_EQ(app_.progress.dialog, nullptr);
  CloseDatabase(app_, *state_);
}

TEST_F(DatabaseOpenTest, ExtraCharactersComeFromTheHeader) {
  TexHeader header = DiskHeader();
  // The space gets no code and leaves no gap, so '#' follows '+' directly with kFirstExtraCode +
  // 1.
  header.extra_chars = {'+', ' ', '#', 0, 0, 0, 0, 0};
  PutDiskHeader(header);
  // The setting is for new databases only.
  app_.settings.extra_chars = "%";
  ASSERT_TRUE(Open());
  EXPECT_EQ(state_->term_index.codes['+'], kFirstExtraCode);
  EXPECT_EQ(state_->term_index.codes['#'], kFirstExtraCode + 1);
  EXPECT_EQ(state_->term_index.codes['%'], kNotWordChar);
  EXPECT_EQ(app_.term_codes['#'], kFirstExtraCode + 1);
  CloseDatabase(app_, *state_);
}

// A database of a format without its own stopword list: indexed with the
// list whose checksum its header keeps.
class OldDatabaseTest : public DatabaseOpenTest {
 protected:
  void MakeOld(uint32_t stop_crc, uint32_t list_checksum) {
    TexHeader header = DiskHeader();
    SetVersion(header, "Mar93");
    header.stop_crc = stop_crc;
    header.alt_stop_crc = list_checksum;
    PutDiskHeader(header);
    // Seven indexes in a database of that age.
    TermIndex index;
    // Replaces the index files from SetUp, which have eight indexes. This index must be closed
    // before a test opens the database, since both use the same files.
    ASSERT_TRUE(CreateTermIndex(app_, index, PathOf("trm"), PathOf("dir"), 7,
                                4096, false));
    ASSERT_TRUE(CloseTermIndex(app_, index));
    // The program-wide list now holds only the word "global", which the database's own list lacks,
    // so a lookup shows which of the two is in use.
    app_.global_stopwords = KeySet(KeySet::kStopwordBuckets);
    ParseStopwords(app_, "global", app_.global_stopwords);
  }
};

TEST_F(OldDatabaseTest, AnotherStopwordListMakesItUnchangeable) {
  // Adding 1 makes the recorded checksum differ from the current list's. Changing such a database
  // would index new text by other rules than the old, so it opens with a warning and stays
  // unchangeable.
  MakeOld(0, app_.word_lists.stopword_checksum + 1);
  ASSERT_TRUE(Open());
  EXPECT_EQ(TakeMessages(),
            std::vector<unsigned>{shell::kMsgOtherStopwordList});
  EXPECT_EQ(state_->term_index.index_count, 7);
  EXPECT_FALSE(CanChange(app_, *state_));
  EXPECT_EQ(state_->occurrences.free_table, nullptr);
  EXPECT_TRUE(IsStopword(*state_, TermKey{"global", 0}));
  EXPECT_FALSE(IsStopword(*state_, TermKey{"the", 0}));
  CloseDatabase(app_, *state_);
}

TEST_F(OldDatabaseTest, TheSameListKeepsItChangeable) {
  MakeOld(0, app_.word_lists.stopword_checksum);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(CanChange(app_, *state_));
  CloseDatabase(app_, *state_);

  // A non-zero stop_crc makes the database changeable and silences the warning even though the
  // other checksum does not match.
  MakeOld(5, app_.word_lists.stopword_checksum + 1);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(CanChange(app_, *state_));
  CloseDatabase(app_, *state_);
}

TEST(CheckDatabaseFileTest, FirstBytesNameWhatTheFileIs) {
  platform::TempDir dir;
  platform::HeadlessPlatform platform;
  shell::AppState app;
  app.platform = platform.platform();
  // 64 bytes is the shortest file accepted: cut to 63 it is not a database, whereas OpenDatabase
  // reports a short file as one it cannot read.
  std::string native(64, '\0');
  std::memcpy(native.data(), "qLex", 4);
  std::string dos(64, '\0');
  dos[0] = 'q';
  dos[12] = 0x66;
  dos[13] = 0x10;
  std::string mac(64, '\0');
  std::memcpy(mac.data(), "QLXD", 4);
  std::string upper = native;
  // Gives "qlex", since the name is compared with letter case.
  upper[1] = 'l';
  struct Case {
    const char* name;
    std::string bytes;
    unsigned message;  // 0: accepted
  };
  std::vector<Case> cases = {
      {"native", native, 0},
      {"short", native.substr(0, 63), shell::kMsgNotADatabase},
      {"dos", dos, shell::kMsgDosDatabase},
      {"mac", mac, shell::kMsgMacDatabase},
      {"other case", upper, shell::kMsgNotADatabase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = dir.File(std::string(c.name) + ".tex");
    ASSERT_TRUE(platform::WriteWholeFile(platform.posix_files, path, c.bytes));
    // The boxes pile up over all cases, so each case compares with the count just before its own
    // check.
    size_t shown = platform.ui.message_boxes().size();
    EXPECT_EQ(CheckDatabaseFile(app, path), c.message == 0);
    if (c.message == 0) {
      EXPECT_EQ(platform.ui.message_boxes().size(), shown);
    } else {
      ASSERT_EQ(platform.ui.message_boxes().size(), shown + 1);
      EXPECT_EQ(platform.ui.message_boxes().back().message_id, c.message);
    }
  }
  EXPECT_FALSE(CheckDatabaseFile(app, dir.File("absent.tex")));
  EXPECT_EQ(platform.ui.message_boxes().back().message_id,
            shell::kMsgCannotOpen);
}

}  // namespace
}  // namespace lexora::engine

/*
 * Follows a database through deactivation, activation and closing. Deactivating writes back the
 * offset table and closes the files while the state stays in memory, and activating opens them
 * again. Closing a deactivated database first reopens its files, because the record, the hit list
 * and the header must still be saved; if that fails, nothing is saved. The tests watch the file
 * handles, the log, the messages and the header as it stands on disk. A last table checks when a
 * database may be changed.
 */
#include <string>
#include <vector>

#include "engine/database_fixture.h"
#include "engine/password.h"
#include "engine/term_code.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

class DatabaseActivationTest : public DatabaseTest {
 protected:
  void SetUp() override {
    // Set before the database is created, so that the plus sign has a term code while the database
    // is active. The tests read that code to see whether activation took hold.
    app_.settings.extra_chars = "+";
    db_.path = dir_.File("db.tex");
    ASSERT_TRUE(engine::CreateDatabase(app_, db_));
    // Empties the log, so that LoggedLine finds only what the test itself caused.
    app_.log.window->Clear();
  }
  // Also runs after tests that have closed or abandoned the database, so CloseDatabase must bear
  // being called again.
  void TearDown() override { CloseDatabase(app_, db_); }

  bool LoggedLine(const std::string& text) {
    return app_.log.window->text().find(text) != std::string::npos;
  }
};

TEST_F(DatabaseActivationTest,
       DeactivationClosesAndWritesBackActivationReopens) {
  ASSERT_EQ(AddImage(db_, 50, 'x'), 0);
  DeactivateDatabase(app_, db_);
  EXPECT_TRUE(AllClosed(db_));
  EXPECT_EQ(app_.term_codes['+'], kNotWordChar);
  // The offset table reached the disk.
  std::string table = ReadFile(PathOf("rot"));
  ASSERT_GE(table.size(), 4u);
  // The first four bytes of the table are the entry of record 0, low byte first. A value other
  // than zero shows that the entry was written back.
  EXPECT_NE(platform::Get32Le(reinterpret_cast<const uint8_t*>(table.data())),
            0u);
  // Deactivating again changes nothing.
  DeactivateDatabase(app_, db_);

  ASSERT_TRUE(ActivateDatabase(app_, db_));
  EXPECT_TRUE(LoggedLine("'" + db_.path + "' activated"));
  EXPECT_NE(db_.tex_file, nullptr);
  EXPECT_NE(db_.occurrences.file, nullptr);
  EXPECT_NE(db_.term_index.trm, nullptr);
  // The code is set in two places, the table of the application and that of the term index.
  EXPECT_EQ(app_.term_codes['+'], kFirstExtraCode);
  EXPECT_EQ(db_.term_index.codes['+'], kFirstExtraCode);
  ASSERT_TRUE(LoadRecord(app_, db_, 0));
  // The free space stays from open to close.
  EXPECT_TRUE(db_.free_space.has_value());
}

TEST_F(DatabaseActivationTest, AFailedActivationAbandonsTheDatabase) {
  DeactivateDatabase(app_, db_);
  // With one file gone the activation fails as a whole: the files that could be opened are closed
  // again, and the plus sign stays outside words.
  ASSERT_TRUE(platform_.posix_files.Remove(PathOf("occ")));
  EXPECT_FALSE(ActivateDatabase(app_, db_));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
  EXPECT_TRUE(db_.abandoned());
  EXPECT_TRUE(AllClosed(db_));
  EXPECT_EQ(app_.term_codes['+'], kNotWordChar);
}

// Shared by the hooks below, which capture nothing and so need a place outside the test. A test
// that uses it clears it first.
std::vector<std::string> hook_calls;

TEST_F(DatabaseActivationTest,
       ClosingLeavesTheRecordSavesTheListThenTheHeader) {
  hook_calls.clear();
  app_.leave_record_unvalidated = [](shell::AppState&, DatabaseState& db) {
    hook_calls.push_back(db.tex_file != nullptr ? "leave" : "leave closed");
    return true;
  };
  app_.save_hit_list = [](shell::AppState&, DatabaseState&) {
    hook_calls.push_back("hit list");
  };
  // These values are changed in memory only. Finding them on disk afterwards shows that closing
  // wrote the header.
  db_.header.child_x = 10;
  db_.header.child_width = 300;
  db_.header.recno_base = 1000;
  // The files are closed before CloseDatabase runs. The hook then records "leave" and not "leave
  // closed", which shows that they were reopened before the record was left.
  DeactivateDatabase(app_, db_);
  CloseDatabase(app_, db_);
  EXPECT_EQ(hook_calls, (std::vector<std::string>{"leave", "hit list"}));
  EXPECT_TRUE(AllClosed(db_));
  TexHeader disk = DiskHeader();
  EXPECT_EQ(disk.normal_close, kNormalCloseDone);
  EXPECT_EQ(disk.child_x, 10);
  EXPECT_EQ(disk.child_width, 300);
  EXPECT_EQ(disk.recno_base, 1000);
  EXPECT_TRUE(LoggedLine("activated"));
  EXPECT_EQ(db_.stopwords.key_count(), 0u);
  EXPECT_FALSE(db_.free_space.has_value());
}

TEST_F(DatabaseActivationTest, ClosingWhenFilesWillNotReopenSavesNothing) {
  hook_calls.clear();
  app_.leave_record_unvalidated = [](shell::AppState&, DatabaseState&) {
    hook_calls.push_back("leave");
    return true;
  };
  // A modified record makes the result visible: it is dropped without the hook being called, and
  // its type and flags are cleared.
  db_.current_record.record_type = "Book";
  db_.record_flags = kRecordModified;
  DeactivateDatabase(app_, db_);
  ASSERT_TRUE(platform_.posix_files.Remove(PathOf("trm")));
  CloseDatabase(app_, db_);
  // One message only: the reopening's own stays unshown.
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgProblemWith});
  EXPECT_TRUE(hook_calls.empty());
  EXPECT_TRUE(db_.current_record.record_type.empty());
  EXPECT_EQ(db_.record_flags, 0);
  EXPECT_TRUE(AllClosed(db_));
  // Still marked open on disk: the header was not written.
  EXPECT_EQ(DiskHeader().normal_close, 0);
}

TEST_F(DatabaseActivationTest, SharedAndReadOnlyClosesLeaveTheHeaderAlone) {
  // The first close marks the file on disk as closed normally. The rounds below can then check
  // that neither kind of opening disturbs that mark.
  CloseDatabase(app_, db_);
  for (bool shared : {true, false}) {
    SCOPED_TRACE(shared ? "shared" : "read-only");
    SetShared(shared);
    auto db = NewState(shared ? 0 : kStateReadOnly);
    ASSERT_TRUE(OpenDatabase(app_, *db));
    // Changed in memory only: the disk must still hold 0 after the close.
    db->header.recno_base = 5;
    CloseDatabase(app_, *db);
    EXPECT_EQ(DiskHeader().recno_base, 0);
    EXPECT_EQ(DiskHeader().normal_close, kNormalCloseDone);
  }
  SetShared(false);
  // Leaves db_ open again for TearDown.
  ASSERT_TRUE(OpenDatabase(app_, db_));
}

TEST_F(DatabaseActivationTest, CanChangeFollowsItsThreeRules) {
  // A read-only state refuses changes, and so does a password, unless kHeaderChangesAllowed is
  // set. The third rule concerns the stopword list: version 9303 with a stop_crc of 0 and another
  // checksum is refused, while the same checksum, a stop_crc of 12 or version 9304 lets it
  // through.
  struct Case {
    const char* name;
    bool read_only;
    const char* password;
    uint8_t flags;
    int version;
    uint32_t stop_crc;
    // Added to the checksum of the program's own list: 0 gives the same list, 1 a different one.
    uint32_t list_checksum_delta;
    bool can_change;
  };
  const Case cases[] = {
      {"plain", false, "", 0, 9407, 0, 1, true},
      {"read-only", true, "", 0, 9407, 0, 0, false},
      {"password", false, "pw", 0, 9407, 0, 0, false},
      {"password allows", false, "pw", kHeaderChangesAllowed, 9407, 0, 0, true},
      {"old, other list", false, "", 0, 9303, 0, 1, false},
      {"old, same list", false, "", 0, 9303, 0, 0, true},
      {"old, list length", false, "", 0, 9303, 12, 1, true},
      {"newer, other list", false, "", 0, 9304, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No file is opened here: the fields set below are enough for CanChange to decide.
    DatabaseState db;
    db.state_flags = c.read_only ? kStateReadOnly : 0;
    SetHeaderPassword(db.header, c.password);
    db.header.flags = c.flags;
    db.version = c.version;
    db.header.stop_crc = c.stop_crc;
    db.header.alt_stop_crc =
        app_.word_lists.stopword_checksum + c.list_checksum_delta;
    EXPECT_EQ(CanChange(app_, db), c.can_change);
  }
}

}  // namespace
}  // namespace lexora::engine

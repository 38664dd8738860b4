/*
 * Exercises CreateDatabase and compares three views of the result: the files on disk, the header
 * bytes read back from the .tex file, and the open state in memory. A test takes a state from
 * NewState, creates, inspects and then closes, and that order matters because the close mark and
 * the program-wide character codes change at the close. Failure cases expect a false return and an
 * abandoned state, with the message checked where one is due.
 */
#include <string>
#include <vector>

#include "engine/database_fixture.h"
#include "engine/shared_locks.h"
#include "engine/stopwords.h"
#include "engine/term_code.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

class DatabaseCreateTest : public DatabaseTest {};

TEST_F(DatabaseCreateTest, NewDatabaseHasEveryFileAndAFreshHeader) {
  // The header's random field is taken from the tick count, so a fixed clock makes it predictable.
  platform_.settable_clock.set_tick_count(0x00C0FFEE);
  app_.settings.extra_chars = "a+#1";
  auto db = NewState();
  ASSERT_TRUE(engine::CreateDatabase(app_, *db));
  EXPECT_TRUE(TakeMessages().empty());

  for (const char* extension : {"tex", "rot", "occ", "trm", "dir"}) {
    EXPECT_TRUE(Exists(PathOf(extension))) << extension;
  }
  EXPECT_FALSE(Exists(PathOf("net")));

  TexHeader disk = DiskHeader();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(disk.app_name.data())),
            "qLex");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(disk.tex_version.data())),
            "Jly94");
  EXPECT_EQ(disk.code_page, 1252);
  EXPECT_EQ(disk.field_bar_width, 85);
  EXPECT_EQ(disk.random, 0x00C0FFEEu);
  // Open for writing: not closed yet.
  EXPECT_EQ(disk.normal_close, 0);
  // Letters and digits of the setting count anyway; only the rest is kept.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(disk.extra_chars.data())),
            "+#");
  // Here stop_crc holds a byte count, not a checksum: the list is 5 + 5 + 4 = 14 bytes, line ends
  // included, and it is stored unchanged straight after the header.
  EXPECT_EQ(disk.stop_crc, std::string(kStopwordText).size());
  EXPECT_EQ(ReadFile(db_.path).substr(kTexHeaderSize, disk.stop_crc),
            kStopwordText);

  // The list spells the word "The", yet the lower-case key is found, so stopwords are folded
  // before they are stored as keys.
  EXPECT_TRUE(IsStopword(*db, TermKey{"the", 0}));
  EXPECT_FALSE(IsStopword(*db, TermKey{"cat", 0}));
  EXPECT_EQ(db->term_index.codes['+'], kFirstExtraCode);
  // The character codes exist twice, in the database's term index and in the program's own table.
  // Closing has to undo the second, or '+' would go on counting as a word character with no
  // database open.
  EXPECT_EQ(app_.term_codes['+'], kFirstExtraCode);
  EXPECT_TRUE(db->free_space.has_value());
  EXPECT_TRUE(CanChange(app_, *db));

  CloseDatabase(app_, *db);
  EXPECT_TRUE(AllClosed(*db));
  EXPECT_EQ(DiskHeader().normal_close, kNormalCloseDone);
  EXPECT_EQ(app_.term_codes['+'], kNotWordChar);
}

TEST_F(DatabaseCreateTest, RecordsSurviveCloseAndReopen) {
  auto db = NewState();
  ASSERT_TRUE(engine::CreateDatabase(app_, *db));
  EXPECT_EQ(AddImage(*db, 40, 'a'), 0);
  EXPECT_EQ(AddImage(*db, 60, 'b'), 1);
  CloseDatabase(app_, *db);

  // Reading through a second state proves that the records came from disk and not from anything
  // the first state still held in memory.
  auto again = NewState();
  ASSERT_TRUE(OpenDatabase(app_, *again));
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(CountRecords(again->offsets), 2);
  ASSERT_TRUE(LoadRecord(app_, *again, 1));
  // Byte 20 lies beyond the size at bytes 2 to 5 and the value at 6 and 7 that AddImage writes
  // over the fill, so it still shows which image was loaded.
  EXPECT_EQ(app_.record_buffer.data()[20], 'b');
  EXPECT_TRUE(IsStopword(*again, TermKey{"and", 0}));
  CloseDatabase(app_, *again);
}

TEST_F(DatabaseCreateTest, MissingStopwordListLeavesTheBlockEmpty) {
  // A missing list is reported but does not stop the creation. The length stays 0 both in memory
  // and on disk.
  app_.word_lists.stopword_path = dir_.File("none.lst");
  auto db = NewState();
  ASSERT_TRUE(engine::CreateDatabase(app_, *db));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotOpen});
  EXPECT_EQ(db->header.stop_crc, 0u);
  EXPECT_EQ(db->stopwords.key_count(), 0u);
  CloseDatabase(app_, *db);
  EXPECT_EQ(DiskHeader().stop_crc, 0u);
}

TEST_F(DatabaseCreateTest, FailuresAbandonWithTheirMessage) {
  {
    SCOPED_TRACE("stopword list too big");
    WriteFile(stopword_path_, std::string(64001, 'x'));
    auto db = NewState();
    EXPECT_FALSE(engine::CreateDatabase(app_, *db));
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgTooBig});
    EXPECT_TRUE(db->abandoned());
    EXPECT_TRUE(AllClosed(*db));
    // The blocks below use the same list file. Left oversized, it would make them fail here
    // instead of at the point each one is meant to reach.
    WriteFile(stopword_path_, kStopwordText);
  }
  {
    SCOPED_TRACE("no directory for the files");
    auto db = NewState();
    db->path = dir_.File("missing/db.tex");
    EXPECT_FALSE(engine::CreateDatabase(app_, *db));
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotCreate});
    EXPECT_TRUE(db->abandoned());
  }
  {
    SCOPED_TRACE("the offset table cannot be made");
    platform_.files.FailNextOpen(PathOf("rot"),
                                 platform::FileError::kAccessDenied);
    auto db = NewState();
    EXPECT_FALSE(engine::CreateDatabase(app_, *db));
    EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgCannotCreate});
    EXPECT_TRUE(db->abandoned());
    EXPECT_TRUE(AllClosed(*db));
    // Nothing more happens to an abandoned state.
    EXPECT_FALSE(ActivateDatabase(app_, *db));
    // Closing a state that was already abandoned must do nothing and show nothing, so a caller may
    // close without first checking how the creation ended.
    CloseDatabase(app_, *db);
    EXPECT_TRUE(TakeMessages().empty());
  }
}

TEST_F(DatabaseCreateTest, SharedDatabaseHasALockFileAndIsStoredClosed) {
  SetShared(true);
  auto db = NewState();
  ASSERT_TRUE(engine::CreateDatabase(app_, *db));
  ASSERT_TRUE(Exists(PathOf("net")));
  EXPECT_EQ(ReadFile(PathOf("net")).size(), kMinLockFileBytes);
  // An exclusive database has 0 here while it is open for writing; a shared one is marked as
  // closed even though this state still has it open.
  EXPECT_EQ(DiskHeader().normal_close, kNormalCloseDone);
  // The index files wait for the index lock.
  EXPECT_EQ(db->occurrences.file, nullptr);
  EXPECT_EQ(db->term_index.trm, nullptr);
  EXPECT_FALSE(db->free_space.has_value());
  EXPECT_TRUE(db->offsets.direct);
  CloseDatabase(app_, *db);
  EXPECT_TRUE(AllClosed(*db));
}

// The callbacks below capture nothing, so what they record has to live outside the test body.
bool local_definitions_made = false;
bool button_bar_made = false;

TEST_F(DatabaseCreateTest, FileFlagsAskForLocalDefinitionsAndButtonBar) {
  app_.create_local_definitions = [](shell::AppState&, DatabaseState& db) {
    // Records more than the call itself: the .tex file must already be open when the definitions
    // are made.
    local_definitions_made = db.tex_file != nullptr;
    return true;
  };
  app_.create_local_button_bar = [](shell::AppState&, DatabaseState&) {
    button_bar_made = true;
    return true;
  };
  // These variables outlive a single creation, so they are cleared before each one; a value left
  // from the previous creation would hide a missing call.
  local_definitions_made = button_bar_made = false;
  app_.settings.file_flags = 0x2;
  MakeDatabase();
  EXPECT_TRUE(local_definitions_made);
  EXPECT_FALSE(button_bar_made);

  local_definitions_made = false;
  app_.settings.file_flags = 0x4;
  MakeDatabase();
  EXPECT_FALSE(local_definitions_made);
  EXPECT_TRUE(button_bar_made);

  app_.settings.file_flags = 0x2;
  // A callback that returns false fails the whole creation, and the files opened by then must be
  // closed again.
  app_.create_local_definitions = [](shell::AppState&, DatabaseState&) {
    return false;
  };
  auto db = NewState();
  EXPECT_FALSE(engine::CreateDatabase(app_, *db));
  EXPECT_TRUE(db->abandoned());
  EXPECT_TRUE(AllClosed(*db));
}

TEST_F(DatabaseCreateTest, RebuildKeepsPasswordAndItsFlagsOnly) {
  auto db = NewState();
  // The state arrives with a header already filled in, as for a rebuild. The two flags and the
  // password must come through, while recno_base goes from 99 back to 0.
  db->header.flags = kHeaderAskPassword | kHeaderChangesAllowed;
  db->header.password[0] = 0x55;
  db->header.recno_base = 99;
  db->header.random = 7;
  ASSERT_TRUE(engine::CreateDatabase(app_, *db));
  EXPECT_EQ(db->header.flags, kHeaderAskPassword | kHeaderChangesAllowed);
  EXPECT_EQ(db->header.password[0], 0x55);
  EXPECT_EQ(db->header.recno_base, 0);
  CloseDatabase(app_, *db);
}

}  // namespace
}  // namespace lexora::engine

/*
 * Checks the file options dialog as a model, without a screen. A test puts settings and, where
 * needed, an active database into app_, builds a FileOptionsDialog over them and changes fields
 * through its setters. Apply then writes the result to app_.settings, the word list state and the
 * active database's header. The ShortenPath cases at the end need no fixture.
 */
#include "engine/file_options_model.h"

#include <string>

#include "engine/database_fixture.h"
#include "shell/checksum.h"

namespace lexora::engine {
namespace {

class FileOptionsTest : public DatabaseTest {};

TEST_F(FileOptionsTest, ShowsTheSettingsAndTheActiveDatabase) {
  app_.settings.file_flags = 0xF;
  app_.settings.extra_chars = "+#%&@!~";
  DatabaseState db;
  db.header.recno_base = -5;
  app_.active_database = &db;
  FileOptionsDialog dialog(app_);
  EXPECT_EQ(dialog.dialog_id(), 500);
  EXPECT_TRUE(dialog.scan_deleted_space());
  EXPECT_TRUE(dialog.local_definitions());
  EXPECT_TRUE(dialog.local_button_bar());
  // The box shows the first six of the seven stored characters, so the ~ is missing.
  EXPECT_EQ(dialog.optional(), "+#%&@!");
  EXPECT_EQ(dialog.stopword_list(), stopword_path_);
  EXPECT_TRUE(dialog.recno_base_enabled());
  EXPECT_EQ(dialog.recno_base(), "-5");

  const std::string& predefined = dialog.predefined();
  EXPECT_EQ(predefined.substr(0, 10), "0123456789");
  EXPECT_NE(predefined.find("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
  EXPECT_NE(predefined.find("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
  EXPECT_NE(predefined.find('\xE9'), std::string::npos);  // e acute
  EXPECT_EQ(predefined.find(' '), std::string::npos);
  EXPECT_EQ(predefined.find('+'), std::string::npos);
  EXPECT_EQ(predefined.back(), '_');
  // db is a local and app_ outlives it, so the pointer is cleared before the test returns.
  app_.active_database = nullptr;
}

TEST_F(FileOptionsTest, OkRebuildsFileFlagsFromTheThreeBoxes) {
  // 0x100 belongs to none of the three boxes. Apply builds the value from the boxes alone, so that
  // bit is gone afterwards instead of being carried over.
  app_.settings.file_flags = 0x8 | 0x1 | 0x100;
  DatabaseState db;
  app_.active_database = &db;
  FileOptionsDialog dialog(app_);
  dialog.SetScanDeletedSpace(false);
  dialog.SetLocalButtonBar(true);
  dialog.SetOptional("$*");
  dialog.SetRecnoBase("1000");
  ASSERT_TRUE(dialog.ok_enabled());
  dialog.Apply(app_);
  EXPECT_EQ(app_.settings.file_flags, kFileFlagLocalButtonBar);
  EXPECT_EQ(app_.settings.extra_chars, "$*");
  EXPECT_EQ(db.header.recno_base, 1000);
  app_.active_database = nullptr;
}

TEST_F(FileOptionsTest, RecordNumberBaseNeedsADatabaseAndANumber) {
  FileOptionsDialog without(app_);
  EXPECT_FALSE(without.recno_base_enabled());
  // With no active database the number is not checked, so text that is no number leaves OK
  // enabled.
  without.SetRecnoBase("abc");
  EXPECT_TRUE(without.ok_enabled());

  DatabaseState db;
  db.header.recno_base = 7;
  app_.active_database = &db;
  FileOptionsDialog dialog(app_);
  dialog.SetRecnoBase("abc");
  EXPECT_FALSE(dialog.ok_enabled());
  dialog.SetRecnoBase("-12");
  EXPECT_TRUE(dialog.ok_enabled());
  app_.active_database = nullptr;
}

TEST_F(FileOptionsTest, ScanForDeletedSpaceIsOffLimitsInSharedMode) {
  app_.settings.file_flags = kFileFlagScanDeletedSpace;
  SetShared(true);
  FileOptionsDialog dialog(app_);
  EXPECT_FALSE(dialog.scan_deleted_space_enabled());
  // In shared mode the setter is ignored, so the box keeps the value that came from the settings.
  dialog.SetScanDeletedSpace(false);
  EXPECT_TRUE(dialog.scan_deleted_space());
}

TEST_F(FileOptionsTest, ANewStopwordListIsUsedByLaterCreations) {
  std::string other = dir_.File("other.lst");
  WriteFile(other, "cat dog");
  FileOptionsDialog dialog(app_);
  dialog.ChooseStopwordList(other);
  dialog.Apply(app_);
  EXPECT_EQ(app_.word_lists.stopword_path, other);
  EXPECT_EQ(app_.word_lists.stopword_checksum,
            shell::Checksum32Text("cat dog"));

  auto db = NewState();
  ASSERT_TRUE(engine::CreateDatabase(app_, *db));
  // A new database carries the stop word text directly behind its header, so seven bytes from
  // kTexHeaderSize show which list was used.
  EXPECT_EQ(ReadFile(db_.path).substr(kTexHeaderSize, 7), "cat dog");
  CloseDatabase(app_, *db);
}

TEST_F(FileOptionsTest, RunningTheDialogStoresOnlyOnOk) {
  app_.settings.extra_chars = "+";
  RunFileOptionsDialog(app_);  // headless: Cancel
  EXPECT_EQ(app_.settings.extra_chars, "+");

  platform_.ui.SetDialogHandler(500, [](platform::DialogModel& model) {
    static_cast<FileOptionsDialog&>(model).SetOptional("#");
    return true;
  });
  RunFileOptionsDialog(app_);
  EXPECT_EQ(app_.settings.extra_chars, "#");
}

TEST(ShortenPathTest, KeepsTheStartAndTheFileName) {
  EXPECT_EQ(ShortenPath("/home/a/stop.lst", 40), "/home/a/stop.lst");
  // 18 characters of the start, three dots and the 9 of /stop.lst make exactly 30.
  EXPECT_EQ(ShortenPath("/home/someone/very/long/directory/names/stop.lst", 30),
            "/home/someone/very.../stop.lst");
  // Here not even the file name fits in 12, so its last 9 characters follow the dots.
  EXPECT_EQ(ShortenPath("/a/averyveryveryverylongfilename.lst", 12),
            "...ename.lst");
  EXPECT_LE(ShortenPath(std::string(300, 'x'), 40).size(), 40u);
}

}  // namespace
}  // namespace lexora::engine

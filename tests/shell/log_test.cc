/*
 * Tests how log lines are formed, filtered and delivered to the log window and the log file. The
 * run flags decide which destinations receive a line, and the category flags decide whether an
 * event is logged. A destination that fails loses its run flag while the other carries on, and
 * OpenLog or OpenLogDestinations prepares a destination for use. The fake application supplies the
 * clock, the files with their faults, and a UI that records windows opened and closed.
 */
#include "shell/log.h"

#include <string>

#include "fake_messages_app.h"
#include "gtest/gtest.h"
#include "shell/run_flags.h"

namespace lexora::shell {
namespace {

using message_doubles::FakeApp;

class LogTest : public ::testing::Test {
 protected:
  // The flag alone is not enough: without an open window the next line would switch window logging
  // off.
  void LogToWindow() {
    app_.run_flags |= kRunLogWindow;
    OpenLogDestinations(app_, kRunLogWindow);
  }
  // Sets the flag without calling OpenLog, so existing text stays and no creation line is written.
  // The file must exist, because logging a line does not create it.
  void LogToFile(std::string existing = "") {
    fake_.files.AddFile(app_.log.file_path, std::move(existing));
    app_.run_flags |= kRunLogFile;
  }

  FakeApp fake_;
  AppState& app_ = fake_.app;
};

TEST(LogFilePath, NameFromTheStringTableInTheDirectory) {
  EXPECT_EQ(LogFilePath("/home/ann/.config/lexora"),
            "/home/ann/.config/lexora/qlexlog.txt");
  // A separator is added just where the directory lacks one, and an empty directory gives the bare
  // name.
  EXPECT_EQ(LogFilePath("/cfg/"), "/cfg/qlexlog.txt");
  EXPECT_EQ(LogFilePath(""), "qlexlog.txt");
  AppState app;
  app.settings_directory = "/home/ann/.config/lexora";
  EXPECT_EQ(LogFilePath(app), "/home/ann/.config/lexora/qlexlog.txt");
}

TEST_F(LogTest, LineIsTimeSpaceTextCrLf) {
  LogToFile("old\r\n");
  LogToWindow();
  fake_.clock.now.hour = 9;
  fake_.clock.now.minute = 3;
  fake_.clock.now.second = 7;
  LogLine(app_, "hello");
  // Seconds appear in this time, 9:03:07AM, while the 2:05PM of the other tests has none.
  EXPECT_EQ(fake_.log_file(), "old\r\n9:03:07AM hello\r\n");
  EXPECT_EQ(app_.log.window->text(), "9:03:07AM hello\r\n");
  EXPECT_EQ(fake_.files.writes_unlocked, 0);
  // Time, text and line end go out in one write made under the lock, so a line cannot be mixed
  // with another writer's.
  EXPECT_EQ(fake_.files.writes_locked, 1);
}

TEST_F(LogTest, EmptyTextWritesNothing) {
  LogToFile("old\r\n");
  int opens = fake_.files.opens;
  LogLine(app_, "");
  EXPECT_EQ(fake_.log_file(), "old\r\n");
  // Empty text is dropped before the file is even opened.
  EXPECT_EQ(fake_.files.opens, opens);
}

TEST_F(LogTest, NoDestinationWritesNothing) {
  fake_.files.AddFile(app_.log.file_path, "");
  // A window exists but its flag is off; the flag decides, so the window stays empty.
  app_.log.window = std::make_unique<LogWindowModel>();
  LogLine(app_, "text");
  LogEvent(app_, kLogCommands, 558, {"Go"});
  LogExtended(app_, 7);
  EXPECT_EQ(fake_.log_file(), "");
  EXPECT_EQ(app_.log.window->text(), "");
}

TEST_F(LogTest, EventsAreFilteredByCategory) {
  LogToFile();
  app_.settings.log_flags = kLogCommands | kLogDatabase;
  LogEvent(app_, kLogCommands, 558, {"FileOpen"});
  LogEvent(app_, kLogRecordCreation, 552, {"Book"});
  // One shared bit is enough: the database category is on, so the event is logged although the hit
  // list category is off.
  LogEvent(app_, kLogHitList | kLogDatabase, 556, {"notes"});
  EXPECT_EQ(fake_.log_file(),
            "2:05PM Command 'FileOpen'\r\n"
            "2:05PM 'notes' activated\r\n");
}

TEST_F(LogTest, DefaultFlagsLeaveOutImportScanningAndRecordCreation) {
  LogToFile();
  LogEvent(app_, kLogImportScanning, 406, {1, 2});
  LogEvent(app_, kLogRecordCreation, 554);
  LogEvent(app_, kLogMetrics, 561, {3u});
  EXPECT_EQ(fake_.log_file(), "2:05PM 3 seconds\r\n");
}

// These lines appear with all categories off. The message number is padded to four digits, and the
// value is printed unsigned, since 4000000000 does not fit a signed 32-bit integer.
TEST_F(LogTest, ExtendedMessagesIgnoreCategories) {
  LogToFile();
  app_.settings.log_flags = 0;
  LogExtended(app_, 107);
  LogExtendedValue(app_, 100, 4000000000u);
  EXPECT_EQ(fake_.log_file(),
            "2:05PM Extended Message 0107.\r\n"
            "2:05PM Extended Message 0100, 4000000000.\r\n");
}

// A missing file is not created by logging a line. The failure clears the file's flag alone, and
// the same line still reaches the window.
TEST_F(LogTest, FileThatCannotBeOpenedTurnsFileLoggingOff) {
  app_.run_flags |= kRunLogFile;  // and no file exists
  LogToWindow();
  LogLine(app_, "one");
  EXPECT_EQ(app_.run_flags & kRunLogFile, 0);
  EXPECT_NE(app_.run_flags & kRunLogWindow, 0);
  EXPECT_EQ(app_.log.window->text(), "2:05PM one\r\n");
  EXPECT_FALSE(fake_.files.HasFile(app_.log.file_path));
}

TEST_F(LogTest, ShortWriteTurnsFileLoggingOff) {
  LogToFile();
  // Lets four bytes through, so the file ends up with just 2:05 of the line.
  fake_.files.write_budget = 4;
  LogLine(app_, "one");
  EXPECT_EQ(app_.run_flags & kRunLogFile, 0);
  // Lifts the limit, to show that the second line is missing because the flag is off and not
  // because writing still fails.
  fake_.files.write_budget = -1;
  LogLine(app_, "two");
  EXPECT_EQ(fake_.log_file(), "2:05");
}

TEST_F(LogTest, FileLockedElsewhereTurnsFileLoggingOff) {
  LogToFile();
  fake_.files.held_locked.insert(app_.log.file_path);
  LogLine(app_, "one");
  EXPECT_EQ(app_.run_flags & kRunLogFile, 0);
  EXPECT_EQ(fake_.log_file(), "");
}

TEST_F(LogTest, ClosedWindowTurnsWindowLoggingOffAndOpenLogMakesANewOne) {
  LogToWindow();
  ASSERT_NE(app_.log.window, nullptr);
  LogWindowModel* first = app_.log.window.get();
  EXPECT_EQ(fake_.ui.opened, (std::vector<platform::DialogModel*>{first}));
  LogLine(app_, "before");
  first->Close();
  LogLine(app_, "after");
  EXPECT_EQ(app_.run_flags & kRunLogWindow, 0);
  EXPECT_EQ(first->text(), "2:05PM before\r\n");

  // Opening again replaces the closed model with an empty one and has the UI close the old one.
  // From here on, first serves as an address to compare and must not be dereferenced.
  LogToWindow();
  LogWindowModel* second = app_.log.window.get();
  EXPECT_TRUE(second->is_open());
  EXPECT_EQ(second->text(), "");
  ASSERT_EQ(fake_.ui.opened.size(), 2u);
  EXPECT_EQ(fake_.ui.opened[1], second);
  EXPECT_EQ(fake_.ui.closed, (std::vector<platform::DialogModel*>{first}));
  LogLine(app_, "again");
  EXPECT_EQ(second->text(), "2:05PM again\r\n");
}

// An open window is reused with its text, and the UI is not asked to open it again.
TEST_F(LogTest, OpenLogKeepsAnOpenWindow) {
  LogToWindow();
  LogWindowModel* window = app_.log.window.get();
  LogLine(app_, "kept");
  OpenLog(app_);
  EXPECT_EQ(app_.log.window.get(), window);
  EXPECT_EQ(window->text(), "2:05PM kept\r\n");
  EXPECT_EQ(fake_.ui.opened.size(), 1u);
}

TEST_F(LogTest, OpenLogCreatesTheFileEmptyAndLogsItsCreation) {
  LogToFile("yesterday's lines\r\n");
  OpenLog(app_);
  // The old lines are gone, since opening starts the file afresh; its first line records the
  // creation.
  EXPECT_EQ(fake_.log_file(), "2:05PM '/cfg/qlexlog.txt' created '1/2/94'\r\n");
  EXPECT_NE(app_.run_flags & kRunLogFile, 0);
}

TEST_F(LogTest, OpenLogFailureTurnsFileLoggingOff) {
  fake_.files.unopenable.insert(app_.log.file_path);
  app_.run_flags |= kRunLogFile;
  OpenLog(app_);
  EXPECT_EQ(app_.run_flags & kRunLogFile, 0);
}

// An empty path is filled in from the settings directory and kept for later lines.
TEST_F(LogTest, OpenLogWithoutAPathUsesTheSettingsDirectory) {
  app_.log.file_path.clear();
  app_.run_flags |= kRunLogFile;
  OpenLog(app_);
  EXPECT_EQ(app_.log.file_path, "/cfg/qlexlog.txt");
  EXPECT_TRUE(fake_.files.HasFile("/cfg/qlexlog.txt"));
}

TEST_F(LogTest, BothDestinationsAtOnceKeepBoth) {
  // As at start-up with both switches: the file's first line must not
  // switch window logging off for want of a window.
  app_.run_flags |= kRunLogFile | kRunLogWindow;
  OpenLog(app_);
  EXPECT_EQ(app_.run_flags & (kRunLogFile | kRunLogWindow),
            kRunLogFile | kRunLogWindow);
  ASSERT_NE(app_.log.window, nullptr);
  // The creation line reaches the window as well, which requires the window to exist before that
  // line is logged.
  EXPECT_EQ(app_.log.window->text(), fake_.log_file());
  EXPECT_NE(fake_.log_file(), "");
}

// The file is still emptied, so x disappears, but the line that reports its creation belongs to a
// category that is off.
TEST_F(LogTest, LogFileCategoryFiltersTheCreationLine) {
  LogToFile("x");
  app_.settings.log_flags = kLogCommands;
  OpenLog(app_);
  EXPECT_EQ(fake_.log_file(), "");
}

TEST(LogWindowModel, AppendClearCloseAndObserver) {
  // Declared before the window, so the observer outlives the model that points to it.
  struct Counter : platform::ModelObserver {
    int changes = 0;
    void ModelChanged() override { ++changes; }
  } counter;
  LogWindowModel window;
  window.set_observer(&counter);
  EXPECT_STREQ(window.title(), "Log");
  EXPECT_EQ(window.dialog_id(), 2143);
  EXPECT_EQ(window.left(), 32);
  EXPECT_EQ(window.width(), 320);
  EXPECT_EQ(window.height(), 200);
  window.Append("a\r\n");
  window.Append("b\r\n");
  EXPECT_EQ(window.text(), "a\r\nb\r\n");
  EXPECT_EQ(window.caret(), window.text().size());
  window.Clear();
  EXPECT_EQ(window.text(), "");
  EXPECT_TRUE(window.is_open());
  window.Close();
  EXPECT_FALSE(window.is_open());
  // Two appends, one clear and one close.
  EXPECT_EQ(counter.changes, 4);
}

}  // namespace
}  // namespace lexora::shell

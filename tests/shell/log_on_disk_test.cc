// The log and the messages on the headless platform that lexora-cli runs
// on: real files with their locks, a disk that fills up, reported boxes.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "commands/log_commands.h"
#include "gtest/gtest.h"
#include "platform/headless/headless_platform.h"
#include "shell/app_state.h"
#include "shell/log.h"
#include "shell/messages.h"
#include "shell/run_flags.h"

namespace lexora::shell {
namespace {

// Gives each test its own temporary directory and a clock fixed at 14:05 on 2 January 1994, so
// whole log lines can be compared. app_ uses the interfaces of platform_ and is declared after it,
// so it is destroyed first.
class LogOnDiskTest : public ::testing::Test {
 protected:
  LogOnDiskTest() {
    char name[] = "/tmp/lexora-log-XXXXXX";
    // On failure directory_ stays empty, and the destructor then removes nothing.
    if (::mkdtemp(name) != nullptr) directory_ = name;
    app_.platform = platform_.platform();
    app_.settings_directory = directory_;
    app_.log.file_path = LogFilePath(directory_);
    platform::LocalTime time;
    time.year = 1994;
    time.month = 1;
    time.day = 2;
    time.hour = 14;
    time.minute = 5;
    platform_.settable_clock.SetLocalTime(time);
  }
  ~LogOnDiskTest() override {
    std::error_code ignored;
    // The overload with an error code does not throw, as a destructor must not.
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }

  // Reads through posix_files, not through platform_.files, on which the full disk is set.
  std::string LogFile() {
    std::string text;
    platform::ReadWholeFile(platform_.posix_files, app_.log.file_path, &text);
    return text;
  }
  void LogOnFile() {
    // Clears the slots first so that no argument of an earlier command is left beside the "1".
    app_.interpreter.slots = {};
    app_.interpreter.slots[0] = "1";
    commands::LogOnCommand(app_);
  }

  std::string directory_;
  platform::HeadlessPlatform platform_;
  AppState app_;
};

TEST_F(LogOnDiskTest, LogOnEmptiesTheFileAndLinesFollow) {
  ASSERT_FALSE(directory_.empty());
  ASSERT_TRUE(platform::WriteWholeFile(platform_.posix_files,
                                       app_.log.file_path, "old\r\n"));
  LogOnFile();
  LogLine(app_, "one");
  // The old content is gone and the line about the creation comes first.
  EXPECT_EQ(LogFile(), "2:05PM '" + app_.log.file_path +
                           "' created '1/2/94'\r\n2:05PM one\r\n");
  EXPECT_NE(app_.run_flags & kRunLogFile, 0);
}

TEST_F(LogOnDiskTest, FileLockedByAnotherOpenTurnsFileLoggingOff) {
  LogOnFile();
  std::string before = LogFile();
  // Both opens belong to this process, so the test needs locks that conflict between opens and not
  // just between processes.
  std::unique_ptr<platform::File> other = platform_.posix_files.Open(
      app_.log.file_path, platform::OpenMode::kReadWrite);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->Lock(0, 1, /*exclusive=*/true));
  LogLine(app_, "blocked");
  EXPECT_EQ(app_.run_flags & kRunLogFile, 0);
  // Closing the second open releases its lock before the file is read back.
  other.reset();
  EXPECT_EQ(LogFile(), before);
}

TEST_F(LogOnDiskTest, FullDiskTurnsFileLoggingOff) {
  LogOnFile();
  platform_.files.set_free_space(5);
  LogLine(app_, "does not fit");
  EXPECT_EQ(app_.run_flags & kRunLogFile, 0);
  // Space coming back does not turn file logging on again, so the next line is lost too.
  platform_.files.clear_disk_full();
  LogLine(app_, "not written");
  EXPECT_EQ(LogFile().find("not written"), std::string::npos);
}

TEST_F(LogOnDiskTest, MessagesAreReportedAsLinesAndAnsweredWithTheReply) {
  app_.messages.reply_value = kBtnYes;
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kYesNo, 426), kBtnYes);
  // A message that is not found returns the reply value even though only OK was asked for, and its
  // line shows no answer.
  EXPECT_EQ(ShowMessage(app_, kFrameWindow, kBtnOk, 64999), kBtnYes);
  EXPECT_EQ(platform_.ui.lines(),
            (std::vector<std::string>{
                "[426] Do you want to stop the current process? -> Yes",
                "[64999] Message 64999 not found"}));
}

}  // namespace
}  // namespace lexora::shell

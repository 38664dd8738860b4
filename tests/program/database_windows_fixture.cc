#include "program/database_windows_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "commands/commands_fixture.h"
#include "commands/interpreter.h"
#include "engine/database_state.h"
#include "engine/word_chars.h"
#include "platform/files.h"
#include "program/database_windows.h"
#include "program/register_commands.h"
#include "records/database_menu_state.h"
#include "shell/checksum.h"
#include "shell/fold_table.h"
#include "shell/log_window.h"
#include "shell/run_flags.h"
#include "shell/time_format.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"
#include "transfer/text_source.h"

namespace lexora::testing {
namespace {

constexpr char kStopwords[] = "the\r\nand\r\n";

}  // namespace

DatabaseWindowsTest::DatabaseWindowsTest() {
  app.platform = headless.platform();
  headless.settable_clock.SetLocalTime({2026, 12, 22, 3, 4, 5, 0});
  app.phase = shell::Phase::kRunning;
  app.run_flags = shell::kRunLogWindow;
  app.log.window = std::make_unique<shell::LogWindowModel>();
  program::RegisterAllCommands(app.interpreter.table);
  program::InstallDatabaseWindows(app);
  // Text files are read through the reader that start-up installs.
  transfer::InstallTextSource(app);
  records::InstallDatabaseMenuState(app);
  app.fold_table = shell::BuiltInFoldTable();
  engine::RemoveExtraChars(app);

  std::string pattern =
      (std::filesystem::temp_directory_path() / "lexora-windows-XXXXXX")
          .string();
  if (mkdtemp(pattern.data()) != nullptr) directory = pattern;
  WriteFile("stopword.lst", kStopwords);
  app.word_lists.stopword_path = Path("stopword.lst");
  app.word_lists.stopword_checksum = shell::Checksum32Text(kStopwords);
}

DatabaseWindowsTest::~DatabaseWindowsTest() {
  // Windows left open close before their files go.
  while (app.frame.window_count() > 0) {
    shell::RemoveDatabaseWindow(app, *app.frame.windows().front());
  }
  std::error_code ignored;
  if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
}

bool DatabaseWindowsTest::Run(const std::string& text) {
  return commands::RunCommandText(app, text);
}

std::string DatabaseWindowsTest::Path(const std::string& name) const {
  return directory + "/" + name;
}

void DatabaseWindowsTest::WriteFile(const std::string& name,
                                    const std::string& contents) {
  ASSERT_TRUE(
      platform::WriteWholeFile(headless.posix_files, Path(name), contents));
}

std::string DatabaseWindowsTest::ReadFile(const std::string& name) {
  std::string text;
  platform::ReadWholeFile(headless.posix_files, Path(name), &text);
  return text;
}

bool DatabaseWindowsTest::Exists(const std::string& name) {
  return headless.posix_files.Exists(Path(name));
}

void DatabaseWindowsTest::MakeDatabase(const std::string& name) {
  ASSERT_TRUE(Run("FileNew(\"" + Path(name) + "\") FileClose()"));
  ASSERT_TRUE(Exists(name));
}

std::vector<unsigned> DatabaseWindowsTest::MessageIds() const {
  return ui.message_ids();
}

std::vector<std::string> DatabaseWindowsTest::LoggedLines() {
  return LogWindowLines(
      app,
      shell::FormatTimeOfDay(app.country, headless.settable_clock.Now()) + " ");
}

bool DatabaseWindowsTest::Logged(const std::string& line) {
  std::vector<std::string> lines = LoggedLines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool DatabaseWindowsTest::FilesOpen(const std::string& name) {
  shell::DatabaseWindow* window = app.frame.FindByTitle(Path(name));
  return window != nullptr && window->database().tex_file != nullptr;
}

}  // namespace lexora::testing

#include "shell/log.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/run_flags.h"
#include "shell/string_table.h"
#include "shell/time_format.h"

namespace lexora::shell {
namespace {

constexpr uint16_t kLogDestinations = kRunLogFile | kRunLogWindow;
// Every writer of the log locks this same range, which starts at 0 and
// reaches past any size a log grows to: the whole file and what is appended.
constexpr uint64_t kLockLength = 0x7FFFFFFF;

bool AnyDestination(const AppState& app) {
  return (app.run_flags & kLogDestinations) != 0;
}

platform::LocalTime Now(AppState& app) {
  return app.platform.clock != nullptr ? app.platform.clock->Now()
                                       : platform::LocalTime{};
}

void LogFormatted(AppState& app, unsigned message_id, FormatArgs args) {
  std::optional<std::string_view> format = LoadString(message_id);
  if (!format) return;
  LogLine(app, FormatText(*format, args));
}

// Appends under an exclusive lock, so that no one else reads or writes the
// file while the line goes in.
bool AppendToFile(AppState& app, const std::string& line) {
  if (app.platform.files == nullptr) return false;
  // A line logged between a failed call and its message must not hide the
  // system's reason from the message.
  platform::KeepLastError keep(app.platform.files);
  std::unique_ptr<platform::File> file = app.platform.files->Open(
      app.log.file_path, platform::OpenMode::kReadWrite);
  if (file == nullptr) return false;
  if (!file->Lock(0, kLockLength, /*exclusive=*/true)) return false;
  int64_t size = file->Size();
  bool written =
      size >= 0 &&
      file->WriteAt(
          static_cast<uint64_t>(size),
          std::span<const uint8_t>(
              reinterpret_cast<const uint8_t*>(line.data()), line.size()));
  file->Unlock(0, kLockLength);
  return written;
}

void OpenLogFile(AppState& app) {
  if (app.log.file_path.empty()) {
    app.log.file_path = LogFilePath(app);
  }
  std::unique_ptr<platform::File> file;
  if (app.platform.files != nullptr) {
    file = app.platform.files->Open(app.log.file_path,
                                    platform::OpenMode::kCreate);
  }
  if (file == nullptr) {
    app.run_flags &= ~kRunLogFile;
    return;
  }
  file.reset();
  LogEvent(app, kLogLogFile, kLineLogCreated,
           {app.log.file_path, FormatShortDate(app.country, Now(app))});
}

void OpenLogWindow(AppState& app) {
  if (app.log.window != nullptr && app.log.window->is_open()) return;
  platform::Ui* ui = app.platform.ui;
  // The person closed the old window; the Ui forgets it before it goes.
  if (app.log.window != nullptr && ui != nullptr) {
    ui->CloseModeless(*app.log.window);
  }
  app.log.window = std::make_unique<LogWindowModel>();
  if (ui != nullptr) ui->OpenModeless(*app.log.window);
}

}  // namespace

std::string LogFilePath(std::string_view settings_directory) {
  std::string path(settings_directory);
  if (!path.empty() && path.back() != '/') path += '/';
  path += LoadString(kTextLogFile).value_or("qlexlog.txt");
  return path;
}

std::string LogFilePath(const AppState& app) {
  return LogFilePath(app.settings_directory);
}

void LogEvent(AppState& app, uint32_t categories, unsigned message_id,
              FormatArgs args) {
  if (!AnyDestination(app)) return;
  if ((categories & app.settings.log_flags) == 0) return;
  LogFormatted(app, message_id, args);
}

void LogExtended(AppState& app, unsigned code) {
  if (!AnyDestination(app)) return;
  LogFormatted(app, kTextExtendedMessage, {code});
}

void LogExtendedValue(AppState& app, unsigned code, uint32_t value) {
  if (!AnyDestination(app)) return;
  LogFormatted(app, kTextExtendedValue, {code, value});
}

void LogLine(AppState& app, std::string_view text) {
  if (text.empty() || !AnyDestination(app)) return;
  std::string line = FormatTimeOfDay(app.country, Now(app));
  line += ' ';
  line.append(text);
  line += "\r\n";

  if ((app.run_flags & kRunLogFile) && !AppendToFile(app, line)) {
    app.run_flags &= ~kRunLogFile;
  }
  if (app.run_flags & kRunLogWindow) {
    if (app.log.window != nullptr && app.log.window->is_open()) {
      app.log.window->Append(line);
    } else {
      app.run_flags &= ~kRunLogWindow;
    }
  }
}

void OpenLog(AppState& app) { OpenLogDestinations(app, kLogDestinations); }

void OpenLogDestinations(AppState& app, uint16_t run_flags_bits) {
  uint16_t which = run_flags_bits & app.run_flags;
  // The window comes first: the file's creation is logged, and a window
  // not yet made would switch window logging off.
  if (which & kRunLogWindow) OpenLogWindow(app);
  if (which & kRunLogFile) OpenLogFile(app);
}

}  // namespace lexora::shell

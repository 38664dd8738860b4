#ifndef LEXORA_SHELL_LOG_H_
#define LEXORA_SHELL_LOG_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/format.h"
#include "shell/log_window.h"

namespace lexora::shell {

struct AppState;

// Log categories, the bits of LogFlags.
inline constexpr uint32_t kLogCommands = 0x001;
inline constexpr uint32_t kLogInputFiles = 0x002;
inline constexpr uint32_t kLogImportScanning = 0x004;
inline constexpr uint32_t kLogHitList = 0x008;
inline constexpr uint32_t kLogSearchCommands = 0x010;
inline constexpr uint32_t kLogDatabase = 0x020;
inline constexpr uint32_t kLogMessages = 0x040;
inline constexpr uint32_t kLogRecordCreation = 0x080;
inline constexpr uint32_t kLogMetrics = 0x100;
inline constexpr uint32_t kLogLogFile = 0x200;
inline constexpr int kLogCategoryCount = 10;

// The log destinations are the RunFlags bits kRunLogFile and kRunLogWindow.
struct LogState {
  std::string file_path;  // qlexlog.txt in the settings directory
  std::unique_ptr<LogWindowModel> window;  // null until first opened
};

// The log file's path in `settings_directory`: the name is string 208.
std::string LogFilePath(std::string_view settings_directory);
// The same in app.settings_directory, as start-up sets app.log.file_path.
std::string LogFilePath(const AppState& app);

// Writes message `message_id` when a destination is on and `categories`
// shares a bit with LogFlags.
void LogEvent(AppState& app, uint32_t categories, unsigned message_id,
              FormatArgs args = {});
// Numbered diagnostics; no category filters them.
void LogExtended(AppState& app, unsigned code);
void LogExtendedValue(AppState& app, unsigned code, uint32_t value);
// Writes the time of day, a space, `text` and CR LF to each destination
// that is on. A destination that fails is switched off; nothing is shown.
void LogLine(AppState& app, std::string_view text);

// Opens every destination that is on: the file is created empty (and its
// creation logged), the window is created unless it is already open.
void OpenLog(AppState& app);
// As OpenLog, for the destinations among `run_flags_bits` only.
void OpenLogDestinations(AppState& app, uint16_t run_flags_bits);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_LOG_H_

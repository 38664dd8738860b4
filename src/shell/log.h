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

// The log destinations are the RunFlags bits kRunLogFile and kRunLogWindow.
struct LogState {
  std::string file_path;                 // qlexlog.txt in the settings directory
  std::unique_ptr<LogWindowModel> window;  // null until first opened
};

void LogEvent(AppState& app, uint32_t categories, unsigned message_id,
              FormatArgs args = {});
void LogExtended(AppState& app, unsigned code);
void LogExtendedValue(AppState& app, unsigned code, uint32_t value);
void LogLine(AppState& app, std::string_view text);
void OpenLog(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_LOG_H_

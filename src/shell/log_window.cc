/*
 * Keeps the log text and open state in memory, calling NotifyChanged after each change to them.
 */
#include "shell/log_window.h"

namespace lexora::shell {

void LogWindowModel::Append(std::string_view line) {
  text_.append(line);
  NotifyChanged();
}

void LogWindowModel::Clear() {
  text_.clear();
  NotifyChanged();
}

void LogWindowModel::Close() {
  open_ = false;
  NotifyChanged();
}

}  // namespace lexora::shell

#ifndef LEXORA_PLATFORM_PLATFORM_H_
#define LEXORA_PLATFORM_PLATFORM_H_

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/font_metrics.h"
#include "platform/printers.h"
#include "platform/serial.h"
#include "platform/shell.h"
#include "platform/ui.h"

namespace lexora::platform {

// The surroundings the system runs in; each program fills it with its own
// implementations and keeps them alive for the whole run.
struct Platform {
  Ui* ui = nullptr;
  Clock* clock = nullptr;
  Files* files = nullptr;
  Clipboard* clipboard = nullptr;
  Shell* shell = nullptr;
  FontMetrics* font_metrics = nullptr;
  Serial* serial = nullptr;
  Printers* printers = nullptr;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_PLATFORM_H_

#ifndef LEXORA_PLATFORM_HEADLESS_HEADLESS_PLATFORM_H_
#define LEXORA_PLATFORM_HEADLESS_HEADLESS_PLATFORM_H_

#include "platform/headless/fault_injecting_files.h"
#include "platform/headless/fixed_font_metrics.h"
#include "platform/headless/headless_ui.h"
#include "platform/headless/loopback_ipc.h"
#include "platform/headless/memory_clipboard.h"
#include "platform/headless/no_media.h"
#include "platform/headless/recording_printers.h"
#include "platform/headless/recording_shell.h"
#include "platform/headless/settable_clock.h"
#include "platform/platform.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/system_clock.h"

namespace lexora::platform {

// The surroundings of a run without windows, owned in one place: real files
// behind a fault-injecting wrapper (which does nothing until told), an
// in-memory clipboard, a headless UI, a shell that only records, fonts of
// fixed metrics, printers that record, no sound, and either the
// system clock (lexora-cli) or a settable one (tests). Not copyable: the
// Platform it hands out points into it.
class HeadlessPlatform {
 public:
  enum class ClockKind { kSystem, kSettable };

  explicit HeadlessPlatform(ClockKind clock = ClockKind::kSettable)
      : clock_kind_(clock) {}
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Platform platform() {
    Clock* clock = clock_kind_ == ClockKind::kSystem
                       ? static_cast<Clock*>(&system_clock)
                       : static_cast<Clock*>(&settable_clock);
    return Platform{.ui = &ui,
                    .clock = clock,
                    .files = &files,
                    .clipboard = &clipboard,
                    .shell = &shell,
                    .font_metrics = &font_metrics,
                    .printers = &printers,
                    .ipc = &ipc,
                    .media = &media};
  }

  HeadlessUi ui;
  SystemClock system_clock;
  SettableClock settable_clock;
  PosixFiles posix_files;
  FaultInjectingFiles files{posix_files};
  MemoryClipboard clipboard;
  RecordingShell shell;
  FixedFontMetrics font_metrics;
  RecordingPrinters printers;
  // Conversations within the process, on a bus of its own.
  LoopbackBus own_bus;
  LoopbackIpc ipc{own_bus};
  NoMedia media;

 private:
  const ClockKind clock_kind_;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_HEADLESS_PLATFORM_H_

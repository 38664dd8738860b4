#ifndef LEXORA_SHELL_WINDOWS_LAYOUT_H_
#define LEXORA_SHELL_WINDOWS_LAYOUT_H_

#include <cstdint>

#include "shell/windows/geometry.h"

namespace lexora::shell {

// A button bar is this high while ViewFlags shows the bars (bit 0x1).
inline constexpr int kButtonBarHeight = 27;
// The line height of the dialog font until the splash has measured it.
inline constexpr int kDefaultDialogLineHeight = 13;
// A database window is never made smaller than this.
inline constexpr Size kMinDatabaseWindowSize = {150, 100};

// The frame's client area divided: its button bar across the top, the
// status bar across the bottom, the database windows' area in between.
struct FrameLayout {
  Rect button_bar;
  Rect status_bar;
  Rect client;
};

// Laid out again on every size change and after ViewFlags changed. The
// status bar is one line of the dialog font and 4 pixels high while shown
// (bit 0x8).
FrameLayout LayOutFrame(Size frame_client, uint32_t view_flags,
                        int dialog_line_height);

// A database window's client area: its button bar across the top and the
// viewport below it.
struct DatabaseWindowLayout {
  Rect button_bar;
  Rect viewport;
};

DatabaseWindowLayout LayOutDatabaseWindow(Size window_client,
                                          uint32_t view_flags);

// The size a database window takes when asked for `wanted`.
Size LimitDatabaseWindowSize(Size wanted);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_LAYOUT_H_

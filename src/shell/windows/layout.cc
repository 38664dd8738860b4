/*
 * Splits a client area into full-width bands stacked from the top, whose heights add up to the
 * client height. View flag bits decide which bars get a height, and a hidden bar keeps its
 * rectangle with height 0.
 */
#include "shell/windows/layout.h"

#include <algorithm>

namespace lexora::shell {

FrameLayout LayOutFrame(Size frame_client, uint32_t view_flags,
                        int dialog_line_height) {
  int width = std::max(frame_client.width, 0);
  int height = std::max(frame_client.height, 0);
  int bar = (view_flags & 0x1) ? kButtonBarHeight : 0;
  int status = (view_flags & 0x8) ? dialog_line_height + 4 : 0;
  // The button bar takes its height first and the status bar gets what remains. At height 30 with
  // both shown and a line height of 13, the bar takes 27, the status bar 3 of its 17, and the
  // client area 0.
  bar = std::min(bar, height);
  status = std::min(status, height - bar);

  FrameLayout layout;
  layout.button_bar = {0, 0, width, bar};
  layout.status_bar = {0, height - status, width, status};
  layout.client = {0, bar, width, height - bar - status};
  return layout;
}

DatabaseWindowLayout LayOutDatabaseWindow(Size window_client,
                                          uint32_t view_flags) {
  int width = std::max(window_client.width, 0);
  int height = std::max(window_client.height, 0);
  int bar = std::min((view_flags & 0x1) ? kButtonBarHeight : 0, height);

  DatabaseWindowLayout layout;
  layout.button_bar = {0, 0, width, bar};
  layout.viewport = {0, bar, width, height - bar};
  return layout;
}

Size LimitDatabaseWindowSize(Size wanted) {
  return {std::max(wanted.width, kMinDatabaseWindowSize.width),
          std::max(wanted.height, kMinDatabaseWindowSize.height)};
}

}  // namespace lexora::shell

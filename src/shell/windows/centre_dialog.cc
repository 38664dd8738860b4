#include "shell/windows/centre_dialog.h"

#include <algorithm>

namespace lexora::shell {

Rect CentreDialog(Rect dialog, Rect frame, Size screen, uint32_t view_flags) {
  if ((view_flags & 0x80) == 0) return dialog;
  Rect placed = dialog;
  placed.x = frame.x + (frame.width - dialog.width) / 2;
  placed.y = frame.y + (frame.height - dialog.height) / 2;
  // The bottom first, so that a dialog taller than the screen keeps its
  // top (and its caption) visible.
  placed.y = std::min(placed.y, screen.height - dialog.height);
  placed.x = std::max(placed.x, 0);
  placed.y = std::max(placed.y, 0);
  return placed;
}

}  // namespace lexora::shell

#ifndef LEXORA_SHELL_WINDOWS_CENTRE_DIALOG_H_
#define LEXORA_SHELL_WINDOWS_CENTRE_DIALOG_H_

#include <cstdint>

#include "shell/windows/geometry.h"

namespace lexora::shell {

// Where a dialog opens. While ViewFlags asks for it (bit 0x80) it is
// centred on the frame, then moved back so that its top-left corner and its
// bottom lie on the screen; otherwise it stays where it is.
Rect CentreDialog(Rect dialog, Rect frame, Size screen, uint32_t view_flags);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_CENTRE_DIALOG_H_

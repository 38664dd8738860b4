#ifndef LEXORA_SHELL_CLIPBOARD_TEXT_H_
#define LEXORA_SHELL_CLIPBOARD_TEXT_H_

#include <string>

namespace lexora::shell {

struct AppState;

// The clipboard's text; empty when it holds none, is in use elsewhere, or
// there is no clipboard.
std::string ClipboardText(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_CLIPBOARD_TEXT_H_

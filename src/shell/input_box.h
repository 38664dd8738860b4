#ifndef LEXORA_SHELL_INPUT_BOX_H_
#define LEXORA_SHELL_INPUT_BOX_H_

#include <cstddef>
#include <optional>
#include <string>

#include "shell/messages.h"

namespace lexora::shell {

struct AppState;

inline constexpr unsigned kInputRequireText = 0x1;  // OK only when not empty
inline constexpr unsigned kInputHideText = 0x2;     // typed characters hidden

inline constexpr int kInputBoxDialog = 3900;
inline constexpr int kHiddenInputBoxDialog = 3700;
// The most an answer keeps.
inline constexpr size_t kMaxInputText = 1023;

// Asks for one line of text. True on OK, with the text (at most 1,023
// characters) left in app.work_buffer; after Cancel work_buffer is empty.
bool InputBox(AppState& app, WindowId owner, unsigned title_id,
              unsigned prompt_id, const std::optional<std::string>& initial,
              int max_chars, unsigned flags);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_INPUT_BOX_H_

#ifndef LEXORA_SHELL_MENU_STATE_H_
#define LEXORA_SHELL_MENU_STATE_H_

#include <cstdint>

namespace lexora::shell {

struct AppState;

inline constexpr uint32_t kStateDatabaseActive = 0x00000001;
inline constexpr uint32_t kStateCanChange = 0x00000002;
inline constexpr uint32_t kStateHitList = 0x00000004;
inline constexpr uint32_t kStateClipboardText = 0x00000040;
inline constexpr uint32_t kStateButtonBars = 0x00040000;
inline constexpr uint32_t kStateSynonyms = 0x00100000;

// The menu state word, computed afresh from the active database window, the
// clipboard and the settings; never stored.
uint32_t MenuState(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_MENU_STATE_H_

#ifndef LEXORA_SHELL_MENU_STATE_H_
#define LEXORA_SHELL_MENU_STATE_H_

#include <cstdint>

namespace lexora::shell {

struct AppState;

// The bits of the menu state word. "Current record" is the record the
// active database window shows, "current field" the field holding the
// caret.
inline constexpr uint32_t kStateDatabaseActive = 0x00000001;
inline constexpr uint32_t kStateCanChange = 0x00000002;
inline constexpr uint32_t kStateHitList = 0x00000004;
// The hit list is not empty and the current record has a field.
inline constexpr uint32_t kStateRecordShown = 0x00000008;
inline constexpr uint32_t kStateRecordNotLocked = 0x00000010;
inline constexpr uint32_t kStateSelection = 0x00000020;
inline constexpr uint32_t kStateClipboardText = 0x00000040;
inline constexpr uint32_t kStateStacked = 0x00000080;
inline constexpr uint32_t kStateLayoutOpen = 0x00000100;
inline constexpr uint32_t kStateGraphicField = 0x00000200;
// Unsaved changes that may be kept.
inline constexpr uint32_t kStateRecordChanged = 0x00000400;
inline constexpr uint32_t kStatePassword = 0x00000800;
inline constexpr uint32_t kStateSourceView = 0x00001000;
inline constexpr uint32_t kStateSeveralFields = 0x00002000;
inline constexpr uint32_t kStateVocabulary = 0x00004000;
inline constexpr uint32_t kStateFieldEditable = 0x00008000;
inline constexpr uint32_t kStateParents = 0x00010000;
inline constexpr uint32_t kStateChildren = 0x00020000;
inline constexpr uint32_t kStateButtonBars = 0x00040000;
inline constexpr uint32_t kStateMaximized = 0x00080000;
inline constexpr uint32_t kStateSynonyms = 0x00100000;
// Spelling is not part of this system: never set.
inline constexpr uint32_t kStateSpelling = 0x00200000;
inline constexpr uint32_t kStateCalculatedField = 0x00400000;
inline constexpr uint32_t kStatePickList = 0x00800000;
// The current field's type character is L, T or W.
inline constexpr uint32_t kStateTextField = 0x01000000;
inline constexpr uint32_t kStateLayoutWritable = 0x02000000;
inline constexpr uint32_t kStateFieldEmpty = 0x04000000;

// The menu state word, computed afresh from the active database window, the
// clipboard and the settings; never stored.
uint32_t MenuState(AppState& app);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_MENU_STATE_H_

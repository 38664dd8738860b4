#ifndef LEXORA_SHELL_BUTTONS_H_
#define LEXORA_SHELL_BUTTONS_H_

#include <cstdint>

namespace lexora::shell {

// Message box buttons, one bit each, in the order they appear left to right.
inline constexpr uint16_t kBtnOk = 0x0010;
inline constexpr uint16_t kBtnYes = 0x0020;
inline constexpr uint16_t kBtnYesToAll = 0x0040;
inline constexpr uint16_t kBtnOverwrite = 0x0080;
inline constexpr uint16_t kBtnAppend = 0x0100;
inline constexpr uint16_t kBtnRetry = 0x0200;
inline constexpr uint16_t kBtnNo = 0x0400;
inline constexpr uint16_t kBtnNoToAll = 0x0800;
inline constexpr uint16_t kBtnCancel = 0x1000;

// Which button is the default: the second or the third shown; neither bit
// means the first.
inline constexpr uint16_t kDefaultSecond = 0x4000;
inline constexpr uint16_t kDefaultThird = 0x8000;

// The combinations in use.
inline constexpr uint16_t kYesNo = kBtnYes | kBtnNo;
inline constexpr uint16_t kYesNoDefaultNo = kYesNo | kDefaultSecond;
inline constexpr uint16_t kYesAllNoCancel =
    kBtnYes | kBtnYesToAll | kBtnNo | kBtnCancel;
inline constexpr uint16_t kRetryCancel = kBtnRetry | kBtnCancel;
inline constexpr uint16_t kYesNoNoAll = kBtnYes | kBtnNo | kBtnNoToAll;
inline constexpr uint16_t kYesNoCancel = kBtnYes | kBtnNo | kBtnCancel;
inline constexpr uint16_t kOverwriteAppendCancel =
    kBtnOverwrite | kBtnAppend | kBtnCancel;

// What ShowMessage returns when the box could not be built; no button has
// this value.
inline constexpr uint16_t kNoAnswer = 2;

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_BUTTONS_H_

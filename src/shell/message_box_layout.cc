/*
 * Builds the model of a message box from its format, its finished text and a word of button and
 * default bits. The height is fixed first, because the text area and the button row are both
 * derived from it.
 */
#include <bit>
#include <string>
#include <utility>

#include "shell/messages.h"
#include "shell/string_table.h"

namespace lexora::shell {
namespace {

struct ButtonKind {
  uint16_t value;
  unsigned text_id;
};

// In the order the buttons appear, left to right.
constexpr ButtonKind kButtonKinds[] = {
    {kBtnOk, 750},        {kBtnYes, 751},     {kBtnYesToAll, 752},
    {kBtnOverwrite, 753}, {kBtnAppend, 754},  {kBtnRetry, 755},
    {kBtnNo, 756},        {kBtnNoToAll, 757}, {kBtnCancel, 758}};

// Box geometry in dialog units.
constexpr int kBoxWidth = 200;
constexpr int kShortBoxHeight = 60;
constexpr int kTallBoxHeight = 80;
constexpr size_t kLongFormat = 80;
constexpr int kButtonPitch = 44;
// The bits that count towards the button row's width, buttons or not.
constexpr uint16_t kCountedBits = 0x1FFF;

}  // namespace

platform::MessageBoxModel LayOutMessageBox(std::string_view format,
                                           std::string text, uint16_t buttons) {
  if (buttons == 0) buttons = kBtnOk;
  platform::MessageBoxModel box;
  box.text = std::move(text);
  box.width = kBoxWidth;
  // The format is measured, not the finished text, so long arguments do not make the box taller.
  bool tall = format.size() > kLongFormat ||
              format.find('\n') != std::string_view::npos;
  box.height = tall ? kTallBoxHeight : kShortBoxHeight;
  box.text_x = 28;
  box.text_y = 8;
  box.text_width = box.width - 32;
  box.text_height = box.height - 30;

  int counted = std::popcount(static_cast<unsigned>(buttons & kCountedBits));
  // The 4 takes off the gap after the last button. Three buttons give (200 - 132 + 4) / 2 = 36, so
  // they start at 36, 80 and 124.
  int x = (box.width - kButtonPitch * counted + 4) / 2;
  for (const ButtonKind& kind : kButtonKinds) {
    if ((buttons & kind.value) == 0) continue;
    platform::MessageBoxModel::Button button;
    button.value = kind.value;
    button.text = std::string(LoadString(kind.text_id).value_or(""));
    button.x = x;
    button.y = box.height - 22;
    box.buttons.push_back(std::move(button));
    x += kButtonPitch;
  }

  int default_button = 0;
  if (buttons & kDefaultSecond) {
    default_button = 1;
  } else if (buttons & kDefaultThird) {
    default_button = 2;
  }
  int last = static_cast<int>(box.buttons.size()) - 1;
  // Keeps the default on an existing button: kDefaultThird with two buttons gives index 1. With no
  // buttons, last is -1 and the result is 0.
  box.default_button =
      default_button > last ? (last < 0 ? 0 : last) : default_button;
  // Escape means Cancel even when no Cancel button is shown.
  box.escape_value = kBtnCancel;
  box.question_sound = (buttons & (kBtnYes | kBtnOverwrite)) != 0;
  return box;
}

}  // namespace lexora::shell

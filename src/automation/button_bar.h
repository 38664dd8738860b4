#ifndef LEXORA_AUTOMATION_BUTTON_BAR_H_
#define LEXORA_AUTOMATION_BUTTON_BAR_H_

#include <array>
#include <optional>
#include <string>

#include "shell/windows/geometry.h"

namespace lexora::automation {

inline constexpr int kBarSlots = 26;
// The picture a button gets when none is chosen, and the one shown for a
// picture that cannot be had.
inline constexpr int kDefaultPicture = 100;

// The bar's geometry in pixels: slot k's button is kBarButtonSide square
// at x = kBarButtonLeft + kBarButtonStep * k, y = kBarButtonTop.
inline constexpr int kBarButtonSide = 22;
inline constexpr int kBarButtonLeft = 4;
inline constexpr int kBarButtonStep = 24;
inline constexpr int kBarButtonTop = 2;
// How much of the bar pointing at a slot may reach.
inline constexpr int kBarPointingWidth =
    kBarButtonLeft + kBarButtonStep * kBarSlots;

// One filled slot of a button bar: what it shows and the command text it
// runs.
struct BarButton {
  int picture = kDefaultPicture;
  std::string command;
  std::string description;

  bool operator==(const BarButton&) const = default;
};

using BarSlots = std::array<std::optional<BarButton>, kBarSlots>;

// A button bar: the frame has one, and so has each database window. Its
// buttons come from its bar file and go back there when they changed.
struct ButtonBar {
  // Empty until the bar has been created: nothing is written then.
  std::string path;
  bool modified = false;
  BarSlots slots;
};

shell::Rect BarButtonRect(int slot);
// The slot whose place the x coordinate falls in, pointing at the bar;
// none left of the first slot or right of the last.
std::optional<int> BarSlotAt(int x);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_BUTTON_BAR_H_

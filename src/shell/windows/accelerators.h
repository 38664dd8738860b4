#ifndef LEXORA_SHELL_WINDOWS_ACCELERATORS_H_
#define LEXORA_SHELL_WINDOWS_ACCELERATORS_H_

#include <optional>
#include <span>
#include <string_view>

namespace lexora::shell {

// One key of the main window's accelerator table and the menu number it
// sends. Keys are written in the portable form of key sequences: modifiers
// Ctrl, Shift and Alt joined by "+", then the key ("B", "F5", "Ins", "Del",
// "Backspace", "Space", and "Num+*" for a key of the keypad).
struct Accelerator {
  std::string_view key;
  int menu;
};

// The main window's table, in its own order; a key sends the first row's
// number (keys are unique in it).
std::span<const Accelerator> MainAccelerators();

// The menu number a key sends (the key compared exactly, as the table
// writes it); none for a key the table lacks.
std::optional<int> AcceleratorMenu(std::string_view key);

// The first key that sends `menu`, shown after a menu item's text; empty
// when no key does.
std::string_view AcceleratorText(int menu);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_ACCELERATORS_H_

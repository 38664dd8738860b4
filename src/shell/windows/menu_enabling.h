#ifndef LEXORA_SHELL_WINDOWS_MENU_ENABLING_H_
#define LEXORA_SHELL_WINDOWS_MENU_ENABLING_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace lexora::shell {

struct AppState;

// One row of the enabling table: the item is enabled exactly when the menu
// state word holds every bit of `requirement`.
struct MenuRequirement {
  int item;
  uint32_t requirement;
};

// The rows of the table in ascending item order. Items not in it are always
// enabled, except the Reindex item, which has its own rule.
std::span<const MenuRequirement> MenuRequirements();

inline constexpr int kMenuReindex = 1007;
inline constexpr int kMenuPassword = 1011;
inline constexpr int kMenuFirstRecentFile = 1020;

// Whether menu item `item` is enabled under menu state `state`.
bool MenuItemEnabled(int item, uint32_t state);
// Whether the Password item carries its check mark.
bool MenuItemChecked(int item, uint32_t state);

// What the menus show when one is about to open.
struct MenuInitialisation {
  uint32_t state = 0;
  // The popup that holds the File menu: 0, or 1 while a maximised database
  // window puts its own system menu first.
  int file_menu_position = 0;
  // Items 1020 to 1023.
  std::array<std::string, 4> recent_files;
};

// Computes it; nothing happens (false) while the frame is minimised.
bool InitialiseMenu(AppState& app, MenuInitialisation* menu);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_MENU_ENABLING_H_

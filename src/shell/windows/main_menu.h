#ifndef LEXORA_SHELL_WINDOWS_MAIN_MENU_H_
#define LEXORA_SHELL_WINDOWS_MAIN_MENU_H_

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/windows/mru.h"

namespace lexora::shell {

// One entry of the main menu as the program defines it.
struct MenuEntry {
  enum class Kind {
    kCommand,  // sends `menu`
    kSeparator,
    kSubmenu,      // `text` opens `submenu`
    kRecentFiles,  // where the recent databases go (items 1020 to 1023)
    kWindowList,   // where the open database windows go
  };
  Kind kind = Kind::kCommand;
  int menu = 0;
  std::string_view text;  // "&" before the access key
  std::span<const MenuEntry> submenu;
};

struct TopMenu {
  std::string_view text;
  std::span<const MenuEntry> entries;
};

// The main menu, left to right: File, Edit, Search, View, Field, Record,
// Window (the seventh, as the window list needs) and Help.
std::span<const TopMenu> MainMenu();

// What the menus hold at a moment.
struct MenuContext {
  // Whether a command of that menu number exists; items whose command is
  // not there are left out, so that nothing on the menu does nothing.
  std::function<bool(int menu)> has_command;
  MruList recent_files;
  // FrameModel::WindowMenuTexts: "&1 path", ... from kFirstWindowMenuItem.
  std::vector<std::string> window_menu_texts;
};

// An entry as the menu shows it: its text with the key that sends it after
// a tab ("&Find...\tF5").
struct ShownEntry {
  MenuEntry::Kind kind = MenuEntry::Kind::kCommand;
  int menu = 0;
  std::string text;
  std::vector<ShownEntry> submenu;
};

// The entries of one menu as shown: commands that exist, the recent files
// and windows filled in, empty submenus left out, and no separator at
// either end or next to another.
std::vector<ShownEntry> ShownEntries(std::span<const MenuEntry> entries,
                                     const MenuContext& context);

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_WINDOWS_MAIN_MENU_H_

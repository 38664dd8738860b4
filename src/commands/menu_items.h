#ifndef LEXORA_COMMANDS_MENU_ITEMS_H_
#define LEXORA_COMMANDS_MENU_ITEMS_H_

namespace lexora::shell {
struct AppState;
}

namespace lexora::commands {

// At start-up, after the table is sealed: the menu items of commands that
// RunFlags refuses (the exclusive ones in shared mode) leave the main menu.
void DeleteRefusedMenuItems(shell::AppState& app);

}  // namespace lexora::commands

#endif  // LEXORA_COMMANDS_MENU_ITEMS_H_

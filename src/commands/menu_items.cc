/*
 * Marks the menu items of commands whose flags meet the current run flags as deleted in the menu
 * state.
 */
#include "commands/menu_items.h"

#include "commands/command_table.h"
#include "shell/app_state.h"

namespace lexora::commands {

void DeleteRefusedMenuItems(shell::AppState& app) {
  for (const CommandRow& row : app.interpreter.table.rows()) {
    if (row.menu != kNoMenu && (row.flags & app.run_flags) != 0) {
      app.menu.deleted_items.insert(row.menu);
    }
  }
}

}  // namespace lexora::commands

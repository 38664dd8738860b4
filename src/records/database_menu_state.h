#ifndef LEXORA_RECORDS_DATABASE_MENU_STATE_H_
#define LEXORA_RECORDS_DATABASE_MENU_STATE_H_

#include <cstdint>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// The bits of the menu state word that the active database gives: its
// rights, hit list, current record and current field (shell/menu_state.h
// names them), kStateDatabaseActive left to the caller.
uint32_t DatabaseMenuState(shell::AppState& app,
                           const engine::DatabaseState& db);

// Gives shell::MenuState the bits above (AppState's database_menu_state).
void InstallDatabaseMenuState(shell::AppState& app);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_DATABASE_MENU_STATE_H_

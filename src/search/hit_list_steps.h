#ifndef LEXORA_SEARCH_HIT_LIST_STEPS_H_
#define LEXORA_SEARCH_HIT_LIST_STEPS_H_

#include <optional>
#include <string>

#include "commands/interpreter.h"
#include "shell/windows/frame_model.h"

namespace lexora::engine {
struct DatabaseState;
struct HitListState;
}  // namespace lexora::engine
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The steps the hit list commands share.

// The active database, or null: the database windows' own.
using shell::ActiveDatabase;

// Leaves the current record, saving it when changed; false when it cannot
// be left (the user chose to correct it, or the save failed), and the
// command stops.
bool CommitRecord(shell::AppState& app, engine::DatabaseState& db);

// Pushes a copy of the list when Stack Automatically is on.
void PushIfAutomatic(shell::AppState& app, engine::HitListState& hits);

// Displays the record at the position of a non-empty list, then the status
// bar.
void ShowHitListRecord(shell::AppState& app, engine::DatabaseState& db);

using commands::FirstArgument;
using commands::ShiftHeld;

// A non-zero numeric first argument, or Shift held without one: the
// commands then go to an end of the list.
bool EndRequested(shell::AppState& app);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_STEPS_H_

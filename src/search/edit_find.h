#ifndef LEXORA_SEARCH_EDIT_FIND_H_
#define LEXORA_SEARCH_EDIT_FIND_H_

#include "editor/find_text.h"

namespace lexora::commands {
class CommandTable;
}
namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// Finds or replaces in db's current record as `request` says, its texts
// unescaped first. A Find selects its match and gives the field the
// focus; a Replace replaces every match to the end of the range and lays
// the fields out again. Through the hit list each record is left (and
// saved when changed) before the next one is shown, under the progress
// dialog; Stop or a key pressed ends the scan at the end of a record.
// Replacements that would pass a field's length limit are not made, and message
// 495 tells so. Nothing found beeps. True when something was found.
bool RunEditFind(shell::AppState& app, engine::DatabaseState& db,
                 const editor::FindRequest& request);

// EditFind, EditReplace, EditRepeatFind and EditFindNextHit.
void RegisterEditFindCommands(commands::CommandTable& table);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_EDIT_FIND_H_

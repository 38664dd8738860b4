#ifndef LEXORA_LAYOUT_DEFAULT_LAYOUT_H_
#define LEXORA_LAYOUT_DEFAULT_LAYOUT_H_

#include <optional>
#include <string_view>
#include <vector>

#include "layout/screen_layout.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// A multiple of `grid` at least `value`; `value` itself without a grid.
int RoundUpToGrid(int value, int grid);

// The layout a record type starts with: for each field its definition
// lists (at most 160), its name as a text item in the field-name column
// and the field beside it with a border, one under another on the snap
// grid, as wide as the record view allows. None for a type db's
// definitions do not hold.
std::optional<RecordLayout> DefaultRecordLayout(shell::AppState& app,
                                                engine::DatabaseState& db,
                                                std::string_view record_type);

// The default record layout of every record type, in definition order.
std::vector<RecordLayout> DefaultLayout(shell::AppState& app,
                                        engine::DatabaseState& db);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_DEFAULT_LAYOUT_H_

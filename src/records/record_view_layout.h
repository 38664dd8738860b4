#ifndef LEXORA_RECORDS_RECORD_VIEW_LAYOUT_H_
#define LEXORA_RECORDS_RECORD_VIEW_LAYOUT_H_

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
class Viewport;
}  // namespace lexora::shell

namespace lexora::records {

// The viewport of db's window, or none when db has no window.
shell::Viewport* ViewportOf(shell::AppState& app,
                            const engine::DatabaseState& db);

// Whether field `index` of the current record is left out of the display:
// empty while Hide Empty Fields is on, or of a Hidden type outside the
// source view.
bool IsExcludedField(const shell::AppState& app,
                     const engine::DatabaseState& db, int index);

// Stacks the current record's editors one under another in stored order,
// sets the display order to stored order, sizes the field area and widens
// or narrows the vertical scroll range to the stacked height, the thumb
// kept at its proportion. Nothing without fields.
void LayOutFields(shell::AppState& app, engine::DatabaseState& db);

// The scroll ranges of a newly shown record (0 to 10 vertically, 0 to 8000
// horizontally, none for a bar ViewFlags turns off), both positions 0.
void ResetScrolling(shell::AppState& app, engine::DatabaseState& db);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_VIEW_LAYOUT_H_

#ifndef LEXORA_LAYOUT_APPLY_LAYOUT_H_
#define LEXORA_LAYOUT_APPLY_LAYOUT_H_

#include "layout/screen_layout.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::layout {

// The record layout in effect for db's current record: its layout's record
// layout for the record's type, when the record has fields. None means the
// fields are stacked.
const RecordLayout* AppliedRecordLayout(const engine::DatabaseState& db);
RecordLayout* AppliedRecordLayout(engine::DatabaseState& db);

// Places the current record's editors by its record layout: each field
// item moves its field's editor to the item's rectangle (an AutoSize item
// takes the field's lines, or a picture field's picture size outside the
// source view), an excluded field is hidden, and a field no item names
// gets no room and no place in the display order. The display order
// becomes the order of the field items; the scroll ranges reach the
// rightmost and lowest item edges. False, doing nothing, when no record
// layout is in effect.
bool ApplyRecordLayout(shell::AppState& app, engine::DatabaseState& db);

// Lays db's fields out again after its layout changed or was opened or
// closed; when the field with the focus has no place any more, the first
// field in display order takes it.
void RefreshRecordView(shell::AppState& app, engine::DatabaseState& db);

// Installs ApplyRecordLayout as the record view's hook.
void InstallLayouts(shell::AppState& app);

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_APPLY_LAYOUT_H_

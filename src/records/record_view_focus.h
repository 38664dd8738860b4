#ifndef LEXORA_RECORDS_RECORD_VIEW_FOCUS_H_
#define LEXORA_RECORDS_RECORD_VIEW_FOCUS_H_

#include <string_view>

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// An offset past the end of any field's text; the editor clamps it.
inline constexpr size_t kEndOfText = 64000;

// Makes field `index` the current field and gives its editor the input
// focus; while the database window or the frame is minimised only the
// current field changes. Nothing for an index that is not a field.
void FocusField(shell::AppState& app, engine::DatabaseState& db, int index);

// Makes field `index` the current field and gives the input focus to its
// button `button` rather than to its text; no button has it when `button`
// is not one of the field's.
void FocusFieldButton(shell::AppState& app, engine::DatabaseState& db,
                      int index, int button);

// The field without a predecessor in display order (the first slot when
// every field has one), the caret at its start.
void FocusFirstField(shell::AppState& app, engine::DatabaseState& db);
// The field without a successor (else the last slot), the caret at its end.
void FocusLastField(shell::AppState& app, engine::DatabaseState& db);
// The current field's neighbour in display order, the caret at the end of
// the previous field or the start of the next; nothing at either end.
void FocusPreviousField(shell::AppState& app, engine::DatabaseState& db);
void FocusNextField(shell::AppState& app, engine::DatabaseState& db);

// Scrolls the viewport so that the current field's caret can be seen,
// centring its line (or its x) when it lies outside the visible part.
void KeepCaretVisible(shell::AppState& app, engine::DatabaseState& db);

// Replaces the selection of field `index` by `text` as typing would; the
// fields are laid out again when its number of display lines changed.
// False when nothing could change.
bool InsertIntoField(shell::AppState& app, engine::DatabaseState& db, int index,
                     std::string_view text);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_VIEW_FOCUS_H_

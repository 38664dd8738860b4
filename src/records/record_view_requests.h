#ifndef LEXORA_RECORDS_RECORD_VIEW_REQUESTS_H_
#define LEXORA_RECORDS_RECORD_VIEW_REQUESTS_H_

#include "editor/editor_host.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// What a field editor asks of the field area around it.
using editor::EditorRequest;

// Carries out `request` for db's record: a focus move in display order, a
// scroll of the viewport, a new layout, the caret kept in sight, the
// command of a mouse button's setting, or the current field's vocabulary
// or pick list. kTakeFocus names no field and does nothing here: the
// editor's host, which knows its field, carries it out.
void HandleEditorRequest(shell::AppState& app, engine::DatabaseState& db,
                         EditorRequest request);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_VIEW_REQUESTS_H_

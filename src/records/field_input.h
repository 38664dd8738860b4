#ifndef LEXORA_RECORDS_FIELD_INPUT_H_
#define LEXORA_RECORDS_FIELD_INPUT_H_

#include <string_view>

#include "editor/field_editor.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// What the keyboard and the mouse do to field `index` of db's current
// record: the view hands its events here in the editor's terms, and the
// editor answers through the record view. Nothing for an index that is
// not a field. While the record cannot be changed (a read-only database,
// a record locked by another user) nothing typed changes its text.

// Whether db's current record takes changes.
bool RecordChangeable(const shell::AppState& app,
                      const engine::DatabaseState& db);

// Types each character of `text`, a CR (with its LF) as Enter.
void FieldType(shell::AppState& app, engine::DatabaseState& db, int index,
               std::string_view text, bool shift);
void FieldKeyDown(shell::AppState& app, engine::DatabaseState& db, int index,
                  editor::Key key, editor::KeyMods mods);
// Text the view could not put into the database's character set: refused
// with the beep of a refused character.
void FieldRefuseText(shell::AppState& app);

// Pixels from the editor's top left corner.
void FieldMouseDown(shell::AppState& app, engine::DatabaseState& db, int index,
                    int x, int y, bool shift);
void FieldMouseMove(shell::AppState& app, engine::DatabaseState& db, int index,
                    int x, int y);
void FieldMouseUp(shell::AppState& app, engine::DatabaseState& db, int index);
void FieldDoubleClick(shell::AppState& app, engine::DatabaseState& db,
                      int index, int x, int y);
// The right (true) or middle button.
void FieldOtherButton(shell::AppState& app, engine::DatabaseState& db,
                      int index, int x, int y, bool right);
// A click on button `button` of the field, shown as a push button.
void FieldPressButton(shell::AppState& app, engine::DatabaseState& db,
                      int index, int button);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_INPUT_H_

#ifndef LEXORA_RECORDS_FIELD_OPERATIONS_H_
#define LEXORA_RECORDS_FIELD_OPERATIONS_H_

#include <cstdint>
#include <string_view>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Changes to the fields of db's current record, one at a time. Each marks
// the record modified when it changes something and puts the caret where
// the person works next (CurrentRecord::current_field). Refusals change
// nothing and show nothing unless said.

// A new field of `id` at `position` (0 to the field count), with its
// default contents and the caret. Needs fewer than 160 fields.
bool InsertField(shell::AppState& app, engine::DatabaseState& db,
                 size_t position, uint16_t id);

// Cuts the current field's selection (or, without one, the text from the
// caret to the end) into a new field of the same type right after it.
bool SplitField(shell::AppState& app, engine::DatabaseState& db);

// Appends the next field's text to the current field's and removes the
// next field; the caret goes to the joined field's start.
bool JoinField(engine::DatabaseState& db);

// Removes field `index`, never the last one left; the caret goes to the
// field now at that position, or the last one.
bool DeleteField(engine::DatabaseState& db, int index);

// Makes field `index` anew as a field of `id`, keeping its stored text
// (an empty one takes the new type's default contents). From Text or Name
// to Wrapped text the lines are joined into paragraphs, from Wrapped text
// to Text or Name the wrapped lines become lines (editor::LineConversion).
bool ChangeFieldType(shell::AppState& app, engine::DatabaseState& db, int index,
                     uint16_t id);

// Makes every field that may change anew with its own type's definition,
// its text as stored.
bool ChangeAllFieldTypes(shell::AppState& app, engine::DatabaseState& db);

// Puts the caret at the start of field `index`.
bool GotoField(engine::DatabaseState& db, int index);

// Rebuilds the fields in the order of `record_type`'s line: for each name,
// the first field of that type not yet placed, or a new empty one (at
// most 160 fields); the fields the line did not claim follow in their old
// order; empty fields get their default contents. False, changing nothing,
// when the type is not defined.
bool ConformRecord(shell::AppState& app, engine::DatabaseState& db,
                   std::string_view record_type);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_FIELD_OPERATIONS_H_

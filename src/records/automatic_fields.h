#ifndef LEXORA_RECORDS_AUTOMATIC_FIELDS_H_
#define LEXORA_RECORDS_AUTOMATIC_FIELDS_H_

#include <cstdint>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// Fields that the system fills itself, known by their field type's name
// (case-blind) and, for dates and times, their data type: Created (date),
// CreatedTime (time), Creator and RecNo when a record is made; Modified
// (date), ModifyTime (time) and Modifier when a changed record is saved.
// Dates and times are filled as their keywords, which ExpandDateKeywords
// turns into values. Each returns whether it changed a field.

// `number` is the new record's number; RecNo shows it as the user sees it.
bool FillCreationFields(shell::AppState& app, engine::DatabaseState& db,
                        uint32_t number);
bool FillModificationFields(shell::AppState& app, engine::DatabaseState& db);

// Gives every empty field whose definition has default contents those
// contents.
bool FillDefaultContents(engine::DatabaseState& db);

// Replaces the date keywords held by the date and time fields of db's
// current record with the date or time they stand for now.
bool ExpandDateKeywords(shell::AppState& app, engine::DatabaseState& db);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_AUTOMATIC_FIELDS_H_

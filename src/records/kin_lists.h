#ifndef LEXORA_RECORDS_KIN_LISTS_H_
#define LEXORA_RECORDS_KIN_LISTS_H_

#include <string>
#include <string_view>
#include <vector>

namespace lexora::shell {
struct AppState;
}
namespace lexora::engine {
struct DatabaseState;
}

namespace lexora::records {

// A record's parents and children are lists of record names separated by
// white space (spaces, tabs, line breaks).

// The names of a list, in order.
std::vector<std::string> KinNames(std::string_view list);

// Whether the list holds `name`, compared as CompareNames does.
bool HasKinName(std::string_view list, std::string_view name);

// Appends `name` after a space unless the list holds it. False when it was
// there already (or is empty).
bool AddKinName(std::string* list, std::string_view name);

// Deletes every `name` of the list with the white space that follows it.
// False when the list did not hold it.
bool RemoveKinName(std::string* list, std::string_view name);

// The name of db's current record; a nameless record first receives an
// invented one and is marked modified, so that it can be reached as kin.
std::string EnsureRecordName(shell::AppState& app, engine::DatabaseState& db);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_KIN_LISTS_H_
